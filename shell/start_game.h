#pragma once

#include "application_base.h"
#include "form1.h"
#include "form_base.h"

namespace melorin {

// The program's start on every system: the board is built in window, or its failure reported,
// before the window first shows; then the event loop runs until the window is closed.
void StartGame(TApplicationBase& application, TForm1& game, TFormBase& window);

}  // namespace melorin
