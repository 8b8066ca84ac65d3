#pragma once

#include <QWidget>
#include <memory>

#include "form_host.h"

namespace melorin {

// The main window: a fixed 300 x 300 client area at the top-left of which the
// game lays out its cards, framed by a title bar with a close button only.
class TForm final : public QWidget, public FormHost {
  Q_OBJECT

 public:
  // The frame the game's outer sizes were made for: 3 pixels on every side and
  // a 19-pixel title bar. The client area keeps what they leave, whatever the
  // window manager's real frame, so the board is never cut off.
  static constexpr std::int32_t kFrameWidth = 3;
  static constexpr std::int32_t kTitleHeight = 19;

  TForm();

  void SetWidth(std::int32_t width) override;
  void SetHeight(std::int32_t height) override;
  CardControl& CreateCard() override;
  std::unique_ptr<Picture> CreatePicture() override;
  void ShowMessage(const std::string& text) override;
};

}  // namespace melorin
