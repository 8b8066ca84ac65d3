#pragma once

#include <QApplication>
#include <QString>

#include "application_base.h"

namespace melorin {

// The application object over Qt's: every event Qt delivers is guarded, so an exception that
// escapes its handling is shown in the error box and goes no further.
class TApplication final : public QApplication, public TApplicationBase {
  Q_OBJECT

 public:
  // Keeps Qt from scaling the window: cards are 50 x 50 device pixels on every
  // screen.
  TApplication(int& argc, char** argv);

  // Whether the program runs on Wayland itself (any of Qt's wayland plugins), not through X.
  static bool OnWayland();

  bool notify(QObject* receiver, QEvent* event) override;
  void Run() override;

 protected:
  void ShowErrorBox(const std::string& text) override;

 private:
  // The program file's name without its extension: the error box's caption.
  QString title_;
};

}  // namespace melorin
