#include "form.h"

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <optional>

#include "canvas.h"
#include "frame_decoration.h"
#include "message_box.h"
#include "window_settings.h"

namespace melorin {

namespace {

// A QImage over the decoded pixels, which already have QImage::Format_RGB32's layout: no copy and
// no conversion. It must not outlive image.
QImage ImageView(const bmp::Image& image) {
  if (image.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * static_cast<qsizetype>(sizeof(std::uint32_t)),
                QImage::Format_RGB32);
}

// Draws the window's controls with a painter that is open on the window.
class PainterCanvas final : public Canvas {
 public:
  PainterCanvas(QPainter& painter, const QColor& background)
      : painter_(painter), background_(background) {}

  void FillBackground(const TRect& rect) override {
    painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), background_);
  }

  void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                 std::int32_t y) override {
    painter_.drawImage(QPoint(x, y), ImageView(image),
                       QRect(source.Left, source.Top, source.Width(), source.Height()));
  }

 private:
  QPainter& painter_;
  QColor background_;
};

// The card's button for a Qt button; none for the buttons past the middle one.
std::optional<TMouseButton> GameButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

// The keys and buttons held during the event.
TShiftState GameShift(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  TShiftState shift = 0;
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// The one 50 x 50 bitmap, read by the program's own decoder: the desktop's other
// sizes come from the installed icon theme, and Qt's image readers and their
// plugins would cost more start-up time than the whole board.
QIcon FlowerIcon() {
  QFile file(QStringLiteral(":/icons/melorin.bmp"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const bmp::Image flower = bmp::Decode(data, static_cast<std::size_t>(bytes.size()));
  // The pixmap takes a copy, so the decoded pixels may go.
  return QIcon(QPixmap::fromImage(ImageView(flower)));
}

}  // namespace

TForm::TForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromUtf8(window::kCaption));
  setWindowIcon(FlowerIcon());
  FrameOnWayland(*this);
  setBackgroundRole(QPalette::Button);
  // Every paint fills its whole rectangle, background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetClientWidth(window::kClientWidth);
  SetClientHeight(window::kClientHeight);
  // A top-level window's position is that of its outer, framed corner.
  move(window::kLeft, window::kTop);
}

// The client area is the board; a frame of the window's own lies in its margins, around it.
void TForm::SetClientWidth(std::int32_t width) {
  const QMargins frame = contentsMargins();
  setFixedWidth(frame.left() + width + frame.right());
}

void TForm::SetClientHeight(std::int32_t height) {
  const QMargins frame = contentsMargins();
  setFixedHeight(frame.top() + height + frame.bottom());
}

QPoint TForm::ClientOrigin() const { return contentsRect().topLeft(); }

void TForm::Show() { show(); }

void TForm::Invalidate(const TRect& rect) {
  update(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()).translated(ClientOrigin()));
}

void TForm::ShowInformationBox(const std::string& text) {
  ShowMessageBox(QMessageBox::Information, QString::fromUtf8(window::kInformationTitle),
                 QString::fromStdString(text), this);
}

void TForm::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.translate(ClientOrigin());
  PainterCanvas canvas(painter, palette().color(backgroundRole()));
  const QRegion client = event->region().intersected(contentsRect()).translated(-ClientOrigin());
  for (const QRect& rect : client) {
    Controls().Paint(canvas, Bounds(rect.x(), rect.y(), rect.width(), rect.height()));
  }
}

void TForm::mousePressEvent(QMouseEvent* event) { Press(event, 0); }

// The second press of a double click arrives as this event alone.
void TForm::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, ssDouble); }

void TForm::mouseReleaseEvent(QMouseEvent* event) {
  if (const std::optional<TMouseButton> button = GameButton(event->button())) {
    Controls().MouseUp(*button);
  }
}

void TForm::Press(QMouseEvent* event, TShiftState extra) {
  const std::optional<TMouseButton> button = GameButton(event->button());
  if (!button) return;
  const QPoint at = event->position().toPoint() - ClientOrigin();
  Controls().MouseDown(*button, GameShift(*event) | extra, at.x(), at.y());
}

}  // namespace melorin
