#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bmp_reader.h"
#include "exception.h"

namespace melorin::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = MELORIN_SOURCE_DIR;
const char* const kProgram = MELORIN_ARTWORK_PROGRAM;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 256};
constexpr int kWebIconSizes[] = {192, 512};
const char* const kWindowsIcon = "data/icons/melorin.ico";

std::vector<std::string> FaceFiles() {
  std::vector<std::string> files;
  for (int pair = 1; pair <= 18; ++pair) files.push_back("ravu/" + std::to_string(pair) + ".bmp");
  return files;
}

std::vector<std::string> BitmapFiles() {
  std::vector<std::string> files = FaceFiles();
  files.push_back("ravu/def.bmp");
  files.push_back("data/icons/melorin.bmp");
  return files;
}

std::string IconPng(int size) {
  const std::string edge = std::to_string(size);
  return "data/icons/hicolor/" + edge + "x" + edge + "/apps/net.melorin.Melorin.png";
}

std::string WebIconPng(int size) {
  return "data/icons/web/melorin-" + std::to_string(size) + ".png";
}

std::string MaskableIconPng(int size) {
  return "data/icons/web/melorin-maskable-" + std::to_string(size) + ".png";
}

std::set<std::string> ExpectedFiles() {
  const std::vector<std::string> bitmaps = BitmapFiles();
  std::set<std::string> files(bitmaps.begin(), bitmaps.end());
  for (int size : kIconSizes) files.insert(IconPng(size));
  for (int size : kWebIconSizes) {
    files.insert(WebIconPng(size));
    files.insert(MaskableIconPng(size));
  }
  files.insert(kWindowsIcon);
  return files;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quote(const std::string& text) { return "'" + text + "'"; }

fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "melorin_artwork_XXXXXX").string();
  return mkdtemp(pattern.data()) == nullptr ? fs::path() : fs::path(pattern);
}

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunArtwork(const std::string& arguments) {
  RunResult result;
  FILE* pipe = popen((Quote(kProgram) + " " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[256];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

// Runs the program twice, each time into a fresh folder; the tests look at what it wrote there.
class Artwork : public ::testing::Test {
 protected:
  struct Drawing {
    fs::path dir;
    RunResult run;
  };

  static void SetUpTestSuite() {
    for (Drawing& drawing : drawings_) {
      drawing.dir = MakeTempDir();
      if (!drawing.dir.empty()) drawing.run = RunArtwork(Quote(drawing.dir.string()));
    }
  }
  static void TearDownTestSuite() {
    for (const Drawing& drawing : drawings_) {
      if (!drawing.dir.empty()) fs::remove_all(drawing.dir);
    }
  }
  void SetUp() override {
    for (const Drawing& drawing : drawings_) {
      ASSERT_FALSE(drawing.dir.empty()) << "no temporary folder";
      ASSERT_EQ(drawing.run.exitCode, 0) << drawing.run.output;
    }
  }
  static const fs::path& OutDir() { return drawings_[0].dir; }

  static inline Drawing drawings_[2];
};

std::set<std::string> FilesUnder(const fs::path& dir) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), dir).string());
  }
  return files;
}

// The same library drawing the same pictures twice must make the same bytes: anything else
// is state or chance leaking into the drawing.
TEST_F(Artwork, DrawsTheSameFilesTwiceToTheByte) {
  for (const Drawing& drawing : drawings_) EXPECT_EQ(FilesUnder(drawing.dir), ExpectedFiles());
  for (const std::string& file : ExpectedFiles()) {
    SCOPED_TRACE(file);
    const std::string first = ReadBytes(drawings_[0].dir / file);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == ReadBytes(drawings_[1].dir / file)) << "the two drawings differ";
  }
}

// How far a channel of a committed picture may be from what the program draws now. A new zlib
// packs the same PNG pixels into other bytes, and a new Qt may round its blending and its edge
// coverage a little differently, with no fault in the game: so pixels are compared, not bytes,
// and a channel may be off by 8 of 255. A changed colour, shape or size is far past that, and
// so is an outline moved by a sixteenth of a pixel (up to 34): that calls for drawing the
// pictures again and looking at them.
constexpr int kChannelTolerance = 8;

// Every picture a file holds (the Windows icon holds several), in one format.
std::vector<QImage> LoadArgb(const fs::path& path) {
  QImageReader reader(QString::fromStdString(path.string()));
  std::vector<QImage> frames;
  for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToNextImage()) break;
    frames.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
  }
  return frames;
}

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

TEST_F(Artwork, CommittedPicturesAreWhatItDrawsWithinATolerance) {
  for (const std::string& file : ExpectedFiles()) {
    SCOPED_TRACE(file);
    const std::vector<QImage> committed = LoadArgb(kSourceDir / file);
    const std::vector<QImage> drawn = LoadArgb(OutDir() / file);
    ASSERT_EQ(committed.size(), drawn.size()) << "run the 'artwork' target";
    for (size_t frame = 0; frame < drawn.size(); ++frame) {
      SCOPED_TRACE("picture " + std::to_string(frame));
      ASSERT_FALSE(committed[frame].isNull()) << "not in the source tree; run the 'artwork' target";
      ASSERT_FALSE(drawn[frame].isNull());
      ASSERT_EQ(committed[frame].size(), drawn[frame].size()) << "run the 'artwork' target";
      int worst = 0;
      int past = 0;
      for (int y = 0; y < drawn[frame].height(); ++y) {
        for (int x = 0; x < drawn[frame].width(); ++x) {
          const int distance =
              ChannelDistance(committed[frame].pixel(x, y), drawn[frame].pixel(x, y));
          worst = std::max(worst, distance);
          past += distance > kChannelTolerance;
        }
      }
      EXPECT_EQ(past, 0) << "pixels off by more than " << kChannelTolerance
                         << " in a channel (worst " << worst << "); run the 'artwork' target";
    }
  }
}

std::uint32_t Little(const std::string& bytes, size_t offset, size_t size) {
  std::uint32_t value = 0;
  for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

// The pictures the game ships: plain uncompressed 24 bpp files, the kind every BMP reader
// takes, and 50 x 50 pictures to the game's own reader.
TEST(CommittedBitmaps, AreUncompressed24BitPicturesOf50By50ThatOurReaderReads) {
  constexpr std::uint32_t kRowBytes = 152;  // 150 bytes of pixels padded to a multiple of 4
  for (const std::string& file : BitmapFiles()) {
    SCOPED_TRACE(file);
    const std::string bytes = ReadBytes(kSourceDir / file);
    ASSERT_EQ(bytes.size(), 54u + 50 * kRowBytes);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Little(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(Little(bytes, 10, 4), 54u) << "pixel offset";
    EXPECT_EQ(Little(bytes, 14, 4), 40u) << "info header size";
    EXPECT_EQ(Little(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(Little(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(Little(bytes, 30, 4), 0u) << "compression";
    EXPECT_EQ(Little(bytes, 46, 4), 0u) << "colour table entries";
    try {
      const bmp::Image image = bmp::DecodeFile((kSourceDir / file).string());
      EXPECT_EQ(image.width, 50);
      EXPECT_EQ(image.height, 50);
    } catch (const Exception& error) {
      ADD_FAILURE() << error.ClassName() << ": " << error.Message();
    }
  }
}

TEST_F(Artwork, IconPngsHaveTheirSizeAndNoTransparency) {
  std::vector<std::pair<int, std::string>> icons;
  for (int size : kIconSizes) icons.emplace_back(size, IconPng(size));
  for (int size : kWebIconSizes) {
    icons.emplace_back(size, WebIconPng(size));
    icons.emplace_back(size, MaskableIconPng(size));
  }
  for (const auto& [size, file] : icons) {
    SCOPED_TRACE(file);
    const QImage icon(QString::fromStdString((OutDir() / file).string()));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    EXPECT_FALSE(icon.hasAlphaChannel());
  }
}

// A phone may cut a maskable icon down to the circle of 80 % of its width: the flower, red where
// the foliage is dark, must lie inside that circle and reach close to its edge, and the plain
// icon, whose petals nearly touch the sides, must not pass for one.
TEST_F(Artwork, MaskableIconsKeepTheFlowerInsideTheSafeCircle) {
  constexpr double kPi = 3.14159265358979323846;
  const auto redOutside = [](const QImage& icon, double radius) {
    const double centre = icon.width() / 2.0;
    int red = 0;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) {
        const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
        red += dx * dx + dy * dy > radius * radius && qRed(icon.pixel(x, y)) > 0x40;
      }
    }
    return red;
  };
  for (int size : kWebIconSizes) {
    SCOPED_TRACE(size);
    const QImage maskable(QString::fromStdString((OutDir() / MaskableIconPng(size)).string()));
    const QImage plain(QString::fromStdString((OutDir() / WebIconPng(size)).string()));
    ASSERT_FALSE(maskable.isNull());
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(redOutside(maskable, 0.4 * size), 0);
    EXPECT_GT(redOutside(plain, 0.4 * size), 0);
    // The tip of an outer petal, on its axis 22.5 degrees from the horizontal.
    const double tip = 0.38 * size, angle = 22.5 * kPi / 180;
    const QRgb petal = maskable.pixel(static_cast<int>(size / 2.0 + tip * std::cos(angle)),
                                      static_cast<int>(size / 2.0 + tip * std::sin(angle)));
    EXPECT_GT(qRed(petal), 0x60) << "the flower does not reach the edge of the circle";
  }
}

// The Windows icon holds the flower at each of its sizes, drawn exactly as the desktop's icon of
// the same size: small sizes as bitmaps (read by every Windows), 256 pixels as PNG.
TEST_F(Artwork, WindowsIconHoldsTheDesktopIconsPixelForPixel) {
  const std::string bytes = ReadBytes(OutDir() / kWindowsIcon);
  constexpr size_t kCount = std::size(kWindowsIconSizes);
  ASSERT_GE(bytes.size(), 6 + 16 * kCount);
  EXPECT_EQ(Little(bytes, 0, 2), 0u) << "reserved";
  EXPECT_EQ(Little(bytes, 2, 2), 1u) << "an icon";
  ASSERT_EQ(Little(bytes, 4, 2), kCount);
  for (size_t i = 0; i < kCount; ++i) {
    const int size = kWindowsIconSizes[i];
    SCOPED_TRACE(size);
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(Little(bytes, entry, 1), static_cast<std::uint32_t>(size % 256)) << "width";
    EXPECT_EQ(Little(bytes, entry + 1, 1), static_cast<std::uint32_t>(size % 256)) << "height";
    EXPECT_EQ(Little(bytes, entry + 6, 2), 32u) << "bits per pixel";
    const std::uint32_t length = Little(bytes, entry + 8, 4);
    const std::uint32_t offset = Little(bytes, entry + 12, 4);
    ASSERT_LE(std::uint64_t{offset} + length, bytes.size());
    if (size == 256) {
      EXPECT_EQ(bytes.substr(offset, 8), "\x89PNG\r\n\x1A\n");
    } else {
      EXPECT_EQ(Little(bytes, offset, 4), 40u) << "info header size";
      EXPECT_EQ(Little(bytes, offset + 8, 4), 2u * size) << "colours and mask";
    }
  }

  QImageReader reader(QString::fromStdString((OutDir() / kWindowsIcon).string()), "ico");
  ASSERT_EQ(reader.imageCount(), static_cast<int>(kCount)) << reader.errorString().toStdString();
  for (int size : kWindowsIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = reader.read().convertToFormat(QImage::Format_RGB32);
    reader.jumpToNextImage();
    const QImage png = QImage(QString::fromStdString((OutDir() / IconPng(size)).string()))
                           .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon == png) << "differs from " << IconPng(size);
  }
}

// Which pixels are drawn on a 50 x 50 card: those far from its most common colour.
// Comparing these masks ignores colour, the way a player who cannot tell colours apart
// sees the cards. A blank margin lets a shifted lookup run past the edge unchecked.
constexpr int kSide = 50;
constexpr int kSlack = 2;
constexpr int kStride = kSide + 2 * kSlack;

struct Mask {
  bool loaded = false;
  std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(kStride * kStride);

  std::uint8_t& At(int x, int y) { return cells[(y + kSlack) * kStride + x + kSlack]; }
  std::uint8_t At(int x, int y) const { return cells[(y + kSlack) * kStride + x + kSlack]; }
};

QRgb MostCommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

bool FarApart(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48 ||
         std::abs(qBlue(a) - qBlue(b)) > 48;
}

Mask LoadInk(const std::string& file) {
  const QImage image(QString::fromStdString((kSourceDir / file).string()));
  Mask ink;
  if (image.width() != kSide || image.height() != kSide) return ink;
  const QRgb card = MostCommonColour(image);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) ink.At(x, y) = FarApart(image.pixel(x, y), card);
  }
  ink.loaded = true;
  return ink;
}

// Pixels where the masks disagree, at the best alignment within kSlack pixels either
// way, so that a shape merely drawn a little off centre still counts as the same shape.
int OutlineDistance(const Mask& a, const Mask& b) {
  int best = kSide * kSide;
  for (int dy = -kSlack; dy <= kSlack; ++dy) {
    for (int dx = -kSlack; dx <= kSlack; ++dx) {
      int differing = 0;
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) differing += a.At(x, y) != b.At(x + dx, y + dy);
      }
      best = std::min(best, differing);
    }
  }
  return best;
}

TEST(ArtworkShapes, FacesAndBackDifferPairwiseByOutlineAlone) {
  // Two outlines that a player tells apart at a glance disagree on far more than 120
  // of the 2500 pixels; the same outline in another colour disagrees on almost none.
  constexpr int kMinimumDistance = 120;
  std::vector<std::string> files = FaceFiles();
  files.push_back("ravu/def.bmp");
  std::vector<Mask> masks;
  for (const std::string& file : files) {
    masks.push_back(LoadInk(file));
    ASSERT_TRUE(masks.back().loaded) << file << " is missing or not 50 x 50";
  }
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      EXPECT_GE(OutlineDistance(masks[i], masks[j]), kMinimumDistance)
          << files[i] << " and " << files[j] << " look alike without their colours";
    }
  }
}

TEST(ArtworkShapes, EveryFaceShapeIsLargeAndCentred) {
  for (const std::string& file : FaceFiles()) {
    SCOPED_TRACE(file);
    const Mask ink = LoadInk(file);
    ASSERT_TRUE(ink.loaded) << "missing or not 50 x 50";
    int left = 50, right = -1, top = 50, bottom = -1;
    for (int y = 3; y < 47; ++y) {  // inside the card's border
      for (int x = 3; x < 47; ++x) {
        if (!ink.At(x, y)) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    EXPECT_GE(std::max(right - left, bottom - top), 30) << "shape spans too little of the card";
    EXPECT_NEAR((left + right) / 2.0, 24.5, 1.0);
    EXPECT_NEAR((top + bottom) / 2.0, 24.5, 1.0);
  }
}

TEST(ArtworkProgram, RefusesBadCallsWithAMessage) {
  const fs::path scratch = MakeTempDir();
  ASSERT_FALSE(scratch.empty());
  const fs::path plainFile = scratch / "plain_file";
  std::ofstream(plainFile) << "x";
  struct Case {
    const char* name;
    std::string arguments;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"no folder", "", 2, "usage: melorin_artwork OUTDIR"},
      {"two folders", "a b", 2, "usage: melorin_artwork OUTDIR"},
      {"a file in place of the folder", Quote(plainFile.string()), 1,
       "melorin_artwork: cannot write " + plainFile.string() + "/ravu/1.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = RunArtwork(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
  }
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace melorin::testing
