#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "card_control.h"
#include "form1.h"

namespace melorin::testing {

// What a test reads off a game's board, written against the card controls so that the
// game's fakes and the windows' real controls are read alike.

// The card index (1..36) at which card stands in cards; 0 for a card that is none of them,
// nullptr included.
int CardIndex(const CardArray& cards, const CardControl* card);

// The card indices of the lifted covers, whose cards lie face up, lowest first.
std::vector<int> HiddenCovers(const TForm1& game);

// Succeeds when every cover lies back on its own face, at its place and with its pair number;
// otherwise names each cover that does not.
::testing::AssertionResult EveryCoverOnItsFace(const TForm1& game);

}  // namespace melorin::testing
