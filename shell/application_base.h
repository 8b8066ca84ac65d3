#pragma once

#include <optional>
#include <string>

#include "form1.h"
#include "form_base.h"
#include "guarded.h"

namespace melorin {

// What every front end's application object shares (what a front end adds: shell/form_base.h).
// Every exception that escapes the set-up of the main window or the handling of an event is
// shown in the error box and then forgotten: none ever reaches the system, and none ends the
// program.
class TApplicationBase {
 public:
  virtual ~TApplicationBase() = default;

  // Builds the form's board. A failure ends the build at that step and has been reported when
  // this returns.
  void CreateForm(TForm1& form);

  // Runs step; an exception escaping it is shown in the error box.
  template <class Step>
  void Guard(const Step& step) {
    if (const std::optional<std::string> message = RunGuarded(step)) ShowError(*message);
  }

  // Takes and dispatches events until the main window is closed.
  virtual void Run() = 0;

 protected:
  // Shows text, already completed for the box, in the system's modal error box with the
  // program's title as caption, returning once it is closed.
  virtual void ShowErrorBox(const std::string& text) = 0;

 private:
  void ShowError(const std::string& message);
};

// The program's start on every system: the board is built in window, or its failure reported,
// before the window first shows; then the event loop runs until the window is closed.
void StartGame(TApplicationBase& application, TForm1& game, TFormBase& window);

// The text the error box shows for an error's message (UTF-8): the message with a full stop
// added when its last byte is above "." in ASCII (a letter, a digit, any character past ASCII,
// and also "/", ":", "?", ")" and the like), none after ".", a blank, a line break or any other
// byte up to "." ("!", ",", "-" among them).
std::string ErrorBoxText(const std::string& message);

}  // namespace melorin
