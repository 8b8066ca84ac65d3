#include "form_base.h"

#include <algorithm>

#include "bitmap_picture.h"
#include "window_settings.h"

namespace melorin {

void TFormBase::SetWidth(std::int32_t width) {
  SetClientWidth(std::max(0, window::ClientWidthFor(width)));
}

void TFormBase::SetHeight(std::int32_t height) {
  SetClientHeight(std::max(0, window::ClientHeightFor(height)));
}

std::unique_ptr<Picture> TFormBase::CreatePicture() { return std::make_unique<TBitmapPicture>(); }

void TFormBase::ShowMessage(const std::string& text) {
  // The box takes the button's release, so the window never sees it.
  controls_.CancelCapture();
  ShowInformationBox(text);
}

}  // namespace melorin
