#include "bmp_reader.h"

#include "bmp_headers.h"
#include "exception.h"
#include "file_reading.h"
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

Image DecodeFile(const std::string& path) {
  const system::FileRead read = system::ReadWholeFile(path);
  switch (read.outcome) {
    case system::FileRead::Outcome::kNotOpened:
      throw read.reason.empty() ? OpenError(path, read.code) : OpenError(path, read.reason);
    case system::FileRead::Outcome::kReadFailed:
      throw EReadError(kStreamReadError);
    case system::FileRead::Outcome::kNoMemory:
      throw OutOfMemoryError();
    case system::FileRead::Outcome::kRead:
      break;
  }
  return Decode(read.data.get(), read.size);
}

}  // namespace melorin::bmp
