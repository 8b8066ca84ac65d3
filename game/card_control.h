#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace melorin {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and buttons held during a press, as bits.
using TShiftState = std::uint32_t;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

class CardControl;

// A mouse press on a card; x and y are in the card's own coordinates.
using TMouseEvent = std::function<void(CardControl& Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;

// A picture object: holds one image or nothing.
class Picture {
 public:
  virtual ~Picture() = default;
  // Replaces the image with the one read from path. On failure it throws and
  // keeps the image it held before.
  virtual void LoadFromFile(const std::string& path) = 0;
  // Replaces the image with an independent copy of source's.
  virtual void Assign(const Picture& source) = 0;
};

// A card on the board: a face, or the cover lying on it. The host creates cards
// already placed on the window, visible, without picture or handler.
class CardControl {
 public:
  virtual ~CardControl() = default;

  std::int32_t PairNumber = 0;

  virtual std::int32_t Left() const = 0;
  virtual std::int32_t Top() const = 0;
  virtual void SetLeft(std::int32_t left) = 0;
  virtual void SetTop(std::int32_t top) = 0;
  virtual void SetWidth(std::int32_t width) = 0;
  virtual void SetHeight(std::int32_t height) = 0;

  // A hidden card is neither drawn nor pressed.
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;

  virtual Picture& GetPicture() = 0;
  virtual const Picture& GetPicture() const = 0;

  virtual void SetOnMouseDown(TMouseEvent handler) = 0;
};

}  // namespace melorin
