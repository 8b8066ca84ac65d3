#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "fake_form.h"

namespace melorin::testing {
namespace {

// The rules' invariants between two presses.
void ExpectInvariants(const TForm1& form) {
  if (form.SecondOpen != nullptr) {
    ASSERT_NE(form.FirstOpen, nullptr);
    ASSERT_NE(form.FirstOpen->PairNumber, form.SecondOpen->PairNumber);
  }
  if (form.FirstOpen != nullptr) {
    ASSERT_FALSE(form.FirstOpen->Visible());
  }
  if (form.SecondOpen != nullptr) {
    ASSERT_FALSE(form.SecondOpen->Visible());
  }
  ASSERT_GE(form.PairsFound, 0);
  ASSERT_LE(form.PairsFound, 17);

  int hidden = 0;
  std::array<bool, 36> cellTaken{};
  for (int i = 1; i <= 36; ++i) {
    const CardControl& cover = *form.Covers[i];
    const CardControl& face = *form.Faces[i];
    ASSERT_EQ(cover.Left(), face.Left());
    ASSERT_EQ(cover.Top(), face.Top());
    ASSERT_EQ(cover.PairNumber, face.PairNumber);
    ASSERT_TRUE(face.Visible());
    ASSERT_FALSE(cellTaken.at(CellOf(face))) << "two faces on one cell";
    cellTaken.at(CellOf(face)) = true;
    if (cover.Visible()) continue;
    ++hidden;
    if (&cover == form.FirstOpen || &cover == form.SecondOpen) continue;
    // A hidden cover outside the turn belongs to a matched pair: its twin is hidden too.
    const int twin = i <= 18 ? i + 18 : i - 18;
    ASSERT_EQ(form.Covers[twin]->PairNumber, cover.PairNumber);
    ASSERT_FALSE(form.Covers[twin]->Visible());
  }
  const int open = (form.FirstOpen != nullptr) + (form.SecondOpen != nullptr);
  ASSERT_EQ(hidden, 2 * form.PairsFound + open);
}

TEST(Soak, RandomPressesOnAnyCoverKeepTheRulesWhole) {
  const std::uint32_t seed = std::random_device{}();
  FakeHost host;
  SeededRandom random(seed);
  TForm1 form(host, random);
  form.FormCreate();

  std::mt19937 presses(seed ^ 0x9e3779b9u);
  std::uniform_int_distribution<int> pick(1, 36);
  // Mostly face-down covers, so games end, but every fourth press may hit any cover.
  auto nextCover = [&]() -> CardControl& {
    if (presses() % 4 == 0) return *form.Covers[pick(presses)];
    std::vector<CardControl*> faceDown;
    for (int i = 1; i <= 36; ++i) {
      if (form.Covers[i]->Visible()) faceDown.push_back(form.Covers[i]);
    }
    return *faceDown[presses() % faceDown.size()];
  };
  int openedThisGame = 0;
  std::vector<int> wins;
  host.onMessage = [&] { wins.push_back(form.OpenCount); };

  const int games = 2000;
  for (int press = 0; static_cast<int>(host.messages.size()) < games; ++press) {
    CardControl& cover = nextCover();
    const bool faceDown = cover.Visible();
    const size_t winsBefore = host.messages.size();
    FakeHost::DeliverTo(cover);  // hidden covers included: those presses must count nothing
    if (host.messages.size() != winsBefore) {
      openedThisGame = 0;
    } else {
      openedThisGame += faceDown;
      ASSERT_EQ(form.OpenCount, openedThisGame) << "seed " << seed;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectInvariants(form))
        << "seed " << seed << " game " << host.messages.size() << " press " << press;
  }
  for (int count : wins) {
    ASSERT_EQ(count % 2, 0) << "seed " << seed;
    ASSERT_GE(count, 36) << "seed " << seed;
  }
}

}  // namespace
}  // namespace melorin::testing
