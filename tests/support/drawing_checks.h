#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bmp_writer.h"
#include "board_checks.h"
#include "card_control.h"
#include "client_pixels.h"
#include "filled_area.h"
#include "geometry.h"
#include "picture_files.h"

namespace melorin::testing {

// How the board looks in a front end's window. Window is the front end's GameWindow: its game,
// Start(), Click(card) and Grab(), which returns the client area as drawn, in ClientPixels.
// files is the test's empty picture folder; background is the colour the window paints where
// no card draws.

// The cell a card lies on.
inline TRect Cell(const CardControl& card) { return Bounds(card.Left(), card.Top(), 50, 50); }

template <class Window>
void CheckFullSizeCoversHideTheBoardAndAnOpenCardShowsItsFace(Window& game, PictureFiles& files) {
  files.WriteBoard();
  game.Start();
  ClientPixels shown = game.Grab();
  ASSERT_EQ(shown.width, 300);
  ASSERT_EQ(shown.height, 300);
  EXPECT_TRUE(Filled(shown, {0, 0, 300, 300}, kCoverColour));

  CardControl& cover = *game.game.Covers[4];
  game.Click(cover);
  shown = game.Grab();
  EXPECT_TRUE(Filled(shown, Cell(cover), FaceColour(4)));
  // The others are still face down.
  for (int i = 1; i <= 36; ++i) {
    if (i != 4) {
      EXPECT_TRUE(Filled(shown, Cell(*game.game.Covers[i]), kCoverColour)) << i;
    }
  }
}

// Only the top-left 50 x 40 of a 60 x 40 face show, and the window's background below it.
template <class Window>
void CheckAWideShortFaceIsClippedAndLeavesTheBackgroundBelowIt(Window& game, PictureFiles& files,
                                                               std::uint32_t background) {
  files.WriteBoard();
  files.WritePicture("1.bmp", 60, 40, 0xE0E000);
  game.Start();
  game.Click(*game.game.Covers[1]);
  game.Click(*game.game.Covers[19]);
  const ClientPixels shown = game.Grab();
  for (const int i : {1, 19}) {
    const TRect cell = Cell(*game.game.Covers[i]);
    EXPECT_TRUE(Filled(shown, {cell.Left, cell.Top, cell.Right, cell.Top + 40}, 0xE0E000)) << i;
    EXPECT_TRUE(Filled(shown, {cell.Left, cell.Top + 40, cell.Right, cell.Bottom}, background))
        << i;
  }
}

template <class Window>
void CheckANarrowCoverShowsTheFaceInItsRightColumns(Window& game, PictureFiles& files) {
  files.WriteBoard();
  files.WritePicture("def.bmp", 40, 50, kCoverColour);
  game.Start();
  const ClientPixels shown = game.Grab();
  for (int i = 1; i <= 36; ++i) {
    const CardControl& cover = *game.game.Covers[i];
    const TRect cell = Cell(cover);
    EXPECT_TRUE(Filled(shown, {cell.Left, cell.Top, cell.Left + 40, cell.Bottom}, kCoverColour))
        << i;
    EXPECT_TRUE(Filled(shown, {cell.Left + 40, cell.Top, cell.Right, cell.Bottom},
                       FaceColour(cover.PairNumber)))
        << i;
  }
}

// A cover made from an empty file shows nothing of its own but still takes the presses on its
// cell.
template <class Window>
void CheckAnEmptyCoverShowsTheWholeFaceAndStillTakesPresses(Window& game, PictureFiles& files) {
  files.WriteBoard();
  files.WriteBytes("def.bmp", {});
  game.Start();
  const ClientPixels shown = game.Grab();
  for (int i = 1; i <= 36; ++i) {
    const CardControl& cover = *game.game.Covers[i];
    EXPECT_TRUE(Filled(shown, Cell(cover), FaceColour(cover.PairNumber))) << i;
  }
  game.Click(*game.game.Covers[2]);
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_FALSE(game.game.Covers[2]->Visible());
}

// Rows of a picture stay in their order and columns in theirs: a face whose every pixel has its
// own colour is drawn exactly as stored.
template <class Window>
void CheckAFaceIsDrawnPixelForPixelAsStored(Window& game, PictureFiles& files) {
  files.WriteBoard();
  std::vector<std::uint32_t> gradient;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      gradient.push_back(static_cast<std::uint32_t>(x * 5 << 16 | y * 5 << 8 | 0x80));
    }
  }
  files.WriteBytes("2.bmp", bmpwriter::Build(bmpwriter::DirectColour(gradient, 50, 50, 24)));
  game.Start();
  const CardControl& cover = *game.game.Covers[2];
  game.Click(cover);
  const ClientPixels shown = game.Grab();
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      ASSERT_EQ(shown.At(cover.Left() + x, cover.Top() + y), gradient[y * 50 + x])
          << "at (" << x << ", " << y << ")";
    }
  }
}

// After face 7 fails, faces 1 to 6 and their twins lie face up at their first places; the card
// made for face 7 and every empty cell show the background. BoxCloser is the front end's closer
// of message boxes, which takes the error box off the screen.
template <class BoxCloser, class Window>
void CheckAFailedFaceLeavesTheBackgroundWhereNoPictureWasLoaded(Window& game, PictureFiles& files,
                                                                std::uint32_t background) {
  files.WriteBoard();
  files.WriteBytes("7.bmp", {'B', 'M'});
  BoxCloser closer;
  game.Start();
  ASSERT_EQ(closer.Seen().size(), 1u);
  const ClientPixels shown = game.Grab();
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const std::uint32_t expected = ColourAfterFaceSevenFails(column, row, background);
      EXPECT_TRUE(Filled(shown, Bounds(50 * column, 50 * row, 50, 50), expected))
          << column << ", " << row;
    }
  }
}

}  // namespace melorin::testing

// The drawing cases every front end's window passes, as tests of Fixture, which holds game (the
// front end's GameWindow) and folder (its PictureFiles). background is the colour the window
// fills where no card draws, as 0xRRGGBB; Closer closes the front end's error box.
#define MELORIN_DRAWING_TESTS(Fixture, background, Closer)                                        \
  TEST_F(Fixture, FullSizeCoversHideTheWholeBoardAndAnOpenCardShowsItsFace) {                     \
    CheckFullSizeCoversHideTheBoardAndAnOpenCardShowsItsFace(game, folder);                       \
  }                                                                                               \
  TEST_F(Fixture, AWideShortFaceIsClippedAndLeavesTheBackgroundBelowIt) {                         \
    CheckAWideShortFaceIsClippedAndLeavesTheBackgroundBelowIt(game, folder, background);          \
  }                                                                                               \
  TEST_F(Fixture, ANarrowCoverShowsTheFaceInItsRightColumns) {                                    \
    CheckANarrowCoverShowsTheFaceInItsRightColumns(game, folder);                                 \
  }                                                                                               \
  TEST_F(Fixture, AnEmptyCoverShowsTheWholeFaceAndStillTakesPresses) {                            \
    CheckAnEmptyCoverShowsTheWholeFaceAndStillTakesPresses(game, folder);                         \
  }                                                                                               \
  TEST_F(Fixture, AFaceIsDrawnPixelForPixelAsStored) {                                            \
    CheckAFaceIsDrawnPixelForPixelAsStored(game, folder);                                         \
  }                                                                                               \
  TEST_F(Fixture, AFailedFaceLeavesTheBackgroundWhereNoPictureWasLoaded) {                        \
    CheckAFailedFaceLeavesTheBackgroundWhereNoPictureWasLoaded<Closer>(game, folder, background); \
  }
