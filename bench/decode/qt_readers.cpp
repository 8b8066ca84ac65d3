#include <benchmark/benchmark.h>

#include <QImage>
#include <stdexcept>

#include "readers.h"

namespace melorin::bench {

namespace {

QImage ReadNative(const Picture& picture) {
  return QImage::fromData(picture.file.data(), static_cast<int>(picture.file.size()), "BMP");
}

QImage ReadRgb32(const Picture& picture) {
  QImage image = ReadNative(picture);
  if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
  return image;
}

std::vector<std::uint32_t> Rows(QImage image) {
  if (image.isNull()) throw std::runtime_error("QImage::fromData gave a null image");
  image.convertTo(QImage::Format_RGB32);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(image.width()) *
                 static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    pixels.insert(pixels.end(), row, row + image.width());
  }
  return pixels;
}

class QtReader : public Reader {
 public:
  const char* Name() const override { return "qt"; }
  void Decode(const Picture& picture) const override {
    const QImage image = ReadRgb32(picture);
    benchmark::DoNotOptimize(image.constBits());
  }
  std::vector<std::uint32_t> Pixels(const Picture& picture) const override {
    return Rows(ReadRgb32(picture));
  }
};

class QtNativeReader : public Reader {
 public:
  const char* Name() const override { return "qt-native"; }
  void Decode(const Picture& picture) const override {
    const QImage image = ReadNative(picture);
    benchmark::DoNotOptimize(image.constBits());
  }
  std::vector<std::uint32_t> Pixels(const Picture& picture) const override {
    return Rows(ReadNative(picture));
  }
};

}  // namespace

std::unique_ptr<Reader> MakeQtReader() { return std::make_unique<QtReader>(); }
std::unique_ptr<Reader> MakeQtNativeReader() { return std::make_unique<QtNativeReader>(); }

}  // namespace melorin::bench
