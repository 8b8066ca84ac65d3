#pragma once

// The decoders the benchmark compares, behind one interface so that each is checked against
// the expected pixels before it is timed.

#include <cstdint>
#include <memory>
#include <vector>

#include "bench_pictures.h"

namespace melorin::bench {

class Reader {
 public:
  virtual ~Reader() = default;
  virtual const char* Name() const = 0;
  // One whole decode, its result released afterwards: what the benchmark times.
  virtual void Decode(const Picture& picture) const = 0;
  // The decoded picture as 0xFFRRGGBB pixels, top row first. Throws std::runtime_error with
  // the decoder's own reason when it cannot read the file.
  virtual std::vector<std::uint32_t> Pixels(const Picture& picture) const = 0;
};

// This program's reader.
std::unique_ptr<Reader> MakeOurReader();
// QImage::fromData, then converted to Format_RGB32 unless it already is, so that it hands
// over the same pixels as ours.
std::unique_ptr<Reader> MakeQtReader();
// QImage::fromData alone, in whatever format Qt picks (Indexed8 and Mono for the table kinds):
// less output to write, so the stricter rival there.
std::unique_ptr<Reader> MakeQtNativeReader();
// stbi_load_from_memory asking for four channels (RGBA bytes).
std::unique_ptr<Reader> MakeStbReader();

}  // namespace melorin::bench
