#pragma once

#include <string>

#include "application_base.h"

namespace melorin {

// The application object over Win32's message loop.
class TApplication final : public TApplicationBase {
 public:
  TApplication();

  void Run() override;

 protected:
  void ShowErrorBox(const std::string& text) override;

 private:
  // The program file's name without its extension: the error box's caption.
  std::wstring title_;
};

}  // namespace melorin
