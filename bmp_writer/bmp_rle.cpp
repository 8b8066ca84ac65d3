#include "bmp_writer.h"

namespace melorin::bmpwriter {

namespace {

constexpr std::size_t kMaxRun = 255;
constexpr std::size_t kMinAbsolute = 3;  // shorter literal stretches go as runs of one

std::size_t RunLength(const std::uint8_t* row, std::size_t from, std::size_t width) {
  std::size_t n = 1;
  while (from + n < width && n < kMaxRun && row[from + n] == row[from]) ++n;
  return n;
}

// Length of the stretch from `from` that has no run of three or more in it.
std::size_t LiteralLength(const std::uint8_t* row, std::size_t from, std::size_t width) {
  std::size_t n = 0;
  while (from + n < width && n < kMaxRun && RunLength(row, from + n, width) < kMinAbsolute) ++n;
  return n;
}

void EmitAbsolute(Bytes& out, const std::uint8_t* pixels, std::size_t n, bool fourBit) {
  out.push_back(0);
  out.push_back(static_cast<std::uint8_t>(n));
  const std::size_t start = out.size();
  if (fourBit) {
    for (std::size_t i = 0; i < n; i += 2) {
      const std::uint8_t low = i + 1 < n ? pixels[i + 1] & 0x0F : 0;
      out.push_back(static_cast<std::uint8_t>((pixels[i] & 0x0F) << 4 | low));
    }
  } else {
    out.insert(out.end(), pixels, pixels + n);
  }
  if ((out.size() - start) % 2 != 0) out.push_back(0);  // absolute runs end on a word
}

void EncodeRow(Bytes& out, const std::uint8_t* row, std::size_t width, bool fourBit) {
  std::size_t x = 0;
  while (x < width) {
    const std::size_t run = RunLength(row, x, width);
    const std::size_t literal = run >= kMinAbsolute ? 0 : LiteralLength(row, x, width);
    if (literal >= kMinAbsolute) {
      EmitAbsolute(out, row + x, literal, fourBit);
      x += literal;
      continue;
    }
    const std::uint8_t v = fourBit ? static_cast<std::uint8_t>((row[x] & 0x0F) * 0x11) : row[x];
    out.push_back(static_cast<std::uint8_t>(run));
    out.push_back(v);
    x += run;
  }
}

Bytes Encode(const std::vector<std::uint8_t>& indices, std::int32_t width, std::int32_t height,
             bool fourBit) {
  Bytes out;
  const auto w = static_cast<std::size_t>(width);
  for (std::int32_t y = height - 1; y >= 0; --y) {
    EncodeRow(out, indices.data() + static_cast<std::size_t>(y) * w, w, fourBit);
    if (y > 0) {
      out.push_back(0);
      out.push_back(0);
    }
  }
  out.push_back(0);
  out.push_back(1);
  return out;
}

}  // namespace

Bytes EncodeRle8(const std::vector<std::uint8_t>& indices, std::int32_t width,
                 std::int32_t height) {
  return Encode(indices, width, height, false);
}

Bytes EncodeRle4(const std::vector<std::uint8_t>& indices, std::int32_t width,
                 std::int32_t height) {
  return Encode(indices, width, height, true);
}

}  // namespace melorin::bmpwriter
