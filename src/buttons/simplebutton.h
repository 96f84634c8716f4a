#pragma once
// The simple button maker's drawing, widget-free: the button's look, its bevel tones, how
// PaintButton draws the five shapes, the rubber band's corner rules, the size steps, and the
// image taken from the window's pixels. The window (makebuttons.h) only wires these to its
// controls, and quorlin-bench draws a detail file's button with the very same calls.
#include "platform/canvas.h"
#include "platform/tcolor.h"
#include "platform/trect.h"
#include "shared/savename.h"

#include <QImage>
#include <QString>
#include <array>

class QPainter;

enum ButtonShapes : int { bsEllipse = 0, bsCircle = 1, bsRectangle = 2, bsSquare = 3, bsRounded = 4 };

// Shown in status panel 0, indexed by the shape.
inline const std::array<QString, 5> ButtonShapeNames = {
    QStringLiteral("Ellipse"), QStringLiteral("Circle"), QStringLiteral("Rectangle"), QStringLiteral("Square"),
    QStringLiteral("Rounded rectangle")};
// Shown in the bevel field, indexed by the bevel width.
inline const std::array<QString, 6> BevelTexts = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                                  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};

// The button's box (the window's ButtonRect) in window client coordinates. During a drag
// (x1, y1) is the press point and (x2, y2) the moving corner, so the pairs may be in either order
// until PaintButton orders them. A box covers x1..x2-1 as the canvas draws it; its size as the
// status bar shows it is (x2 - x1 + 1) x (y2 - y1 + 1), and its image takes one more pixel on
// each side.
struct ButtonBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const ButtonBox &) const = default;
};

// Everything PaintButton draws from.
struct SimpleButtonLook {
  ButtonBox Rect;
  int Shape = bsEllipse;  // above 4 nothing but the text is drawn
  int BevelWidth = 2;     // 0..5 from the window; a detail file may hold more
  bool RaisedLook = true;
  bool LightBevel = true;
  bool ColouredBevel = false;
  TColor ButtonColour = 0;
  FontSpec Font;
  QString Text;
  int CornerSize = 0;  // set by PaintButton for the rounded rectangle
};

// Swaps a and b when a > b.
void OrderPair(int &a, int &b);
// min(|x2 - x1| div 2, |y2 - y1| div 2): width and height of a rounded rectangle's corner.
int CalcCornerSize(const ButtonBox &r);

// The colour value RRGGBB moved half-way towards the face colour, channel by channel:
// c' = f + (c - f) div 2, the division truncating towards zero.
TColor MixBevelTone(const QString &hex, TColor face);

struct BevelTones {
  TColor LightTone = 0, ShadowTone = 0;
  bool operator==(const BevelTones &) const = default;
};
// Light grey tones FFFFFF and 808080, dark ones C0C0C0 and 000000; coloured tones mix the grey
// ones with the face colour.
BevelTones ChooseBevelTones(bool lightBevel, bool colouredBevel, TColor face);

// Draws the button in copy mode: the bevel, the face and the centred text in the look's font.
// Puts look.Rect's pairs in order first and sets look.CornerSize. Leaves the canvas's brush solid
// in the button colour after a rectangle or square, clear after the other shapes.
void PaintButton(Canvas &canvas, SimpleButtonLook &look);

// The rubber band's moving corner for a mouse point: the point itself, except that the circle
// and the square grow downwards from the press point by the horizontal distance, whichever way
// the mouse goes. The result stays in `area` (the circle and square by keeping the distance in).
TPoint DragCorner(int shape, const ButtonBox &band, TPoint mouse, const TRect &area);
// Draws the band (an ellipse, rectangle or rounded rectangle of the shape, its corner from the
// band's own box) with whatever pen the canvas has; twice in not mode it is gone again.
void DrawRubberBand(Canvas &canvas, int shape, const ButtonBox &band);

// The size buttons: one pixel less or more wide or high, the circle and square changing both
// sides. Shrinking stops at 13 pixels (x2 - x1 = 12); growing stops where the box would leave
// `area`. False when nothing changed.
enum class SizeStep { Narrower, Wider, Lower, Higher };
bool StepButtonSize(ButtonBox &r, int shape, SizeStep step, const TRect &area);

// "W x H" of an ordered box, as status panel 2 shows it.
QString ButtonSizeText(const ButtonBox &r);

// GetTheImage: (x2 - x1 + 2) x (y2 - y1 + 2) pixels of `window` (client coordinates) from
// (max(x1 - 1, 0), max(y1 - 1, 0)), so the button keeps a margin of one pixel of background on
// every side (none on a side at 0, two on the opposite side). Pixels the window does not have
// take `outside`.
QImage ButtonImage(const QImage &window, const ButtonBox &r, TColor outside);

// The window's layout, which both the window and quorlin-bench draw from.
namespace buttonlayout {
inline constexpr int ClientWidth = 372;
inline constexpr int ClientHeight = 288;
inline constexpr int PanelHeight = 60;
// Below the tool panel and above the status bar (which never takes more than the last 24 rows).
inline constexpr TRect Surface{0, PanelHeight, ClientWidth, ClientHeight - 24};
// Where a button's corners may lie: its image, margin included, stays on the surface.
inline constexpr TRect ButtonArea{0, Surface.Top + 1, Surface.Right - 1, Surface.Bottom - 1};
// The note on the surface about transparent backgrounds.
inline constexpr TRect NoteRect{7, 214, 7 + 343, 214 + 39};
inline const QString NoteText = QStringLiteral(
    "For a transparent background, use a conversion program to change this image to a .png or .gif format. "
    "Alternatively, make this background match your HTML background.");
} // namespace buttonlayout

// The note as the window shows it in `box`: its background filled, the text word-wrapped in the
// window's font.
void DrawNote(QPainter &painter, const QRect &box, TColor background);

// The window's client area as it looks with this button: the background colour, the button when
// shown, the note over it. quorlin-bench saves from this; the window shows the same pixels.
QImage RenderButtonWindow(SimpleButtonLook &look, TColor background, bool shown);
