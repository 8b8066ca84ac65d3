#pragma once

#include <cstdint>

#include "mouse_event.h"
#include "picture.h"

namespace melorin {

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

  virtual void SetOnMouseDown(TMouseEvent handler) = 0;
};

}  // namespace melorin
