#include "banner/fills.h"

#include "shared/colourstate.h"
#include "banner/colourlist.h"
#include "platform/imagelimits.h"
#include "platform/raster.h"
#include "platform/tcolor.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

const QString BannerSpectrum = QStringLiteral("FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF FF0000");

namespace {

const QString ListError = QStringLiteral("Error in entered colours");
const QString NothingToBlend = QStringLiteral("Enter colours to blend");
const QString SolidError = QStringLiteral("Error in single colour hex value");
const QString NoColour = QStringLiteral("No colour selected");
// Only a file not written by the program can ask for such a size; the dialog keeps its own range.
const QString SizeError = QStringLiteral("Invalid banner size");

std::uint32_t PixelOf(const StopRGB &c)
{
  return ToPixel(RGBColor(c.Red, c.Green, c.Blue));
}

// Makes the canvas W x H and its rectangle (0, 0, W, H). The new picture starts white, as a new
// bitmap does; every renderer paints all of it.
void SizeCanvas(WorkCanvas &canvas, int width, int height)
{
  if (canvas.Bitmap.width() != width || canvas.Bitmap.height() != height || canvas.Bitmap.format() != QImage::Format_RGB32) {
    canvas.Bitmap = QImage(width, height, QImage::Format_RGB32);
    canvas.Bitmap.fill(ToPixel(colours::White));
  }
  canvas.Rect = {0, 0, width, height};
}

void FillSpan(std::uint32_t *row, int size, std::int64_t from, std::int64_t to, std::uint32_t pixel)
{
  from = std::max<std::int64_t>(from, 0);
  to = std::min<std::int64_t>(to, size - 1);
  if (from <= to) std::fill(row + from, row + to + 1, pixel);
}

bool SizeAllowed(int width, int height)
{
  return ImageSizeAllowed(width, height);
}

FillOutcome Refused(const QString &message)
{
  FillOutcome out;
  out.result = FillOutcome::Result::Refused;
  out.Message = message;
  return out;
}

FillOutcome Rendered(BackgroundType type)
{
  FillOutcome out;
  out.result = FillOutcome::Result::Rendered;
  out.Type = type;
  return out;
}

// Unpacks a list (already checked, or the spectrum) and spreads it over `steps` items.
bool BuildStops(ColourStopList &stops, const QString &list, int steps)
{
  QString colours;
  stops.UnpackMultiColour(list, colours, {});
  if (stops.ColourError) return false;
  stops.SetIncrements(steps, colours);
  return true;
}

// The check the blends and the rings share. Returns false with `out` set when the fill must stop.
bool CheckBlendList(const QString &list, FillOutcome &out)
{
  if (list.isEmpty()) {
    out = FillOutcome{};
    return false;
  }
  out.Checked = EditColours(list);
  if (out.Checked->Error || out.Checked->Text.isEmpty()) {
    out.result = FillOutcome::Result::Refused;
    out.Message = out.Checked->Error ? ListError : NothingToBlend;
    return false;
  }
  return true;
}

} // namespace

void ColourBlend(WorkCanvas &canvas, ColourStopList &stops, int width, int height, bool horizontal)
{
  SizeCanvas(canvas, width, height);
  ColourStopReader reader(stops);
  // Each pass fills from its row (column) to the far edge, so only its own row (column) keeps its
  // colour; painting that one directly gives the same picture.
  if (horizontal) {
    for (int y = 0; y < height; ++y) {
      auto *line = reinterpret_cast<std::uint32_t *>(canvas.Bitmap.scanLine(y));
      std::fill(line, line + width, PixelOf(reader.Next()));
    }
    return;
  }
  std::vector<std::uint32_t> row(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) row[size_t(x)] = PixelOf(reader.Next());
  for (int y = 0; y < height; ++y)
    std::copy(row.begin(), row.end(), reinterpret_cast<std::uint32_t *>(canvas.Bitmap.scanLine(y)));
}

void DrawCircles(WorkCanvas &canvas, ColourStopList &stops, int width, int height)
{
  SizeCanvas(canvas, width, height);
  const int d = std::max(width, height);
  const int side = d % 2 == 1 ? d + 2 : d + 3;
  const int passes = d / 2;
  ColourStopReader reader(stops);
  std::vector<std::uint32_t> ring(size_t(std::max(passes, 0)));
  for (int c = 0; c < passes; ++c) ring[size_t(c)] = PixelOf(reader.Next());

  // The centre of the square: W - 1 by H - 1 pixels, stretched by one pixel each way.
  const int left = (side - width) / 2, top = (side - height) / 2;
  const int sourceWidth = width - 1, sourceHeight = height - 1;
  if (sourceWidth <= 0 || sourceHeight <= 0) return;

  const std::uint32_t white = ToPixel(colours::White);
  std::vector<std::uint32_t> squareRow(static_cast<size_t>(side));
  // Row sy of ring c is the platform's ellipse row, so the rings are exactly what painting every
  // ellipse in turn would leave.
  std::vector<raster::Span> spans(size_t(std::max(passes, 0)));
  int lastSourceY = -1;
  for (int y = 0; y < height; ++y) {
    auto *line = reinterpret_cast<std::uint32_t *>(canvas.Bitmap.scanLine(y));
    const int sy = top + int((std::int64_t(y) * sourceHeight) / height);
    if (sy == lastSourceY) {
      const auto *above = reinterpret_cast<const std::uint32_t *>(canvas.Bitmap.constScanLine(y - 1));
      std::copy(above, above + width, line);
      continue;
    }
    lastSourceY = sy;
    // Row sy of the square as the passes leave it: pass 0's square, then ring after ring.
    std::fill(squareRow.begin(), squareRow.end(), white);
    if (passes > 0 && sy < d) std::fill(squareRow.begin(), squareRow.begin() + d, ring[0]);
    // The innermost boxes, one pixel wide or inverted, leave nothing visible.
    for (int c = 0; c < passes; ++c)
      spans[size_t(c)] = d - 3 - 2 * c >= 2 ? raster::EllipseRow(1 + c, 1 + c, d - 2 - c, d - 2 - c, sy) : raster::Span{};
    for (int c = 0; c < passes; ++c) {
      const raster::Span &here = spans[size_t(c)];
      if (here.Empty()) continue;
      const bool last = c + 1 == passes;
      const raster::Span next = last ? raster::Span{} : spans[size_t(c) + 1];
      if (!next.Empty() && next.From >= here.From && next.To <= here.To) {
        // The next ring covers the middle of this one: only the two ends keep this colour.
        FillSpan(squareRow.data(), side, here.From, next.From - 1, ring[size_t(c)]);
        FillSpan(squareRow.data(), side, next.To + 1, here.To, ring[size_t(c)]);
      } else {
        FillSpan(squareRow.data(), side, here.From, here.To, ring[size_t(c)]);
      }
    }
    for (int x = 0; x < width; ++x) line[x] = squareRow[size_t(left + int((std::int64_t(x) * sourceWidth) / width))];
  }
}

FillOutcome MakeSpectrum(WorkCanvas &canvas, ColourStopList &stops, int width, int height, bool horizontal)
{
  if (!SizeAllowed(width, height)) return Refused(SizeError);
  BuildStops(stops, BannerSpectrum, horizontal ? height : width);
  ColourBlend(canvas, stops, width, height, horizontal);
  return Rendered(horizontal ? BackgroundType::SpectrumHorizontal : BackgroundType::SpectrumVertical);
}

FillOutcome MultiColour(WorkCanvas &canvas, ColourStopList &stops, int width, int height, const QString &list,
                        bool horizontal)
{
  FillOutcome out;
  if (!CheckBlendList(list, out)) return out;
  if (!SizeAllowed(width, height)) return Refused(SizeError);
  if (!BuildStops(stops, out.Checked->Text, horizontal ? height : width)) {
    out.result = FillOutcome::Result::Refused;
    out.Message = ListError;
    return out;
  }
  ColourBlend(canvas, stops, width, height, horizontal);
  out.result = FillOutcome::Result::Rendered;
  out.Type = horizontal ? BackgroundType::MultiblendHorizontal : BackgroundType::MultiblendVertical;
  return out;
}

FillOutcome Circular(WorkCanvas &canvas, ColourStopList &stops, int width, int height, const QString &list)
{
  FillOutcome out;
  if (!CheckBlendList(list, out)) return out;
  if (!SizeAllowed(width, height)) return Refused(SizeError);
  const int d = std::max(width, height);
  if (!BuildStops(stops, out.Checked->Text, (d + 1) / 2)) {
    out.result = FillOutcome::Result::Refused;
    out.Message = ListError;
    return out;
  }
  DrawCircles(canvas, stops, width, height);
  out.result = FillOutcome::Result::Rendered;
  out.Type = BackgroundType::Circular;
  return out;
}

FillOutcome FillColour(WorkCanvas &canvas, const QString &list)
{
  FillOutcome out;
  if (list.isEmpty()) return out;
  out.Checked = EditColours(list);
  if (out.Checked->Error || out.Checked->Text.isEmpty()) {
    out.result = FillOutcome::Result::Refused;
    out.Message = out.Checked->Error ? SolidError : NoColour;
    return out;
  }
  out.SolidColour = out.Checked->Text.left(6);
  int red = 0, green = 0, blue = 0;
  HexToRGB(out.SolidColour, red, green, blue);
  const TRect area = canvas.Rect.Intersected({0, 0, canvas.Bitmap.width(), canvas.Bitmap.height()});
  const std::uint32_t pixel = ToPixel(RGBColor(red, green, blue));
  if (canvas.Bitmap.format() != QImage::Format_RGB32 && !canvas.Bitmap.isNull())
    canvas.Bitmap = canvas.Bitmap.convertToFormat(QImage::Format_RGB32);
  for (int y = area.Top; y < area.Bottom; ++y) {
    auto *line = reinterpret_cast<std::uint32_t *>(canvas.Bitmap.scanLine(y));
    std::fill(line + area.Left, line + area.Right, pixel);
  }
  out.result = FillOutcome::Result::Rendered;
  out.Type = BackgroundType::Solid;
  return out;
}

FillOutcome RenderBackground(int type, WorkCanvas &canvas, ColourStopList &stops, int width, int height,
                             const QString &list)
{
  switch (type) {
  case int(BackgroundType::SpectrumHorizontal): return MakeSpectrum(canvas, stops, width, height, true);
  case int(BackgroundType::SpectrumVertical): return MakeSpectrum(canvas, stops, width, height, false);
  case int(BackgroundType::MultiblendHorizontal): return MultiColour(canvas, stops, width, height, list, true);
  case int(BackgroundType::MultiblendVertical): return MultiColour(canvas, stops, width, height, list, false);
  case int(BackgroundType::Circular): return Circular(canvas, stops, width, height, list);
  case int(BackgroundType::Solid): return FillColour(canvas, list);
  default: return {};
  }
}
