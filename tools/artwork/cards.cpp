/*
 * Paints both sides of a card as 50 x 50 images. A face is a bordered card with its pair's shape
 * on top; the back is a lattice under a light frame and a dark edge. Later strokes cover earlier
 * ones, so the drawing order matters.
 */
#include <QColor>
#include <QPainter>

#include "drawings.h"

namespace melorin::artwork {
namespace {

const QColor kCardColour(0xF7, 0xF3, 0xE8);
const QColor kBorderColour(0x9A, 0x92, 0x82);

const QColor kBackColour(0x1B, 0x2A, 0x66);
const QColor kLatticeColour(0x4F, 0x6B, 0xC4);
const QColor kFrameColour(0xC8, 0xD2, 0xF0);
const QColor kEdgeColour(0x0E, 0x17, 0x40);

void DrawLattice(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setClipRect(area);
  // Without smoothing, 45-degree lines fall on whole pixels and the lattice stays crisp.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kLatticeColour, 1.0));
  // Starting left of the image lets the slanted lines reach the lower left too: offset -24 enters
  // at (0, 24) and ends at (26, 50).
  for (int offset = -48; offset <= 48; offset += 6) {
    painter.drawLine(offset, 0, offset + 50, 50);
    painter.drawLine(offset, 50, offset + 50, 0);
  }
  // Brings back smoothing and lifts the clip, which would otherwise cut the frame and edge drawn
  // next.
  painter.restore();
}

}  // namespace

QImage DrawCardFace(int pair) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(kCardColour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kBorderColour, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 49.0, 49.0), 4.0, 4.0);

  const FaceShape shape = FaceShapeOf(pair);
  painter.setPen(QPen(shape.colour.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(shape.colour);
  painter.drawPath(shape.outline);
  return image;
}

QImage DrawCardBack() {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(kBackColour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawLattice(painter, QRectF(4.0, 4.0, 42.0, 42.0));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kFrameColour, 2.0));
  // The 2-pixel pen is centred on the lattice's clip boundary, covering 3 to 5, so it hides the
  // cut line ends.
  painter.drawRoundedRect(QRectF(4.0, 4.0, 42.0, 42.0), 3.0, 3.0);
  painter.setPen(QPen(kEdgeColour, 1.0));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 49.0, 49.0), 4.0, 4.0);
  return image;
}

}  // namespace melorin::artwork
