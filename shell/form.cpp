#include "form.h"

#include <QDirIterator>
#include <QIcon>
#include <QPalette>
#include <algorithm>

#include "bitmap_picture.h"
#include "close_image.h"
#include "message_box.h"

namespace melorin {

namespace {

const QPoint kPosition(192, 107);
const QSize kClientSize(300, 300);

// The 50 x 50 bitmap and every desktop size the resources hold.
QIcon FlowerIcon() {
  QIcon icon(QStringLiteral(":/icons/melorin.bmp"));
  QDirIterator sizes(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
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
