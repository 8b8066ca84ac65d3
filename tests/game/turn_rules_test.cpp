#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_state.h"
#include "fake_form.h"
#include "form1.h"

namespace melorin::testing {
namespace {

// With a shuffle that draws only zeros, card k lies on cell k - 1 and cards k and
// k + 18 are a pair.
struct Board : BuiltBoard {
  void Press(int card) {
    host.PressAt(CellOf(*form.Faces[card]) % 6 * 50 + 25, CellOf(*form.Faces[card]) / 6 * 50 + 25);
  }
};

struct Step {
  int press;  // card index pressed; 0 presses outside the board
  int firstOpen;
  int secondOpen;
  int pairsFound;
  int openCount;
  std::vector<int> hidden;  // the lifted covers, lowest first
};

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
};

class TurnRules : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TurnRules, EachPressLeavesTheExpectedState) {
  Board board;
  int stepNumber = 0;
  for (const Step& step : GetParam().steps) {
    ++stepNumber;
    if (step.press == 0) {
      board.host.PressAt(310, 10);
    } else {
      board.Press(step.press);
    }
    SCOPED_TRACE("step " + std::to_string(stepNumber));
    EXPECT_EQ(CardIndex(board.form.Covers, board.form.FirstOpen), step.firstOpen);
    EXPECT_EQ(CardIndex(board.form.Covers, board.form.SecondOpen), step.secondOpen);
    EXPECT_EQ(board.form.PairsFound, step.pairsFound);
    EXPECT_EQ(board.form.OpenCount, step.openCount);
    EXPECT_EQ(HiddenCovers(board.form), step.hidden);
  }
  EXPECT_TRUE(board.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TurnRules,
    ::testing::Values(
        SequenceCase{"FirstPressOpensTheCard", {{5, 5, 0, 0, 1, {5}}}},
        SequenceCase{"TwinsMakeAPairAndStayOpen",
                     {{5, 5, 0, 0, 1, {5}}, {23, 0, 0, 1, 2, {5, 23}}}},
        SequenceCase{"MismatchStaysOpenUntilTheNextPress",
                     {{1, 1, 0, 0, 1, {1}}, {2, 1, 2, 0, 2, {1, 2}}, {3, 3, 0, 0, 3, {3}}}},
        SequenceCase{"PressesOnTheOpenMismatchChangeNothing",
                     {{1, 1, 0, 0, 1, {1}},
                      {2, 1, 2, 0, 2, {1, 2}},
                      {1, 1, 2, 0, 2, {1, 2}},
                      {2, 1, 2, 0, 2, {1, 2}}}},
        SequenceCase{"ASingleOpenCardCannotBeClosed",
                     {{7, 7, 0, 0, 1, {7}}, {7, 7, 0, 0, 1, {7}}, {25, 0, 0, 1, 2, {7, 25}}}},
        SequenceCase{"MatchedCardsAndOutsideTheBoardChangeNothing",
                     {{1, 1, 0, 0, 1, {1}},
                      {19, 0, 0, 1, 2, {1, 19}},
                      {19, 0, 0, 1, 2, {1, 19}},
                      {0, 0, 0, 1, 2, {1, 19}},
                      {1, 0, 0, 1, 2, {1, 19}}}},
        SequenceCase{"PressAfterAMismatchCanOpenItsTwin",
                     {{1, 1, 0, 0, 1, {1}},
                      {2, 1, 2, 0, 2, {1, 2}},
                      {20, 20, 0, 0, 3, {20}},
                      {2, 0, 0, 1, 4, {2, 20}}}},
        SequenceCase{"MismatchTurnsBackBeforeTheNewCardOpensNextToAPair",
                     {{1, 1, 0, 0, 1, {1}},
                      {19, 0, 0, 1, 2, {1, 19}},
                      {2, 2, 0, 1, 3, {1, 2, 19}},
                      {3, 2, 3, 1, 4, {1, 2, 3, 19}},
                      {4, 4, 0, 1, 5, {1, 4, 19}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnRules, APressOnACoverAlreadyOpenCountsNothing) {
  // A second button pressed while the first is held is handed to the same cover.
  Board board;
  board.Press(4);
  FakeHost::DeliverTo(*board.form.Covers[4]);
  EXPECT_EQ(board.form.OpenCount, 1);
  EXPECT_EQ(board.form.PairsFound, 0);
  EXPECT_EQ(CardIndex(board.form.Covers, board.form.FirstOpen), 4);

  board.Press(5);
  FakeHost::DeliverTo(*board.form.Covers[5]);
  EXPECT_EQ(board.form.OpenCount, 2);
  EXPECT_EQ(CardIndex(board.form.Covers, board.form.SecondOpen), 5);
}

TEST(TurnRules, ButtonShiftAndPositionMakeNoDifference) {
  Board board;
  auto& cover = static_cast<FakeCard&>(*board.form.Covers[3]);
  cover.handler(cover, TMouseButton::mbMiddle, ssDouble | ssCtrl, 49, 0);
  EXPECT_EQ(board.form.OpenCount, 1);
  EXPECT_EQ(board.form.FirstOpen, &cover);
}

// Plays a game from the board's current layout. Every pair is found at once, or,
// for every other pair when asked, after one wrong guess.
void PlayGame(Board& board, bool missEveryOtherPair) {
  std::vector<int> byPair[19];
  for (int i = 1; i <= 36; ++i) byPair[board.form.Covers[i]->PairNumber].push_back(i);
  auto press = [&](int cover) {
    board.host.PressAt(board.form.Covers[cover]->Left() + 1, board.form.Covers[cover]->Top() + 1);
  };
  for (int pair = 1; pair <= 18; ++pair) {
    if (missEveryOtherPair && pair % 2 == 1 && pair < 18) {
      press(byPair[pair][0]);
      press(byPair[pair + 1][0]);
      press(byPair[pair][1]);
      press(byPair[pair][0]);
    } else {
      press(byPair[pair][0]);
      press(byPair[pair][1]);
    }
  }
}

TEST(Win, APerfectGameShows36AndTheWholeBoardFaceUp) {
  Board board;
  std::vector<int> hiddenAtMessage;
  int pairsAtMessage = -1;
  board.host.onMessage = [&] {
    hiddenAtMessage = HiddenCovers(board.form);
    pairsAtMessage = board.form.PairsFound;
  };
  PlayGame(board, false);

  ASSERT_EQ(board.host.messages.size(), 1u);
  EXPECT_EQ(board.host.messages[0],
            "Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки 36 раз");
  EXPECT_EQ(hiddenAtMessage.size(), 36u);
  EXPECT_EQ(pairsAtMessage, 17) << "the last pair is never counted";
}

TEST(Win, TheCountIncludesTheWinningPressAndMistakes) {
  Board board;
  PlayGame(board, true);
  ASSERT_EQ(board.host.messages.size(), 1u);
  EXPECT_EQ(board.host.messages[0], WinMessage(36 + 2 * 9));
}

TEST(Win, ClosingTheMessageDealsANewGameFaceDown) {
  Board board;
  board.random.script = {0, 35, 10, 11};
  int seedsBefore = 0;
  board.host.onMessage = [&] { seedsBefore = board.random.seeds; };
  PlayGame(board, false);

  EXPECT_EQ(board.random.seeds, seedsBefore + 1) << "one shuffle per new game";
  EXPECT_EQ(board.form.FirstOpen, nullptr);
  EXPECT_EQ(board.form.SecondOpen, nullptr);
  EXPECT_EQ(board.form.PairsFound, 0);
  EXPECT_EQ(board.form.OpenCount, 0);
  EXPECT_TRUE(HiddenCovers(board.form).empty());
  EXPECT_TRUE(EveryCoverOnItsFace(board.form));
  EXPECT_EQ(CellOf(*board.form.Faces[1]), 35);
  EXPECT_EQ(CellOf(*board.form.Faces[11]), 11);

  board.Press(1);
  EXPECT_EQ(board.form.OpenCount, 1);
  EXPECT_EQ(board.form.FirstOpen, board.form.Covers[1]);
}

TEST(Win, GamesFollowOneAnother) {
  Board board;
  PlayGame(board, false);
  PlayGame(board, true);
  ASSERT_EQ(board.host.messages.size(), 2u);
  EXPECT_EQ(board.host.messages[1], WinMessage(54));
}

TEST(WinMessage, WritesTheCountInPlainDecimal) {
  EXPECT_EQ(WinMessage(1234567),
            "Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки 1234567 раз");
  EXPECT_EQ(WinMessage(-5), "Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки -5 раз");
}

}  // namespace
}  // namespace melorin::testing
