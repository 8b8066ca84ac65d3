// The yardstick for the game's press-to-pixel latency: one Qt widget, built with the game's
// flags and frame hints, that paints a 300 x 300 board of 6 x 6 cells of 50 x 50 pixels and
// turns the pressed cell to the other of two colours, repainting that cell alone.
//
// With the argument "pairs" it repaints what the game repaints instead: every second press
// also turns back the two cells pressed before it, as a press turns an unmatched pair face
// down while it opens a card.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <bitset>
#include <cstring>
#include <vector>

namespace {

constexpr int kCell = 50;
constexpr int kColumns = 6;

class OneCellWindow final : public QWidget {
 public:
  explicit OneCellWindow(bool pairs)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
        pairs_(pairs) {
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
    if (pairs_ && open_.size() == 2) {
      for (const int cell : open_) Turn(cell);
      open_.clear();
    }
    const int cell = at.y() / kCell * kColumns + at.x() / kCell;
    Turn(cell);
    if (pairs_) open_.push_back(cell);
  }

 private:
  static QRect CellRect(int cell) {
    return QRect(cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell);
  }

  void Turn(int cell) {
    turned_.flip(static_cast<std::size_t>(cell));
    update(CellRect(cell));
  }

  const bool pairs_;
  std::bitset<kColumns * kColumns> turned_;
  std::vector<int> open_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  OneCellWindow window(argc > 1 && std::strcmp(argv[1], "pairs") == 0);
  window.show();
  return application.exec();
}
