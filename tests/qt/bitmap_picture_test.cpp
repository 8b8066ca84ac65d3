#include "bitmap_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "exception.h"
#include "picture_folder.h"

namespace melorin::testing {
namespace {

constexpr QRgb kRed = 0xC01010;
constexpr QRgb kGreen = 0x10C010;

class BitmapPictureTest : public ::testing::Test {
 protected:
  PictureFolder folder;
  TBitmapPicture picture;
};

// The reader is chosen by the extension whatever its case, and the image comes
// out in the layout the cards draw without converting it.
TEST_F(BitmapPictureTest, LoadsABmpFileWhateverTheCaseOfItsExtension) {
  for (const std::string name : {"a.bmp", "b.BMP", "c.bMp"}) {
    SCOPED_TRACE(name);
    folder.WritePicture(name, 3, 2, kRed);
    picture.LoadFromFile("ravu/" + name);
    EXPECT_EQ(picture.Image().size(), QSize(3, 2));
    EXPECT_EQ(picture.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.Image().pixel(2, 1), 0xFF000000 | kRed);
  }
}

// No reader means no attempt to open the file, and the old image stays.
TEST_F(BitmapPictureTest, RefusesOtherExtensionsAndKeepsItsImage) {
  folder.WritePicture("good.bmp", 2, 2, kRed);
  picture.LoadFromFile("ravu/good.bmp");
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"ravu/1.png", "Unknown picture file extension (.png)"},
      {"ravu/1.bmp.gz", "Unknown picture file extension (.gz)"},
      {"ravu.bmp/1", "Unknown picture file extension (.)"},
      {"ravu/bmp", "Unknown picture file extension (.)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      picture.LoadFromFile(c.path);
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_EQ(picture.Image().pixel(0, 0), 0xFF000000 | kRed);
  }
}

TEST_F(BitmapPictureTest, KeepsItsImageWhenTheFileCannotBeRead) {
  folder.WritePicture("good.bmp", 2, 2, kRed);
  folder.WriteBytes("short.bmp", {'B', 'M', 0, 0});
  picture.LoadFromFile("ravu/good.bmp");
  EXPECT_THROW(picture.LoadFromFile("ravu/missing.bmp"), EFOpenError);
  EXPECT_THROW(picture.LoadFromFile("ravu/short.bmp"), EReadError);
  EXPECT_EQ(picture.Image().size(), QSize(2, 2));
  EXPECT_EQ(picture.Image().pixel(1, 1), 0xFF000000 | kRed);
}

TEST_F(BitmapPictureTest, AZeroByteFileLeavesAnEmptyPicture) {
  folder.WritePicture("good.bmp", 2, 2, kRed);
  folder.WriteBytes("empty.bmp", {});
  picture.LoadFromFile("ravu/good.bmp");
  picture.LoadFromFile("ravu/empty.bmp");
  EXPECT_TRUE(picture.Image().isNull());
}

// A card keeps the picture it was given even when the source takes another.
TEST_F(BitmapPictureTest, AssignGivesAnIndependentCopy) {
  folder.WritePicture("red.bmp", 4, 3, kRed);
  folder.WritePicture("green.bmp", 2, 2, kGreen);
  picture.LoadFromFile("ravu/red.bmp");
  TBitmapPicture copy;
  copy.Assign(picture);
  picture.LoadFromFile("ravu/green.bmp");
  EXPECT_EQ(copy.Image().size(), QSize(4, 3));
  EXPECT_EQ(copy.Image().pixel(3, 2), 0xFF000000 | kRed);

  TBitmapPicture emptied;
  emptied.Assign(copy);
  emptied.Assign(TBitmapPicture());
  EXPECT_TRUE(emptied.Image().isNull());
  EXPECT_FALSE(copy.Image().isNull());
}

}  // namespace
}  // namespace melorin::testing
