#pragma once

#include <QApplication>
#include <QString>

#include "form1.h"

namespace melorin {

// The application object. Every exception that escapes the handling of an event
// or the set-up of the main window is shown in the error box and then
// forgotten: none ever reaches Qt, and none ends the program.
class TApplication final : public QApplication {
  Q_OBJECT

 public:
  // Keeps Qt from scaling the window: cards are 50 x 50 device pixels on every
  // screen.
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Sets reference to form, then builds the form's board. A failure ends the
  // build at that step and has been reported when this returns.
  void CreateForm(TForm1& form, TForm1*& reference);

  // The program file's name without its extension: the error box's caption.
  const QString& Title() const { return title_; }

 private:
  // Runs step; an exception escaping it is shown in the error box.
  template <class Step>
  void Guard(const Step& step);
  void ShowError(const std::string& message) const;

  QString title_;
};

}  // namespace melorin
