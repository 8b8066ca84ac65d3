/*
 * Checks how a picture loads from a file, copies itself and reports changes. Each test writes its
 * files through the fixture, loads them by a path under ravu, and looks at the size and a pixel or
 * two of the result. Several load a good picture first, so that a refused or failed load can be
 * seen to leave it in place.
 */
#include "bitmap_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "exception.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

constexpr std::uint32_t kRed = 0xC01010;
constexpr std::uint32_t kGreen = 0x10C010;

// The mask drops the top byte, so only the colour is compared. The picture must hold an image, as
// the pointer is not checked.
std::uint32_t PixelAt(const TBitmapPicture& picture, int x, int y) {
  return picture.Image()->At(x, y) & 0xFFFFFF;
}

class BitmapPictureTest : public ::testing::Test {
 protected:
  // Its constructor changes the working directory, which is what lets the relative ravu paths in
  // the tests find the files.
  PictureFiles files;
  TBitmapPicture picture;
};

// The reader is chosen by the extension whatever its case.
TEST_F(BitmapPictureTest, LoadsABmpFileWhateverTheCaseOfItsExtension) {
  for (const std::string name : {"a.bmp", "b.BMP", "c.bMp"}) {
    SCOPED_TRACE(name);
    files.WritePicture(name, 3, 2, kRed);
    picture.LoadFromFile("ravu/" + name);
    ASSERT_NE(picture.Image(), nullptr);
    EXPECT_EQ(picture.Image()->width, 3);
    EXPECT_EQ(picture.Image()->height, 2);
    EXPECT_EQ(PixelAt(picture, 2, 1), kRed);
  }
}

// No reader means no attempt to open the file, and the old image stays.
TEST_F(BitmapPictureTest, RefusesOtherExtensionsAndKeepsItsImage) {
  files.WritePicture("good.bmp", 2, 2, kRed);
  picture.LoadFromFile("ravu/good.bmp");
  // The extension runs from the last dot of the last path part, so ravu/1.bmp.gz gives .gz. Either
  // slash ends a part: in ravu.bmp\1 the dot belongs to the folder, and the message shows a bare
  // dot.
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"ravu/1.png", "Unknown picture file extension (.png)"},
      {"ravu/1.bmp.gz", "Unknown picture file extension (.gz)"},
      {"ravu.bmp/1", "Unknown picture file extension (.)"},
      {"ravu.bmp\\1", "Unknown picture file extension (.)"},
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
    EXPECT_EQ(PixelAt(picture, 0, 0), kRed);
  }
}

TEST_F(BitmapPictureTest, KeepsItsImageWhenTheFileCannotBeRead) {
  files.WritePicture("good.bmp", 2, 2, kRed);
  // The signature is right but the headers stop after four bytes, so the load fails on reading,
  // not on the kind of file.
  files.WriteBytes("short.bmp", {'B', 'M', 0, 0});
  picture.LoadFromFile("ravu/good.bmp");
  EXPECT_THROW(picture.LoadFromFile("ravu/missing.bmp"), EFOpenError);
  EXPECT_THROW(picture.LoadFromFile("ravu/short.bmp"), EReadError);
  EXPECT_EQ(picture.Image()->width, 2);
  EXPECT_EQ(PixelAt(picture, 1, 1), kRed);
}

TEST_F(BitmapPictureTest, AZeroByteFileLeavesAnEmptyPictureWithNothingToDraw) {
  files.WritePicture("good.bmp", 2, 2, kRed);
  files.WriteBytes("empty.bmp", {});
  picture.LoadFromFile("ravu/good.bmp");
  EXPECT_TRUE(picture.Drawable());
  picture.LoadFromFile("ravu/empty.bmp");
  // An empty file gives an image without pixels, not a null one, so a null check alone does not
  // tell whether there is something to draw.
  ASSERT_NE(picture.Image(), nullptr);
  EXPECT_TRUE(picture.Image()->Empty());
  EXPECT_FALSE(picture.Drawable());
}

// A card keeps the picture it was given even when the source takes another.
TEST_F(BitmapPictureTest, AssignGivesAnIndependentCopy) {
  files.WritePicture("red.bmp", 4, 3, kRed);
  files.WritePicture("green.bmp", 2, 2, kGreen);
  picture.LoadFromFile("ravu/red.bmp");
  TBitmapPicture copy;
  copy.Assign(picture);
  picture.LoadFromFile("ravu/green.bmp");
  EXPECT_EQ(copy.Image()->width, 4);
  EXPECT_EQ(PixelAt(copy, 3, 2), kRed);
  EXPECT_EQ(PixelAt(picture, 1, 1), kGreen);

  TBitmapPicture emptied;
  emptied.Assign(copy);
  // Assigning a picture that has no image clears the target, and the picture it was copied from
  // before keeps its own.
  emptied.Assign(TBitmapPicture());
  EXPECT_EQ(emptied.Image(), nullptr);
  EXPECT_NE(copy.Image(), nullptr);
}

TEST_F(BitmapPictureTest, TellsOfEveryChangeButNotOfAFailedLoad) {
  files.WritePicture("good.bmp", 2, 2, kRed);
  int changes = 0;
  picture.OnChange = [&changes] { ++changes; };
  picture.LoadFromFile("ravu/good.bmp");
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(picture.LoadFromFile("ravu/missing.bmp"), EFOpenError);
  EXPECT_EQ(changes, 1);
  // Assigning an empty picture counts as a change too.
  picture.Assign(TBitmapPicture());
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace melorin::testing
