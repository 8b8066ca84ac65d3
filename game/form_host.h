#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "card_control.h"
#include "picture.h"

namespace melorin {

// FormHost is the seam the game sees: what it needs of the window it lives in. The front ends'
// windows (through TFormBase, what they share) and the tests each provide their own.
class FormHost {
 public:
  virtual ~FormHost() = default;

  // The window's outer size, frame and title bar included.
  virtual void SetWidth(std::int32_t width) = 0;
  virtual void SetHeight(std::int32_t height) = 0;

  // Creates a card owned by the window and placed on it above every card placed
  // before. The window keeps ownership; the reference stays valid for its life.
  virtual CardControl& CreateCard() = 0;

  // A picture object that belongs to no card.
  virtual std::unique_ptr<Picture> CreatePicture() = 0;

  // Shows text in a modal information box and returns once the player closed it.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace melorin
