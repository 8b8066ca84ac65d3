#pragma once

#include "application_base.h"

namespace melorin {

// The application object on a page. The browser's own loop dispatches the events: the page
// hands each to the window inside Guard (main.cpp), so an exception that escapes its handling
// is shown in the error box and goes no further.
class TApplication final : public TApplicationBase {
 public:
  // The program's title, the error box's caption. On the desktop the program file's name gives
  // it; the page has the name of its module's file (melorin.js), as the build names it.
  static constexpr const char* kTitle = MELORIN_MODULE_NAME;

  // Lets the page's events through; the browser's loop runs them from here on.
  void Run() override;

 protected:
  // An error box before Run reports a failed start, which the page hears of first.
  void ShowErrorBox(const std::string& text) override;

 private:
  bool running_ = false;
};

}  // namespace melorin
