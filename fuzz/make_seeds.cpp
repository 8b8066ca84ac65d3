// bmp_fuzz_seeds FOLDER: writes a small seed corpus for fuzz_bmp, one file of each kind the
// reader accepts, so the fuzzer starts from every branch of the headers and the RLE escapes.
#include <cstdio>
#include <string>
#include <vector>

#include "bmp_writer.h"

namespace {

using namespace melorin::bmpwriter;

constexpr std::int32_t kWidth = 9;  // wide enough for the four-pixel SIMD loops and their tails
constexpr std::int32_t kHeight = 3;

std::vector<std::uint32_t> Colours() {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < kWidth * kHeight; ++i) colours.push_back(i * 0x112233);
  return colours;
}

std::vector<std::uint8_t> Indices(int bitCount) {
  std::vector<std::uint8_t> indices;
  for (int i = 0; i < kWidth * kHeight; ++i)
    indices.push_back(static_cast<std::uint8_t>((i / 2) % (1 << bitCount)));
  return indices;
}

std::vector<std::uint32_t> Palette(int bitCount) {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < (1u << bitCount); ++i) palette.push_back(i * 0x010101);
  return palette;
}

class Corpus {
 public:
  explicit Corpus(std::string folder) : folder_(std::move(folder)) {}
  void Add(const std::string& name, const Layout& layout) {
    WriteFile(folder_ + "/" + name + ".bmp", Build(layout));
    ++count_;
  }
  int Count() const { return count_; }

 private:
  std::string folder_;
  int count_ = 0;
};

void AddUncompressed(Corpus& corpus) {
  for (std::uint32_t header : {kCore, kInfo, kInfoV2, kInfoV3, kOs2, kV4, kV5}) {
    const std::string h = std::to_string(header);
    for (int bits : {1, 4, 8}) {
      corpus.Add("h" + h + "_" + std::to_string(bits),
                 Indexed(Indices(bits), kWidth, kHeight, bits, Palette(bits), kRgb, header));
    }
    for (int bits : {16, 24, 32}) {
      corpus.Add("h" + h + "_" + std::to_string(bits),
                 DirectColour(Colours(), kWidth, kHeight, bits, std::nullopt, header));
    }
    if (header != kCore) {
      corpus.Add("h" + h + "_8_topdown",
                 Indexed(Indices(8), kWidth, kHeight, 8, Palette(8), kRgb, header, true));
    }
  }
}

void AddMasked(Corpus& corpus) {
  const Masks tenBits{0x3FF00000, 0x000FFC00, 0x000003FF, 0};
  for (std::uint32_t header : {kInfo, kInfoV3, kV5}) {
    const std::string h = std::to_string(header);
    corpus.Add("mask565_" + h, DirectColour(Colours(), kWidth, kHeight, 16, kMasks565, header));
    corpus.Add("mask888_" + h, DirectColour(Colours(), kWidth, kHeight, 32, kMasks888, header));
    corpus.Add("mask10_" + h, DirectColour(Colours(), kWidth, kHeight, 32, tenBits, header));
  }
}

void AddRle(Corpus& corpus) {
  corpus.Add("rle8", Indexed(Indices(8), kWidth, kHeight, 8, Palette(8), kRle8));
  corpus.Add("rle4", Indexed(Indices(4), kWidth, kHeight, 4, Palette(4), kRle4));
  Layout escapes = Indexed({}, 0, 0, 8, Palette(8), kRle8);
  escapes.width = 8;
  escapes.height = 4;
  escapes.pixelData = {2, 1, 0, 2, 2, 1, 0, 3, 4,
                       5, 6, 0, 0, 0, 1, 7, 0, 1};  // run, delta, absolute, EOL
  corpus.Add("rle8_escapes", escapes);
  Layout escapes4 = Indexed({}, 0, 0, 4, Palette(4), kRle4, kV5);
  escapes4.width = 8;
  escapes4.height = 4;
  escapes4.pixelData = {3, 0x12, 0, 2, 1, 1, 0, 4, 0x12, 0x34, 0, 0, 2, 0x77, 0, 1};
  corpus.Add("rle4_escapes", escapes4);
}

// Colour tables that the pixel offset leaves out, and a direct-colour count that overruns it.
void AddTablePlacements(Corpus& corpus) {
  for (std::uint32_t compression : {kRgb, kRle8}) {
    Layout uncounted = Indexed(Indices(8), kWidth, kHeight, 8, Palette(8), compression);
    uncounted.offBits = kFileHeaderSize + kInfo;
    corpus.Add("offset_before_table_" + std::to_string(compression), uncounted);
  }
  Layout overrun = DirectColour(Colours(), kWidth, kHeight, 24);
  overrun.clrUsed = 300;
  corpus.Add("table_count_past_offset", overrun);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bmp_fuzz_seeds FOLDER\n");
    return 2;
  }
  Corpus corpus(argv[1]);
  AddUncompressed(corpus);
  AddMasked(corpus);
  AddRle(corpus);
  AddTablePlacements(corpus);
  std::printf("%d seeds in %s\n", corpus.Count(), argv[1]);
  return 0;
}
