#include "board_state.h"

#include <string>

namespace melorin::testing {

namespace {

std::string Place(const CardControl& card) {
  return "(" + std::to_string(card.Left()) + ", " + std::to_string(card.Top()) + ") with pair " +
         std::to_string(card.PairNumber);
}

}  // namespace

int CardIndex(const CardArray& cards, const CardControl* card) {
  if (card == nullptr) return 0;
  for (int i = 1; i <= CardArray::kCount; ++i) {
    if (cards[i] == card) return i;
  }
  return 0;
}

std::vector<int> HiddenCovers(const TForm1& game) {
  std::vector<int> hidden;
  hidden.reserve(CardArray::kCount);
  for (int i = 1; i <= CardArray::kCount; ++i) {
    if (!game.Covers[i]->Visible()) hidden.push_back(i);
  }
  return hidden;
}

::testing::AssertionResult EveryCoverOnItsFace(const TForm1& game) {
  // Built only when a cover is off, since the soak test asks after every press.
  std::string off;
  for (int i = 1; i <= CardArray::kCount; ++i) {
    const CardControl& cover = *game.Covers[i];
    const CardControl& face = *game.Faces[i];
    if (cover.Left() != face.Left() || cover.Top() != face.Top() ||
        cover.PairNumber != face.PairNumber) {
      off += "cover " + std::to_string(i) + " lies at " + Place(cover) + ", its face at " +
             Place(face) + "\n";
    }
  }
  if (off.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << off;
}

}  // namespace melorin::testing
