#pragma once
// The browser palettes window: the 216 colours every browser shows undithered in 256 colours
// beside the 40 that only Mac and X displays show undithered. A release of the left button on a
// cell makes its colour the foreground, of any other button the background, at once; the window
// shows its own picks with their values, which can be copied.
#include "colours/colourwindow.h"
#include "platform/controls.h"

#include <cstdint>

class Tfo5Netscape : public ColourWindow {
  Q_OBJECT
public:
  Tfo5Netscape();
  void FormCreate();
  void FormPaint() override;
  // Picks on the release of any button; a release off every cell only refreshes the current
  // colours.
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override;

  // The swatches and edits of the current-colour panel from the shared colours.
  void CurrentColours();
  // The three digit pairs of a colour value; an empty value gives three zeros.
  static void HexToBytes(const QString &hex, std::uint8_t &red, std::uint8_t &green, std::uint8_t &blue);
  // The colour value under the window point, or empty.
  void PaletteColourAt(int x, int y, QString &hex) const;
  // The preview of this window's own picks (a side only once it was picked since activation).
  void DrawBrowserSample();
  // Both palettes, every cell outlined in black.
  void DrawPalettes();

  void bb5ForeCopyClick();
  void bb5BackCopyClick();
  void bu5OKClick();
  void bu5CancelClick();

  Label *la5PCandMac, *la5Mac;
  Panel *pa5Fore;
  Label *la5Fore, *la5ForeHex;
  Edit *ed5Fore;
  BitBtn *bb5ForeCopy;
  Panel *pa5Back;
  Label *la5Back, *la5BackHex;
  Edit *ed5Back;
  BitBtn *bb5BackCopy;
  Panel *pa5Colours;
  Label *la5ForeColour, *la5BackColour;
  Panel *pa5ForeColour, *pa5BackColour;
  Edit *ed5ForeColour, *ed5BackColour;
  Label *la5Text1, *la5Text2;
  Button *bu5OK, *bu5Cancel;

  // The last colour picked here for each side, with its bytes; empty until a pick, and emptied
  // again by the close box.
  QString PaletteForeHex, PaletteBackHex;
  std::uint8_t PaletteForeRed = 0, PaletteForeGreen = 0, PaletteForeBlue = 0;
  std::uint8_t PaletteBackRed = 0, PaletteBackGreen = 0, PaletteBackBlue = 0;
  // A side was picked since the last activation; the preview draws only such sides.
  bool ForeShown = false;
  bool BackShown = false;
  // The last release point.
  int MouseX = 0, MouseY = 0;

protected:
  void ActivateColours() override;
  void CloseColours() override;
};

extern Tfo5Netscape *fo5Netscape;
