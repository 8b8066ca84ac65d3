#pragma once

#include <optional>
#include <string>

#include "form1.h"
#include "guarded.h"

namespace melorin {

// The application object. Every exception that escapes the set-up of the main window or the
// handling of a message is shown in the error box and then forgotten: none ever reaches the
// system, and none ends the program.
class TApplication {
 public:
  TApplication();

  // Sets reference to form, then builds the form's board. A failure ends the build at that
  // step and has been reported when this returns.
  void CreateForm(TForm1& form, TForm1*& reference);

  // Runs step; an exception escaping it is shown in the error box.
  template <class Step>
  void Guard(const Step& step) const {
    if (const std::optional<std::string> message = RunGuarded(step)) ShowError(*message);
  }

  // Takes and dispatches messages until the main window is closed.
  void Run();

  // The program file's name without its extension: the error box's caption.
  const std::wstring& Title() const { return title_; }

 private:
  void ShowError(const std::string& message) const;

  std::wstring title_;
};

}  // namespace melorin
