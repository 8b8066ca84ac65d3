#include "pixel_budget.h"
#include "pixel_decoders.h"
#include "row_unpackers.h"

namespace melorin::bmp {

namespace {

RowUnpacker ChooseUnpacker(const BitmapInfo& info, const PixelFormat& format) {
  switch (info.bitCount) {
    case 1:
      return UnpackRow1;
    case 4:
      return UnpackRow4;
    case 8:
      return UnpackRow8;
    case 16:
      return UnpackRow16;
    case 24:
      return FastestRow24();
    default:
      return format.standardMasks ? UnpackRow32 : UnpackRow32Masked;
  }
}

// Rows are padded to four bytes; the last one need not carry its padding.
bool HoldsRows(std::uint64_t available, std::uint64_t stride, std::uint64_t lastRow,
               std::uint64_t rows) {
  if (rows == 0) return true;
  if (available < lastRow) return false;
  return stride == 0 || rows - 1 <= (available - lastRow) / stride;
}

// Out of line and holding nothing that needs destroying, so that its calls need no cleanup should
// they throw: on the web each call that does need one goes through JavaScript, and this loop makes
// two calls a row.
[[gnu::noinline]] void AppendRows(const ByteReader& reader, const BitmapInfo& info,
                                  const PixelFormat& format, std::uint64_t stride,
                                  std::uint32_t* row, std::vector<std::uint32_t>& pixels) {
  const RowUnpacker unpack = ChooseUnpacker(info, format);
  for (std::int32_t y = 0; y < info.height; ++y) {
    const std::int32_t stored = info.topDown ? y : info.height - 1 - y;
    unpack(reader.At(info.pixelOffset + static_cast<std::size_t>(stored * stride)), row, info.width,
           format);
    pixels.insert(pixels.end(), row, row + info.width);
  }
}

}  // namespace

Image DecodeRows(const ByteReader& reader, const BitmapInfo& info, const PixelFormat& format,
                 const PixelBudget& budget) {
  const std::uint64_t rowBits = static_cast<std::uint64_t>(info.width) * info.bitCount;
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;
  reader.Require(info.pixelOffset, 0);
  if (!HoldsRows(reader.Size() - info.pixelOffset, stride, (rowBits + 7) / 8, info.height)) {
    throw EReadError(kStreamReadError);
  }

  Image image;
  image.width = info.width;
  image.height = info.height;
  image.pixels = ReservePixels(info.width, info.height, budget);
  // Each row goes through a buffer that stays in cache, so the picture's memory is written once.
  std::vector<std::uint32_t> row(static_cast<std::size_t>(info.width));
  AppendRows(reader, info, format, stride, row.data(), image.pixels);
  return image;
}

}  // namespace melorin::bmp
