/*
 * Implements the GDI helpers declared alongside. MemoryImage creates a 32-bit top-down DIB section
 * and selects it into its own memory DC, so drawing through dc() lands in pixels that Row reads
 * directly. Its destructor puts the DC's previous bitmap back before deleting the bitmap and then
 * the DC. DrawLine and FrameSolid create a temporary pen or brush for one call. FillSolid paints
 * an opaque rectangle without a brush and then restores the DC's background colour.
 */
#include "gdi.h"

namespace velmora::window {

MemoryImage::MemoryImage(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so Row(0) is the top row.
  info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // If either creation fails, bits_ stays null and valid() is false; previous_ stays null, so the
  // destructor reselects nothing and frees only what was created.
  if (!dc_ || !bitmap_) return;
  previous_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
}

MemoryImage::~MemoryImage() {
  if (previous_) SelectObject(dc_, previous_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
}

void MemoryImage::Fill(COLORREF colour) {
  const RECT all{0, 0, width_, height_};
  FillSolid(dc_, all, colour);
}

void DrawLine(HDC dc, POINT from, POINT to, COLORREF colour) {
  // The pen is declared before the selection, so it is destroyed after it: the previous pen is
  // back in the DC before the pen is deleted.
  const Pen pen(CreatePen(PS_SOLID, 1, colour));
  const Selection selected(dc, pen.get());
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  // ExtTextOut with ETO_OPAQUE fills with the background colour and needs no brush.
  const COLORREF previous = SetBkColor(dc, colour);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  SetBkColor(dc, previous);
}

void FrameSolid(HDC dc, const RECT& area, COLORREF colour) {
  const Brush brush(CreateSolidBrush(colour));
  FrameRect(dc, &area, brush.get());
}

Font CreateSansSerif(int hundredthsOfPoint, bool bold) {
  // Points to pixels at 96 dpi, negated so that CreateFont matches character height rather than
  // cell height; 825 gives -MulDiv(825, 96, 7200) = -11.
  const int height = -MulDiv(hundredthsOfPoint, 96, 7200);
  return Font(CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                          ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

}  // namespace velmora::window
