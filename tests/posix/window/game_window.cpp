/*
 * Drives the game window as a user would and reads back what it shows. Start has to come first,
 * since the mouse helpers send their events to the native window handle, which exists only once
 * the window has been created. Grab and CardVisibility then give the outcome as plain values.
 */
#include "game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "application.h"
#include "board_checks.h"

namespace melorin::testing {

void GameWindow::Start() {
  // The cast is unchecked: the test program's application object must be a TApplication.
  static_cast<TApplication*>(QApplication::instance())->CreateForm(game);
  window.Show();
  if (!QTest::qWaitForWindowExposed(&window)) ADD_FAILURE() << "the window never showed";
}

void GameWindow::Click(QPoint at, Qt::MouseButton button) {
  // Sent to the window itself: the window system, not the test, finds the card.
  QTest::mouseClick(window.windowHandle(), button, {}, at);
}

void GameWindow::Click(const CardControl& card, Qt::MouseButton button) {
  Click(Centre(card), button);
}

void GameWindow::DoubleClick(QPoint first, QPoint second) {
  QWindow* handle = window.windowHandle();
  // Starts a full interval after the last event, so the first press cannot pair with an earlier
  // click. From 1000 with an interval of 500, the presses fall at 1501 and 1503, close enough to
  // count as double.
  int time = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
  const auto send = [&](QPoint at, Qt::MouseButtons held, QEvent::Type type) {
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held, Qt::LeftButton, type, {},
                        ++time);
  };
  send(first, Qt::LeftButton, QEvent::MouseButtonPress);
  send(first, Qt::NoButton, QEvent::MouseButtonRelease);
  send(second, Qt::LeftButton, QEvent::MouseButtonPress);
  send(second, Qt::NoButton, QEvent::MouseButtonRelease);
  // Keeps the next press from completing another double click.
  QTest::lastMouseTimestamp = time + QTest::mouseDoubleClickInterval;
  QApplication::processEvents();
}

ClientPixels GameWindow::Grab() {
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ClientPixels pixels;
  pixels.width = image.width();
  pixels.height = image.height();
  for (int y = 0; y < image.height(); ++y) {
    // Row by row from the top, with the alpha byte masked off.
    for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
  }
  return pixels;
}

std::vector<bool> GameWindow::CardVisibility() const {
  return melorin::testing::CardVisibility(window.Controls());
}

QPoint Centre(const CardControl& card) { return {card.Left() + 25, card.Top() + 25}; }

}  // namespace melorin::testing
