#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_state.h"
#include "fake_form.h"

namespace melorin::testing {
namespace {

using Board = FakeBoard;

TEST(FormCreate, FacesLieInTheInitialLayoutWhenTheShuffleStarts) {
  Board board;
  std::vector<int> cellsAtShuffle;
  board.random.onRandomize = [&] {
    for (int k = 1; k <= 36; ++k) cellsAtShuffle.push_back(CellOf(*board.form.Faces[k]));
  };
  board.form.FormCreate();

  ASSERT_EQ(cellsAtShuffle.size(), 36u);
  for (int k = 1; k <= 36; ++k) {
    EXPECT_EQ(cellsAtShuffle[k - 1], k - 1) << "face " << k;
    EXPECT_EQ(board.form.Faces[k]->PairNumber, k <= 18 ? k : k - 18) << "face " << k;
  }
}

TEST(FormCreate, EveryCoverLiesOnItsShuffledFaceWithItsPairNumber) {
  Board board;
  board.random.script = {0, 35, 5, 6, 17, 20};
  board.form.FormCreate();

  for (int k = 1; k <= 36; ++k) {
    const auto& face = static_cast<const FakeCard&>(*board.form.Faces[k]);
    const auto& cover = static_cast<const FakeCard&>(*board.form.Covers[k]);
    EXPECT_TRUE(cover.visible && face.visible) << k;
    EXPECT_EQ(face.width, 50);
    EXPECT_EQ(face.height, 50);
    EXPECT_EQ(cover.width, 50);
    EXPECT_EQ(cover.height, 50);
    EXPECT_TRUE(cover.handler) << "covers answer presses";
    EXPECT_FALSE(face.handler) << "faces never do";
    EXPECT_EQ(cover.picture.image, "ravu/def.bmp");
    EXPECT_EQ(face.picture.image, "ravu/" + std::to_string(face.PairNumber) + ".bmp");
  }
  EXPECT_TRUE(EveryCoverOnItsFace(board.form));
  EXPECT_EQ(CellOf(*board.form.Faces[1]), 35);
  EXPECT_EQ(CellOf(*board.form.Faces[36]), 0);
}

TEST(FormCreate, PlacesFacesPairByPairThenCoversInCardOrder) {
  Board board;
  board.form.FormCreate();

  ASSERT_EQ(board.host.cards.size(), 72u);
  std::vector<int> faceOrder;
  for (int slot = 0; slot < 36; ++slot) {
    faceOrder.push_back(CardIndex(board.form.Faces, board.host.cards[slot].get()));
  }
  std::vector<int> expected;
  for (int n = 1; n <= 18; ++n) {
    expected.push_back(n);
    expected.push_back(n + 18);
  }
  EXPECT_EQ(faceOrder, expected);
  for (int i = 1; i <= 36; ++i) {
    EXPECT_EQ(board.host.cards[35 + i].get(), board.form.Covers[i]) << "cover " << i;
  }
}

TEST(FormCreate, SetsTheOuterSizeFirstAndReadsEachFileOnceInOrder) {
  Board board;
  board.form.FormCreate();

  std::vector<std::string> expected = {"width 306", "height 325"};
  for (int n = 1; n <= 18; ++n) {
    expected.insert(expected.end(), {"card", "load ravu/" + std::to_string(n) + ".bmp", "card"});
  }
  expected.push_back("load ravu/def.bmp");
  expected.insert(expected.end(), 36, "card");
  EXPECT_EQ(board.host.log, expected);
  EXPECT_EQ(board.random.seeds, 1);
  EXPECT_EQ(board.random.draws, 36);
  EXPECT_EQ(board.random.lastRange, 36);
}

TEST(FormCreate, ClearsTheTurnStateBeforeBuilding) {
  Board board;
  FakeCard stray(board.host);
  board.form.FirstOpen = &stray;
  board.form.SecondOpen = &stray;
  board.form.PairsFound = 9;
  board.form.OpenCount = 41;
  board.host.failingFiles = {"ravu/1.bmp"};

  EXPECT_THROW(board.form.FormCreate(), LoadFailure);
  EXPECT_EQ(board.form.FirstOpen, nullptr);
  EXPECT_EQ(board.form.SecondOpen, nullptr);
  EXPECT_EQ(board.form.PairsFound, 0);
  EXPECT_EQ(board.form.OpenCount, 0);
}

// What a failing picture leaves behind: nothing built before it is undone and
// nothing after it is built.
struct FailureCase {
  const char* name;
  const char* file;  // in the picture folder
  int facesEntered;  // Faces entries set, lowest first
  size_t cardsPlaced;
  bool shuffled;
};

class FormCreateFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FormCreateFailure, LeavesWhatWasBuiltAndStops) {
  const FailureCase& c = GetParam();
  Board board;
  board.random.script = {0, 1};  // the shuffle, if it runs, swaps faces 1 and 2
  board.host.failingFiles = {"ravu/" + std::string(c.file)};

  EXPECT_THROW(board.form.FormCreate(), LoadFailure);

  EXPECT_EQ(board.host.cards.size(), c.cardsPlaced);
  EXPECT_EQ(board.random.seeds, c.shuffled ? 1 : 0);
  for (int k = 1; k <= 36; ++k) {
    const int pair = k <= 18 ? k : k - 18;
    const bool entered = pair <= c.facesEntered;
    EXPECT_EQ(board.form.Faces[k] != nullptr, entered) << "face " << k;
    EXPECT_EQ(board.form.Covers[k], nullptr) << "cover " << k;
  }
  for (const auto& card : board.host.cards) EXPECT_FALSE(card->handler);
  if (!c.shuffled && c.facesEntered < 18) {
    const FakeCard& failed = *board.host.cards.back();
    EXPECT_EQ(failed.picture.image, "") << "the failed face holds no picture";
    EXPECT_EQ(CellOf(failed), c.facesEntered) << "it still lies on its cell";
    EXPECT_EQ(failed.width, 50);
  }
  if (c.shuffled) {
    EXPECT_EQ(CellOf(*board.form.Faces[1]), 1);
    EXPECT_EQ(CellOf(*board.form.Faces[2]), 0);
  }
  const std::string lastRead = board.host.log.back();
  EXPECT_EQ(lastRead, "load ravu/" + std::string(c.file));
}

INSTANTIATE_TEST_SUITE_P(Pictures, FormCreateFailure,
                         ::testing::Values(FailureCase{"FirstFace", "1.bmp", 0, 1, false},
                                           FailureCase{"SeventhFace", "7.bmp", 6, 13, false},
                                           FailureCase{"LastFace", "18.bmp", 17, 35, false},
                                           FailureCase{"Cover", "def.bmp", 18, 36, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melorin::testing
