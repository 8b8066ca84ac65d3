#include "gdi_canvas.h"

#include <cstddef>

namespace melorin {

void GdiCanvas::FillBackground(const TRect& rect) {
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  FillRect(dc_, &area, background_);
}

void GdiCanvas::DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                          std::int32_t y) {
  // A DIB of just the source's rows, drawn whole: which row a source y names differs between
  // top-down and bottom-up DIBs, the whole of one does not.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -source.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const std::uint32_t* rows = image.Row(source.Top);
  SetDIBitsToDevice(dc_, x, y, static_cast<DWORD>(source.Width()),
                    static_cast<DWORD>(source.Height()), source.Left, 0, 0,
                    static_cast<UINT>(source.Height()), rows, &info, DIB_RGB_COLORS);
}

}  // namespace melorin
