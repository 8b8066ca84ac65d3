#include "icon_file.h"

#include <QBuffer>
#include <QtEndian>
#include <cstdint>
#include <stdexcept>

namespace melorin::artwork {
namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kLargestBitmapSide = 255;

void Put16(QByteArray& bytes, std::uint16_t value) {
  const std::uint16_t little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Put32(QByteArray& bytes, std::uint32_t value) {
  const std::uint32_t little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    throw std::runtime_error("cannot encode a PNG icon image");
  }
  return bytes;
}

// The bitmap of an icon: its header gives twice the height, for the colours (bottom row
// first, blue green red alpha) and the transparency mask after them, all zero for opaque.
QByteArray Bitmap(const QImage& image) {
  const int side = image.width();
  const int maskRowBytes = (side + 31) / 32 * 4;
  QByteArray bytes;
  Put32(bytes, kInfoHeaderSize);
  Put32(bytes, static_cast<std::uint32_t>(side));
  Put32(bytes, static_cast<std::uint32_t>(2 * side));
  Put16(bytes, 1);   // planes
  Put16(bytes, 32);  // bits per pixel
  Put32(bytes, 0);   // uncompressed
  Put32(bytes, static_cast<std::uint32_t>(side * side * 4 + maskRowBytes * side));
  for (int unused = 0; unused < 4; ++unused) Put32(bytes, 0);
  const QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = side - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
    for (int x = 0; x < side; ++x) Put32(bytes, row[x] | 0xFF000000u);
  }
  bytes.append(QByteArray(maskRowBytes * side, '\0'));
  return bytes;
}

}  // namespace

QByteArray IconFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> stored;
  for (const QImage& image : images) {
    if (image.width() != image.height() || image.width() < 1 || image.width() > 256) {
      throw std::runtime_error("icon images must be squares of 1 to 256 pixels");
    }
    stored.push_back(image.width() > kLargestBitmapSide ? Png(image) : Bitmap(image));
  }
  QByteArray file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // an icon, not a cursor
  Put16(file, static_cast<std::uint16_t>(images.size()));
  std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A side of 256 is written as 0.
    const char side = static_cast<char>(images[i].width() & 0xFF);
    file.append(side);
    file.append(side);
    file.append('\0');  // no colour table
    file.append('\0');  // reserved
    Put16(file, 1);     // planes
    Put16(file, 32);    // bits per pixel
    Put32(file, static_cast<std::uint32_t>(stored[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(stored[i].size());
  }
  for (const QByteArray& image : stored) file.append(image);
  return file;
}

}  // namespace melorin::artwork
