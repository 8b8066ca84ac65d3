#pragma once

#include <array>
#include <cstddef>

#include "picture_files.h"

namespace melorin::testing {

// The ways the picture files can break a start; each system words its error box its own way.
enum class BrokenStart { kNoRavuFolder, kNoCoverFile, kShortFaceFile, kCoverNotABitmap };

struct BrokenStartCase {
  const char* name;
  BrokenStart fault;
  // Lays out the working directory's ravu/ with the fault.
  void (*prepare)(PictureFiles&);
  // The cards the window holds when the start stops.
  std::size_t cards;
};

extern const std::array<BrokenStartCase, 4> kBrokenStarts;

}  // namespace melorin::testing
