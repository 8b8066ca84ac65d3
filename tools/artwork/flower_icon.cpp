#include <QColor>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "drawings.h"

namespace melorin::artwork {
namespace {

constexpr double kPi = 3.14159265358979323846;
const QPointF kCentre(25.0, 25.0);

void DrawBackground(QPainter& painter) {
  QRadialGradient shade(kCentre, 36.0);
  shade.setColorAt(0.0, QColor(0x2C, 0x3E, 0x25));
  shade.setColorAt(1.0, QColor(0x08, 0x0D, 0x07));
  painter.fillRect(QRectF(0.0, 0.0, 50.0, 50.0), shade);
}

// One ring of petals: ellipses whose long axis points away from the centre.
void DrawPetals(QPainter& painter, int count, double startDegrees, double distance, double length,
                double width, const QColor& inner, const QColor& outer) {
  QRadialGradient shade(kCentre, distance + length);
  shade.setColorAt(0.15, inner.darker(170));
  shade.setColorAt(0.55, inner);
  shade.setColorAt(1.0, outer);
  painter.setBrush(shade);
  painter.setPen(QPen(QColor(0x5E, 0x06, 0x10), 0.6));
  for (int i = 0; i < count; ++i) {
    painter.save();
    painter.translate(kCentre);
    painter.rotate(startDegrees + i * 360.0 / count);
    painter.drawEllipse(QPointF(distance, 0.0), length, width);
    painter.restore();
  }
}

void DrawHeart(QPainter& painter) {
  QRadialGradient shade(kCentre - QPointF(2.0, 2.0), 9.0);
  shade.setColorAt(0.0, QColor(0xFF, 0xF0, 0x80));
  shade.setColorAt(1.0, QColor(0xD8, 0x98, 0x00));
  painter.setBrush(shade);
  painter.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 0.5));
  painter.drawEllipse(kCentre, 7.0, 7.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xA8, 0x6C, 0x00));
  for (int i = 0; i < 10; ++i) {
    const double angle = i * kPi / 5;
    painter.drawEllipse(kCentre + QPointF(4.3 * std::cos(angle), 4.3 * std::sin(angle)), 0.8, 0.8);
  }
}

// How far the outer petals reach from the centre, their outline included.
constexpr double kFlowerRadius = 12.5 + 11.0 + 0.3;

QImage DrawFlower(int size, double flowerScale) {
  QImage image(size, size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 50.0, size / 50.0);
  DrawBackground(painter);
  painter.translate(kCentre);
  painter.scale(flowerScale, flowerScale);
  painter.translate(-kCentre);
  DrawPetals(painter, 8, 22.5, 12.5, 11.0, 6.5, QColor(0xB8, 0x12, 0x22), QColor(0x96, 0x0C, 0x1A));
  DrawPetals(painter, 8, 0.0, 10.5, 10.0, 6.0, QColor(0xF0, 0x30, 0x3E), QColor(0xC8, 0x16, 0x28));
  DrawHeart(painter);
  return image;
}

}  // namespace

QImage DrawFlowerIcon(int size) { return DrawFlower(size, 1.0); }

QImage DrawMaskableFlowerIcon(int size) { return DrawFlower(size, 20.0 / kFlowerRadius); }

}  // namespace melorin::artwork
