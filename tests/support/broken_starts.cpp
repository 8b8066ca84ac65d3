#include "broken_starts.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace melorin::testing {

const std::array<BrokenStartCase, 4> kBrokenStarts = {{
    {"no ravu folder", BrokenStart::kNoRavuFolder, [](PictureFiles& f) { f.RemoveRavu(); }, 1},
    {"no cover file", BrokenStart::kNoCoverFile,
     [](PictureFiles& f) {
       f.WriteBoard();
       std::filesystem::remove("ravu/def.bmp");
     },
     36},
    {"a face file of five bytes", BrokenStart::kShortFaceFile,
     [](PictureFiles& f) {
       f.WriteBoard();
       f.WriteBytes("7.bmp", {'B', 'M', 1, 2, 3});
     },
     13},
    {"a cover file that is no bitmap", BrokenStart::kCoverNotABitmap,
     [](PictureFiles& f) {
       f.WriteBoard();
       std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
       png.resize(64);
       f.WriteBytes("def.bmp", png);
     },
     36},
}};

}  // namespace melorin::testing
