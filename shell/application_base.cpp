#include "application_base.h"

namespace melorin {

void TApplicationBase::CreateForm(TForm1& form) {
  Guard([&form] { form.FormCreate(); });
}

void TApplicationBase::ShowError(const std::string& message) {
  try {
    ShowErrorBox(ErrorBoxText(message));
  } catch (...) {
    // Nothing is left to report a failure of the report with.
  }
}

void StartGame(TApplicationBase& application, TForm1& game, TFormBase& window) {
  application.CreateForm(game);
  window.Show();
  application.Run();
}

// In UTF-8 every byte of a character past ASCII is above ".", so the last byte
// decides as the last character would.
std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

}  // namespace melorin
