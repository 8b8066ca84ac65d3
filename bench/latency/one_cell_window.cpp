// The yardstick for the game's press-to-pixel latency: one Qt widget, built with the game's
// flags and frame hints, in the game window's place, that paints a board of the game's size in
// cells of a card's size and turns the pressed cell to the other of two colours, repainting
// that cell alone.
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

#include "window_settings.h"

namespace {

namespace settings = melorin::window;

constexpr int kCell = melorin::TForm1::kCardSize;
constexpr int kColumns = settings::kClientWidth / kCell;
constexpr int kRows = settings::kClientHeight / kCell;

class OneCellWindow final : public QWidget {
 public:
  explicit OneCellWindow(bool pairs)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
        pairs_(pairs) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(settings::kClientWidth, settings::kClientHeight);
    move(settings::kLeft, settings::kTop);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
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
  std::bitset<kColumns * kRows> turned_;
  std::vector<int> open_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  OneCellWindow window(argc > 1 && std::strcmp(argv[1], "pairs") == 0);
  window.show();
  return application.exec();
}
