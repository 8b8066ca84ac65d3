/*
 * Tabulates four ways to spoil the picture folder, each paired with the number of cards the window
 * holds when the start stops. Every prepare function but the first writes a whole board and then
 * damages one file, so that file is the only fault.
 */
#include "broken_starts.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <vector>

namespace melorin::testing {

const std::array<BrokenStartCase, 4> kBrokenStarts = {{
    {"no ravu folder", BrokenStart::kNoRavuFolder, [](PictureFiles& f) { f.RemoveRavu(); }, 1},
    {"no cover file", BrokenStart::kNoCoverFile,
     [](PictureFiles& f) {
       f.WriteBoard();
       // The relative path works because PictureFiles has made its folder the working directory.
       std::filesystem::remove("ravu/def.bmp");
     },
     36},
    {"a face file of five bytes", BrokenStart::kShortFaceFile,
     [](PictureFiles& f) {
       f.WriteBoard();
       // Faces 1 to 6 load first, giving 6 * 2 = 12 cards, and the card made for face 7 is the
       // thirteenth.
       f.WriteBytes("7.bmp", {'B', 'M', 1, 2, 3});
     },
     13},
    {"a cover file that is no bitmap", BrokenStart::kCoverNotABitmap,
     [](PictureFiles& f) {
       f.WriteBoard();
       // A PNG's signature at the head of 64 bytes.
       const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
       std::vector<std::uint8_t> png(64, 0);
       std::copy(std::begin(signature), std::end(signature), png.begin());
       f.WriteBytes("def.bmp", png);
     },
     36},
}};

}  // namespace melorin::testing
