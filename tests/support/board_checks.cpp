#include "board_checks.h"

#include <gtest/gtest.h>

#include "board_state.h"
#include "picture_files.h"

namespace melorin::testing {

std::vector<bool> CardVisibility(const GraphicControls& controls) {
  std::vector<bool> visible;
  for (const auto& card : controls.Controls()) visible.push_back(card->Visible());
  return visible;
}

CardControl* CoverAt(const TForm1& game, int left, int top) {
  for (int i = 1; i <= 36; ++i) {
    CardControl* cover = game.Covers[i];
    if (cover->Left() == left && cover->Top() == top) return cover;
  }
  return nullptr;
}

std::vector<bool> AllFacesUp() {
  std::vector<bool> visible(36, true);
  visible.resize(72, false);
  return visible;
}

void ExpectFreshGame(const TForm1& game, const std::vector<bool>& visibility) {
  EXPECT_EQ(game.OpenCount, 0);
  EXPECT_EQ(game.PairsFound, 0);
  EXPECT_EQ(game.FirstOpen, nullptr);
  EXPECT_EQ(game.SecondOpen, nullptr);
  EXPECT_EQ(visibility, std::vector<bool>(72, true));
  EXPECT_TRUE(EveryCoverOnItsFace(game));
}

std::uint32_t ColourAfterFaceSevenFails(int column, int row, std::uint32_t background) {
  const bool loaded = row == 0 || row == 3;
  return loaded ? FaceColour(column + 1) : background;
}

}  // namespace melorin::testing
