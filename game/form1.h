#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "card_control.h"
#include "form_host.h"
#include "mouse_event.h"
#include "random_source.h"

namespace melorin {

// The 36 cards of the board, indexed 1..36 like the card indices they stand for.
class CardArray {
 public:
  static constexpr int kCount = 36;
  CardControl*& operator[](int index) { return items_.at(static_cast<std::size_t>(index - 1)); }
  CardControl* operator[](int index) const {
    return items_.at(static_cast<std::size_t>(index - 1));
  }

 private:
  std::array<CardControl*, kCount> items_{};
};

// The congratulation shown after the last pair, in UTF-8, with the number of cards opened in the
// game.
std::string WinMessage(std::int32_t openCount);

// TForm1 is the game's form: the board, the shuffle and the turn rules. The window it lives
// in is a front end's TForm, reached only through FormHost, so the game runs without one.
class TForm1 {
 public:
  static constexpr std::int32_t kCardSize = 50;
  static constexpr std::int32_t kPairs = 18;
  static constexpr std::int32_t kOuterWidth = 306;
  static constexpr std::int32_t kOuterHeight = 325;

  TForm1(FormHost& host, RandomSource& random) : host_(host), random_(random) {}

  CardArray Faces;
  CardArray Covers;
  CardControl* FirstOpen = nullptr;
  CardControl* SecondOpen = nullptr;
  // The pairs matched before the last one, 0 to 17: the eighteenth match wins the game
  // instead of being counted, so it stays at 17 while the win message is open.
  std::int32_t PairsFound = 0;
  std::int32_t OpenCount = 0;

  // The picture files FormCreate reads, relative to the working directory: the face of pair
  // 1..kPairs, and the card back. Every other list of them (the page's, the artwork's) is made
  // from these.
  static std::string FaceFile(std::int32_t pair);
  static std::string CoverFile();

  // Builds the board. A failing picture load ends it at that step; whatever was
  // built before stays as it is.
  void FormCreate();
  // Moves the faces by 18 exchanges of two cells drawn at random.
  void Shuffle();
  // The turn rules: opens the pressed cover's card and pairs it with the open one, leaves a
  // non-matching pair open, or turns such a pair back first. Only Sender is read.
  void CoverMouseDown(CardControl& Sender, TMouseButton Button, TShiftState Shift, std::int32_t X,
                      std::int32_t Y);

 private:
  void ClearTurnState();
  void BuildFaces();
  void BuildCovers();
  void StartNewGame();

  FormHost& host_;
  RandomSource& random_;
};

}  // namespace melorin
