#include "application.h"

#include <QFileInfo>
#include <cstdlib>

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

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void TApplication::Run() { exec(); }

void TApplication::ShowErrorBox(const std::string& text) {
  // Kept above whichever window was in use, if any is shown yet.
  ShowMessageBox(QMessageBox::Critical, title_, QString::fromStdString(text), activeWindow());
}

}  // namespace melorin
