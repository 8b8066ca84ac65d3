#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

#include <stdexcept>
#include <string>

#include "readers.h"

namespace melorin::bench {

namespace {

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
using StbPixels = std::unique_ptr<stbi_uc, StbFree>;

constexpr int kChannels = 4;

StbPixels Load(const Picture& picture, int& width, int& height) {
  int channelsInFile = 0;
  return StbPixels(stbi_load_from_memory(picture.file.data(), static_cast<int>(picture.file.size()),
                                         &width, &height, &channelsInFile, kChannels));
}

class StbReader : public Reader {
 public:
  const char* Name() const override { return "stb"; }
  void Decode(const Picture& picture) const override {
    int width = 0;
    int height = 0;
    const StbPixels pixels = Load(picture, width, height);
    benchmark::DoNotOptimize(pixels.get());
  }
  std::vector<std::uint32_t> Pixels(const Picture& picture) const override {
    int width = 0;
    int height = 0;
    const StbPixels rgba = Load(picture, width, height);
    if (!rgba) throw std::runtime_error(std::string("stb_image: ") + stbi_failure_reason());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const stbi_uc* p = rgba.get() + i * kChannels;
      pixels[i] = 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    return pixels;
  }
};

}  // namespace

std::unique_ptr<Reader> MakeStbReader() { return std::make_unique<StbReader>(); }

}  // namespace melorin::bench
