#include <memory>
#include <string>

#include "form1.h"

namespace melorin {

namespace {

// Windows takes "/" as a separator too, and expands the path with backslashes in the error
// texts, so one spelling serves every system.
constexpr const char* kPictureFolder = "ravu/";

void PlaceCard(CardControl& card, std::int32_t left, std::int32_t top) {
  card.SetLeft(left);
  card.SetTop(top);
  card.SetWidth(TForm1::kCardSize);
  card.SetHeight(TForm1::kCardSize);
}

}  // namespace

std::string TForm1::FaceFile(std::int32_t pair) {
  return kPictureFolder + std::to_string(pair) + ".bmp";
}

std::string TForm1::CoverFile() { return std::string(kPictureFolder) + "def.bmp"; }

void TForm1::FormCreate() {
  ClearTurnState();
  host_.SetWidth(kOuterWidth);
  host_.SetHeight(kOuterHeight);
  BuildFaces();
  Shuffle();
  BuildCovers();
}

void TForm1::ClearTurnState() {
  FirstOpen = nullptr;
  SecondOpen = nullptr;
  PairsFound = 0;
  OpenCount = 0;
}

// Pair n's first face goes to the top half in reading order and its twin three
// rows below it; the twin copies the picture so each file is read once.
void TForm1::BuildFaces() {
  std::int32_t x = 0;
  std::int32_t y = 0;
  for (std::int32_t n = 1; n <= kPairs; ++n) {
    CardControl& face = host_.CreateCard();
    PlaceCard(face, x, y);
    face.GetPicture().LoadFromFile(FaceFile(n));
    face.PairNumber = n;
    Faces[n] = &face;

    CardControl& twin = host_.CreateCard();
    PlaceCard(twin, x, y + 3 * kCardSize);
    twin.GetPicture().Assign(face.GetPicture());
    twin.PairNumber = n;
    Faces[n + kPairs] = &twin;

    x += kCardSize;
    if (x % (6 * kCardSize) == 0) {
      x = 0;
      y += kCardSize;
    }
  }
}

void TForm1::BuildCovers() {
  // The cover picture is needed only until every cover holds its own copy.
  const std::unique_ptr<Picture> coverSource = host_.CreatePicture();
  coverSource->LoadFromFile(CoverFile());
  for (int i = 1; i <= CardArray::kCount; ++i) {
    CardControl& cover = host_.CreateCard();
    cover.PairNumber = Faces[i]->PairNumber;
    PlaceCard(cover, Faces[i]->Left(), Faces[i]->Top());
    cover.GetPicture().Assign(*coverSource);
    cover.SetOnMouseDown([this](CardControl& Sender, TMouseButton Button, TShiftState Shift,
                                std::int32_t X,
                                std::int32_t Y) { CoverMouseDown(Sender, Button, Shift, X, Y); });
    Covers[i] = &cover;
  }
}

}  // namespace melorin
