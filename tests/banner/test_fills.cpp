// The banner backgrounds: bands of the spectrum and of a user's list, rings and a solid colour.
#include "banner/fills.h"
#include "platform/canvas.h"
#include "support/stoplists.h"
#include "support/testfiles.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Six capital hex digits, red first, as in the colour lists, so that an expected picture can be
// written as a list. Alpha is left out.
QString HexAt(const QImage &image, int x, int y)
{
  const QRgb p = image.pixel(x, y);
  return QString::asprintf("%02X%02X%02X", qRed(p), qGreen(p), qBlue(p));
}

// The colour of each row (horizontal bands) or column, read at its start.
QStringList BandColours(const QImage &image, bool horizontal)
{
  // Only the first pixel of each band is read, so the result speaks for the whole picture only
  // where Banded has passed as well.
  QStringList out;
  const int n = horizontal ? image.height() : image.width();
  for (int i = 0; i < n; ++i) out << (horizontal ? HexAt(image, 0, i) : HexAt(image, i, 0));
  return out;
}

QStringList Split(const char *joined)
{
  return QString::fromLatin1(joined).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Every row (horizontal) or column is one colour all along.
::testing::AssertionResult Banded(const QImage &image, bool horizontal)
{
  // Each pixel is held against the first one of its own row or column, and the first mismatch ends
  // the scan and names its place. Neighbouring bands may be equal, and a picture without pixels
  // passes.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb want = horizontal ? image.pixel(0, y) : image.pixel(x, 0);
      if (image.pixel(x, y) != want) return ::testing::AssertionFailure() << "pixel " << x << "," << y << " leaves its band";
    }
  return ::testing::AssertionSuccess();
}

// The colour of each ring pass, c = 0 .. D div 2 - 1, the list spread over (D + 1) div 2 steps.
std::vector<StopRGB> RingColours(int d, const QString &list)
{
  ColourStopList stops;
  QString colours;
  // UnpackMultiColour comes first because the text in colours goes on to SetIncrements; the reader
  // is made once the steps are set.
  stops.UnpackMultiColour(list, colours, {});
  stops.SetIncrements((d + 1) / 2, colours);
  ColourStopReader reader(stops);
  std::vector<StopRGB> out;
  for (int c = 0; c < d / 2; ++c) out.push_back(reader.Next());
  return out;
}

// The ring fill written out as the plain procedure it stands for: a square of side S, pass 0
// filling [0, D) x [0, D) with the first colour, then every pass painting all the pixels whose
// centres lie in its ellipse, one after the other; then the centre stretched onto W x H.
QImage ReferenceRings(int w, int h, const QString &list)
{
  const int d = std::max(w, h);
  const std::vector<StopRGB> rings = RingColours(d, list);
  // Both cases give an odd side: 23 for D = 20 and for D = 21. Halved in whole numbers, the margin
  // along the longer side is then 1 in both, from (23 - 20) / 2 and (23 - 21) / 2.
  const int side = d % 2 ? d + 2 : d + 3;
  QImage square(side, side, QImage::Format_RGB32);
  square.fill(Qt::white);
  for (int c = 0; c < d / 2; ++c) {
    const StopRGB &colour = rings[size_t(c)];
    const QRgb pixel = qRgb(colour.Red, colour.Green, colour.Blue);
    // The square is coloured before the first ellipse, so corners outside every ring show the
    // first colour. Columns and rows from D on stay white, but the stretch below reads no further
    // than D - 1.
    if (c == 0)
      for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) square.setPixel(x, y, pixel);
    // The box excludes r and b and loses a pixel on every side with each pass, so its size is D -
    // 3 - 2c. For D = 20 the sizes run from 17 down to 3 in pass 7; passes 8 and 9, with 1 and -1,
    // are skipped and their colours never show.
    const long long l = 1 + c, t = 1 + c, r = d - 2 - c, b = d - 2 - c;
    // Boxes one pixel wide or inverted leave nothing visible.
    if (r - l < 2 || b - t < 2) continue;
    for (long long y = t; y < b; ++y)
      for (long long x = l; x < r; ++x) {
        // Centre (x + 1/2, y + 1/2) inside: ((2x + 1 - (l + r)) / (r - l))^2 + (...)^2 <= 1.
        const long long dx = 2 * x + 1 - (l + r), dy = 2 * y + 1 - (t + b);
        // Multiplying the fractions out keeps the test in whole numbers, and a centre exactly on
        // the edge counts as inside. For D = 10, pass 0 has l = t = 1 and r = b = 8: pixel (4, 1)
        // gives dx = 0, dy = -6 and 36 * 49 = 1764 <= 2401, so it is painted; pixel (1, 1) gives
        // 3528 and is not.
        if (dx * dx * (b - t) * (b - t) + dy * dy * (r - l) * (r - l) <= (r - l) * (r - l) * (b - t) * (b - t))
          square.setPixel(int(x), int(y), pixel);
      }
  }
  const int left = (side - w) / 2, top = (side - h) / 2;
  QImage out(w, h, QImage::Format_RGB32);
  // W - 1 source columns are spread over W by taking the nearest one below. For W = 10, columns 0
  // to 9 read offsets 0, 0, 1, 2 and so on to 8, so only the first is doubled. The product has to
  // come before the division, since (w - 1) / w alone is 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.setPixel(x, y, square.pixel(left + x * (w - 1) / w, top + y * (h - 1) / h));
  return out;
}

// The same procedure with the platform's own filled ellipse, pen clear, each ring painted whole.
QImage CanvasRings(int w, int h, const QString &list)
{
  const int d = std::max(w, h);
  const std::vector<StopRGB> rings = RingColours(d, list);
  const int side = d % 2 ? d + 2 : d + 3;
  QImage square(side, side, QImage::Format_RGB32);
  square.fill(Qt::white);
  Canvas canvas(square);
  // A visible pen would put an outline in its own colour round each ellipse, and the rings would
  // no longer show the brush colours alone.
  canvas.pen.Style = PenStyle::Clear;
  for (int c = 0; c < d / 2; ++c) {
    const StopRGB &colour = rings[size_t(c)];
    canvas.brush.Color = RGBColor(colour.Red, colour.Green, colour.Blue);
    if (c == 0) canvas.FillRect({0, 0, d, d});
    // D - 3 - 2c is the size of the box, so this leaves out the same passes as the skip in
    // ReferenceRings.
    if (d - 3 - 2 * c >= 2) canvas.Ellipse(1 + c, 1 + c, d - 2 - c, d - 2 - c);
  }
  QImage out(w, h, QImage::Format_RGB32);
  Canvas target(out);
  // The source is one pixel narrower and lower than the target, so CopyRect has to stretch it, as
  // ReferenceRings does by arithmetic.
  target.CopyRect({0, 0, w, h}, square, {(side - w) / 2, (side - h) / 2, (side - w) / 2 + w - 1, (side - h) / 2 + h - 1});
  return out;
}

// The picture and its rectangle start out the same size. Tests that must tell untouched pixels
// from painted ones pass a colour of their own.
WorkCanvas NewCanvas(int w, int h, QRgb colour = qRgb(255, 255, 255))
{
  WorkCanvas canvas;
  canvas.Bitmap = QImage(w, h, QImage::Format_RGB32);
  canvas.Bitmap.fill(colour);
  canvas.Rect = {0, 0, w, h};
  return canvas;
}

} // namespace

TEST(SpectrumFill, SixtyRowsPutTheStopsOnTheirRows)
{
  WorkCanvas canvas = NewCanvas(468, 60);
  ColourStopList stops;
  const FillOutcome out = MakeSpectrum(canvas, stops, 468, 60, true);
  EXPECT_EQ(out.result, FillOutcome::Result::Rendered);
  EXPECT_EQ(out.Type, BackgroundType::SpectrumHorizontal);
  EXPECT_FALSE(out.Checked);
  // The counts are the rows between one stop and the next: 7 stop rows + 5 * 9 + 8 = 60. The
  // seventh count follows the last stop, where no rows are left. The stops therefore lie 10 rows
  // apart up to row 50, and the last one 9 further on.
  EXPECT_EQ(Counts(stops), (std::vector<int>{9, 9, 9, 9, 9, 8, 8}));
  ASSERT_EQ(canvas.Bitmap.size(), QSize(468, 60));
  EXPECT_EQ(canvas.Rect, (TRect{0, 0, 468, 60}));
  EXPECT_TRUE(Banded(canvas.Bitmap, true));
  const QStringList rows = BandColours(canvas.Bitmap, true);
  const std::pair<int, const char *> stopsOnRows[] = {{0, "FF0000"},  {10, "FFFF00"}, {20, "00FF00"}, {30, "00FFFF"},
                                                      {40, "0000FF"}, {50, "FF00FF"}, {59, "FF0000"}};
  for (const auto &[row, hex] : stopsOnRows) EXPECT_EQ(rows[row], QLatin1String(hex)) << "row " << row;
  // 127.5 goes to the even 128.
  EXPECT_EQ(rows[5], QLatin1String("FF8000"));
}

TEST(SpectrumFill, TenRowsTakeTheStopsOneByOneAtTheEnd)
{
  WorkCanvas canvas = NewCanvas(30, 10);
  ColourStopList stops;
  const FillOutcome out = MakeSpectrum(canvas, stops, 30, 10, true);
  EXPECT_EQ(out.result, FillOutcome::Result::Rendered);
  EXPECT_FALSE(stops.ColourError);
  // Seven stops leave three rows over, and these go one each to the first three gaps as halfway
  // colours. From 00FFFF on, the stops follow each other directly.
  EXPECT_EQ(BandColours(canvas.Bitmap, true), Split("FF0000 FF8000 FFFF00 80FF00 00FF00 00FF80 00FFFF 0000FF FF00FF FF0000"));
}

TEST(SpectrumFill, VerticalRunsAcrossTheColumnsAndIgnoresTheList)
{
  // Width 10 and height 20 differ so that the ten colours can only come from the width; they are
  // the same ten as for ten rows.
  WorkCanvas canvas = NewCanvas(10, 20);
  ColourStopList stops;
  const FillOutcome out = MakeSpectrum(canvas, stops, 10, 20, false);
  EXPECT_EQ(out.Type, BackgroundType::SpectrumVertical);
  EXPECT_TRUE(Banded(canvas.Bitmap, false));
  EXPECT_EQ(BandColours(canvas.Bitmap, false), Split("FF0000 FF8000 FFFF00 80FF00 00FF00 00FF80 00FFFF 0000FF FF00FF FF0000"));
}

TEST(MultiColourFill, BlendsTheListInBands)
{
  struct Row {
    const char *name;
    const char *list;
    int w, h;
    bool horizontal;
    const char *bands;
  };
  // In the first row the ten columns make nine steps of 255 / 9 = 28.33: column 1 is 28 (1C),
  // column 2 is 56.67, rounded to 57 (39). In the second, twelve colours meet ten rows and the
  // last two are dropped. A single colour is doubled so that the blend has both a start and an
  // end.
  const Row rows[] = {
      {"black to white over 10 columns", "000000 FFFFFF", 10, 12, false,
       "000000 1C1C1C 393939 555555 717171 8E8E8E AAAAAA C6C6C6 E3E3E3 FFFFFF"},
      {"more colours than rows: one stop a row", "FF0000 00FF00 0000FF 111111 222222 333333 444444 555555 666666 777777 888888 999999",
       20, 10, true, "FF0000 00FF00 0000FF 111111 222222 333333 444444 555555 666666 777777"},
      {"one colour doubles into two equal stops", "123456", 10, 10, true,
       "123456 123456 123456 123456 123456 123456 123456 123456 123456 123456"},
  };
  for (const Row &row : rows) {
    // The 5 x 5 start matches no size in the table, so the size checks below show that the fill
    // replaced the picture and moved the rectangle with it.
    WorkCanvas canvas = NewCanvas(5, 5);
    ColourStopList stops;
    const FillOutcome out = MultiColour(canvas, stops, row.w, row.h, QString::fromLatin1(row.list), row.horizontal);
    EXPECT_EQ(out.result, FillOutcome::Result::Rendered) << row.name;
    EXPECT_EQ(out.Type, row.horizontal ? BackgroundType::MultiblendHorizontal : BackgroundType::MultiblendVertical) << row.name;
    ASSERT_EQ(canvas.Bitmap.size(), QSize(row.w, row.h)) << row.name;
    EXPECT_EQ(canvas.Rect, (TRect{0, 0, row.w, row.h})) << row.name;
    EXPECT_TRUE(Banded(canvas.Bitmap, row.horizontal)) << row.name;
    EXPECT_EQ(BandColours(canvas.Bitmap, row.horizontal), Split(row.bands)) << row.name;
  }
}

TEST(MultiColourFill, HandsTheCheckedListBack)
{
  WorkCanvas canvas = NewCanvas(20, 10);
  ColourStopList stops;
  const FillOutcome out = MultiColour(canvas, stops, 20, 10, QStringLiteral("F00, 0F0   FF"), true);
  ASSERT_TRUE(out.Checked);
  // Short items are padded with zeros on the left, so F00 becomes 000F00, a dark green and not
  // red.
  EXPECT_EQ(out.Checked->Text, QStringLiteral("000F00 0000F0 0000FF"));
  EXPECT_TRUE(out.Checked->Rewritten);
}

// A refused list leaves the picture, its rectangle and the type as they were.
TEST(BlendAndRingFills, RefusedListsChangeNothing)
{
  struct Row {
    const char *list;
    const char *message;
    const char *checked;
  };
  // Blanks alone are no error to the list check, which tidies them to an empty text; the fill then
  // refuses with a message of its own.
  const Row rows[] = {
      {"FF0000 1234567", "Error in entered colours", "FF0000 1234567"},
      {"FF0000 GG0000", "Error in entered colours", "FF0000 GG0000"},
      {"   ", "Enter colours to blend", ""},
  };
  for (int kind = 0; kind < 3; ++kind) {
    for (const Row &row : rows) {
      WorkCanvas canvas = NewCanvas(40, 30, qRgb(1, 2, 3));
      canvas.Rect = {0, 0, 40, 30};
      // A deep copy, so nothing the fill writes into the bitmap can reach the picture it is
      // compared with.
      const QImage before = canvas.Bitmap.copy();
      ColourStopList stops;
      const QString list = QString::fromLatin1(row.list);
      // The size asked for, 60 x 20, differs from the canvas's 40 x 30, so a resize made before
      // the list is checked would show.
      const FillOutcome out = kind == 0   ? MultiColour(canvas, stops, 60, 20, list, true)
                              : kind == 1 ? MultiColour(canvas, stops, 60, 20, list, false)
                                          : Circular(canvas, stops, 60, 20, list);
      EXPECT_EQ(out.result, FillOutcome::Result::Refused) << row.list;
      EXPECT_EQ(out.Message, QLatin1String(row.message)) << row.list;
      // A refusal still hands the checked list back. The assertion has to stop the test here, as
      // the next line reads through the optional.
      ASSERT_TRUE(out.Checked) << row.list;
      EXPECT_EQ(out.Checked->Text, QLatin1String(row.checked)) << row.list;
      EXPECT_EQ(canvas.Bitmap, before) << row.list;
      EXPECT_EQ(canvas.Rect, (TRect{0, 0, 40, 30})) << row.list;
    }
  }
}

TEST(BlendAndRingFills, AnEmptyListDoesNothingAtAll)
{
  WorkCanvas canvas = NewCanvas(40, 30, qRgb(1, 2, 3));
  const QImage before = canvas.Bitmap.copy();
  ColourStopList stops;
  // The three fills run one after the other on the same canvas while this list is built, before
  // the loop body starts, so one comparison after the loop covers them all. Unlike a list of
  // blanks, an empty one gives neither a message nor a checked list.
  for (const FillOutcome &out : {MultiColour(canvas, stops, 60, 20, QString(), true), Circular(canvas, stops, 60, 20, QString()),
                                 FillColour(canvas, QString())}) {
    EXPECT_EQ(out.result, FillOutcome::Result::Nothing);
    EXPECT_TRUE(out.Message.isEmpty());
    EXPECT_FALSE(out.Checked);
  }
  EXPECT_EQ(canvas.Bitmap, before);
}

TEST(CircularFill, PassColoursRunToTheLastColourOrOneStepShort)
{
  struct Row {
    int w, h;
    std::vector<int> counts;
    const char *lastPass;
  };
  // 20 wide: 10 steps, 10 passes reaching 000080; 21 wide: 11 steps but 10 passes.
  const Row rows[] = {{20, 10, {8, 8}, "000080"}, {21, 10, {9, 9}, "1A1A8D"}};
  // Ten steps are two stops and 8 between them, eleven are two stops and 9. With eleven, pass 9
  // stands at 9/10 of the way: red is 25.5, to the even 26 (1A), and blue is 255 - 114.3 = 140.7,
  // rounded to 141 (8D).
  for (const Row &row : rows) {
    WorkCanvas canvas = NewCanvas(5, 5);
    ColourStopList stops;
    const FillOutcome out = Circular(canvas, stops, row.w, row.h, QStringLiteral("FFFFFF 000080"));
    ASSERT_EQ(out.result, FillOutcome::Result::Rendered);
    EXPECT_EQ(out.Type, BackgroundType::Circular);
    EXPECT_EQ(Counts(stops), row.counts);
    // The fill leaves its steps in stops, and a new reader goes through them again from the first
    // colour.
    ColourStopReader reader(stops);
    QString first, last;
    for (int c = 0; c < std::max(row.w, row.h) / 2; ++c) {
      last = Hex(reader.Next());
      if (c == 0) first = last;
    }
    EXPECT_EQ(first, QStringLiteral("FFFFFF"));
    EXPECT_EQ(last, QLatin1String(row.lastPass)) << row.w;
    // The corners lie outside the outermost ring.
    for (const auto &[x, y] : {std::pair{0, 0}, {row.w - 1, 0}, {0, row.h - 1}, {row.w - 1, row.h - 1}})
      EXPECT_EQ(HexAt(canvas.Bitmap, x, y), QStringLiteral("FFFFFF")) << row.w << ": " << x << "," << y;
  }
}

TEST(CircularFill, EqualsPaintingEveryRingInTurn)
{
  // The sizes mix odd and even longer sides with wide, tall and square shapes. The list of eleven
  // colours also has more colours than a small banner has steps: D = 10 gives only 5.
  const std::pair<int, int> sizes[] = {{10, 10}, {11, 10}, {20, 10}, {21, 10}, {10, 33}, {57, 21}, {64, 64}, {101, 40}, {128, 37}};
  const QString lists[] = {QStringLiteral("FFFFFF 000080"), QStringLiteral("FF0000 00FF00 0000FF FFFF00"),
                           QStringLiteral("000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000")};
  for (const auto &[w, h] : sizes)
    for (const QString &list : lists) {
      WorkCanvas canvas = NewCanvas(3, 3);
      ColourStopList stops;
      ASSERT_EQ(Circular(canvas, stops, w, h, list).result, FillOutcome::Result::Rendered);
      EXPECT_EQ(canvas.Bitmap, ReferenceRings(w, h, list)) << w << " x " << h << " " << list.toStdString();
      const QImage painted = CanvasRings(w, h, list);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(HexAt(canvas.Bitmap, x, y), HexAt(painted, x, y)) << "as the canvas paints them, " << w << " x " << h << " at " << x << "," << y;
    }
}

TEST(CircularFill, FullSizeBannerTakesTheCentreOfItsSquare)
{
  // D = 628, S = 631: the source is (1, 145) to (628, 484), every ring against the plain procedure
  // on a grid of sample pixels.
  WorkCanvas canvas = NewCanvas(3, 3);
  ColourStopList stops;
  const QString list = QStringLiteral("FF0000 FFFF00 00FF00 00FFFF 0000FF");
  ASSERT_EQ(Circular(canvas, stops, 628, 340, list).result, FillOutcome::Result::Rendered);
  ASSERT_EQ(canvas.Bitmap.size(), QSize(628, 340));
  std::vector<QRgb> ring;
  for (const StopRGB &rgb : RingColours(628, list)) ring.push_back(qRgb(rgb.Red, rgb.Green, rgb.Blue));
  for (int y = 0; y < 340; y += 3)
    for (int x = 0; x < 628; x += 7) {
      // The same whole-number stretch as in ReferenceRings, with left = 1 and top = (631 - 340) /
      // 2 = 145. The last column, x = 627, reads source column 627.
      const long long sx = 1 + x * 627 / 628, sy = 145 + y * 339 / 340;
      QRgb want = ring[0];
      // The passes run from the outside in and the last match stays, as the last ring painted
      // would. Leaving at the first box under two pixels is enough, because the size, 625 - 2c,
      // only shrinks.
      for (long long c = 0; c < 314; ++c) {
        const long long l = 1 + c, r = 626 - c;
        if (r - l < 2) break;
        const long long dx = 2 * sx + 1 - (l + r), dy = 2 * sy + 1 - (l + r), size = r - l;
        // Width and height of the box are equal, so the ellipse test of ReferenceRings reduces to
        // a circle.
        if (dx * dx + dy * dy <= size * size) want = ring[size_t(c)];
      }
      ASSERT_EQ(canvas.Bitmap.pixel(x, y), want) << x << "," << y;
    }
}

TEST(SolidFill, PaintsTheFirstColourOverTheRectangle)
{
  WorkCanvas canvas = NewCanvas(30, 20, qRgb(9, 9, 9));
  const FillOutcome out = FillColour(canvas, QStringLiteral("00FF00 FF0000"));
  EXPECT_EQ(out.result, FillOutcome::Result::Rendered);
  EXPECT_EQ(out.Type, BackgroundType::Solid);
  EXPECT_EQ(out.SolidColour, QStringLiteral("00FF00"));
  EXPECT_EQ(canvas.Bitmap.size(), QSize(30, 20));
  EXPECT_TRUE(RegionIs(canvas.Bitmap, {0, 0, 30, 20}, RGBColor(0, 255, 0)));
}

TEST(SolidFill, KeepsThePictureSizeAndPaintsOnlyTheRectangle)
{
  // The rectangle is smaller than the picture here, which tells a fill of the rectangle from a
  // fill of the whole bitmap. The last two checks cover all that lies outside it: the columns to
  // its right and the rows below it.
  WorkCanvas canvas = NewCanvas(30, 20, qRgb(9, 9, 9));
  canvas.Rect = {0, 0, 10, 5};
  ASSERT_EQ(FillColour(canvas, QStringLiteral("123")).result, FillOutcome::Result::Rendered);
  EXPECT_EQ(canvas.Bitmap.size(), QSize(30, 20));
  EXPECT_TRUE(RegionIs(canvas.Bitmap, {0, 0, 10, 5}, RGBColor(0, 0x01, 0x23)));
  EXPECT_TRUE(RegionIs(canvas.Bitmap, {10, 0, 30, 20}, RGBColor(9, 9, 9)));
  EXPECT_TRUE(RegionIs(canvas.Bitmap, {0, 5, 10, 20}, RGBColor(9, 9, 9)));
}

TEST(SolidFill, ChecksItsListBeforePainting)
{
  struct Row {
    const char *list;
    const char *message;
  };
  // The whole list is checked although only its first colour is painted: FF0000 is good, but the
  // seven digits after it refuse the fill.
  const Row rows[] = {{"GG0000", "Error in single colour hex value"},
                      {"FF0000 1234567", "Error in single colour hex value"},
                      {"    ", "No colour selected"}};
  for (const Row &row : rows) {
    WorkCanvas canvas = NewCanvas(30, 20, qRgb(9, 9, 9));
    const QImage before = canvas.Bitmap.copy();
    const FillOutcome out = FillColour(canvas, QString::fromLatin1(row.list));
    EXPECT_EQ(out.result, FillOutcome::Result::Refused) << row.list;
    EXPECT_EQ(out.Message, QLatin1String(row.message)) << row.list;
    EXPECT_TRUE(out.SolidColour.isEmpty()) << row.list;
    EXPECT_EQ(canvas.Bitmap, before) << row.list;
  }
}

TEST(RenderBackground, DispatchesByType)
{
  const QString list = QStringLiteral("FF0000 0000FF");
  for (int type = 0; type <= 5; ++type) {
    WorkCanvas canvas = NewCanvas(40, 20);
    ColourStopList stops;
    const FillOutcome out = RenderBackground(type, canvas, stops, 40, 20, list);
    EXPECT_EQ(out.result, FillOutcome::Result::Rendered) << type;
    // The background's number and its enumerator must keep the same value, so reordering
    // BackgroundType breaks this check.
    EXPECT_EQ(int(out.Type), type);
  }
  WorkCanvas canvas = NewCanvas(40, 20);
  const QImage before = canvas.Bitmap.copy();
  ColourStopList stops;
  // The numbers just outside 0 to 5 count as nothing to do, not as a refusal, and leave the
  // picture alone.
  EXPECT_EQ(RenderBackground(6, canvas, stops, 40, 20, list).result, FillOutcome::Result::Nothing);
  EXPECT_EQ(RenderBackground(-1, canvas, stops, 40, 20, list).result, FillOutcome::Result::Nothing);
  EXPECT_EQ(canvas.Bitmap, before);
}

TEST(RenderBackground, RefusesSizesNoPictureCanHave)
{
  // A zero side, a negative side, and a size whose sides each fit an int while its 10,000,000,000
  // pixels do not.
  for (const auto &[w, h] : {std::pair{0, 10}, {10, -1}, {100000, 100000}}) {
    WorkCanvas canvas = NewCanvas(4, 4);
    ColourStopList stops;
    for (int type = 0; type <= 4; ++type) {
      const FillOutcome out = RenderBackground(type, canvas, stops, w, h, QStringLiteral("FF0000"));
      EXPECT_EQ(out.result, FillOutcome::Result::Refused) << w << "x" << h << " type " << type;
    }
    EXPECT_EQ(canvas.Bitmap.size(), QSize(4, 4));
  }
}
