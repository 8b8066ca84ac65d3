#include <benchmark/benchmark.h>

#include "bmp_reader.h"
#include "readers.h"

namespace melorin::bench {

namespace {

// Its errors derive from std::runtime_error already.
class OurReader : public Reader {
 public:
  const char* Name() const override { return "ours"; }
  void Decode(const Picture& picture) const override {
    const bmp::Image image = bmp::Decode(picture.file.data(), picture.file.size());
    benchmark::DoNotOptimize(image.pixels.data());
  }
  std::vector<std::uint32_t> Pixels(const Picture& picture) const override {
    return bmp::Decode(picture.file.data(), picture.file.size()).pixels;
  }
};

}  // namespace

std::unique_ptr<Reader> MakeOurReader() { return std::make_unique<OurReader>(); }

}  // namespace melorin::bench
