#include "application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWindow>
#include <functional>
#include <stdexcept>

#include "box_closer.h"
#include "exception.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

// An object whose handling of any event throws what it is told to.
class Thrower final : public QObject {
 public:
  explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
  bool event(QEvent*) override {
    ++handled;
    raise_();
    return true;
  }
  int handled = 0;

 private:
  std::function<void()> raise_;
};

// An exception escaping an event is shown in the error box, whatever its type,
// and the event loop goes on with the next event.
TEST(ApplicationTest, ReportsAnExceptionEscapingAnEventAndGoesOn) {
  const struct {
    const char* kind;
    std::function<void()> raise;
    QString text;
  } cases[] = {
      {"Exception", [] { throw EReadError("Stream read error"); }, "Stream read error."},
      {"std::exception", [] { throw std::runtime_error("out of cards"); }, "out of cards."},
      {"anything else", [] { throw 42; }, "Unknown error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    BoxCloser closer;
    Thrower thrower(c.raise);
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&thrower);
    EXPECT_EQ(thrower.handled, 2);
    ASSERT_EQ(closer.Seen().size(), 2u);
    const SeenBox& box = closer.Seen()[0];
    EXPECT_EQ(box.title, "melorin_qt_tests");
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
  }
}

// On Wayland the main window is not the active one while another program has the keyboard;
// an error box still belongs to it, so the desktop keeps the box over the window.
TEST(ApplicationTest, AnErrorWhileTheWindowShowsIsReportedInABoxThatBelongsToIt) {
  PictureFiles folder;
  folder.WriteBoard();
  GameWindow game;
  game.Start();
  // Another program's window, to Qt one that belongs to no widget.
  QWindow elsewhere;
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "the window active" : "no window of ours active");
    if (active) {
      game.window.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
    } else {
      elsewhere.show();
      elsewhere.requestActivate();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
      ASSERT_EQ(QApplication::activeWindow(), nullptr);
    }
    BoxCloser closer;
    Thrower thrower([] { throw EReadError("Stream read error"); });
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&thrower);
    ASSERT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(closer.Seen()[0].owner, &game.window);
  }
}

}  // namespace
}  // namespace melorin::testing
