#include "form.h"

#include <QFile>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "frame_decoration.h"
#include "image_view.h"
#include "message_box.h"
#include "mouse_state.h"
#include "painter_canvas.h"
#include "window_settings.h"

namespace melorin {

namespace {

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
