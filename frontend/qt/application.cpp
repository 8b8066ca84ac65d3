#include "application.h"

#include <QFileInfo>
#include <cstdlib>
#include <exception>

#include "error_text.h"
#include "exception.h"
#include "message_box.h"

namespace melorin {

namespace {

const char* const kUnknownError = "Unknown error";

// Runs before QApplication's constructor, which reads these variables.
int& WithoutScreenScaling(int& argc) {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  unsetenv("QT_SCALE_FACTOR");
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  return argc;
}

// Only valid inside a catch block.
std::string CurrentErrorMessage() {
  try {
    throw;
  } catch (const Exception& error) {
    return error.Message();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return kUnknownError;
  }
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(WithoutScreenScaling(argc), argv),
      title_(QFileInfo(applicationFilePath()).completeBaseName()) {}

template <class Step>
void TApplication::Guard(const Step& step) {
  std::string message;
  try {
    step();
    return;
  } catch (...) {
    message = CurrentErrorMessage();
  }
  ShowError(message);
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
    ShowMessageBox(QMessageBox::Critical, title_, ErrorBoxText(message), activeWindow());
  } catch (...) {
    // Nothing is left to report a failure of the report with.
  }
}

}  // namespace melorin
