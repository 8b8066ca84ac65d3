#pragma once

#include <QWidget>

#include "bitmap_picture.h"
#include "card_control.h"

namespace melorin {

// A face or a cover: a 50 x 50 child of the main window that shows its picture
// and, once given a handler, turns mouse presses into calls of it.
class TCloseImage final : public QWidget, public CardControl {
  Q_OBJECT

 public:
  explicit TCloseImage(QWidget* parent);

  std::int32_t Left() const override { return x(); }
  std::int32_t Top() const override { return y(); }
  void SetLeft(std::int32_t left) override { move(left, y()); }
  void SetTop(std::int32_t top) override { move(x(), top); }
  void SetWidth(std::int32_t width) override { resize(width, height()); }
  void SetHeight(std::int32_t height) override { resize(width(), height); }

  // Whether the card itself is shown; the window it lies on may still be hidden.
  bool Visible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }

  Picture& GetPicture() override { return picture_; }
  const Picture& GetPicture() const override { return picture_; }

  void SetOnMouseDown(TMouseEvent handler) override { onMouseDown_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Deliver(QMouseEvent* event, TShiftState extra);

  TBitmapPicture picture_;
  TMouseEvent onMouseDown_;
};

}  // namespace melorin
