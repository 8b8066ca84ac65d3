#include "application.h"

#include <QFileInfo>
#include <QWidget>
#include <cstdlib>

#include "form.h"
#include "message_box.h"

namespace melorin {

namespace {

void WithoutScreenScaling() {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  unsetenv("QT_SCALE_FACTOR");
  unsetenv("QT_SCREEN_SCALE_FACTORS");
}

// A Wayland desktop that also runs an X server gets the window through X: only there does it
// open at its place on the screen, framed by the desktop. Wayland itself is for a desktop
// without one, or whose X server cannot be reached. A plugin the user names is used as named.
void ThroughX11WhereOffered() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
  }
}

// Runs before QApplication's constructor, which reads these variables.
int& Prepared(int& argc) {
  WithoutScreenScaling();
  ThroughX11WhereOffered();
  return argc;
}

// The window a box belongs to: the one in use, else the main window once it shows. On
// Wayland the main window is not the active one while another program has the keyboard.
QWidget* BoxOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && qobject_cast<TForm*>(window) != nullptr) return window;
  }
  return nullptr;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(Prepared(argc), argv),
      title_(QFileInfo(applicationFilePath()).completeBaseName()) {
  // The desktop entry's name: on Wayland the window's application id, by which the desktop
  // finds the entry, its name and its icon.
  setDesktopFileName(QStringLiteral(MELORIN_APP_ID));
}

bool TApplication::OnWayland() { return platformName().startsWith(QLatin1String("wayland")); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void TApplication::Run() { exec(); }

void TApplication::ShowErrorBox(const std::string& text) {
  ShowMessageBox(QMessageBox::Critical, title_, QString::fromStdString(text), BoxOwner());
}

}  // namespace melorin
