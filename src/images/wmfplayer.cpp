#include "images/wmf.h"
#include "images/wmfrecords.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/raster.h"
#include "platform/tcolor.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <variant>

using namespace wmf;

namespace {

enum : int { kMapIsotropic = 7, kMapAnisotropic = 8 };
enum : int { kTransparent = 1, kOpaque = 2 };
enum : int { kAlternate = 1, kWinding = 2 };
enum : int { kPsSolid = 0, kPsDash, kPsDot, kPsDashDot, kPsDashDotDot, kPsNull, kPsInsideFrame };
enum : int { kBsSolid = 0, kBsNull = 1, kBsHatched = 2 };
enum : int { kTaUpdateCp = 1, kTaRight = 2, kTaCenter = 6, kTaBottom = 8, kTaBaseline = 24 };
enum : int { kEtoOpaque = 2, kEtoClipped = 4 };
enum : quint32 {
  kSrcCopy = 0x00CC0020,
  kSrcAnd = 0x008800C6,
  kSrcPaint = 0x00EE0086,
  kSrcInvert = 0x00660046,
  kNotSrcCopy = 0x00330008,
  kPatCopy = 0x00F00021,
  kBlackness = 0x00000042,
  kWhiteness = 0x00FF0062,
};

// Limits against hostile files; a real picture is far below each.
constexpr int kMaxObjects = 65535;        // object indices are 16-bit
constexpr int kMaxSavedStates = 1024;
constexpr qint64 kMaxDibPixels = qint64(1) << 24;
constexpr int kMaxFontPixels = 4096;
constexpr double kMaxPenPixels = 32767;  // the widest pen Qt accepts
// Device coordinates are kept within this range so the rasteriser never sees absurd values.
constexpr double kCoordinateLimit = 1 << 22;

// A colour reference is red, green, blue and a flags byte; the flags (palette indices) are not
// followed, the three bytes are taken as they are.
TColor ColourRef(quint32 value) { return value & 0x00FFFFFF; }

struct LogPen {
  int style = kPsSolid;  // style in the low four bits, end cap and join above
  int width = 0;         // logical units; 0 is always one pixel
  TColor colour = colours::Black;
};

struct LogBrush {
  int style = kBsSolid;
  TColor colour = colours::White;
  int hatch = 0;
  QImage pattern;  // for pattern brushes; a null pattern draws solid in colour
};

struct LogFont {
  int height = 0;      // < 0 character height, > 0 cell height, 0 default, in logical units
  int escapement = 0;  // tenths of a degree, counter-clockwise
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charset = 0;
  QString face;
};

struct OtherObject {};  // palettes and regions: they hold a slot but draw nothing here
using GdiObject = std::variant<LogPen, LogBrush, LogFont, OtherObject>;

struct DcState {
  int mapMode = kMapAnisotropic;
  double winOrgX = 0, winOrgY = 0, winExtX = 1, winExtY = 1;
  LogPen pen;
  LogBrush brush;
  LogFont font;
  TColor bkColour = colours::White;
  TColor textColour = colours::Black;
  int bkMode = kOpaque;
  int textAlign = 0;
  int fillMode = kAlternate;
  int posX = 0, posY = 0;
  std::optional<QRectF> clip;  // device coordinates
};

// The parameters of one record as 16-bit words; every read is checked against the length.
class Params {
public:
  Params(const uchar *data, qsizetype length) : data_(data), words_(length / 2), bytes_(length) {}
  qsizetype Words() const { return words_; }
  bool Has(qsizetype words) const { return words_ >= words; }
  quint16 U(qsizetype i) const { return i < words_ ? Word(data_ + 2 * i) : 0; }
  int S(qsizetype i) const { return qint16(U(i)); }
  quint32 L(qsizetype i) const { return quint32(U(i)) | (quint32(U(i + 1)) << 16); }
  const uchar *At(qsizetype i) const { return data_ + 2 * i; }
  qsizetype BytesFrom(qsizetype i) const { return std::max<qsizetype>(0, bytes_ - 2 * i); }

private:
  const uchar *data_;
  qsizetype words_;
  qsizetype bytes_;
};

// The 8-bit text of the text records. Symbol fonts keep their byte values; every other character
// set is read as the Western Windows code page (Latin-1 with typographic marks at 0x80..0x9F).
QString DecodeText(const uchar *p, qsizetype length, int charset)
{
  static const char16_t k80to9F[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text;
  text.reserve(length);
  for (qsizetype i = 0; i < length; ++i) {
    const uchar c = p[i];
    if (c >= 0x80 && c <= 0x9F && charset != 2) text += QChar(k80to9F[c - 0x80]);
    else text += QChar(char16_t(c));
  }
  return text;
}

double Clamp(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

QPolygon ToPolygon(const std::vector<TPoint> &pixels)
{
  QPolygon polygon;
  polygon.reserve(qsizetype(pixels.size()));
  for (const TPoint &p : pixels) polygon << QPoint(p.X, p.Y);
  return polygon;
}

} // namespace

// Plays a picture's records onto a painter. Logical coordinates map to the device as
// target.topLeft + (logical - window origin) * target size / window extent; the isotropic mode
// takes the smaller of the two scales for both axes. Other mapping modes are played like the
// anisotropic one, as the placeable header already fixes the picture's frame. Drawing follows the
// pixel grid that metafile pictures are made for: a rectangle or ellipse covers its box without
// the right and bottom edge, its outline sitting on the outermost pixels; a line paints its first
// point and not its last. Straight one-pixel lines and ellipses go through the platform's
// rasterisers (the canvas draws with the same ones) so that those rules hold exactly; wide pens,
// arcs and rounded corners go through Qt's stroker.
class WmfPlayer {
public:
  WmfPlayer(const WmfPicture &picture, QPainter &painter, const QRect &target)
      : picture_(picture), painter_(painter), target_(target)
  {
    const QRect box = picture.box_;
    dc_.winOrgX = box.left();
    dc_.winOrgY = box.top();
    dc_.winExtX = box.width();
    dc_.winExtY = box.height();
    UpdateScale();
  }

  // Plays records while the work stays within maxWork (all of them when it is negative); true
  // when every record was played.
  bool Play(qint64 maxWork)
  {
    painter_.save();
    painter_.setClipRect(target_, Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.save();  // the level that the picture's own clip rectangle lives on
    bool whole = true;
    qint64 work = 0;
    for (const WmfPicture::Record &record : picture_.records_) {
      work += 1 + record.length / kWmfWorkBytes;
      if (maxWork >= 0 && work > maxWork) {
        whole = false;
        break;
      }
      const Params params(reinterpret_cast<const uchar *>(picture_.data_.constData()) + record.offset, record.length);
      PlayRecord(record.function, params);
    }
    painter_.restore();
    painter_.restore();
    return whole;
  }

private:
  // --- coordinates -------------------------------------------------------------------------

  void UpdateScale()
  {
    sx_ = target_.width() / dc_.winExtX;
    sy_ = target_.height() / dc_.winExtY;
    if (dc_.mapMode == kMapIsotropic) {
      const double s = std::min(std::abs(sx_), std::abs(sy_));
      sx_ = std::copysign(s, sx_);
      sy_ = std::copysign(s, sy_);
    }
  }

  QPointF Map(double x, double y) const
  {
    return {Clamp(target_.x() + (x - dc_.winOrgX) * sx_), Clamp(target_.y() + (y - dc_.winOrgY) * sy_)};
  }
  // The centre of the device pixel a logical point falls on at scale 1: where thin lines run.
  QPointF MapCentre(double x, double y) const { return Map(x, y) + QPointF(0.5, 0.5); }
  QRectF MapBox(int left, int top, int right, int bottom) const
  {
    return QRectF(Map(left, top), Map(right, bottom)).normalized();
  }

  // --- objects -----------------------------------------------------------------------------

  void AddObject(GdiObject object)
  {
    if (!freeSlots_.empty()) {
      const int slot = *freeSlots_.begin();
      freeSlots_.erase(freeSlots_.begin());
      objects_[slot] = std::move(object);
    } else if (objects_.size() < size_t(kMaxObjects)) {
      objects_.emplace_back(std::move(object));
    }
    // A full table refuses the object; later selections of its index find nothing.
  }

  void SelectObject(int index)
  {
    if (index < 0 || size_t(index) >= objects_.size() || !objects_[index]) return;
    const GdiObject &object = *objects_[index];
    if (const auto *pen = std::get_if<LogPen>(&object)) dc_.pen = *pen;
    else if (const auto *brush = std::get_if<LogBrush>(&object)) dc_.brush = *brush;
    else if (const auto *font = std::get_if<LogFont>(&object)) dc_.font = *font;
  }

  void DeleteObject(int index)
  {
    if (index < 0 || size_t(index) >= objects_.size() || !objects_[index]) return;
    objects_[index].reset();
    freeSlots_.insert(index);
  }

  // --- pens and brushes --------------------------------------------------------------------

  bool PenIsNull() const { return (dc_.pen.style & 0x0F) == kPsNull; }

  double PenWidth() const
  {
    if (dc_.pen.width <= 0) return 1;
    return std::clamp(std::round(dc_.pen.width * std::abs(sx_)), 1.0, kMaxPenPixels);
  }

  QPen MakePen() const
  {
    if (PenIsNull()) return Qt::NoPen;
    const double width = PenWidth();
    QPen pen(ToQColor(dc_.pen.colour));
    // One-pixel pens reach Qt only for curves; its cosmetic stroker draws them one pixel wide.
    if (width <= 1) pen.setWidth(0);
    else pen.setWidthF(width);
    // Dashes exist only for one-pixel pens; a wider styled pen draws solid.
    if (width <= 1) {
      switch (dc_.pen.style & 0x0F) {
      case kPsDash: pen.setStyle(Qt::DashLine); break;
      case kPsDot: pen.setStyle(Qt::DotLine); break;
      case kPsDashDot: pen.setStyle(Qt::DashDotLine); break;
      case kPsDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
      }
      pen.setCapStyle(Qt::FlatCap);
      pen.setJoinStyle(Qt::MiterJoin);
    } else {
      switch (dc_.pen.style & 0x0F00) {
      case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
      case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
      default: pen.setCapStyle(Qt::RoundCap); break;
      }
      switch (dc_.pen.style & 0xF000) {
      case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
      case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
      default: pen.setJoinStyle(Qt::RoundJoin); break;
      }
    }
    return pen;
  }

  QBrush MakeBrush() const
  {
    const LogBrush &b = dc_.brush;
    if (b.style == kBsNull) return Qt::NoBrush;
    if (!b.pattern.isNull()) return QBrush(b.pattern);
    if (b.style == kBsHatched) {
      static const Qt::BrushStyle kHatches[6] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
      return QBrush(ToQColor(b.colour), b.hatch >= 0 && b.hatch < 6 ? kHatches[b.hatch] : Qt::SolidPattern);
    }
    return QBrush(ToQColor(b.colour));
  }

  void Prepare(bool withPen, bool withBrush)
  {
    painter_.setPen(withPen ? MakePen() : QPen(Qt::NoPen));
    painter_.setBrush(withBrush ? MakeBrush() : QBrush(Qt::NoBrush));
    // Hatch gaps and dash gaps take the background colour in opaque mode.
    painter_.setBackgroundMode(dc_.bkMode == kOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(ToQColor(dc_.bkColour));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  // The box a closed figure's outline runs along: on the outermost pixels, or for an
  // inside-frame pen with its whole width inside the box.
  QRectF OutlineBox(const QRectF &box) const
  {
    const double inset = (dc_.pen.style & 0x0F) == kPsInsideFrame ? PenWidth() / 2 : 0.5;
    return box.adjusted(inset, inset, -inset, -inset);
  }
  // Without an outline a figure is one pixel smaller on the right and bottom.
  static QRectF FillOnlyBox(const QRectF &box) { return box.adjusted(0, 0, -1, -1); }

  void ApplyClip()
  {
    painter_.restore();
    painter_.save();
    if (dc_.clip) painter_.setClipRect(*dc_.clip, Qt::IntersectClip);
  }

  // --- records -----------------------------------------------------------------------------

  void PlayRecord(quint16 function, const Params &p)
  {
    switch (function) {
    case kSaveDC:
      if (saved_.size() < size_t(kMaxSavedStates)) saved_.push_back(dc_);
      break;
    case kRestoreDC:
      if (p.Has(1)) RestoreDC(p.S(0));
      break;
    case kSetMapMode:
      if (p.Has(1)) {
        dc_.mapMode = p.U(0);
        UpdateScale();
      }
      break;
    case kSetWindowOrg:
      if (p.Has(2)) {
        dc_.winOrgY = p.S(0);
        dc_.winOrgX = p.S(1);
      }
      break;
    case kOffsetWindowOrg:
      if (p.Has(2)) {
        dc_.winOrgY += p.S(0);
        dc_.winOrgX += p.S(1);
      }
      break;
    case kSetWindowExt:
      if (p.Has(2) && p.S(0) != 0 && p.S(1) != 0) {
        dc_.winExtY = p.S(0);
        dc_.winExtX = p.S(1);
        UpdateScale();
      }
      break;
    case kScaleWindowExt:
      if (p.Has(4) && p.S(0) != 0 && p.S(2) != 0) {
        const double y = std::trunc(dc_.winExtY * p.S(1) / p.S(0));
        const double x = std::trunc(dc_.winExtX * p.S(3) / p.S(2));
        if (x != 0 && y != 0) {
          dc_.winExtX = x;
          dc_.winExtY = y;
          UpdateScale();
        }
      }
      break;
    case kSetBkColor:
      if (p.Has(2)) dc_.bkColour = ColourRef(p.L(0));
      break;
    case kSetTextColor:
      if (p.Has(2)) dc_.textColour = ColourRef(p.L(0));
      break;
    case kSetBkMode:
      if (p.Has(1)) dc_.bkMode = p.U(0);
      break;
    case kSetTextAlign:
      if (p.Has(1)) dc_.textAlign = p.U(0);
      break;
    case kSetPolyFillMode:
      if (p.Has(1)) dc_.fillMode = p.U(0);
      break;
    case kCreatePenIndirect:
      if (p.Has(5)) AddObject(LogPen{p.U(0), p.S(1), ColourRef(p.L(3))});
      else AddObject(OtherObject{});
      break;
    case kCreateBrushIndirect:
      if (p.Has(4)) AddObject(LogBrush{p.U(0), ColourRef(p.L(1)), p.U(3), {}});
      else AddObject(OtherObject{});
      break;
    case kCreateFontIndirect: AddObject(ReadFont(p)); break;
    case kDibCreatePatternBrush: AddObject(ReadPatternBrush(p)); break;
    case kCreatePatternBrush:
      // The old device-dependent pattern is not decoded; a mid grey stands for it.
      AddObject(LogBrush{kBsSolid, RGBColor(128, 128, 128), 0, {}});
      break;
    case kCreatePalette:
    case kCreateRegion: AddObject(OtherObject{}); break;
    case kSelectObject:
      if (p.Has(1)) SelectObject(p.U(0));
      break;
    case kDeleteObject:
      if (p.Has(1)) DeleteObject(p.U(0));
      break;
    case kIntersectClipRect:
      if (p.Has(4)) {
        const QRectF r = MapBox(p.S(3), p.S(2), p.S(1), p.S(0));
        dc_.clip = dc_.clip ? dc_.clip->intersected(r) : r;
        ApplyClip();
      }
      break;
    case kMoveTo:
      if (p.Has(2)) {
        dc_.posY = p.S(0);
        dc_.posX = p.S(1);
      }
      break;
    case kLineTo:
      if (p.Has(2)) {
        const int y = p.S(0), x = p.S(1);
        if (ThinPen()) {
          ThinPolyline({DevicePixel(dc_.posX, dc_.posY), DevicePixel(x, y)}, false);
        } else if (!PenIsNull()) {
          Prepare(true, false);
          painter_.drawLine(MapCentre(dc_.posX, dc_.posY), MapCentre(x, y));
        }
        dc_.posX = x;
        dc_.posY = y;
      }
      break;
    case kRectangle:
      if (p.Has(4)) Rectangle(MapBox(p.S(3), p.S(2), p.S(1), p.S(0)));
      break;
    case kRoundRect:
      if (p.Has(6)) RoundRect(MapBox(p.S(5), p.S(4), p.S(3), p.S(2)), p.S(1), p.S(0));
      break;
    case kEllipse:
      if (p.Has(4)) Ellipse(MapBox(p.S(3), p.S(2), p.S(1), p.S(0)));
      break;
    case kArc:
    case kPie:
    case kChord:
      if (p.Has(8)) ArcFigure(function, p);
      break;
    case kPolygon:
    case kPolyline:
      if (p.Has(1)) PolyFigure(function, p);
      break;
    case kPolyPolygon: PolyPolygon(p); break;
    case kSetPixel:
      if (p.Has(4)) {
        const QPointF at = Map(p.S(3), p.S(2));
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), ToQColor(ColourRef(p.L(0))));
      }
      break;
    case kTextOut: TextOutRecord(p); break;
    case kExtTextOut: ExtTextOutRecord(p); break;
    case kPatBlt:
      if (p.Has(6)) PatBlt(p.L(0), p.S(5), p.S(4), p.S(3), p.S(2));
      break;
    case kStretchDib: StretchDib(p); break;
    case kDibStretchBlt: DibStretchBlt(p); break;
    case kDibBitBlt: DibBitBlt(p); break;
    default: break;  // records without a visible effect here, or unknown ones
    }
  }

  void RestoreDC(int which)
  {
    const qsizetype count = qsizetype(saved_.size());
    // Negative: relative to the most recent save (-1 is it); positive: the n-th save.
    const qsizetype index = which < 0 ? count + which : which > 0 ? which - 1 : -1;
    if (index < 0 || index >= count) return;
    dc_ = saved_[size_t(index)];
    saved_.resize(size_t(index));
    UpdateScale();
    ApplyClip();
  }

  static LogFont ReadFont(const Params &p)
  {
    LogFont font;
    if (!p.Has(9)) return font;
    font.height = p.S(0);
    font.escapement = p.S(2);
    font.weight = p.S(4);
    const uchar *flags = p.At(5);
    font.italic = flags[0] != 0;
    font.underline = flags[1] != 0;
    font.strikeOut = flags[2] != 0;
    font.charset = flags[3];
    const uchar *name = p.At(9);
    const qsizetype room = std::min<qsizetype>(32, p.BytesFrom(9));
    qsizetype length = 0;
    while (length < room && name[length] != 0) ++length;
    font.face = QString::fromLatin1(reinterpret_cast<const char *>(name), length);
    return font;
  }

  static std::optional<QImage> DecodeDibAt(const Params &p, qsizetype word)
  {
    const qsizetype bytes = p.BytesFrom(word);
    if (bytes <= 0) return std::nullopt;
    const QByteArray dib = QByteArray::fromRawData(reinterpret_cast<const char *>(p.At(word)), bytes);
    try {
      const BmpInfo info = ReadDibInfo(dib, DibKind::Plain);
      if (qint64(info.width) * info.height > kMaxDibPixels) return std::nullopt;
      QImage image = DecodeDib(dib, DibKind::Plain).image;
      if (image.isNull()) return std::nullopt;
      return image;
    } catch (const FileError &) {
      return std::nullopt;
    }
  }

  static LogBrush ReadPatternBrush(const Params &p)
  {
    LogBrush brush;
    brush.colour = colours::Black;
    // Style 3 carries an old device-dependent bitmap; 5 and 6 a device-independent one.
    if (p.Has(2) && p.U(0) != 3) {
      if (std::optional<QImage> image = DecodeDibAt(p, 2)) brush.pattern = *image;
    }
    if (brush.pattern.isNull()) brush.colour = RGBColor(128, 128, 128);
    return brush;
  }

  // --- one-pixel lines --------------------------------------------------------------------

  bool ThinPen() const { return !PenIsNull() && PenWidth() <= 1; }

  // The device pixel a logical point falls in.
  QPoint DevicePixel(double x, double y) const
  {
    const QPointF d = Map(x, y);
    return {int(std::floor(d.x())), int(std::floor(d.y()))};
  }
  static QRect Snapped(const QRectF &box)
  {
    const int l = int(std::lround(box.left())), t = int(std::lround(box.top()));
    const int r = int(std::lround(box.right())), b = int(std::lround(box.bottom()));
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
  }

  // The on and off runs of the styled one-pixel pens; empty for solid.
  std::vector<int> DashPattern() const
  {
    switch (dc_.pen.style & 0x0F) {
    case kPsDash: return {18, 6};
    case kPsDot: return {3, 3};
    case kPsDashDot: return {9, 6, 3, 6};
    case kPsDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
  }

  // The pixels to paint: the target, narrowed by the picture's clip rectangle.
  QRect Visible() const
  {
    QRect visible = target_.toAlignedRect();
    if (dc_.clip) visible &= dc_.clip->toAlignedRect();
    return visible;
  }

  // A one-pixel line through the points, each segment painting its first pixel and not its
  // last; closed, it returns to the first point, so every corner is painted once.
  void ThinPolyline(const QPolygon &points, bool closed)
  {
    if (points.size() < 2) return;
    const QRect visible = Visible();
    if (visible.isEmpty()) return;
    const std::vector<int> pattern = DashPattern();
    const TRect clip = TRect::FromQRect(visible);
    std::vector<TPoint> onPixels, offPixels;
    std::int64_t phase = 0;
    auto segment = [&](const QPoint &a, const QPoint &b) {
      raster::LinePixels({a.x(), a.y()}, {b.x(), b.y()}, clip, pattern, phase, onPixels, offPixels);
    };
    for (qsizetype i = 0; i + 1 < points.size(); ++i) segment(points[i], points[i + 1]);
    if (closed) segment(points.back(), points.front());
    const QPolygon on = ToPolygon(onPixels), off = ToPolygon(offPixels);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setBrush(Qt::NoBrush);
    QPen pen(ToQColor(dc_.pen.colour), 0);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawPoints(on);
    if (dc_.bkMode == kOpaque && !off.isEmpty()) {
      pen.setColor(ToQColor(dc_.bkColour));
      painter_.setPen(pen);
      painter_.drawPoints(off);
    }
  }

  // --- figures -----------------------------------------------------------------------------

  void Rectangle(const QRectF &box)
  {
    if (PenIsNull()) {
      Prepare(false, true);
      painter_.drawRect(FillOnlyBox(box));
    } else if (ThinPen()) {
      const QRect r = Snapped(box);
      if (r.isEmpty()) return;
      Prepare(false, true);
      painter_.drawRect(r);
      ThinPolyline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, true);
    } else {
      Prepare(true, true);
      painter_.drawRect(OutlineBox(box));
    }
  }

  void RoundRect(const QRectF &box, int cornerWidth, int cornerHeight)
  {
    const QRectF r = PenIsNull() ? FillOnlyBox(box) : OutlineBox(box);
    const double rx = std::min(std::abs(cornerWidth * sx_) / 2, r.width() / 2);
    const double ry = std::min(std::abs(cornerHeight * sy_) / 2, r.height() / 2);
    Prepare(!PenIsNull(), true);
    painter_.drawRoundedRect(r, std::max(rx, 0.0), std::max(ry, 0.0));
  }

  void Ellipse(const QRectF &box)
  {
    if (PenIsNull() || ThinPen()) {
      const QRect r = Snapped(box);
      const int shrink = PenIsNull() ? 1 : 0;
      EllipsePixels(r.left(), r.top(), r.right() + 1 - shrink, r.bottom() + 1 - shrink, !PenIsNull());
      return;
    }
    Prepare(true, true);
    painter_.drawEllipse(OutlineBox(box));
  }

  // Fills the ellipse of [l, r) x [t, b) with the brush; with an outline, the pixels of the
  // figure that touch the outside (left, right, above or below) take the pen colour instead.
  void EllipsePixels(qint64 l, qint64 t, qint64 r, qint64 b, bool outline)
  {
    const QRect visible = Visible();
    if (visible.isEmpty()) return;
    QList<QRect> fills, lines;
    const raster::Figure figure{raster::Figure::Kind::Ellipse, l, t, r, b};
    raster::SplitRows(figure, figure, TRect::FromQRect(visible), [&](qint64 y, raster::Span run, bool edge) {
      (outline && edge ? lines : fills) << QRect(int(run.From), int(y), int(run.To - run.From + 1), 1);
    });
    Prepare(false, true);
    if (!fills.isEmpty()) painter_.drawRects(fills);
    if (!lines.isEmpty()) {
      painter_.setBrush(ToQColor(dc_.pen.colour));
      painter_.drawRects(lines);
    }
  }

  // Arcs run counter-clockwise (as seen on the device) from the ray through the start point to
  // the ray through the end point; equal rays make a whole ellipse.
  void ArcFigure(quint16 function, const Params &p)
  {
    const QRectF box = MapBox(p.S(7), p.S(6), p.S(5), p.S(4));
    const QRectF r = OutlineBox(box);
    const QPointF start = MapCentre(p.S(3), p.S(2));
    const QPointF end = MapCentre(p.S(1), p.S(0));
    const QPointF c = r.center();
    const double rx = r.width() / 2, ry = r.height() / 2;
    if (rx <= 0 || ry <= 0) return;
    // The record's points give rays from the centre; Qt takes angles of the ellipse's parameter.
    const double a0 = std::atan2(-(start.y() - c.y()) / ry, (start.x() - c.x()) / rx) * 180 / std::numbers::pi;
    const double a1 = std::atan2(-(end.y() - c.y()) / ry, (end.x() - c.x()) / rx) * 180 / std::numbers::pi;
    double span = a1 - a0;
    while (span <= 0) span += 360;
    const int start16 = int(std::lround(a0 * 16));
    const int span16 = int(std::lround(span * 16));
    if (function == kArc) {
      if (PenIsNull()) return;
      Prepare(true, false);
      painter_.drawArc(r, start16, span16);
    } else {
      Prepare(!PenIsNull(), true);
      if (function == kPie) painter_.drawPie(r, start16, span16);
      else painter_.drawChord(r, start16, span16);
    }
  }

  Qt::FillRule FillRule() const { return dc_.fillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill; }

  void PolyFigure(quint16 function, const Params &p)
  {
    const int count = p.S(0);
    if (count <= 0 || !p.Has(1 + 2 * qsizetype(count))) return;
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) points << MapCentre(p.S(1 + 2 * i), p.S(2 + 2 * i));
    if (ThinPen()) {
      QPolygon pixels;
      pixels.reserve(count);
      for (int i = 0; i < count; ++i) pixels << DevicePixel(p.S(1 + 2 * i), p.S(2 + 2 * i));
      if (function != kPolyline) {
        Prepare(false, true);
        painter_.drawPolygon(points, FillRule());
      }
      ThinPolyline(pixels, function != kPolyline);
    } else if (function == kPolyline) {
      if (PenIsNull()) return;
      Prepare(true, false);
      painter_.drawPolyline(points);
    } else {
      Prepare(!PenIsNull(), true);
      painter_.drawPolygon(points, FillRule());
    }
  }

  void PolyPolygon(const Params &p)
  {
    if (!p.Has(1)) return;
    const int polygons = p.U(0);
    if (polygons == 0 || !p.Has(1 + qsizetype(polygons))) return;
    qsizetype total = 0;
    for (int i = 0; i < polygons; ++i) total += p.U(1 + i);
    // Every point must be in the record: the counts can claim no more than the data holds.
    if (!p.Has(1 + qsizetype(polygons) + 2 * total)) return;
    QPainterPath path;
    path.setFillRule(FillRule());
    std::vector<QPolygon> outlines;
    const bool thin = ThinPen();
    qsizetype at = 1 + polygons;
    for (int i = 0; i < polygons; ++i) {
      const int n = p.U(1 + i);
      QPolygonF poly;
      QPolygon pixels;
      poly.reserve(n);
      for (int k = 0; k < n; ++k, at += 2) {
        poly << MapCentre(p.S(at), p.S(at + 1));
        if (thin) pixels << DevicePixel(p.S(at), p.S(at + 1));
      }
      if (n > 0) {
        path.addPolygon(poly);
        path.closeSubpath();
        if (thin) outlines.push_back(std::move(pixels));
      }
    }
    Prepare(!PenIsNull() && !thin, true);
    painter_.drawPath(path);
    for (const QPolygon &outline : outlines) ThinPolyline(outline, true);
  }

  void PatBlt(quint32 rop, int x, int y, int width, int height)
  {
    const QRectF box = MapBox(x, y, x + width, y + height);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    switch (rop) {
    case kPatCopy:
      Prepare(false, true);
      painter_.drawRect(box);
      break;
    case kBlackness: painter_.fillRect(box, Qt::black); break;
    case kWhiteness: painter_.fillRect(box, Qt::white); break;
    default: break;
    }
  }

  // --- bitmaps -----------------------------------------------------------------------------

  // Copies the source rectangle of the image (top-down pixel coordinates) into the logical
  // destination rectangle, stretched nearest-neighbour; negative extents mirror.
  void DrawDib(quint32 rop, const QImage &image, int srcX, int srcY, int srcW, int srcH, int dstX, int dstY,
               int dstW, int dstH)
  {
    if (srcW == 0 || srcH == 0 || dstW == 0 || dstH == 0) return;
    QRect source = QRect(std::min(srcX, srcX + srcW), std::min(srcY, srcY + srcH), std::abs(srcW), std::abs(srcH));
    source = source.intersected(image.rect());
    if (source.isEmpty()) return;
    const QPointF a = Map(dstX, dstY), b = Map(dstX + dstW, dstY + dstH);
    const bool mirrorX = (b.x() < a.x()) != (srcW < 0);
    const bool mirrorY = (b.y() < a.y()) != (srcH < 0);
    const QRectF dest = QRectF(a, b).normalized();
    if (dest.isEmpty()) return;
    QImage part = image.copy(source);
    if (mirrorX || mirrorY) part = part.mirrored(mirrorX, mirrorY);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (rop) {
    case kSrcAnd: mode = QPainter::RasterOp_SourceAndDestination; break;
    case kSrcPaint: mode = QPainter::RasterOp_SourceOrDestination; break;
    case kSrcInvert: mode = QPainter::RasterOp_SourceXorDestination; break;
    case kNotSrcCopy: mode = QPainter::RasterOp_NotSource; break;
    default: break;  // copy, and what has no counterpart
    }
    painter_.setCompositionMode(mode);
    painter_.drawImage(dest, part);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  // Records without a bitmap are one word longer in their fixed part than the function's high
  // byte says, and fill with the brush instead.
  static bool HasBitmap(quint16 function, const Params &p) { return p.Words() != qsizetype(function >> 8); }

  void StretchDib(const Params &p)
  {
    if (!p.Has(11)) return;
    if (p.U(2) != 0) return;  // palette-index colour tables need a palette we do not keep
    std::optional<QImage> image = DecodeDibAt(p, 11);
    if (!image) return;
    const int srcH = p.S(3), srcW = p.S(4), ySrc = p.S(5), xSrc = p.S(6);
    // The source rectangle's y counts from the picture's bottom row.
    const bool topDown = [&] {
      try {
        return ReadDibInfo(QByteArray::fromRawData(reinterpret_cast<const char *>(p.At(11)), p.BytesFrom(11)),
                           DibKind::Plain)
            .topDown;
      } catch (const FileError &) {
        return false;
      }
    }();
    const int top = topDown ? ySrc : image->height() - ySrc - srcH;
    DrawDib(p.L(0), *image, xSrc, top, srcW, srcH, p.S(10), p.S(9), p.S(8), p.S(7));
  }

  void DibStretchBlt(const Params &p)
  {
    if (!HasBitmap(kDibStretchBlt, p)) {
      if (p.Has(11)) PatBlt(p.L(0), p.S(10), p.S(9), p.S(8), p.S(7));
      return;
    }
    if (!p.Has(10)) return;
    std::optional<QImage> image = DecodeDibAt(p, 10);
    if (!image) return;
    DrawDib(p.L(0), *image, p.S(5), p.S(4), p.S(3), p.S(2), p.S(9), p.S(8), p.S(7), p.S(6));
  }

  void DibBitBlt(const Params &p)
  {
    if (!HasBitmap(kDibBitBlt, p)) {
      if (p.Has(9)) PatBlt(p.L(0), p.S(8), p.S(7), p.S(6), p.S(5));
      return;
    }
    if (!p.Has(8)) return;
    std::optional<QImage> image = DecodeDibAt(p, 8);
    if (!image) return;
    const int width = p.S(5), height = p.S(4);
    DrawDib(p.L(0), *image, p.S(3), p.S(2), width, height, p.S(7), p.S(6), width, height);
  }

  // --- text --------------------------------------------------------------------------------

  QFont MakeFont() const
  {
    const LogFont &f = dc_.font;
    QFont font;
    if (!f.face.isEmpty()) font.setFamily(f.face);
    font.setWeight(QFont::Weight(std::clamp(f.weight <= 0 ? 400 : f.weight, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    double pixels = 12;  // the default font's height
    if (f.height < 0) {
      pixels = -f.height * std::abs(sy_);
    } else if (f.height > 0) {
      // A cell height includes the space above the characters: find the size with that cell.
      QFont probe = font;
      probe.setPixelSize(100);
      const double cell = QFontMetricsF(probe).height();
      pixels = f.height * std::abs(sy_) * (cell > 0 ? 100 / cell : 1);
    }
    font.setPixelSize(std::clamp(int(std::lround(pixels)), 1, kMaxFontPixels));
    return font;
  }

  void DrawText(int x, int y, const QString &text, int options, const std::optional<QRectF> &rect,
                const std::vector<int> &dx)
  {
    const bool updateCp = (dc_.textAlign & kTaUpdateCp) != 0;
    if (updateCp) {
      x = dc_.posX;
      y = dc_.posY;
    }
    const QFont font = MakeFont();
    const QFontMetricsF metrics(font);
    // Advances per character: the record's own spacing when it gives one for each.
    std::vector<double> advances(size_t(text.size()));
    const bool spaced = !dx.empty() && dx.size() >= size_t(text.size());
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      advances[size_t(i)] = spaced ? dx[size_t(i)] * std::abs(sx_) : metrics.horizontalAdvance(text.at(i));
      width += advances[size_t(i)];
    }
    if (!spaced) width = metrics.horizontalAdvance(text);

    double left = 0;
    if ((dc_.textAlign & kTaCenter) == kTaCenter) left = -width / 2;
    else if (dc_.textAlign & kTaRight) left = -width;
    double baseline = metrics.ascent();
    if ((dc_.textAlign & kTaBaseline) == kTaBaseline) baseline = 0;
    else if (dc_.textAlign & kTaBottom) baseline = -metrics.descent();

    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setBackgroundMode(Qt::TransparentMode);
    if (rect && (options & kEtoOpaque)) painter_.fillRect(*rect, ToQColor(dc_.bkColour));
    if (rect && (options & kEtoClipped)) painter_.setClipRect(*rect, Qt::IntersectClip);
    painter_.translate(Map(x, y));
    if (dc_.font.escapement != 0) painter_.rotate(-dc_.font.escapement / 10.0);
    if (dc_.bkMode == kOpaque && !(rect && (options & kEtoOpaque)))
      painter_.fillRect(QRectF(left, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                        ToQColor(dc_.bkColour));
    painter_.setFont(font);
    painter_.setPen(ToQColor(dc_.textColour));
    if (spaced) {
      double at = left;
      for (qsizetype i = 0; i < text.size(); ++i) {
        painter_.drawText(QPointF(at, baseline), QString(text.at(i)));
        at += advances[size_t(i)];
      }
    } else {
      painter_.drawText(QPointF(left, baseline), text);
    }
    painter_.restore();
    if (updateCp && sx_ != 0) dc_.posX = int(std::lround(std::clamp(x + width / std::abs(sx_), -32768.0, 32767.0)));
  }

  void TextOutRecord(const Params &p)
  {
    if (!p.Has(1)) return;
    const int length = p.S(0);
    if (length <= 0) return;
    const qsizetype stringWords = (qsizetype(length) + 1) / 2;
    if (!p.Has(1 + stringWords + 2)) return;
    const QString text = DecodeText(p.At(1), length, dc_.font.charset);
    DrawText(p.S(2 + stringWords), p.S(1 + stringWords), text, 0, std::nullopt, {});
  }

  void ExtTextOutRecord(const Params &p)
  {
    if (!p.Has(4)) return;
    const int y = p.S(0), x = p.S(1), length = p.S(2), options = p.U(3);
    qsizetype at = 4;
    std::optional<QRectF> rect;
    if (options & (kEtoOpaque | kEtoClipped)) {
      if (!p.Has(at + 4)) return;
      rect = MapBox(p.S(at), p.S(at + 1), p.S(at + 2), p.S(at + 3));
      at += 4;
    }
    if (length <= 0) {
      // No text: the record may still paint its opaque rectangle.
      if (rect && (options & kEtoOpaque)) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.fillRect(*rect, ToQColor(dc_.bkColour));
      }
      return;
    }
    const qsizetype stringWords = (qsizetype(length) + 1) / 2;
    if (!p.Has(at + stringWords)) return;
    const QString text = DecodeText(p.At(at), length, dc_.font.charset);
    at += stringWords;
    std::vector<int> dx;
    if (p.Has(at + length)) {
      dx.reserve(size_t(length));
      for (int i = 0; i < length; ++i) dx.push_back(p.S(at + i));
    }
    DrawText(x, y, text, options, rect, dx);
  }

  const WmfPicture &picture_;
  QPainter &painter_;
  const QRectF target_;
  DcState dc_;
  double sx_ = 1, sy_ = 1;
  std::vector<DcState> saved_;
  std::vector<std::optional<GdiObject>> objects_;
  std::set<int> freeSlots_;
};

void WmfPicture::Draw(QPainter &painter, const QRect &target) const
{
  if (!painter.isActive() || target.isEmpty() || records_.empty()) return;
  WmfPlayer(*this, painter, target).Play(-1);
}

bool WmfPicture::DrawWithin(QPainter &painter, const QRect &target, qint64 maxWork) const
{
  if (!painter.isActive() || target.isEmpty() || records_.empty()) return true;
  return WmfPlayer(*this, painter, target).Play(maxWork);
}

QImage WmfPicture::ToImage(const QSize &size, const QColor &background) const
{
  if (size.width() <= 0 || size.height() <= 0) throw FileError(QStringLiteral("Metafile picture is empty"));
  if (!ImageSizeAllowed(size.width(), size.height())) throw FileError(QStringLiteral("Metafile picture is too large"));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw FileError(QStringLiteral("Metafile picture is too large"));
  image.fill(background);
  QPainter painter(&image);
  Draw(painter, image.rect());
  painter.end();
  return image;
}
