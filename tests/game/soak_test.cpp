#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board_state.h"
#include "fake_form.h"

namespace melorin::testing {
namespace {

// The rules' invariants between two presses: the first one broken, or null.
// Plain checks rather than assertions, since they run after each of a million presses.
const char* BrokenInvariant(const TForm1& form) {
  if (form.SecondOpen != nullptr &&
      (form.FirstOpen == nullptr || form.FirstOpen->PairNumber == form.SecondOpen->PairNumber)) {
    return "a second open card needs a first one of another pair";
  }
  if ((form.FirstOpen != nullptr && form.FirstOpen->Visible()) ||
      (form.SecondOpen != nullptr && form.SecondOpen->Visible())) {
    return "an open card of the turn is face down";
  }
  if (form.PairsFound < 0 || form.PairsFound > 17) return "pairs found out of 0..17";

  if (!EveryCoverOnItsFace(form)) return "a cover is off its face";
  std::array<bool, 36> cellTaken{};
  for (int i = 1; i <= 36; ++i) {
    const CardControl& face = *form.Faces[i];
    if (!face.Visible()) return "a face is hidden";
    if (cellTaken.at(CellOf(face))) return "two faces on one cell";
    cellTaken.at(CellOf(face)) = true;
  }
  const std::vector<int> hidden = HiddenCovers(form);
  for (const int i : hidden) {
    if (form.Covers[i] == form.FirstOpen || form.Covers[i] == form.SecondOpen) continue;
    // A hidden cover outside the turn belongs to a matched pair: its twin is hidden too.
    if (form.Covers[i <= 18 ? i + 18 : i - 18]->Visible()) return "half a pair is open";
  }
  const int open = (form.FirstOpen != nullptr) + (form.SecondOpen != nullptr);
  if (static_cast<int>(hidden.size()) != 2 * form.PairsFound + open) {
    return "open cards do not add up";
  }
  return nullptr;
}

constexpr const char* kSeedVariable = "MELORIN_SOAK_SEED";

// A fresh seed every run, so that runs keep exploring; the variable replays a failed one.
// Nothing when the variable holds no 32-bit number.
std::optional<std::uint32_t> SoakSeed() {
  const char* text = std::getenv(kSeedVariable);
  if (text == nullptr) return std::random_device{}();
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*text == '\0' || *text == '-' || *end != '\0' || errno != 0 || value > UINT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

TEST(Soak, RandomPressesOnAnyCoverKeepTheRulesWhole) {
  const std::optional<std::uint32_t> chosen = SoakSeed();
  ASSERT_TRUE(chosen) << kSeedVariable << "=" << std::getenv(kSeedVariable)
                      << " is not a whole number from 0 to " << UINT32_MAX;
  const std::uint32_t seed = *chosen;
  RecordProperty("seed", std::to_string(seed));
  SCOPED_TRACE("seed " + std::to_string(seed) + "; replay it with " + kSeedVariable + "=" +
               std::to_string(seed));
  FakeHost host;
  SeededRandom random(seed);
  TForm1 form(host, random);
  form.FormCreate();

  std::mt19937 presses(seed ^ 0x9e3779b9u);
  std::uniform_int_distribution<int> pick(1, 36);
  // Mostly face-down covers, so games end, but every fourth press may hit any cover.
  auto nextCover = [&]() -> CardControl& {
    if (presses() % 4 == 0) return *form.Covers[pick(presses)];
    std::array<CardControl*, 36> faceDown{};
    std::size_t count = 0;
    for (int i = 1; i <= 36; ++i) {
      if (form.Covers[i]->Visible()) faceDown[count++] = form.Covers[i];
    }
    return *faceDown[presses() % count];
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
      if (form.OpenCount != openedThisGame) {
        FAIL() << "count " << form.OpenCount << " after " << openedThisGame << " openings: game "
               << host.messages.size() << " press " << press;
      }
    }
    if (const char* broken = BrokenInvariant(form)) {
      FAIL() << broken << ": game " << host.messages.size() << " press " << press;
    }
  }
  for (int count : wins) {
    ASSERT_EQ(count % 2, 0);
    ASSERT_GE(count, 36);
  }
}

}  // namespace
}  // namespace melorin::testing
