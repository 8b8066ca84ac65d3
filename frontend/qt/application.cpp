#include "application.h"

#include <QFileInfo>
#include <cstdlib>

#include "error_box_text.h"
#include "guarded.h"
#include "message_box.h"

namespace melorin {

namespace {

// Runs before QApplication's constructor, which reads these variables.
int& WithoutScreenScaling(int& argc) {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  unsetenv("QT_SCALE_FACTOR");
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(WithoutScreenScaling(argc), argv),
      title_(QFileInfo(applicationFilePath()).completeBaseName()) {}

template <class Step>
void TApplication::Guard(const Step& step) {
  if (const std::optional<std::string> message = RunGuarded(step)) ShowError(*message);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void TApplication::CreateForm(TForm1& form, TForm1*& reference) {
  reference = &form;
  Guard([&form] { form.FormCreate(); });
}

void TApplication::ShowError(const std::string& message) const {
  try {
    // Kept above whichever window was in use, if any is shown yet.
    ShowMessageBox(QMessageBox::Critical, title_, QString::fromStdString(ErrorBoxText(message)),
                   activeWindow());
  } catch (...) {
    // Nothing is left to report a failure of the report with.
  }
}

}  // namespace melorin
