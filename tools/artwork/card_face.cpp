/*
 * Paints a pair's face as a 50 x 50 image: plain card, thin rounded border, then the shape
 * FaceShapeOf gives for that pair on top.
 */
#include "card_face.h"

#include <QColor>
#include <QPainter>

#include "face_shapes.h"

namespace melorin::artwork {
namespace {

const QColor kCardColour(0xF7, 0xF3, 0xE8);
const QColor kBorderColour(0x9A, 0x92, 0x82);

}  // namespace

QImage DrawCardFace(int pair) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(kCardColour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kBorderColour, 1.0));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the 1-pixel pen on the outermost pixels, 0 and 49.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 49.0, 49.0), 4.0, 4.0);

  const FaceShape shape = FaceShapeOf(pair);
  painter.setPen(QPen(shape.colour.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(shape.colour);
  painter.drawPath(shape.outline);
  return image;
}

}  // namespace melorin::artwork
