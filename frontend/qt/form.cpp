#include "form.h"

#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

#include "bitmap_picture.h"
#include "close_image.h"
#include "message_box.h"

namespace melorin {

namespace {

const QPoint kPosition(192, 107);
const QSize kClientSize(300, 300);

// The one 50 x 50 bitmap, read by the program's own decoder: the desktop's other
// sizes come from the installed icon theme, and Qt's image readers and their
// plugins would cost more start-up time than the whole board.
QIcon FlowerIcon() {
  QFile file(QStringLiteral(":/icons/melorin.bmp"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const auto size = static_cast<std::size_t>(bytes.size());
  return QIcon(QPixmap::fromImage(TBitmapPicture::Wrap(bmp::Decode(data, size))));
}

}  // namespace

TForm::TForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Игра \"Мелорин\""));
  setWindowIcon(FlowerIcon());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFixedSize(kClientSize);
  // A top-level window's position is that of its outer, framed corner.
  move(kPosition);
}

void TForm::SetWidth(std::int32_t width) { setFixedWidth(std::max(0, width - 2 * kFrameWidth)); }

void TForm::SetHeight(std::int32_t height) {
  setFixedHeight(std::max(0, height - kTitleHeight - 2 * kFrameWidth));
}

CardControl& TForm::CreateCard() {
  auto* card = new TCloseImage(this);
  card->show();
  card->raise();
  return *card;
}

std::unique_ptr<Picture> TForm::CreatePicture() { return std::make_unique<TBitmapPicture>(); }

void TForm::ShowMessage(const std::string& text) {
  ShowMessageBox(QMessageBox::Information, QStringLiteral("Information"),
                 QString::fromStdString(text), this);
}

}  // namespace melorin
