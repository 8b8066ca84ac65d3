#include "form1.h"

namespace melorin {

std::string WinMessage(std::int32_t openCount) {
  return "Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки " + std::to_string(openCount) +
         " раз";
}

void TForm1::CoverMouseDown(CardControl& Sender, TMouseButton, TShiftState, std::int32_t,
                            std::int32_t) {
  // A window can hand further presses to a cover that the first press of the
  // same gesture already opened; they must not count or pair the card with itself.
  if (!Sender.Visible()) return;

  ++OpenCount;
  if (FirstOpen == nullptr) {
    FirstOpen = &Sender;
    Sender.SetVisible(false);
    return;
  }
  if (SecondOpen != nullptr) {
    FirstOpen->SetVisible(true);
    SecondOpen->SetVisible(true);
    SecondOpen = nullptr;
    FirstOpen = &Sender;
    Sender.SetVisible(false);
    return;
  }
  if (Sender.PairNumber != FirstOpen->PairNumber) {
    SecondOpen = &Sender;
    Sender.SetVisible(false);
    return;
  }
  FirstOpen = nullptr;
  Sender.SetVisible(false);
  if (PairsFound == kPairs - 1) {
    host_.ShowMessage(WinMessage(OpenCount));
    StartNewGame();
  } else {
    ++PairsFound;
  }
}

void TForm1::StartNewGame() {
  ClearTurnState();
  Shuffle();
  for (int i = 1; i <= CardArray::kCount; ++i) {
    Covers[i]->PairNumber = Faces[i]->PairNumber;
    Covers[i]->SetLeft(Faces[i]->Left());
    Covers[i]->SetTop(Faces[i]->Top());
    Covers[i]->SetVisible(true);
  }
}

}  // namespace melorin
