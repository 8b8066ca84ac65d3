#include "painter_canvas.h"

#include "image_view.h"

namespace melorin {

void PainterCanvas::FillBackground(const TRect& rect) {
  painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), background_);
}

void PainterCanvas::DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                              std::int32_t y) {
  painter_.drawImage(QPoint(x, y), ImageView(image),
                     QRect(source.Left, source.Top, source.Width(), source.Height()));
}

}  // namespace melorin
