#include "start_game.h"

namespace melorin {

void StartGame(TApplicationBase& application, TForm1& game, TFormBase& window) {
  application.CreateForm(game);
  window.Show();
  application.Run();
}

}  // namespace melorin
