#pragma once
// A colour reference as the tools store it: red in the low byte, green in the second, blue in the
// third. Six hex digits of a reference therefore read BBGGRR; HTML colour values read RRGGBB.
#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGBColor(int red, int green, int blue)
{
  return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }

// A system colour keeps the desktop's code, 0x80 in the high byte and the colour's index below
// (fonts that were never given a colour carry the window-text code, and detail files store it
// so); where it is drawn it takes the colour our palette gives it.
constexpr TColor clWindowText = 0x80000008;
constexpr bool IsSystemColour(TColor c) { return (c & 0xFF000000u) == 0x80000000u; }
TColor ResolveColour(TColor c);

// The edges where Qt is called.
inline QColor ToQColor(TColor c)
{
  c = ResolveColour(c);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColor FromQColor(const QColor &c) { return RGBColor(c.red(), c.green(), c.blue()); }
// QImage::Format_RGB32 pixel (0xffRRGGBB) and back.
constexpr std::uint32_t ToPixel(TColor c)
{
  return 0xFF000000u | (std::uint32_t(RedOf(c)) << 16) | (std::uint32_t(GreenOf(c)) << 8) | std::uint32_t(BlueOf(c));
}
constexpr TColor FromPixel(std::uint32_t p) { return RGBColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)); }

namespace colours {
constexpr TColor Black = RGBColor(0, 0, 0);
constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Green = RGBColor(0, 128, 0);
constexpr TColor Blue = RGBColor(0, 0, 255);
constexpr TColor Navy = RGBColor(0, 0, 128);
constexpr TColor Silver = RGBColor(192, 192, 192);
constexpr TColor Gray = RGBColor(128, 128, 128);
// The desktop's button face, used where a layout keeps the system colour.
constexpr TColor ButtonFace = RGBColor(212, 208, 200);
} // namespace colours

inline TColor ResolveColour(TColor c)
{
  if (!IsSystemColour(c)) return c;
  switch (c & 0xFF) {
  case 5:  // window
  case 20: // button highlight
    return colours::White;
  case 4:  // menu
  case 15: // button face
    return colours::ButtonFace;
  case 16: // button shadow
  case 17: // grey text
    return colours::Gray;
  default: // the texts (window, menu, button) and the rest
    return colours::Black;
  }
}
