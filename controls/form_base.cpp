#include "form_base.h"

#include "bitmap_picture.h"

namespace melorin {

std::unique_ptr<Picture> TFormBase::CreatePicture() { return std::make_unique<TBitmapPicture>(); }

void TFormBase::ShowMessage(const std::string& text) {
  // The box takes the button's release, so the window never sees it.
  controls_.CancelCapture();
  ShowInformationBox(text);
}

}  // namespace melorin
