#pragma once

#include <QColor>
#include <QPainter>

#include "canvas.h"

namespace melorin {

// Draws the window's controls with a painter that is open on the window.
class PainterCanvas final : public Canvas {
 public:
  PainterCanvas(QPainter& painter, const QColor& background)
      : painter_(painter), background_(background) {}

  void FillBackground(const TRect& rect) override;
  void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                 std::int32_t y) override;

 private:
  QPainter& painter_;
  QColor background_;
};

}  // namespace melorin
