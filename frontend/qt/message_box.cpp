#include "message_box.h"

#include <QGuiApplication>
#include <QScreen>

#include "frame_decoration.h"

namespace melorin {

namespace {

// A message box takes its size only as it is shown, so that is when it is
// moved to the middle of the screen instead of over its parent.
class CentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

}  // namespace

void ShowMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QWidget* parent) {
  CentredMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  // Error texts hold file paths, which must never be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // After the modality, which gives the box a dialog's flags anew.
  FrameOnWayland(box);
  box.exec();
}

}  // namespace melorin
