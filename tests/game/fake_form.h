#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "card_control.h"
#include "form1.h"
#include "form_host.h"
#include "random_source.h"

namespace melorin::testing {

// The window-free stand-ins for the window, its cards and pictures, and the
// random source: all a whole game needs.

struct LoadFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FakeHost;

class FakePicture final : public Picture {
 public:
  explicit FakePicture(FakeHost& host) : host_(host) {}
  void LoadFromFile(const std::string& path) override;
  void Assign(const Picture& source) override {
    image = static_cast<const FakePicture&>(source).image;
  }
  std::string image;  // the file it came from; empty for no picture

 private:
  FakeHost& host_;
};

class FakeCard final : public CardControl {
 public:
  explicit FakeCard(FakeHost& host) : picture(host) {}
  std::int32_t Left() const override { return left; }
  std::int32_t Top() const override { return top; }
  void SetLeft(std::int32_t value) override { left = value; }
  void SetTop(std::int32_t value) override { top = value; }
  void SetWidth(std::int32_t value) override { width = value; }
  void SetHeight(std::int32_t value) override { height = value; }
  bool Visible() const override { return visible; }
  void SetVisible(bool value) override { visible = value; }
  Picture& GetPicture() override { return picture; }
  void SetOnMouseDown(TMouseEvent value) override { handler = std::move(value); }

  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }

  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  FakePicture picture;
  TMouseEvent handler;
};

class FakeHost final : public FormHost {
 public:
  void SetWidth(std::int32_t value) override { log.push_back("width " + std::to_string(value)); }
  void SetHeight(std::int32_t value) override { log.push_back("height " + std::to_string(value)); }
  CardControl& CreateCard() override {
    cards.push_back(std::make_unique<FakeCard>(*this));
    log.push_back("card");
    return *cards.back();
  }
  std::unique_ptr<Picture> CreatePicture() override { return std::make_unique<FakePicture>(*this); }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (onMessage) onMessage();
  }

  // A press as the window delivers it: to the last-placed visible card under the
  // point, and only if that card has a handler.
  void PressAt(std::int32_t x, std::int32_t y) {
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
      FakeCard& card = **it;
      if (!card.visible || !card.Contains(x, y)) continue;
      if (card.handler) card.handler(card, TMouseButton::mbLeft, 0, x - card.left, y - card.top);
      return;
    }
  }
  // A press handed straight to a card, whatever lies above it or whether it shows.
  static void DeliverTo(CardControl& card) {
    static_cast<FakeCard&>(card).handler(card, TMouseButton::mbRight, ssLeft, 0, 0);
  }

  std::vector<std::unique_ptr<FakeCard>> cards;  // in placement order
  std::vector<std::string> log;                  // sizes, cards and file reads in order
  std::vector<std::string> messages;
  std::set<std::string> failingFiles;
  std::function<void()> onMessage;
};

inline void FakePicture::LoadFromFile(const std::string& path) {
  host_.log.push_back("load " + path);
  if (host_.failingFiles.count(path) != 0) throw LoadFailure("cannot read " + path);
  image = path;
}

// Yields the scripted draws in order, then zeros; counts re-seeds and draws.
class ScriptedRandom final : public RandomSource {
 public:
  void Randomize() override {
    ++seeds;
    if (onRandomize) onRandomize();
  }
  std::int32_t Random(std::int32_t range) override {
    ++draws;
    lastRange = range;
    if (script.empty()) return 0;
    const std::int32_t value = script.front();
    script.pop_front();
    return value;
  }
  std::deque<std::int32_t> script;
  int seeds = 0;
  int draws = 0;
  std::int32_t lastRange = 0;
  std::function<void()> onRandomize;
};

// A fixed-seed generator that ignores re-seeding, so runs repeat exactly.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  void Randomize() override {}
  std::int32_t Random(std::int32_t range) override {
    return std::uniform_int_distribution<std::int32_t>(0, range - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

// A game on the fakes. Its shuffle draws only zeros until draws are scripted.
struct FakeBoard {
  FakeHost host;
  ScriptedRandom random;
  TForm1 form{host, random};
};

// The same, with FormCreate run: card k lies on cell k - 1 until draws are scripted.
struct BuiltBoard : FakeBoard {
  BuiltBoard() { form.FormCreate(); }
};

// Where a face or cover lies, as its cell index 0..35 in reading order.
inline int CellOf(const CardControl& card) { return card.Top() / 50 * 6 + card.Left() / 50; }

}  // namespace melorin::testing
