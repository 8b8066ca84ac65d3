#include "form1.h"

namespace melorin {

// Deliberately 18 swaps of independently drawn cells rather than a uniform
// permutation: a face stays where it was about three times in eight.
void TForm1::Shuffle() {
  random_.Randomize();
  for (int exchange = 0; exchange < kPairs; ++exchange) {
    const int i = random_.Random(CardArray::kCount) + 1;
    const int j = random_.Random(CardArray::kCount) + 1;
    const std::int32_t left = Faces[i]->Left();
    const std::int32_t top = Faces[i]->Top();
    Faces[i]->SetLeft(Faces[j]->Left());
    Faces[i]->SetTop(Faces[j]->Top());
    Faces[j]->SetLeft(left);
    Faces[j]->SetTop(top);
  }
}

}  // namespace melorin
