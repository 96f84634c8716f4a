/*
 * Checks a reader and player for placeable Windows metafiles by building files record by record,
 * drawing them and probing single pixels. WmfBuilder collects records, ReadWmf turns its bytes
 * into a WmfPicture, and Render paints that onto white. Square makes one unit one pixel, so record
 * coordinates read as pixel positions unless a test changes the window. Reading is strict about
 * headers and record sizes and throws FileError; drawing skips records whose contents make no
 * sense. Created pens, brushes, fonts and regions take numbered slots, which Select and Delete
 * refer to.
 */
#include "images/wmf.h"

#include "platform/fileerror.h"
#include "support/imagebuilders.h"
#include "support/imagebuilders_gif_png.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Record functions, as the format numbers them.
enum : quint16 {
  SaveDC = 0x001E,
  SetBkMode = 0x0102,
  SetMapMode = 0x0103,
  SetPolyFillMode = 0x0106,
  RestoreDC = 0x0127,
  SetTextAlign = 0x012E,
  SetBkColor = 0x0201,
  SetTextColor = 0x0209,
  SetWindowOrg = 0x020B,
  SetWindowExt = 0x020C,
  ScaleWindowExt = 0x0410,
  // For records of fixed length the high byte counts the parameter words, which helps when writing
  // one by hand: LineTo, 0x0213, takes two, and SetPixel, 0x041F, takes four, a two-word colour
  // and then y and x.
  LineTo = 0x0213,
  MoveTo = 0x0214,
  CreateFontIndirect = 0x02FB,
  Polygon = 0x0324,
  Polyline = 0x0325,
  IntersectClipRect = 0x0416,
  SetPixel = 0x041F,
  TextOut = 0x0521,
  PolyPolygon = 0x0538,
  RoundRect = 0x061C,
  PatBlt = 0x061D,
  CreateRegion = 0x06FF,
  Pie = 0x081A,
  DibBitBlt = 0x0940,
  ExtTextOut = 0x0A32,
  DibStretchBlt = 0x0B41,
  StretchDib = 0x0F43,
};
constexpr int PsSolid = 0, PsNull = 5, PsInsideFrame = 6;

// These carry full alpha because pixel() on an RGB32 image returns 0xff in the alpha byte, and the
// comparison covers all four bytes.
constexpr QRgb White = 0xffffffff, Black = 0xff000000, Red = 0xffff0000, Blue = 0xff0000ff, Green = 0xff00ff00;

// A 100 x 100 unit picture at 96 units per inch: one unit is one pixel.
WmfBuilder Square() { return WmfBuilder(0, 0, 100, 100, 96); }

// Pen 0 (black, one pixel) and brush 1 (red) selected.
WmfBuilder BlackOnRed()
{
  // Two creations and two selections make four records, the number that RecordChain expects. An
  // object created after these gets slot 2.
  WmfBuilder b = Square();
  b.Pen(PsSolid, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1);
  return b;
}

QImage Render(const WmfBuilder &b, QSize size = QSize(100, 100))
{
  // A malformed file throws here, before anything is drawn. The conversion to RGB32 makes pixel()
  // return opaque values that can equal the constants above.
  const WmfPicture picture = ReadWmf(b.Build());
  return picture.ToImage(size, Qt::white).convertToFormat(QImage::Format_RGB32);
}

struct Probe {
  int x, y;
  QRgb colour;
};

void ExpectPixels(const QImage &image, const std::vector<Probe> &probes)
{
  // A mismatch does not stop the loop, so one run shows the whole pattern of wrong pixels.
  for (const Probe &p : probes)
    EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << "pixel (" << p.x << ", " << p.y << ")";
}

std::vector<qint16> Concat(std::initializer_list<std::vector<qint16>> parts)
{
  // Joins fixed parameters with variable data, such as text or a bitmap, into one record body.
  std::vector<qint16> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// ---- header

TEST(WmfHeader, PixelSizeFromTheBoundingBox)
{
  // A side in pixels is units * 96 / inch, rounded to the nearest with halves up: 100 * 96 / 72 =
  // 133.3 gives 133, and 3 * 96 / 192 = 1.5 gives 2. The full extent is 65535 units, which does
  // not fit a signed 16-bit value, so the difference between the corners needs a wider type.
  struct Row {
    const char *name;
    int left, top, right, bottom;
    quint16 inch;
    QSize expected;
  } rows[] = {
      {"twips", 0, 0, 1440, 720, 1440, {96, 48}},
      {"one unit per pixel", 0, 0, 100, 50, 96, {100, 50}},
      {"rounded to the nearest", 0, 0, 100, 100, 72, {133, 133}},
      {"half rounds up", 0, 0, 1, 3, 192, {1, 2}},
      {"coarse units", 0, 0, 3, 3, 2, {144, 144}},
      {"negative origin", -500, -250, 500, 250, 1000, {96, 48}},
      {"inverted box", 1000, 500, 0, 0, 1000, {96, 48}},
      {"full 16-bit extent", -32768, -32768, 32767, 32767, 65535, {96, 96}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const WmfPicture picture = ReadWmf(WmfBuilder(r.left, r.top, r.right, r.bottom, r.inch).Build());
    EXPECT_EQ(picture.PixelSize(), r.expected);
    EXPECT_EQ(picture.UnitsPerInch(), r.inch);
    // The box is put in order on reading, even where the file stores left greater than right.
    EXPECT_LE(picture.BoundingBox().left(), picture.BoundingBox().right());
  }
}

TEST(WmfHeader, ChecksumIsReportedButNotEnforced)
{
  WmfBuilder good = Square();
  WmfBuilder bad = Square();
  // A wrong checksum does not stop the reader; the caller learns of it through ChecksumMatches and
  // can decide.
  bad.corruptChecksum = true;
  EXPECT_TRUE(ReadWmf(good.Build()).ChecksumMatches());
  const WmfPicture picture = ReadWmf(bad.Build());
  EXPECT_FALSE(picture.ChecksumMatches());
  EXPECT_EQ(picture.PixelSize(), QSize(100, 100));
}

TEST(WmfHeader, BadFilesAreRefusedWithAReason)
{
  auto with = [](std::function<void(WmfBuilder &)> change) {
    WmfBuilder b = Square();
    change(b);
    return b.Build();
  };
  const QByteArray good = Square().Build();
  // Only one byte of the key changes. Since a wrong checksum is tolerated, the key must be what
  // causes the refusal.
  QByteArray wrongKey = good;
  wrongKey[0] = '\xD6';
  // A metafile without the placeable header starts with the metafile header itself.
  const QByteArray plain = good.mid(22);
  // The cuts follow the layout: 22 bytes of placeable header, then 18 of metafile header, so 21
  // misses the first, 30 ends inside the second, and records start at 40. A record's size is in
  // words and includes its own three-word head, so 0 and 2 are impossible, and 0 would keep a
  // reader at the same place forever. 0xFFFFFFFF words doubled to bytes wraps in 32 bits, so the
  // length check must not be done in that width.
  struct Row {
    const char *name;
    QByteArray bytes;
    const char *reason;
  } rows[] = {
      {"empty", QByteArray(), "Not a placeable metafile"},
      {"shorter than the placeable header", good.left(21), "Not a placeable metafile"},
      {"wrong key", wrongKey, "Not a placeable metafile"},
      {"a plain metafile", plain, "Not a placeable metafile"},
      {"a bitmap", QByteArray("BM") + QByteArray(60, '\0'), "Not a placeable metafile"},
      {"no units per inch", WmfBuilder(0, 0, 100, 100, 0).Build(), "Metafile header is invalid"},
      {"empty box", WmfBuilder(10, 10, 10, 90, 96).Build(), "Metafile header is invalid"},
      {"metafile header of 8 words", with([](WmfBuilder &b) { b.headerWords = 8; }), "Metafile header is invalid"},
      {"metafile type 3", with([](WmfBuilder &b) { b.headerType = 3; }), "Metafile header is invalid"},
      {"version 2", with([](WmfBuilder &b) { b.version = 0x0200; }), "Metafile header is invalid"},
      {"cut inside the metafile header", good.left(30), "Metafile is truncated"},
      {"record of size 0", with([](WmfBuilder &b) { b.RawRecord(0, 0x041B); }), "Metafile record is invalid"},
      {"record of size 2", with([](WmfBuilder &b) { b.RawRecord(2, 0x041B); }), "Metafile record is invalid"},
      {"record past the end", with([](WmfBuilder &b) { b.RawRecord(1000, 0x041B, QByteArray(8, 0)); }),
       "Metafile is truncated"},
      {"record size overflowing 32 bits", with([](WmfBuilder &b) { b.RawRecord(0xFFFFFFFF, 0x041B); }),
       "Metafile is truncated"},
      {"half a record head at the end", good.left(40) + QByteArray("\x03\x00\x00", 3), "Metafile is truncated"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    try {
      // Returning without a throw counts as a failure, and an exception of another type fails the
      // test as well.
      ReadWmf(r.bytes);
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.Reason(), QString::fromLatin1(r.reason));
    }
  }
}

TEST(WmfHeader, RecordChain)
{
  WmfBuilder noEnd = BlackOnRed();
  // Running out of data exactly at a record boundary ends the chain just as the end record does,
  // while a cut inside a record head is an error. The end record itself is not counted.
  noEnd.endRecord = false;
  EXPECT_EQ(ReadWmf(noEnd.Build()).RecordCount(), 4);
  // Whatever follows the end record is not read.
  WmfBuilder afterEnd = BlackOnRed();
  // A record of size 0 is refused when it comes before the end record, so success here shows that
  // reading stopped in time.
  afterEnd.Record(0, {}).RawRecord(0, 0x041B).Raw("junk");
  EXPECT_EQ(ReadWmf(afterEnd.Build()).RecordCount(), 4);
  EXPECT_EQ(ReadWmf(Square().Build()).RecordCount(), 0);
}

// ---- drawing

TEST(WmfDraw, RectangleCoversItsBoxWithoutTheRightAndBottomEdge)
{
  WmfBuilder b = BlackOnRed();
  // The box spans x 10 to 49 and y 10 to 29. The outline takes the outermost pixels, and the fill
  // lies one pixel further in, from (11, 11) to (48, 28).
  b.Rectangle(10, 10, 50, 30);
  ExpectPixels(Render(b), {{10, 10, Black}, {49, 10, Black}, {10, 29, Black}, {49, 29, Black},
                           {30, 10, Black}, {30, 29, Black}, {11, 11, Red},   {48, 28, Red},
                           {30, 20, Red},   {50, 20, White}, {9, 20, White},  {30, 30, White},
                           {30, 9, White}});
}

TEST(WmfDraw, FigureWithoutPenIsOnePixelSmaller)
{
  WmfBuilder b = Square();
  // Without an outline the figure loses its last column and row: x runs from 10 to 48 and y from
  // 10 to 28. Other tests that fill without a pen count on this, which is why their last coloured
  // pixel lies two below the right or bottom coordinate.
  b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(0, 0, 255).Select(0).Select(1).Rectangle(10, 10, 50, 30);
  ExpectPixels(Render(b), {{10, 10, Blue}, {48, 28, Blue}, {49, 20, White}, {30, 29, White}, {9, 9, White}});
}

TEST(WmfDraw, InsideFramePenStaysInTheBox)
{
  WmfBuilder b = Square();
  // The pen's whole width lies inside. The box spans 20 to 79, so a width of 6 takes 20 to 25 and
  // 74 to 79 and leaves 26 to 73 to the brush. A pen centred on the edge would colour 19 and 80
  // too.
  b.Pen(PsInsideFrame, 6, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(20, 20, 80, 80);
  // Mid-sides only: a wide pen rounds the corners.
  ExpectPixels(Render(b), {{20, 50, Black}, {25, 50, Black}, {79, 50, Black}, {74, 50, Black},
                           {50, 20, Black}, {50, 79, Black}, {26, 50, Red},   {73, 50, Red},
                           {19, 50, White}, {80, 50, White}, {50, 19, White}, {50, 80, White}});
}

TEST(WmfDraw, WindowMapsOntoTheTarget)
{
  // With origin -50 and extent 200 on 100 pixels, x = 0 lands on 50 * 100 / 200 = 25 and x = 100
  // on 75; without a pen the last blue pixel is then 73. With an extent of 200 across and 100
  // down, the anisotropic mode scales x by 0.5 and y by 1, while the isotropic one takes the
  // smaller factor for both. Zero extents and zero denominators leave the window as it was.
  struct Row {
    const char *name;
    std::function<void(WmfBuilder &)> setup;
    QSize size;
    std::vector<Probe> probes;
  };
  // Rectangle (0, 0)-(100, 100) filled blue without a pen, after the setup.
  const std::vector<Row> rows = {
      {"scale 2: twice the size", [](WmfBuilder &) {}, {200, 200}, {{0, 0, Blue}, {198, 198, Blue}, {199, 100, White}}},
      {"window origin and extent",
       [](WmfBuilder &b) { b.Record(SetWindowOrg, {-50, -50}).Record(SetWindowExt, {200, 200}); },
       {100, 100},
       {{25, 25, Blue}, {73, 73, Blue}, {24, 50, White}, {74, 50, White}, {50, 24, White}}},
      // Window records store y before x.
      {"window extent scaled by two",
       [](WmfBuilder &b) { b.Record(ScaleWindowExt, {1, 2, 1, 2}); },  // y denominator, numerator, x ...
       {100, 100},
       {{0, 0, Blue}, {48, 48, Blue}, {50, 50, White}}},
      {"y axis upwards",
       [](WmfBuilder &b) { b.Record(SetWindowOrg, {200, 0}).Record(SetWindowExt, {-200, 200}); },
       {100, 100},
       {{10, 60, Blue}, {10, 40, White}, {60, 60, White}}},
      {"anisotropic stretches each axis",
       [](WmfBuilder &b) { b.Record(SetMapMode, {8}).Record(SetWindowExt, {100, 200}); },
       {100, 100},
       {{48, 98, Blue}, {52, 98, White}}},
      {"isotropic keeps the aspect",
       [](WmfBuilder &b) { b.Record(SetMapMode, {7}).Record(SetWindowExt, {100, 200}); },
       {100, 100},
       {{48, 48, Blue}, {48, 52, White}, {52, 48, White}}},
      {"zero window extent is ignored",
       [](WmfBuilder &b) { b.Record(SetWindowExt, {0, 0}).Record(ScaleWindowExt, {0, 1, 0, 1}); },
       {100, 100},
       {{98, 98, Blue}}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    WmfBuilder b = Square();
    b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(0, 0, 255).Select(0).Select(1);
    r.setup(b);
    // The setup comes before this record because a window change affects what is drawn after it.
    // With the y axis upwards, origin 200 and extent -200 put y = 0 at row 100 and y = 100 at row
    // 50, so the rectangle fills the lower left quarter.
    b.Rectangle(0, 0, 100, 100);
    const QImage image = Render(b, r.size);
    ExpectPixels(image, r.probes);
  }
}

TEST(WmfDraw, EllipseInsideItsBoxAndSymmetric)
{
  WmfBuilder b = Square();
  b.Pen(PsSolid, 0, 0, 0, 0).SolidBrush(0, 0, 255).Select(0).Select(1).Ellipse(20, 20, 80, 60);
  const QImage image = Render(b);
  ExpectPixels(image, {{50, 40, Blue}, {21, 21, White}, {78, 58, White}, {50, 19, White}, {50, 60, White},
                       {19, 40, White}, {80, 40, White}});
  // The figure (outline and fill together) is symmetric about the box's centre lines.
  int coloured = 0;
  // The box spans x 20 to 79 and y 20 to 59, so the mirror of x is 20 + 79 - x = 99 - x and that
  // of y is 20 + 59 - y = 79 - y. The bounds are asserted first, which keeps the mirrored
  // coordinates inside the image.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool ink = image.pixel(x, y) != White;
      if (!ink) continue;
      ++coloured;
      ASSERT_TRUE(x >= 20 && x < 80 && y >= 20 && y < 60) << x << ", " << y;
      ASSERT_NE(image.pixel(99 - x, y), White) << x << ", " << y;
      ASSERT_NE(image.pixel(x, 79 - y), White) << x << ", " << y;
    }
  EXPECT_NEAR(coloured, 1885, 100);  // pi * 30 * 20
  // The outline reaches the box's edges.
  EXPECT_EQ(image.pixel(20, 39), Black);
  EXPECT_EQ(image.pixel(79, 39), Black);
  EXPECT_EQ(image.pixel(49, 20), Black);
}

TEST(WmfDraw, PieRunsCounterClockwise)
{
  WmfBuilder b = Square();
  // From the ray through (100, 50) (three o'clock) to the ray through (50, 0) (twelve o'clock).
  b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(0, 255, 0).Select(0).Select(1).Record(Pie, {0, 50, 50, 100, 100, 100, 0, 0});
  // The Pie record gives the second ray's y and x, the first ray's y and x, then bottom, right,
  // top and left. Counter-clockwise from three to twelve o'clock is the upper right quarter; the
  // other direction would fill the remaining three.
  ExpectPixels(Render(b), {{70, 30, Green}, {30, 30, White}, {30, 70, White}, {70, 70, White}});
}

TEST(WmfDraw, RoundRectCornersAreCut)
{
  WmfBuilder b = Square();
  // The first two words are the height and width of the corner ellipse, 40 by 40, so the corners
  // have a radius of 20. Pixel (11, 11) falls outside the curve, while (50, 11) and (11, 50) lie
  // along the straight sides.
  b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Record(RoundRect, {40, 40, 90, 90, 10, 10});
  ExpectPixels(Render(b), {{11, 11, White}, {50, 11, Red}, {11, 50, Red}, {50, 50, Red}, {87, 87, White}});
}

TEST(WmfDraw, PolygonFillModes)
{
  // Two squares in the same direction: the alternate rule leaves the inner one empty, the winding
  // rule fills it.
  const std::vector<qint16> squares = {2, 4, 4, 10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70};
  // The parameters start with the number of polygons and the point count of each, then give the
  // points with x before y. At the centre the two squares wind twice in total: an even number
  // leaves it empty under the alternate rule, and a number other than zero fills it under the
  // winding rule.
  struct Row {
    const char *name;
    qint16 mode;
    QRgb centre;
  } rows[] = {{"alternate", 1, White}, {"winding", 2, Red}};
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    WmfBuilder b = Square();
    b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1);
    b.Record(SetPolyFillMode, {r.mode}).Record(PolyPolygon, squares);
    ExpectPixels(Render(b), {{50, 50, r.centre}, {20, 50, Red}, {95, 50, White}});
  }
}

TEST(WmfDraw, LinesPolylinesPolygonsAndPixels)
{
  WmfBuilder b = BlackOnRed();
  b.Record(MoveTo, {50, 10}).Record(LineTo, {50, 60});                // y, x
  b.Record(Polyline, {3, 10, 70, 40, 70, 40, 90});                     // (10,70)-(40,70)-(40,90)
  b.Record(Polygon, {3, 60, 60, 90, 60, 90, 90});                      // triangle
  b.Record(SetPixel, Concat({WmfColour(0, 255, 0), {5, 5}}));          // colour, y, x
  // LineTo leaves out its end point, so the line to x = 60 stops at 59. Polyline and Polygon store
  // x before y, while MoveTo, LineTo and SetPixel store y first; a mix-up would move the probed
  // pixels.
  ExpectPixels(Render(b), {{10, 50, Black}, {59, 50, Black}, {60, 50, White}, {9, 50, White},
                           {10, 70, Black}, {40, 80, Black}, {60, 60, Black}, {88, 70, Red},
                           {62, 88, White}, {5, 5, Green},   {6, 5, White}});
}

TEST(WmfDraw, StyledThinPens)
{
  struct Row {
    const char *name;
    qint16 bkMode;
    QRgb gap;
  } rows[] = {{"opaque: gaps in the background colour", 2, 0xffffff00}, {"transparent: gaps untouched", 1, Red}};
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    WmfBuilder b = Square();
    // The red ground lets a gap that was left alone be told from one painted in the yellow
    // background colour.
    b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(0, 0, 100, 100);
    b.Pen(2, 0, 0, 0, 255).Select(2);  // dotted, blue
    b.Record(SetBkColor, WmfColour(255, 255, 0)).Record(SetBkMode, {r.bkMode});
    b.Record(MoveTo, {5, 0}).Record(LineTo, {5, 12});
    const QImage image = Render(b);
    for (int x = 0; x < 13; ++x) {
      // The dotted pen draws three pixels and skips three, so blue covers 0 to 2 and 6 to 8, the
      // gaps are 3 to 5 and 9 to 11, and 12 is the end point that the line leaves out.
      const QRgb expected = x == 12 ? Red : (x / 3) % 2 == 0 ? Blue : r.gap;
      EXPECT_EQ(image.pixel(x, 5), expected) << "x " << x;
    }
  }
}

TEST(WmfDraw, ThinLinesClippedToTheTargetKeepTheirPixels)
{
  // A line from far outside to far outside crosses the picture where the unclipped line would.
  WmfBuilder b = Square();
  b.Record(SetWindowOrg, {0, 0}).Record(SetWindowExt, {100, 100});
  b.Pen(PsSolid, 0, 0, 0, 0).Select(0).Record(MoveTo, {-30000, -30000}).Record(LineTo, {30000, 30000});
  b.Record(MoveTo, {0, -10000}).Record(LineTo, {50, 10000});  // shallow: y = (x + 10000) / 400
  // The shallow line has y = 10000 / 400 = 25 at x = 0 and 25.25 at x = 99, so it stays in row 25
  // across the picture. Cutting it to the target and rounding the new ends to whole pixels could
  // tilt it into a neighbouring row.
  const QImage image = Render(b);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(image.pixel(i, i), Black) << i;
  EXPECT_EQ(image.pixel(0, 25), Black);
  EXPECT_EQ(image.pixel(99, 25), Black);
  EXPECT_EQ(image.pixel(50, 25), Black);
  EXPECT_EQ(image.pixel(50, 24), White);
}

TEST(WmfDraw, ObjectSlotsAreReusedLowestFirst)
{
  WmfBuilder b = Square();
  b.Pen(PsNull, 0, 0, 0, 0);     // slot 0
  b.SolidBrush(255, 0, 0);       // slot 1
  // If the region took no slot, green would sit in 2 and the later Select(3) would find nothing,
  // leaving the right half blue.
  b.Record(CreateRegion, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // slot 2: regions take a slot too
  b.SolidBrush(0, 255, 0);       // slot 3
  b.Select(0).Delete(0);         // the selected pen stays in use
  b.SolidBrush(0, 0, 255);       // takes slot 0 again
  b.Select(0).Rectangle(0, 0, 50, 100);
  b.Select(3).Rectangle(50, 0, 100, 100);
  b.Select(2);                   // a region is no brush
  // Selecting the region or an unknown slot, and deleting a slot twice, change nothing. Green from
  // slot 3 stays the brush, as the small rectangle over the blue half shows.
  b.Select(77).Delete(77).Delete(1).Delete(1);
  b.Rectangle(0, 0, 10, 10);
  ExpectPixels(Render(b), {{25, 50, Blue}, {75, 50, Green}, {5, 5, Green}});
}

TEST(WmfDraw, SaveAndRestoreTheState)
{
  WmfBuilder b = Square();
  // The pen has slot 0, red 1, blue 2 and green 3.
  b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(255, 0, 0).SolidBrush(0, 0, 255).SolidBrush(0, 255, 0);
  b.Select(0).Select(1).Record(SaveDC, {});                     // red saved (state 1)
  b.Select(2).Record(SaveDC, {});                               // blue saved (state 2)
  b.Select(3).Rectangle(0, 0, 100, 20);                         // green
  b.Record(RestoreDC, {-1}).Rectangle(0, 20, 100, 40);          // blue
  b.Record(RestoreDC, {-1}).Rectangle(0, 40, 100, 60);          // red
  // Both saved states are used up by now, so these restores do nothing and the next SaveDC counts
  // as state 1 again.
  b.Record(RestoreDC, {-1}).Record(RestoreDC, {5}).Select(3);   // nothing left to restore
  // A negative number counts back from the latest save, a positive one names a state counted from
  // the first. RestoreDC 1 therefore passes over the second save, made with blue, and returns to
  // green.
  b.Record(SaveDC, {}).Select(2).Record(SaveDC, {}).Record(RestoreDC, {1}).Rectangle(0, 60, 100, 80);  // green
  ExpectPixels(Render(b), {{50, 10, Green}, {50, 30, Blue}, {50, 50, Red}, {50, 70, Green}});
}

TEST(WmfDraw, ClipRectangleAndItsRestore)
{
  WmfBuilder b = Square();
  b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1);
  b.Record(SaveDC, {}).Record(IntersectClipRect, {60, 60, 40, 40});  // bottom, right, top, left
  // The clip leaves x and y from 40 to 59, and the rectangle ends at row 48 without a pen, so rows
  // 40 to 48 are painted. The clip belongs to the saved state, so the restore lifts it for the
  // next rectangle.
  b.Rectangle(0, 0, 100, 50);
  b.Record(RestoreDC, {-1}).Rectangle(0, 70, 100, 100);
  ExpectPixels(Render(b), {{50, 45, Red}, {30, 45, White}, {50, 30, White}, {10, 80, Red}});
}

TEST(WmfDraw, UnknownAndShortRecordsAreSkipped)
{
  // These four records have valid sizes, so the file is read without an error and the drawing
  // passes over them. The rectangle after them shows that the player went on and still had its pen
  // and brush.
  WmfBuilder b = BlackOnRed();
  b.Record(0x0999, {1, 2, 3, 4, 5});      // no such record
  b.Record(0x0626, {15, 4, 0x4142, 0x4344}); // an escape
  b.Record(0x041B, {40});                 // a rectangle without its corners
  b.Record(Polygon, {3, 1, 1});           // three points announced, one given
  b.Rectangle(10, 10, 50, 30);
  ExpectPixels(Render(b), {{10, 10, Black}, {30, 20, Red}, {60, 60, White}});
}

TEST(WmfDraw, PatBltUsesTheBrush)
{
  WmfBuilder b = Square();
  b.SolidBrush(0, 0, 255).Select(0);
  // The raster operation comes low word first: 0x0021, 0x00F0 is 0x00F00021. The box is 30 wide
  // and 20 high from (10, 10) and, unlike a figure without a pen, is filled to its last column 39
  // and row 29.
  b.Record(PatBlt, {0x0021, 0x00F0, 20, 30, 10, 10});   // PATCOPY, height, width, y, x
  b.Record(PatBlt, {0x0042, 0x0000, 5, 5, 80, 80});     // BLACKNESS
  // Inverting the white ground would turn (1, 1) black, so the white probe there shows that the
  // record was passed over.
  b.Record(PatBlt, {0x0009, 0x0055, 5, 5, 0, 0});       // DSTINVERT: not played
  ExpectPixels(Render(b), {{10, 10, Blue}, {39, 29, Blue}, {40, 29, White}, {82, 82, Black}, {1, 1, White}});
}

TEST(WmfDraw, DeviceIndependentBitmaps)
{
  // Top row blue, white; bottom row red, green.
  const QByteArray dib = BuildDib24({{0x0000ff, 0xffffff}, {0xff0000, 0x00ff00}});
  const std::vector<qint16> dibWords = BytesToWords(dib);
  // The three records order their words differently. StretchDIB has an extra word after the
  // operation, then source height, width, y, x and target height, width, y, x. The other two lack
  // that word, and DIBBitBlt has one size for source and target. Source y counts from the bottom
  // in StretchDIB and from the top in DIBStretchBlt, so 0 in the one and 1 in the other both pick
  // the red pixel.
  struct Row {
    const char *name;
    quint16 function;
    std::vector<qint16> params;
    std::vector<Probe> probes;
  };
  const std::vector<Row> rows = {
      {"StretchDIB over the whole picture", StretchDib,
       Concat({{0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, dibWords}),
       {{10, 10, Blue}, {90, 10, White}, {10, 90, Red}, {90, 90, Green}}},
      {"StretchDIB of the bottom-left pixel (source y from the bottom)", StretchDib,
       Concat({{0x0020, 0x00CC, 0, 1, 1, 0, 0, 20, 20, 0, 0}, dibWords}),
       {{10, 10, Red}, {25, 10, White}}},
      {"StretchDIB mirrored by a negative width", StretchDib,
       Concat({{0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, -100, 0, 100}, dibWords}),
       {{10, 10, White}, {90, 10, Blue}}},
      {"DIBStretchBlt (source y from the top)", DibStretchBlt,
       Concat({{0x0020, 0x00CC, 1, 1, 1, 0, 40, 40, 10, 10}, dibWords}),
       {{20, 20, Red}, {49, 49, Red}, {50, 50, White}, {9, 9, White}}},
      {"DIBBitBlt at its own size", DibBitBlt, Concat({{0x0020, 0x00CC, 0, 0, 2, 2, 30, 30}, dibWords}),
       {{30, 30, Blue}, {31, 30, White}, {30, 31, Red}, {31, 31, Green}, {32, 32, White}}},
      {"DIBBitBlt without a bitmap fills with the brush", DibBitBlt,
       {0x0021, 0x00F0, 0, 0, 0, 10, 10, 5, 5},
       {{5, 5, Black}, {14, 14, Black}, {15, 15, White}}},
      {"a broken bitmap is skipped", StretchDib,
       Concat({{0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, BytesToWords(dib.left(30))}),
       {{10, 10, White}}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    WmfBuilder b = Square();
    // The black brush matters to the row without a bitmap, which fills 10 x 10 pixels from (5, 5)
    // to (14, 14). Where the bitmap is broken, the ground must stay white and not take the brush's
    // colour.
    b.SolidBrush(0, 0, 0).Select(0).Record(r.function, r.params);
    const QImage image = Render(b);
    ExpectPixels(image, r.probes);
  }
}

QRect InkBox(const QImage &image, QRgb background)
{
  // A default QRect is null, and uniting it with a pixel gives just that pixel's box, so an image
  // without ink returns an empty rectangle. Blended pixels at the edges of text count as ink,
  // since anything but the exact background does.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

std::vector<qint16> Font(qint16 height, const QByteArray &face)
{
  // Five words and eight bytes, nine words in all, come before the face name, which ends with a
  // zero byte. A negative height asks for the size of the characters rather than of the whole text
  // cell, and the cast to quint16 keeps its bits.
  QByteArray bytes;
  AppendU16(bytes, quint16(height));
  AppendU16(bytes, 0);    // width
  AppendU16(bytes, 0);    // escapement
  AppendU16(bytes, 0);    // orientation
  AppendU16(bytes, 400);  // weight
  bytes += QByteArray(8, '\0');
  bytes += face;
  bytes += '\0';
  return BytesToWords(bytes);
}

TEST(WmfDraw, TextOutWithAlignment)
{
  // The text point is (20, 40) in every row. The bounds leave some room because glyph shapes
  // depend on the font. H has flat feet and nothing below the baseline, so with bottom alignment
  // the space for descenders separates the ink from the point, while on the baseline the feet
  // reach it.
  struct Row {
    const char *name;
    qint16 align;
    std::function<void(const QRect &)> check;
  } rows[] = {
      {"top left at the point", 0, [](const QRect &ink) {
         EXPECT_GE(ink.left(), 20);
         EXPECT_LT(ink.left(), 26);
         EXPECT_GE(ink.top(), 40);
         EXPECT_LT(ink.top(), 50);
       }},
      {"right and bottom at the point", 2 | 8, [](const QRect &ink) {
         EXPECT_LE(ink.right(), 20);
         EXPECT_LE(ink.bottom(), 40);
         EXPECT_GT(ink.bottom(), 30);
       }},
      {"centred on the baseline", 6 | 24, [](const QRect &ink) {
         EXPECT_LT(ink.left(), 20);
         EXPECT_GT(ink.right(), 20);
         EXPECT_LE(ink.bottom(), 41);
       }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    WmfBuilder b = Square();
    b.Record(CreateFontIndirect, Font(-20, "DejaVu Sans")).Select(0);
    b.Record(SetBkMode, {1}).Record(SetTextColor, WmfColour(0, 0, 0)).Record(SetTextAlign, {r.align});
    b.Record(TextOut, Concat({{4}, BytesToWords("HHHH"), {40, 20}}));  // length, text, y, x
    const QRect ink = InkBox(Render(b), White);
    // The bounds mean nothing for an empty box, so the test stops here if no text was drawn.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), 10);
    r.check(ink);
  }
}

TEST(WmfDraw, OpaqueTextAndExtTextOut)
{
  WmfBuilder b = Square();
  b.Record(CreateFontIndirect, Font(-16, "DejaVu Sans")).Select(0);
  // Mode 2 paints the cell behind plain text. ExtTextOut's option word 2 fills the given rectangle
  // instead, with right and bottom exclusive: columns 0 to 89 and rows 55 to 94, however short the
  // text is.
  b.Record(SetBkColor, WmfColour(255, 255, 0)).Record(SetBkMode, {2});
  // ExtTextOut: y, x, length, options (opaque), rectangle left, top, right, bottom, text.
  b.Record(ExtTextOut, Concat({{60, 5, 2, 2, 0, 55, 90, 95}, BytesToWords("Hi")}));
  b.Record(TextOut, Concat({{1}, BytesToWords("H"), {10, 10}}));
  const QImage image = Render(b);
  ExpectPixels(image, {{1, 60, 0xffffff00}, {89, 94, 0xffffff00}, {90, 60, White}, {1, 54, White}});
  // The opaque background sits behind the plain text.
  EXPECT_EQ(image.pixel(10, 10), 0xffffff00);
}

TEST(WmfDraw, StaysInsideTheTargetAndLeavesThePainterAlone)
{
  WmfBuilder b = Square();
  // The figure is larger than the picture and has a pen 20 wide, so drawing that is not clipped
  // shows up outside the target.
  b.Pen(PsSolid, 20, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(-50, -50, 150, 150);
  const WmfPicture picture = ReadWmf(b.Build());
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(White);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::green, 3));
  painter.setBrush(Qt::blue);
  painter.translate(5, 5);
  // The target is in the painter's own coordinates: shifted by 5, it covers (20, 20) to (69, 69)
  // of the image, which the ink must match exactly. The caller's pen, brush, transform and lack of
  // clipping must be the same afterwards, although playing the records changes such settings.
  picture.Draw(painter, QRect(15, 15, 50, 50));
  EXPECT_EQ(painter.pen(), QPen(Qt::green, 3));
  EXPECT_EQ(painter.brush(), QBrush(Qt::blue));
  EXPECT_EQ(painter.transform(), QTransform::fromTranslate(5, 5));
  EXPECT_FALSE(painter.hasClipping());
  painter.end();
  EXPECT_EQ(InkBox(image, White), QRect(20, 20, 50, 50));
}

// ---- hostile records

TEST(WmfHostile, DrawingNeverFails)
{
  // Each row is sound as a chain of records, so reading must succeed; the nonsense lies inside the
  // records and is left for drawing to cope with. No pixels are compared: a row passes when the
  // drawing returns.
  struct Row {
    const char *name;
    std::function<void(WmfBuilder &)> records;
  };
  const std::vector<Row> rows = {
      {"polygon claiming 32767 points", [](WmfBuilder &b) { b.Record(Polygon, {32767, 1, 2, 3, 4}); }},
      {"polygon with a negative count", [](WmfBuilder &b) { b.Record(Polygon, {-5, 1, 2, 3, 4}); }},
      {"polyline of one point", [](WmfBuilder &b) { b.Record(Polyline, {1, 5, 5}); }},
      {"poly-polygon claiming 65535 polygons", [](WmfBuilder &b) { b.Record(PolyPolygon, {-1, -1, -1}); }},
      {"poly-polygon counts beyond the points",
       [](WmfBuilder &b) { b.Record(PolyPolygon, {2, -1, -1, 1, 1, 2, 2}); }},
      {"text longer than its record", [](WmfBuilder &b) { b.Record(TextOut, {32767, 0x4141}); }},
      {"ext text longer than its record", [](WmfBuilder &b) { b.Record(ExtTextOut, {0, 0, 32767, 6, 0, 0, 9, 9}); }},
      {"ext text without its rectangle", [](WmfBuilder &b) { b.Record(ExtTextOut, {0, 0, 2, 6}); }},
      {"font without a terminated name",
       [](WmfBuilder &b) {
         std::vector<qint16> w = Font(-12, "X");
         w.resize(9 + 40, 0x4141);
         b.Record(CreateFontIndirect, w).Select(0).Record(TextOut, Concat({{1}, BytesToWords("A"), {1, 1}}));
       }},
      {"huge font at a huge scale",
       [](WmfBuilder &b) {
         // With a window of one unit, that unit spans all 64 pixels of the target, so the font
         // would be 32768 * 64 = 2097152 pixels high.
         b.Record(SetWindowExt, {1, 1}).Record(CreateFontIndirect, Font(-32768, "DejaVu Sans")).Select(0);
         b.Record(TextOut, Concat({{1}, BytesToWords("W"), {0, 0}}));
       }},
      {"short font record", [](WmfBuilder &b) { b.Record(CreateFontIndirect, {-12}).Select(0); }},
      {"70000 objects",
       [](WmfBuilder &b) {
         // A slot number in a record is one 16-bit word, so 65535 is the highest that can be named
         // although 70000 objects are created. The last brush goes into slot 0, which was freed
         // just before.
         for (int i = 0; i < 70000; ++i) b.SolidBrush(i & 0xFF, 0, 0);
         b.Select(65534).Select(65535).Delete(65535).Delete(0).SolidBrush(0, 0, 255).Select(0).Rectangle(0, 0, 5, 5);
       }},
      {"5000 saves and a deep restore",
       [](WmfBuilder &b) {
         // Restoring by -5000 goes back to the first save and uses up the stack. The restores
         // after it name states that do not exist.
         for (int i = 0; i < 5000; ++i) b.Record(SaveDC, {});
         b.Record(RestoreDC, {-5000}).Record(RestoreDC, {-32768}).Record(RestoreDC, {32767}).Record(RestoreDC, {0});
       }},
      {"wide pen at a huge scale",
       [](WmfBuilder &b) {
         // At 64 pixels a unit the coordinates reach about two million either way, far beyond the
         // 16 bits in which the record stores them.
         b.Record(SetWindowExt, {1, 1}).Pen(PsSolid, 32767, 0, 0, 0).Select(0);
         b.Record(MoveTo, {-32768, -32768}).Record(LineTo, {32767, 32767}).Ellipse(-32768, -32768, 32767, 32767);
       }},
      {"dashed lines across the whole range",
       [](WmfBuilder &b) {
         // The line runs over 65535 * 64, about 4.2 million, pixels in each direction, so stepping
         // along it dash by dash would be very slow unless it is first cut to the target.
         b.Record(SetWindowExt, {1, 1}).Pen(1, 0, 0, 0, 0).Select(0);
         b.Record(MoveTo, {-32768, -32768}).Record(LineTo, {32767, 32767});
       }},
      {"degenerate arcs",
       [](WmfBuilder &b) {
         // In these three records the two ray points coincide, and left equals right and top
         // equals bottom, so the figure has no radius and the rays have no angle between them.
         b.Record(Pie, {0, 0, 0, 0, 10, 10, 10, 10}).Record(0x0817, {5, 5, 5, 5, 0, 10, 0, 10});
         b.Record(0x0830, {0, 0, 0, 0, -32768, 32767, -32768, 32767});
       }},
      {"bitmap with an absurd size",
       [](WmfBuilder &b) {
         // The header claims 30000 x 30000, or 900 million, pixels with two bytes of data behind
         // it. The file header is left out because a bitmap inside a record starts with its info
         // header.
         BmpSpec spec;
         spec.fileHeader = false;
         spec.width = 30000;
         spec.height = 30000;
         spec.bitCount = 8;
         spec.compression = 1;
         spec.palette = {0xff000000, 0xffffffff};
         spec.pixels = QByteArray("\x00\x01", 2);
         b.Record(StretchDib, Concat({{0x0020, 0x00CC, 0, 100, 100, 0, 0, 100, 100, 0, 0}, BytesToWords(BuildBmp(spec))}));
       }},
      {"bitmap records without a bitmap", [](WmfBuilder &b) {
         // The records end after two, eleven, one and thirteen words: either before their fields
         // are complete or with too few words where the bitmap would start.
         b.Record(StretchDib, {0x0020, 0x00CC}).Record(DibStretchBlt, {0x0020, 0x00CC, 1, 1, 1, 1, 0, 1, 1, 1, 1});
         b.Record(DibBitBlt, {1}).Record(DibStretchBlt, {0x0020, 0x00CC, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0});
       }},
      {"clip to nothing, then draw", [](WmfBuilder &b) {
         // The clip box has no area, and the restore at the end has no save to go back to.
         b.Record(IntersectClipRect, {0, 0, 0, 0}).Rectangle(0, 0, 100, 100).Record(RestoreDC, {-1});
       }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    WmfBuilder b = Square();
    r.records(b);
    // Declared outside the macro, whose block would otherwise end its life. It is drawn at full
    // size, into a single pixel and into an empty rectangle, where the scale comes to zero.
    WmfPicture picture;
    ASSERT_NO_THROW(picture = ReadWmf(b.Build()));
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Draw(painter, image.rect());
    picture.Draw(painter, QRect(10, 10, 1, 1));
    picture.Draw(painter, QRect(0, 0, 0, 0));
  }
}

TEST(WmfHostile, TruncationAtEveryByteIsAnErrorOrAPicture)
{
  WmfBuilder b = BlackOnRed();
  b.Rectangle(10, 10, 50, 30).Record(TextOut, Concat({{3}, BytesToWords("abc"), {1, 1}}));
  const QByteArray whole = b.Build();
  // The loop includes the full size, so the intact file is tried as well. A cut at a record
  // boundary can still give a picture and other cuts a FileError; both are accepted, while an
  // exception of another type fails the test.
  for (qsizetype n = 0; n <= whole.size(); ++n) {
    SCOPED_TRACE(n);
    try {
      const WmfPicture picture = ReadWmf(whole.left(n));
      QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&image);
      picture.Draw(painter, image.rect());
    } catch (const FileError &) {
    }
  }
}

// ---- files

TEST(WmfFiles, LoadAndErrorsNameTheFile)
{
  QTemporaryDir dir;
  auto write = [&](const QString &name, const QByteArray &bytes) {
    // The file closes as the lambda returns, so its bytes are on disk before the path is used.
    // EXPECT is needed here because ASSERT cannot be used in a function that returns a value.
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  WmfBuilder b(0, 0, 2880, 1440, 1440);  // 2 x 1 inches
  b.Pen(PsNull, 0, 0, 0, 0).SolidBrush(0, 0, 255).Select(0).Select(1).Rectangle(0, 0, 1440, 1440);
  // The image gets the picture's own size, 2880 * 96 / 1440 = 192 by 96 pixels. The rectangle
  // covers the left inch, 96 pixels wide, so (150, 10) lies in the half that nothing paints.
  const QImage image = LoadWmfFile(write(QStringLiteral("pic.wmf"), b.Build()));
  ASSERT_EQ(image.size(), QSize(192, 96));
  EXPECT_EQ(image.pixel(10, 10), Blue);
  EXPECT_EQ(qAlpha(image.pixel(150, 10)), 0);  // what the picture does not draw stays transparent

  // Both size errors follow from the size in pixels: 65535 units at one per inch make 6291360
  // pixels a side, and one unit at 1000 per inch makes 0.096, which rounds to 0.
  struct Row {
    const char *name;
    QString path;
    const char *reason;  // empty: any
  } rows[] = {
      {"missing", dir.filePath(QStringLiteral("none.wmf")), ""},
      {"not a metafile", write(QStringLiteral("text.wmf"), "hello"), "Not a placeable metafile"},
      {"too large to draw", write(QStringLiteral("big.wmf"), WmfBuilder(-32768, -32768, 32767, 32767, 1).Build()),
       "Metafile picture is too large"},
      {"too small to have a pixel", write(QStringLiteral("tiny.wmf"), WmfBuilder(0, 0, 1, 1, 1000).Build()),
       "Metafile picture is empty"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    try {
      LoadWmfFile(r.path);
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), r.path);
      // The reason for a missing file is not fixed by the test, so just its path is checked.
      if (*r.reason) {
        EXPECT_EQ(e.Reason(), QString::fromLatin1(r.reason));
      }
    }
  }
  // ReadWmfFile parses without making an image, so a picture of 30000 * 96 = 2880000 pixels a side
  // is accepted. The size limit applies when LoadWmfFile has to draw it.
  EXPECT_EQ(ReadWmfFile(write(QStringLiteral("big2.wmf"), WmfBuilder(0, 0, 30000, 30000, 1).Build())).PixelSize(),
            QSize(2880000, 2880000));
}

} // namespace
