#include <algorithm>

#include "pixel_decoders.h"

namespace melorin::bmp {

namespace {

// Escapes: a count of zero followed by one of these, or by 3..255 for an absolute run.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Walks an RLE stream. Pixels that fall past the right edge or above the top row are dropped
// rather than refused: common encoders write each row's padding as pixels. The position is
// clamped to the picture's edges, which drops the same pixels without letting it grow.
class RleDecoder {
 public:
  RleDecoder(const ByteReader& reader, const BitmapInfo& info, const PixelFormat& format,
             Image& image)
      : reader_(reader), info_(info), palette_(format.palette.data()), image_(image) {}

  void Run() {
    std::size_t at = info_.pixelOffset;
    for (;;) {
      const std::uint8_t count = reader_.U8(at);
      const std::uint8_t code = reader_.U8(at + 1);
      at += 2;
      if (count != 0) {
        EncodedRun(count, code);
      } else if (code == kEndOfLine) {
        x_ = 0;
        y_ = std::min(y_ + 1, info_.height);
      } else if (code == kEndOfBitmap) {
        return;
      } else if (code == kDelta) {
        x_ = std::min(x_ + reader_.U8(at), info_.width);
        y_ = std::min(y_ + reader_.U8(at + 1), info_.height);
        at += 2;
      } else {
        at = AbsoluteRun(at, code);
      }
    }
  }

 private:
  // Where a run of count pixels starts and how many of them are inside the picture; moves the
  // position past the run.
  std::uint32_t* Span(std::int32_t count, std::int32_t& visible) {
    visible = y_ < info_.height ? std::min(count, info_.width - x_) : 0;
    if (visible == 0) return nullptr;
    std::uint32_t* out =
        image_.pixels.data() + static_cast<std::size_t>(info_.height - 1 - y_) * info_.width + x_;
    x_ += visible;
    return out;
  }

  void EncodedRun(std::int32_t count, std::uint8_t value) {
    std::int32_t visible = 0;
    std::uint32_t* out = Span(count, visible);
    if (info_.encoding == Encoding::kRle8) {
      std::fill(out, out + visible, palette_[value]);
      return;
    }
    const std::uint32_t colours[2] = {palette_[value >> 4], palette_[value & 0x0F]};
    for (std::int32_t i = 0; i < visible; ++i) out[i] = colours[i & 1];
  }

  // Returns where the stream goes on: after the run's bytes, padded to a 16-bit boundary.
  std::size_t AbsoluteRun(std::size_t at, std::int32_t count) {
    const bool fourBit = info_.encoding == Encoding::kRle4;
    const std::size_t bytes = fourBit ? (static_cast<std::size_t>(count) + 1) / 2 : count;
    const std::size_t padded = (bytes + 1) & ~std::size_t{1};
    reader_.Require(at, padded);
    std::int32_t visible = 0;
    std::uint32_t* out = Span(count, visible);
    const std::uint8_t* in = reader_.At(at);
    for (std::int32_t i = 0; i < visible; ++i) {
      out[i] = palette_[fourBit ? (i % 2 == 0 ? in[i / 2] >> 4 : in[i / 2] & 0x0F) : in[i]];
    }
    return at + padded;
  }

  const ByteReader& reader_;
  const BitmapInfo& info_;
  const std::uint32_t* palette_;
  Image& image_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;  // rows from the bottom
};

}  // namespace

Image DecodeRle(const ByteReader& reader, const BitmapInfo& info, const PixelFormat& format,
                const PixelBudget& budget) {
  Image image;
  image.width = info.width;
  image.height = info.height;
  // Whatever the stream never writes keeps the first colour of the table.
  image.pixels = FilledPixels(info.width, info.height, format.palette[0], budget);
  RleDecoder(reader, info, format, image).Run();
  return image;
}

}  // namespace melorin::bmp
