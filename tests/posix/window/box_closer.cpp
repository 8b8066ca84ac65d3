/*
 * Dismisses modal message boxes that would otherwise block a test. A repeating 5 ms timer keeps
 * ticking inside the box's own event loop, so the code that opened it need not return first. Each
 * tick that finds a visible box records it, runs the callback and then closes it.
 */
#include "box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace melorin::testing {

BoxCloser::BoxCloser(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { CloseModalBox(); });
  timer_.start(5);
}

void BoxCloser::CloseModalBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.textFormat = box->textFormat();
  seen.icon = box->icon();
  for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  seen.okIsDefaultAndEscape = ok != nullptr &&
                              static_cast<QAbstractButton*>(box->defaultButton()) == ok &&
                              box->escapeButton() == ok;
  seen.modality = box->windowModality();
  seen.frame = box->frameGeometry();
  seen.owner = box->parentWidget();
  // Stored before the callback runs, so the callback can already find this box in Seen().
  seen_.push_back(seen);
  if (whileOpen_) whileOpen_();
  if (ok != nullptr) {
    ok->click();
  } else {
    box->reject();
  }
}

}  // namespace melorin::testing
