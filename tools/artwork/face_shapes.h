#pragma once

#include <QColor>
#include <QPainterPath>

#include "form1.h"

namespace melorin::artwork {

// A face for each pair of the game.
inline constexpr int kFaceCount = TForm1::kPairs;

// What a face shows: a filled outline, in card pixels (0..50 both ways), and its colour.
struct FaceShape {
  QPainterPath outline;
  QColor colour;
};

// Pair 1 circle, 2 square, 3 triangle, 4 star, 5 heart, 6 diamond, 7 cross, 8 crescent,
// 9 ring, 10 hexagon, 11 arrow, 12 drop, 13 lightning bolt, 14 spiral, 15 leaf,
// 16 house, 17 key, 18 two beamed notes.
// pair is 1..kFaceCount.
FaceShape FaceShapeOf(int pair);

}  // namespace melorin::artwork
