#include "buttons/simplebutton.h"

#include "shared/colourstate.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

void OrderPair(int &a, int &b)
{
  if (a > b) std::swap(a, b);
}

int CalcCornerSize(const ButtonBox &r)
{
  return std::min(std::abs(r.x2 - r.x1) / 2, std::abs(r.y2 - r.y1) / 2);
}

TColor MixBevelTone(const QString &hex, TColor face)
{
  int red = 0, green = 0, blue = 0;
  HexToRGB(hex, red, green, blue);
  // C++ division truncates towards zero, as the mix wants: -55.5 becomes -55.
  auto mix = [](int c, int f) { return f + (c - f) / 2; };
  return RGBColor(mix(red, RedOf(face)), mix(green, GreenOf(face)), mix(blue, BlueOf(face)));
}

BevelTones ChooseBevelTones(bool lightBevel, bool colouredBevel, TColor face)
{
  const QString light = lightBevel ? QStringLiteral("FFFFFF") : QStringLiteral("C0C0C0");
  const QString shadow = lightBevel ? QStringLiteral("808080") : QStringLiteral("000000");
  if (colouredBevel) return {MixBevelTone(light, face), MixBevelTone(shadow, face)};
  return {lightBevel ? RGBColor(255, 255, 255) : RGBColor(192, 192, 192), lightBevel ? RGBColor(128, 128, 128) : RGBColor(0, 0, 0)};
}

namespace {

void SetPen(Canvas &c, TColor colour, int width = 1, PenStyle style = PenStyle::Solid)
{
  c.pen = Pen{colour, width, style, PenMode::Copy};
}

void SetBrush(Canvas &c, TColor colour) { c.brush = Brush{colour, BrushStyle::Solid}; }
void ClearBrush(Canvas &c) { c.brush.Style = BrushStyle::Clear; }

// R(k): the box k pixels in from each side.
struct Inset {
  int x1, y1, x2, y2;
};
Inset R(const ButtonBox &r, int k) { return {r.x1 + k, r.y1 + k, r.x2 - k, r.y2 - k}; }

void PaintEllipse(Canvas &c, const SimpleButtonLook &b, const BevelTones &t)
{
  const ButtonBox &r = b.Rect;
  const int w = b.BevelWidth;
  if (w >= 1) {
    SetPen(c, t.ShadowTone);
    SetBrush(c, t.ShadowTone);
    const Inset o = R(r, 0);
    c.Ellipse(o.x1, o.y1, o.x2, o.y2);
  }
  if (w >= 2) {
    // The light half of the bevel: the upper-left half raised, the lower-right half pressed.
    SetPen(c, t.LightTone, w - 1, PenStyle::InsideFrame);
    const Inset i = R(r, 1);
    if (b.RaisedLook) c.Arc(i.x1, i.y1, i.x2, i.y2, r.x2 - 1, r.y1 + 1, r.x1 + 1, r.y2 - 1);
    else c.Arc(i.x1, i.y1, i.x2, i.y2, r.x1 + 1, r.y2 - 1, r.x2 - 1, r.y1 + 1);
  }
  SetPen(c, b.ButtonColour);
  SetBrush(c, b.ButtonColour);
  const Inset f = R(r, w);
  c.Ellipse(f.x1, f.y1, f.x2, f.y2);
  ClearBrush(c);
  if (w >= 1) {
    SetPen(c, t.ShadowTone);
    c.Ellipse(r.x1, r.y1, r.x2, r.y2);
  }
}

void PaintRectangle(Canvas &c, const SimpleButtonLook &b, const BevelTones &t)
{
  const ButtonBox &r = b.Rect;
  const int w = b.BevelWidth;
  if (w >= 1) {
    SetPen(c, t.ShadowTone);
    SetBrush(c, t.ShadowTone);
    c.Rectangle(r.x1, r.y1, r.x2, r.y2);
  }
  if (w >= 2) {
    SetPen(c, t.LightTone);
    SetBrush(c, t.LightTone);
    const Inset i = R(r, 1);
    c.Rectangle(i.x1, i.y1, i.x2, i.y2);
    // The shadow sides, one line pair per bevel pixel; lines stop short of their end points.
    SetPen(c, t.ShadowTone);
    for (int k = 1; k <= w; ++k) {
      if (b.RaisedLook) c.Polyline({{r.x2 - k, r.y1 + k}, {r.x2 - k, r.y2 - k}, {r.x1 + k - 1, r.y2 - k}});
      else c.Polyline({{r.x1 + k, r.y2 - k}, {r.x1 + k, r.y1 + k}, {r.x2 - k, r.y1 + k}});
    }
  }
  SetPen(c, b.ButtonColour);
  SetBrush(c, b.ButtonColour);
  const Inset f = R(r, w);
  c.Rectangle(f.x1, f.y1, f.x2, f.y2);
}

void PaintRounded(Canvas &c, SimpleButtonLook &b, const BevelTones &t)
{
  const ButtonBox &r = b.Rect;
  const int w = b.BevelWidth;
  b.CornerSize = CalcCornerSize(r);
  const int C = b.CornerSize, Q = C / 2, H = (w + 1) / 2;
  if (w >= 1) {
    SetPen(c, t.ShadowTone);
    SetBrush(c, t.ShadowTone);
    c.RoundRect(r.x1, r.y1, r.x2, r.y2, C, C);
  }
  if (w >= 2) {
    // One corner's highlight and the two straight sides from it, drawn with a wide pen.
    SetPen(c, t.LightTone, w + 1, PenStyle::InsideFrame);
    if (b.RaisedLook) {
      c.Ellipse(r.x1 + 1, r.y1 + 1, r.x1 + 1 + C, r.y1 + 1 + C);
      c.MoveTo(r.x1 + 1 + H, r.y2 - 1 - Q);
      c.LineTo(r.x1 + 1 + H, r.y1 + 1 + Q);
      c.MoveTo(r.x1 + 1 + Q, r.y1 + 1 + H);
      c.LineTo(r.x2 - 1 - Q, r.y1 + 1 + H);
    } else {
      c.Ellipse(r.x2 - 1 - C, r.y2 - 1 - C, r.x2 - 1, r.y2 - 1);
      c.MoveTo(r.x2 - 1 - H, r.y1 + 1 + Q);
      c.LineTo(r.x2 - 1 - H, r.y2 - 1 - Q);
      c.MoveTo(r.x1 + 1 + Q, r.y2 - 1 - H);
      c.LineTo(r.x2 - 1 - Q, r.y2 - 1 - H);
    }
  }
  SetPen(c, b.ButtonColour);
  SetBrush(c, b.ButtonColour);
  const Inset f = R(r, w);
  c.RoundRect(f.x1, f.y1, f.x2, f.y2, C, C);
  ClearBrush(c);
  if (w >= 1) {
    SetPen(c, t.ShadowTone);
    c.RoundRect(r.x1, r.y1, r.x2, r.y2, C, C);
  }
}

} // namespace

void PaintButton(Canvas &canvas, SimpleButtonLook &look)
{
  ButtonBox &r = look.Rect;
  OrderPair(r.x1, r.x2);
  OrderPair(r.y1, r.y2);
  const BevelTones tones = ChooseBevelTones(look.LightBevel, look.ColouredBevel, look.ButtonColour);
  switch (look.Shape) {
  case bsEllipse:
  case bsCircle: PaintEllipse(canvas, look, tones); break;
  case bsRectangle:
  case bsSquare: PaintRectangle(canvas, look, tones); break;
  case bsRounded: PaintRounded(canvas, look, tones); break;
  default: ClearBrush(canvas); break;  // no figure; the text stands on the background
  }
  // The text centred in the box; a rectangle's brush, still solid in the button colour, fills
  // behind it, the curved shapes leave their face showing through.
  canvas.font = look.Font;
  const int w = canvas.TextWidth(look.Text), h = canvas.TextHeight(look.Text);
  canvas.TextOut(r.x1 + (r.x2 - r.x1) / 2 - w / 2, r.y1 + (r.y2 - r.y1) / 2 - h / 2, look.Text);
}

TPoint DragCorner(int shape, const ButtonBox &band, TPoint mouse, const TRect &area)
{
  const int x = std::clamp(mouse.X, area.Left, area.Right - 1);
  const int y = std::clamp(mouse.Y, area.Top, area.Bottom - 1);
  if (shape != bsCircle && shape != bsSquare) return {x, y};
  // The side is the horizontal distance, cut where the box would run out of the area below.
  const int side = std::min(std::abs(x - band.x1), std::max(0, area.Bottom - 1 - band.y1));
  return {x < band.x1 ? band.x1 - side : band.x1 + side, band.y1 + side};
}

void DrawRubberBand(Canvas &canvas, int shape, const ButtonBox &band)
{
  switch (shape) {
  case bsEllipse:
  case bsCircle: canvas.Ellipse(band.x1, band.y1, band.x2, band.y2); break;
  case bsRectangle:
  case bsSquare: canvas.Rectangle(band.x1, band.y1, band.x2, band.y2); break;
  case bsRounded: {
    const int corner = CalcCornerSize(band);
    canvas.RoundRect(band.x1, band.y1, band.x2, band.y2, corner, corner);
    break;
  }
  default: break;
  }
}

bool StepButtonSize(ButtonBox &r, int shape, SizeStep step, const TRect &area)
{
  const bool both = shape == bsCircle || shape == bsSquare;
  ButtonBox next = r;
  switch (step) {
  case SizeStep::Narrower:
    if (r.x2 - r.x1 <= 12) return false;
    --next.x2;
    if (both) --next.y2;
    break;
  case SizeStep::Lower:
    if (r.y2 - r.y1 <= 12) return false;
    --next.y2;
    if (both) --next.x2;
    break;
  case SizeStep::Wider:
    ++next.x2;
    if (both) ++next.y2;
    break;
  case SizeStep::Higher:
    ++next.y2;
    if (both) ++next.x2;
    break;
  }
  // A side that grows must stay in the area; a side that shrinks only ever moves back into it.
  const bool widthGrows = next.x2 > r.x2, heightGrows = next.y2 > r.y2;
  if (widthGrows && next.x2 >= area.Right) return false;
  if (heightGrows && next.y2 >= area.Bottom) return false;
  r = next;
  return true;
}

QString ButtonSizeText(const ButtonBox &r)
{
  return QString::number(r.x2 - r.x1 + 1) + QStringLiteral(" x ") + QString::number(r.y2 - r.y1 + 1);
}

QImage ButtonImage(const QImage &window, const ButtonBox &r, TColor outside)
{
  const int width = r.x2 - r.x1 + 2, height = r.y2 - r.y1 + 2;
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(ToQColor(outside));
  Canvas canvas(image);
  const int left = std::max(r.x1 - 1, 0), top = std::max(r.y1 - 1, 0);
  canvas.CopyRect({0, 0, width, height}, window, {left, top, left + width, top + height});
  return image;
}

void DrawNote(QPainter &painter, const QRect &box, TColor background)
{
  painter.fillRect(box, ToQColor(background));
  painter.setFont(ToQFont(FontSpec{}));
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, buttonlayout::NoteText);
}

QImage RenderButtonWindow(SimpleButtonLook &look, TColor background, bool shown)
{
  QImage window(buttonlayout::ClientWidth, buttonlayout::ClientHeight, QImage::Format_RGB32);
  window.fill(ToQColor(background));
  if (shown) {
    Canvas canvas(window);
    canvas.brush = Brush{background, BrushStyle::Solid};
    PaintButton(canvas, look);
  }
  QPainter painter(&window);
  DrawNote(painter, buttonlayout::NoteRect.ToQRect(), background);
  return window;
}
