#include "application_base.h"

#include "error_box_text.h"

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

}  // namespace melorin
