#include "win_message.h"

namespace melorin {

std::string WinMessage(std::int32_t openCount) {
  return "Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки " + std::to_string(openCount) +
         " раз";
}

}  // namespace melorin
