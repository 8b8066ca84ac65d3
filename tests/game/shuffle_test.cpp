#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "fake_form.h"

namespace melorin::testing {
namespace {

// A shuffle's effect, computed independently: exchange the cells of the faces
// named by each pair of draws.
std::vector<int> ApplyExchanges(std::vector<int> cells, const std::vector<int>& draws) {
  for (size_t d = 0; d + 1 < draws.size(); d += 2) std::swap(cells[draws[d]], cells[draws[d + 1]]);
  return cells;
}

std::vector<int> Cells(const TForm1& form) {
  std::vector<int> cells;
  for (int k = 1; k <= 36; ++k) cells.push_back(CellOf(*form.Faces[k]));
  return cells;
}

std::vector<int> InitialCells() {
  std::vector<int> cells;
  for (int k = 0; k < 36; ++k) cells.push_back(k);
  return cells;
}

// A board built with a shuffle that draws only zeros, so faces keep the initial layout.
using Board = BuiltBoard;

struct ScriptCase {
  const char* name;
  std::vector<int> draws;
};

class ShuffleScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ShuffleScript, ExchangesTheCellsOfTheDrawnFacesInOrder) {
  Board board;
  const auto& draws = GetParam().draws;
  board.random.script.assign(draws.begin(), draws.end());
  board.form.Shuffle();
  EXPECT_EQ(Cells(board.form), ApplyExchanges(InitialCells(), draws));
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ShuffleScript,
    ::testing::Values(ScriptCase{"AllZerosChangeNothing", std::vector<int>(36, 0)},
                      ScriptCase{"FirstAndLast", {0, 35}},
                      ScriptCase{"SameIndexTwice", {4, 4, 9, 9}},
                      ScriptCase{"ChainedThroughOneFace", {0, 1, 1, 2, 2, 3}},
                      ScriptCase{
                          "EveryExchange",
                          {0, 35, 1,  34, 2,  33, 3,  32, 4,  31, 5,  30, 6,  29, 7,  28, 8,  27,
                           9, 26, 10, 25, 11, 24, 12, 23, 13, 22, 14, 21, 15, 20, 16, 19, 17, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shuffle, ReseedsOnceAndDrawsExactly36TimesBelow36) {
  Board board;
  board.random.seeds = 0;
  board.random.draws = 0;
  board.random.script = {3, 7};
  int drawsBeforeSeed = -1;
  board.random.onRandomize = [&] { drawsBeforeSeed = board.random.draws; };
  board.form.Shuffle();
  EXPECT_EQ(board.random.seeds, 1);
  EXPECT_EQ(drawsBeforeSeed, 0) << "the re-seed comes before the first draw";
  EXPECT_EQ(board.random.draws, 36);
  EXPECT_EQ(board.random.lastRange, 36);
}

TEST(Shuffle, TwoShufflesComposeFromTheCurrentLayout) {
  Board board;
  const std::vector<int> first = {0, 5, 10, 20};
  const std::vector<int> second = {5, 30, 0, 10};
  board.random.script.assign(first.begin(), first.end());
  board.form.Shuffle();
  board.random.script.assign(second.begin(), second.end());
  board.form.Shuffle();
  EXPECT_EQ(Cells(board.form), ApplyExchanges(ApplyExchanges(InitialCells(), first), second));
}

TEST(Shuffle, MovesNoCoverAndTouchesNoState) {
  Board board;
  board.form.OpenCount = 3;
  board.random.script = {0, 35, 2, 3};
  board.form.Shuffle();
  for (int k = 1; k <= 36; ++k) {
    EXPECT_EQ(CellOf(*board.form.Covers[k]), k - 1) << "cover " << k;
    EXPECT_TRUE(board.form.Covers[k]->Visible());
  }
  EXPECT_EQ(board.form.OpenCount, 3);
}

TEST(Shuffle, KeepsTheFacesOnTheCellsOnceEachAndLeavesAboutThreeInEightInPlace) {
  FakeHost host;
  SeededRandom random(20261218);
  TForm1 form(host, random);
  form.FormCreate();

  const int shuffles = 20000;
  long stayed = 0;
  for (int s = 0; s < shuffles; ++s) {
    const std::vector<int> before = Cells(form);
    form.Shuffle();
    const std::vector<int> after = Cells(form);
    ASSERT_EQ(std::set<int>(after.begin(), after.end()).size(), 36u) << "after shuffle " << s;
    for (int k = 1; k <= 36; ++k) {
      ASSERT_EQ(form.Faces[k]->Left() % 50, 0);
      ASSERT_EQ(form.Faces[k]->Top() % 50, 0);
      if (before[k - 1] == after[k - 1]) ++stayed;
    }
  }
  // 1/36 + (35/36) * (17/18)^18 = 0.3751; the standard error here is about 0.0006.
  EXPECT_NEAR(static_cast<double>(stayed) / (36.0 * shuffles), 0.3751, 0.005);
}

}  // namespace
}  // namespace melorin::testing
