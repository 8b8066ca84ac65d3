#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "canvas.h"
#include "form_host.h"
#include "graphic_controls.h"

namespace melorin {

// TFormBase is what every front end's main window shares: the cards are graphic controls of
// the window, the win message takes the mouse from them while it is open, and the outer sizes
// FormCreate sets become the client area the board needs, whatever frame the system draws.
// A front end's TForm adds the real window: its client size, showing it, the repaints and the
// box.
class TFormBase : public FormHost, public WindowSurface {
 public:
  TFormBase() : controls_(*this) {}

  void SetWidth(std::int32_t width) final;
  void SetHeight(std::int32_t height) final;
  CardControl& CreateCard() override { return controls_.Place(); }
  std::unique_ptr<Picture> CreatePicture() override;
  void ShowMessage(const std::string& text) final;

  // Shows the window in its normal state, activated, with the board painted.
  virtual void Show() = 0;

  GraphicControls& Controls() { return controls_; }
  const GraphicControls& Controls() const { return controls_; }

 protected:
  // The client area's size; the window keeps its place.
  virtual void SetClientWidth(std::int32_t width) = 0;
  virtual void SetClientHeight(std::int32_t height) = 0;
  // Shows text in the system's modal information box, returning once it is closed.
  virtual void ShowInformationBox(const std::string& text) = 0;

 private:
  GraphicControls controls_;
};

}  // namespace melorin
