#pragma once
// The six banner backgrounds: a spectrum or a blend of the user's colours in bands, concentric
// rings through the colours, or one solid colour. Every fill walks a colour-stop list by the one
// stepping rule of colourstops.h; the caller owns that list (the details dialog keeps its own, so
// that a fill never disturbs the coloured text window's list). The fills draw into the banner's
// work canvas and say what happened; what the dialog then shows (messages, the swatch, the focus,
// the shared foreground colour) is the dialog's business.
#include "banner/colourlist.h"
#include "platform/trect.h"
#include "text/colourstops.h"

#include <QImage>
#include <QString>
#include <optional>

// The numbers are the ones the banner panel keeps and the objects file stores.
enum class BackgroundType {
  SpectrumHorizontal = 0,
  SpectrumVertical = 1,
  MultiblendHorizontal = 2,
  MultiblendVertical = 3,
  Circular = 4,
  Solid = 5,
};

// Red, yellow, green, cyan, blue, magenta and red again: seven stops.
extern const QString BannerSpectrum;

// The banner window's work canvas: the background picture and the rectangle (0, 0, W, H) it
// covers. The band and ring fills make the picture W x H; the solid fill paints over Rect.
struct WorkCanvas {
  QImage Bitmap;
  TRect Rect;
};

// What one fill did. Nothing: the list was empty and nothing changed. Refused: the list did not
// pass its check; Message says why and the canvas is unchanged. Rendered: the canvas holds the
// new background of Type.
struct FillOutcome {
  enum class Result { Nothing, Refused, Rendered };
  Result result = Result::Nothing;
  QString Message;
  // The check of the list, when the fill ran it: the text goes back into the colour list edit.
  std::optional<EditedColours> Checked;
  BackgroundType Type = BackgroundType::Solid;
  // Solid: the colour value painted (the first six characters of the list).
  QString SolidColour;
};

// Band renderer: the list walked once per row (horizontal) or column, top to bottom or left to
// right; row (column) p takes the colour of pass p. Makes the canvas W x H.
void ColourBlend(WorkCanvas &canvas, ColourStopList &stops, int width, int height, bool horizontal);

// Ring renderer: on a square of side S (D + 2 for an odd D = max(W, H), D + 3 for an even one)
// filled with the first colour over [0, D) x [0, D), pass c paints the filled ellipse of the box
// (1 + c, 1 + c, D - 2 - c, D - 2 - c), right and bottom exclusive, for c < D div 2; the innermost
// boxes, one pixel wide or inverted, paint nothing. The centre
// (S - W) div 2, (S - H) div 2, W - 1 by H - 1 pixels, is stretched onto the W x H canvas.
// Each pixel is written once: as every ring lies inside the one before, a row only needs the
// pieces between neighbouring rings, so the cost follows the area rather than area x rings.
void DrawCircles(WorkCanvas &canvas, ColourStopList &stops, int width, int height);

// The seven-colour spectrum in bands over H rows (horizontal) or W columns. Never refuses.
FillOutcome MakeSpectrum(WorkCanvas &canvas, ColourStopList &stops, int width, int height, bool horizontal);
// A blend of the list in bands. An empty list does nothing; the list is checked by EditColours:
// "Error in entered colours" for a malformed one, "Enter colours to blend" for one that holds
// only separators.
FillOutcome MultiColour(WorkCanvas &canvas, ColourStopList &stops, int width, int height, const QString &list,
                        bool horizontal);
// Rings through the list over (D + 1) div 2 steps; empty list and checks as MultiColour.
FillOutcome Circular(WorkCanvas &canvas, ColourStopList &stops, int width, int height, const QString &list);
// The first colour of the list over the canvas's rectangle, the picture's size unchanged. An
// empty list does nothing; the list is checked like the blends ("Error in single colour hex
// value"), and one that holds only separators is refused with "No colour selected", so a solid
// background is never painted from an unchecked colour.
FillOutcome FillColour(WorkCanvas &canvas, const QString &list);

// The fill of a background type, as the details dialog renders it (any other type: Nothing).
FillOutcome RenderBackground(int type, WorkCanvas &canvas, ColourStopList &stops, int width, int height,
                             const QString &list);
