#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "bmp_writer.h"

namespace melorin::bmpwriter {

namespace {

constexpr std::size_t kFullInfoSize = 124;
constexpr std::uint32_t kSrgb = 0x73524742;  // 'sRGB'
constexpr std::uint32_t kIntentImages = 4;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void Append(Bytes& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes CoreHeader(const Layout& l) {
  Bytes h;
  Append(h, l.headerSize, 4);
  Append(h, static_cast<std::uint32_t>(l.width), 2);
  Append(h, static_cast<std::uint32_t>(l.height), 2);
  Append(h, l.planes, 2);
  Append(h, l.bitCount, 2);
  return h;
}

// The 124-byte layout; shorter kinds are its prefix. The OS/2 header shares the first 40 bytes
// and keeps zeros (its own defaults) after them.
Bytes InfoHeader(const Layout& l) {
  Bytes h;
  Append(h, l.headerSize, 4);
  Append(h, static_cast<std::uint32_t>(l.width), 4);
  Append(h, static_cast<std::uint32_t>(l.height), 4);
  Append(h, l.planes, 2);
  Append(h, l.bitCount, 2);
  Append(h, l.compression, 4);
  Append(h, l.imageSize.value_or(static_cast<std::uint32_t>(l.pixelData.size())), 4);
  Append(h, kPixelsPerMetre, 4);
  Append(h, kPixelsPerMetre, 4);
  Append(h, l.clrUsed.value_or(static_cast<std::uint32_t>(l.palette.size())), 4);
  Append(h, 0, 4);  // colours important: all
  if (l.headerSize == kOs2) {
    h.resize(kFullInfoSize, 0);
    return h;
  }
  Masks m = l.masks.value_or(Masks{});
  Append(h, m.red, 4);
  Append(h, m.green, 4);
  Append(h, m.blue, 4);
  Append(h, m.alpha, 4);
  Append(h, kSrgb, 4);
  h.resize(kV4, 0);  // colour space end points and gamma stay zero for sRGB
  Append(h, kIntentImages, 4);
  h.resize(kFullInfoSize, 0);  // no profile
  return h;
}

}  // namespace

Bytes Build(const Layout& l) {
  Bytes header = l.headerSize == kCore ? CoreHeader(l) : InfoHeader(l);
  header.resize(std::min<std::size_t>(l.headerSize, kFullInfoSize), 0);

  Bytes body = header;
  if (l.headerSize == kInfo && l.compression == kBitfields && l.masks) {
    Append(body, l.masks->red, 4);
    Append(body, l.masks->green, 4);
    Append(body, l.masks->blue, 4);
  }
  for (std::uint32_t colour : l.palette) Append(body, colour, l.headerSize == kCore ? 3 : 4);
  body.resize(body.size() + l.gapBeforePixels, 0);

  const auto pixelsAt = static_cast<std::uint32_t>(kFileHeaderSize + body.size());
  const auto total = static_cast<std::uint32_t>(pixelsAt + l.pixelData.size());
  Bytes file;
  file.reserve(total);
  file.push_back(static_cast<std::uint8_t>(l.signature[0]));
  file.push_back(static_cast<std::uint8_t>(l.signature[1]));
  Append(file, l.fileSize.value_or(total), 4);
  Append(file, 0, 4);
  Append(file, l.offBits.value_or(pixelsAt), 4);
  file.insert(file.end(), body.begin(), body.end());
  file.insert(file.end(), l.pixelData.begin(), l.pixelData.end());
  if (l.truncateTo) file.resize(std::min(file.size(), *l.truncateTo));
  return file;
}

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes.at(at) = static_cast<std::uint8_t>(value);
  bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  PutU16(bytes, at, static_cast<std::uint16_t>(value));
  PutU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace melorin::bmpwriter
