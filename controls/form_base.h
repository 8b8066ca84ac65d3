#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "canvas.h"
#include "form_host.h"
#include "graphic_controls.h"

namespace melorin {

// What every front end's main window shares: the cards are graphic controls of
// the window, and the win message takes the mouse from them while it is open.
// A front end adds the real window: its outer size, the repaints, and the box.
class TFormBase : public FormHost, public WindowSurface {
 public:
  TFormBase() : controls_(*this) {}

  CardControl& CreateCard() override { return controls_.Place(); }
  std::unique_ptr<Picture> CreatePicture() override;
  void ShowMessage(const std::string& text) final;

  GraphicControls& Controls() { return controls_; }
  const GraphicControls& Controls() const { return controls_; }

 protected:
  // Shows text in the system's modal information box, returning once it is closed.
  virtual void ShowInformationBox(const std::string& text) = 0;

 private:
  GraphicControls controls_;
};

}  // namespace melorin
