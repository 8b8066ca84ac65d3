#include "bmp_image.h"
#include "header_parsers.h"
#include "pixel_decoders.h"

namespace melorin::bmp {

Image Decode(const std::uint8_t* data, std::size_t size) { return Decode(data, size, {}); }

Image Decode(const std::uint8_t* data, std::size_t size, const PixelBudget& budget) {
  if (size == 0) return {};
  const ByteReader reader(data, size);
  const BitmapInfo info = ReadHeaders(reader);
  const PixelFormat format = MakePixelFormat(reader, info);
  return info.IsRle() ? DecodeRle(reader, info, format, budget)
                      : DecodeRows(reader, info, format, budget);
}

}  // namespace melorin::bmp
