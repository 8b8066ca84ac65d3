#include "face_shapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <iterator>

namespace melorin::artwork {
namespace {

constexpr double kPi = 3.14159265358979323846;
const QPointF kCentre(25.0, 25.0);

QPainterPath Polygon(const QPolygonF& corners) {
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

QPainterPath Disc(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// Corners alternate between the two radii, the first pointing straight up.
QPainterPath Star(QPointF centre, int points, double outer, double inner) {
  QPolygonF corners;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = -kPi / 2 + i * kPi / points;
    const double radius = i % 2 == 0 ? outer : inner;
    corners << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return Polygon(corners);
}

QPainterPath Box(const QRectF& rect) {
  QPainterPath path;
  path.addRect(rect);
  return path;
}

QPainterPath Thick(const QPainterPath& line, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line).simplified();
}

QPainterPath Circle() { return Disc(kCentre, 17.5); }

QPainterPath Square() {
  QPainterPath path;
  path.addRoundedRect(QRectF(9.0, 9.0, 32.0, 32.0), 2.0, 2.0);
  return path;
}

QPainterPath Triangle() { return Polygon({{25.0, 6.5}, {44.0, 40.5}, {6.0, 40.5}}); }

QPainterPath FivePointStar() { return Star({25.0, 26.5}, 5, 20.0, 8.0); }

QPainterPath Heart() {
  QPainterPath path(QPointF(25.0, 43.0));
  path.cubicTo(15.0, 35.0, 6.0, 28.0, 6.0, 18.5);
  path.cubicTo(6.0, 11.5, 11.0, 7.5, 16.0, 7.5);
  path.cubicTo(20.0, 7.5, 23.5, 10.0, 25.0, 14.0);
  path.cubicTo(26.5, 10.0, 30.0, 7.5, 34.0, 7.5);
  path.cubicTo(39.0, 7.5, 44.0, 11.5, 44.0, 18.5);
  path.cubicTo(44.0, 28.0, 35.0, 35.0, 25.0, 43.0);
  return path;
}

QPainterPath Diamond() { return Polygon({{25.0, 5.5}, {40.0, 25.0}, {25.0, 44.5}, {10.0, 25.0}}); }

QPainterPath Cross() {
  return Polygon({{19.0, 7.0},
                  {31.0, 7.0},
                  {31.0, 19.0},
                  {43.0, 19.0},
                  {43.0, 31.0},
                  {31.0, 31.0},
                  {31.0, 43.0},
                  {19.0, 43.0},
                  {19.0, 31.0},
                  {7.0, 31.0},
                  {7.0, 19.0},
                  {19.0, 19.0}});
}

QPainterPath Crescent() { return Disc(kCentre, 18.0).subtracted(Disc({33.0, 19.0}, 14.5)); }

QPainterPath Ring() {
  QPainterPath path = Disc(kCentre, 18.0);
  path.addEllipse(kCentre, 9.5, 9.5);
  return path;
}

// Flat top and bottom, wider than high, so it does not read as a circle.
QPainterPath Hexagon() {
  QPolygonF corners;
  for (int i = 0; i < 6; ++i) {
    const double angle = i * kPi / 3;
    corners << kCentre + QPointF(21.0 * std::cos(angle), 21.0 * std::sin(angle));
  }
  return Polygon(corners);
}

QPainterPath Arrow() {
  return Polygon({{6.0, 19.0},
                  {24.0, 19.0},
                  {24.0, 8.0},
                  {44.0, 25.0},
                  {24.0, 42.0},
                  {24.0, 31.0},
                  {6.0, 31.0}});
}

QPainterPath Drop() {
  QPainterPath path(QPointF(25.0, 5.5));
  path.cubicTo(29.0, 14.0, 38.0, 21.0, 38.0, 30.5);
  path.arcTo(QRectF(12.0, 17.5, 26.0, 26.0), 0.0, -180.0);
  path.cubicTo(12.0, 21.0, 21.0, 14.0, 25.0, 5.5);
  return path;
}

QPainterPath Bolt() {
  return Polygon({{29.0, 4.5},
                  {11.0, 28.0},
                  {23.0, 28.0},
                  {17.0, 45.5},
                  {39.0, 19.5},
                  {27.0, 19.5},
                  {36.0, 4.5}});
}

// An Archimedean spiral of two turns drawn as a thick line.
QPainterPath Spiral() {
  const double turns = 2.0;
  const double sweep = turns * 2 * kPi;
  QPainterPath line(kCentre);
  for (int step = 1; step <= 120; ++step) {
    const double angle = sweep * step / 120;
    const double radius = 16.0 * angle / sweep;
    line.lineTo(kCentre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
  }
  return Thick(line, 4.5);
}

QPainterPath Leaf() {
  QPainterPath blade(QPointF(11.0, 39.0));
  blade.cubicTo(8.0, 19.0, 22.0, 8.0, 43.0, 7.0);
  blade.cubicTo(42.0, 28.0, 31.0, 41.0, 11.0, 39.0);
  QPainterPath stem(QPointF(5.5, 44.5));
  stem.lineTo(14.0, 36.0);
  QPainterPath vein(QPointF(14.0, 36.0));
  vein.lineTo(35.0, 15.0);
  return blade.united(Thick(stem, 3.0)).subtracted(Thick(vein, 2.0));
}

QPainterPath House() {
  QPainterPath body = Polygon({{25.0, 6.0},
                               {45.0, 24.0},
                               {39.0, 24.0},
                               {39.0, 43.0},
                               {11.0, 43.0},
                               {11.0, 24.0},
                               {5.0, 24.0}});
  return body.subtracted(Box({21.0, 30.0, 8.0, 13.5}));
}

QPainterPath Key() {
  QPainterPath bow = Disc({15.0, 25.0}, 11.0).subtracted(Disc({13.0, 25.0}, 4.5));
  return bow.united(Box({24.0, 21.5, 21.0, 7.0}))
      .united(Box({38.0, 27.0, 6.0, 11.0}))
      .united(Box({30.5, 27.0, 5.0, 8.0}));
}

QPainterPath NoteHead(QPointF centre) {
  QPainterPath head;
  head.addEllipse(QPointF(0.0, 0.0), 6.5, 4.8);
  return QTransform().translate(centre.x(), centre.y()).rotate(-20.0).map(head);
}

QPainterPath BeamedNotes() {
  const QPainterPath beam = Polygon({{17.5, 10.0}, {40.0, 5.0}, {40.0, 12.0}, {17.5, 17.0}});
  return beam.united(Box({17.5, 12.0, 2.8, 25.0}))
      .united(Box({37.2, 8.0, 2.8, 25.0}))
      .united(NoteHead({13.8, 37.5}))
      .united(NoteHead({33.5, 33.5}));
}

struct ShapeEntry {
  QPainterPath (*outline)();
  QColor colour;
};

const ShapeEntry kShapes[] = {
    {Circle, QColor(0xD7, 0x26, 0x3D)},   {Square, QColor(0x23, 0x5F, 0xC4)},
    {Triangle, QColor(0xF0, 0x81, 0x1A)}, {FivePointStar, QColor(0xE6, 0xB0, 0x00)},
    {Heart, QColor(0xEE, 0x5A, 0x9E)},    {Diamond, QColor(0x12, 0xA5, 0xC9)},
    {Cross, QColor(0x0F, 0x8F, 0x7F)},    {Crescent, QColor(0x2B, 0x2F, 0x86)},
    {Ring, QColor(0x8A, 0x3F, 0xC0)},     {Hexagon, QColor(0x8A, 0x5A, 0x2E)},
    {Arrow, QColor(0x3A, 0x3A, 0x3A)},    {Drop, QColor(0x4B, 0xA3, 0xE8)},
    {Bolt, QColor(0xC2, 0x18, 0x9B)},     {Spiral, QColor(0xF2, 0x77, 0x5A)},
    {Leaf, QColor(0x2E, 0x9E, 0x3E)},     {House, QColor(0x9E, 0x2A, 0x2B)},
    {Key, QColor(0x6C, 0x7A, 0x89)},      {BeamedNotes, QColor(0x6B, 0x8E, 0x23)},
};

static_assert(std::size(kShapes) == kFaceCount);

}  // namespace

FaceShape FaceShapeOf(int pair) {
  const ShapeEntry& entry = kShapes[pair - 1];
  // Lopsided outlines such as the spiral or the key are drawn where it is easy and then
  // moved so that their bounding box sits in the middle of the card.
  const QPainterPath outline = entry.outline();
  return {outline.translated(kCentre - outline.boundingRect().center()), entry.colour};
}

}  // namespace melorin::artwork
