#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace melorin::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = MELORIN_SOURCE_DIR;
const char* const kProgram = MELORIN_ARTWORK_PROGRAM;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 256};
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

std::set<std::string> ExpectedFiles() {
  const std::vector<std::string> bitmaps = BitmapFiles();
  std::set<std::string> files(bitmaps.begin(), bitmaps.end());
  for (int size : kIconSizes) files.insert(IconPng(size));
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

// Runs the program once into a fresh folder; every test looks at what it wrote there.
class Artwork : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    outDir_ = MakeTempDir();
    ASSERT_FALSE(outDir_.empty());
    run_ = RunArtwork(Quote(outDir_.string()));
  }
  static void TearDownTestSuite() { fs::remove_all(outDir_); }
  void SetUp() override { ASSERT_EQ(run_.exitCode, 0) << run_.output; }

  static inline fs::path outDir_;
  static inline RunResult run_;
};

TEST_F(Artwork, WritesExactlyTheCommittedFiles) {
  std::set<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(outDir_)) {
    if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), outDir_).string());
  }
  EXPECT_EQ(written, ExpectedFiles());

  for (const std::string& file : ExpectedFiles()) {
    SCOPED_TRACE(file);
    const std::string committed = ReadBytes(kSourceDir / file);
    ASSERT_FALSE(committed.empty()) << "not in the source tree; run the 'artwork' target";
    EXPECT_TRUE(ReadBytes(outDir_ / file) == committed)
        << "differs from the committed file; run the 'artwork' target";
  }
}

std::uint32_t Little(const std::string& bytes, size_t offset, size_t size) {
  std::uint32_t value = 0;
  for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

TEST_F(Artwork, EveryBitmapIsAnUncompressed24BitPictureOf50By50) {
  constexpr std::uint32_t kRowBytes = 152;  // 150 bytes of pixels padded to a multiple of 4
  for (const std::string& file : BitmapFiles()) {
    SCOPED_TRACE(file);
    const std::string bytes = ReadBytes(outDir_ / file);
    ASSERT_EQ(bytes.size(), 54u + 50 * kRowBytes);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Little(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(Little(bytes, 10, 4), 54u) << "pixel offset";
    EXPECT_EQ(Little(bytes, 14, 4), 40u) << "info header size";
    EXPECT_EQ(Little(bytes, 18, 4), 50u) << "width";
    EXPECT_EQ(Little(bytes, 22, 4), 50u) << "height, bottom-up";
    EXPECT_EQ(Little(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(Little(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(Little(bytes, 30, 4), 0u) << "compression";
    EXPECT_EQ(Little(bytes, 46, 4), 0u) << "colour table entries";
  }
}

TEST_F(Artwork, IconPngsHaveTheirSizeAndNoTransparency) {
  for (int size : kIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon(QString::fromStdString((outDir_ / IconPng(size)).string()));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    EXPECT_FALSE(icon.hasAlphaChannel());
  }
}

// The Windows icon holds the flower at each of its sizes, drawn exactly as the desktop's icon of
// the same size: small sizes as bitmaps (read by every Windows), 256 pixels as PNG.
TEST_F(Artwork, WindowsIconHoldsTheDesktopIconsPixelForPixel) {
  const std::string bytes = ReadBytes(outDir_ / kWindowsIcon);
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

  QImageReader reader(QString::fromStdString((outDir_ / kWindowsIcon).string()), "ico");
  ASSERT_EQ(reader.imageCount(), static_cast<int>(kCount)) << reader.errorString().toStdString();
  for (int size : kWindowsIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = reader.read().convertToFormat(QImage::Format_RGB32);
    reader.jumpToNextImage();
    const QImage png = QImage(QString::fromStdString((outDir_ / IconPng(size)).string()))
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
