#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace melorin::testing {

// What a message box showed while it was open.
struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat textFormat = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool okIsDefaultAndEscape = false;
  Qt::WindowModality modality = Qt::NonModal;
  QRect frame;
  // The window the box belongs to, which the desktop keeps it over.
  const QWidget* owner = nullptr;
};

// Closes every modal message box as soon as its own event loop runs, pressing
// its OK button, after recording what it shows and running whileOpen.
class BoxCloser {
 public:
  explicit BoxCloser(std::function<void()> whileOpen = {});

  const std::vector<SeenBox>& Seen() const { return seen_; }

 private:
  void CloseModalBox();

  std::function<void()> whileOpen_;
  std::vector<SeenBox> seen_;
  QTimer timer_;
};

}  // namespace melorin::testing
