// The yardstick for the game's press-to-pixel latency: one Qt widget, built with the game's
// flags and frame hints, that paints a 300 x 300 board of 6 x 6 cells of 50 x 50 pixels and
// turns the pressed cell to the other of two colours, repainting that cell alone.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <bitset>

namespace {

constexpr int kCell = 50;
constexpr int kColumns = 6;

class OneCellWindow final : public QWidget {
 public:
  OneCellWindow()
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kColumns * kCell, kColumns * kCell);
    move(192, 107);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (int cell = 0; cell < kColumns * kColumns; ++cell) {
      const QRect rect = CellRect(cell);
      if (event->region().intersects(rect)) {
        painter.fillRect(rect, turned_[cell] ? QColor(200, 60, 40) : QColor(40, 90, 160));
      }
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (!rect().contains(at)) return;
    const int cell = at.y() / kCell * kColumns + at.x() / kCell;
    turned_.flip(cell);
    update(CellRect(cell));
  }

 private:
  static QRect CellRect(int cell) {
    return QRect(cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell);
  }

  std::bitset<kColumns * kColumns> turned_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  OneCellWindow window;
  window.show();
  return application.exec();
}
