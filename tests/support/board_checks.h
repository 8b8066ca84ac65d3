#pragma once

#include <cstdint>
#include <vector>

#include "card_control.h"
#include "form1.h"
#include "graphic_controls.h"

namespace melorin::testing {

// Whether each card of a window is shown, in the order they were made.
std::vector<bool> CardVisibility(const GraphicControls& controls);

// The cover whose cell starts at (left, top), or nullptr.
CardControl* CoverAt(const TForm1& game, int left, int top);

// The cards' visibility once every pair is found, while the win box is open: the 36 faces
// shown and the 36 covers lifted.
std::vector<bool> AllFacesUp();

// Checks the board of a new game: nothing counted or open, all 72 cards shown (visibility, in
// the order they were made) and every cover back on the face with its pair number.
void ExpectFreshGame(const TForm1& game, const std::vector<bool>& visibility);

// The colour of the cell at (column, row) after face 7 fails: faces 1 to 6 and their twins lie
// face up at their first places, the rest shows the background.
std::uint32_t ColourAfterFaceSevenFails(int column, int row, std::uint32_t background);

}  // namespace melorin::testing
