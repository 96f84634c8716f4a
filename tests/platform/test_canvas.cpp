/*
 * Checks a Canvas that draws on a QImage by painting small pictures and comparing their pixels
 * with hand-drawn rows, computed rules or a second drawing. The canvas takes its settings from the
 * public pen, brush and font, so each test sets these before the call that uses them, and lines
 * start at the position left by MoveTo or an earlier LineTo. Blank supplies the starting image,
 * Picture turns the result into text, and Drawn joins both around one drawing callback. Boxes are
 * half-open: left and top are painted, right and bottom are not. The Xor and Not tests use the
 * fact that repeating either operation undoes it, which also reveals pixels touched more than
 * once.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Bg, Ink and the default white brush must stay distinct, because Picture tells them apart by
// colour alone. The three channels of Bg also differ from one another, so a swap of channels would
// show.
constexpr TColor Bg = RGBColor(10, 20, 30);
constexpr TColor Ink = RGBColor(200, 100, 50);

QImage Blank(int w = 12, int h = 12)
{
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ToQColor(Bg));
  return img;
}

// The image as rows of characters: '.' background, '#' ink, '+' brush, '?' anything else.
std::vector<std::string> Picture(const QImage &img, TColor brush = colours::White)
{
  // Rows run from the top of the image down, so rows[y][x] is the pixel at (x, y), the order that
  // later tests index by.
  std::vector<std::string> rows;
  for (int y = 0; y < img.height(); ++y) {
    std::string row;
    for (int x = 0; x < img.width(); ++x) {
      const TColor c = FromPixel(img.pixel(x, y));
      // The first match wins, so a brush equal to Bg or Ink would never appear as '+'. A blended
      // or otherwise unexpected colour becomes '?', which no expected picture contains, so it
      // fails the comparison.
      row += c == Bg ? '.' : c == Ink ? '#' : c == brush ? '+' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(Canvas, LinesStopShortOfTheirEndPoint)
{
  // The painted list holds sample points, not necessarily the whole line, while notPainted is the
  // end point in every case. The zero-length line has nothing painted, and its single point must
  // stay background. In the line to (4, 1), x = 2 gives y = 0.5, which must round to 1, while x =
  // 1 gives 0.25 and stays on row 0.
  struct Case {
    TPoint from, to;
    std::vector<TPoint> painted;
    TPoint notPainted;
  } cases[] = {
      {{0, 0}, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {4, 0}},
      {{4, 0}, {0, 0}, {{4, 0}, {1, 0}}, {0, 0}},
      {{2, 1}, {2, 5}, {{2, 1}, {2, 4}}, {2, 5}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}, {3, 3}},
      {{5, 5}, {5, 5}, {}, {5, 5}},
      // a step that falls half-way rounds up
      {{0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, {4, 1}},
  };
  for (const Case &c : cases) {
    QImage img = Blank();
    Canvas cv(img);
    cv.pen.Color = Ink;
    cv.MoveTo(c.from.X, c.from.Y);
    cv.LineTo(c.to.X, c.to.Y);
    for (TPoint p : c.painted) EXPECT_EQ(cv.Pixel(p.X, p.Y), Ink) << "line to " << c.to.X << "," << c.to.Y << " at " << p.X << "," << p.Y;
    EXPECT_EQ(cv.Pixel(c.notPainted.X, c.notPainted.Y), Bg) << "end point " << c.to.X << "," << c.to.Y;
    // The pen moves to the end point although that pixel is unpainted. A following LineTo then
    // paints the joint as its own first pixel, so joined lines do not paint it twice.
    EXPECT_EQ(cv.PenPos(), c.to);
  }
}

TEST(Canvas, RectangleCoversLeftTopAndStopsShortOfRightBottom)
{
  QImage img = Blank(8, 6);
  Canvas cv(img);
  cv.pen.Color = Ink;
  cv.brush.Color = colours::White;
  // The box covers columns 1 to 5 and rows 1 to 4. The one-pixel border lies within it, which
  // leaves the brush 3 x 2 pixels.
  cv.Rectangle(1, 1, 6, 5);
  const std::vector<std::string> want = {
      "........",
      ".#####..",
      ".#+++#..",
      ".#+++#..",
      ".#####..",
      "........",
  };
  EXPECT_EQ(Picture(img), want);
}

TEST(Canvas, WidePensCentreOnTheEdgeAndInsideFrameStaysInside)
{
  // The box covers columns 1 to 6 and rows 1 to 5. Width 2 stays within it, while width 3 reaches
  // one pixel past each side, to columns 0 and 7 and rows 0 and 6. With InsideFrame, the top band
  // of 3 takes rows 1 to 3 and the bottom band rows 3 to 5, so they meet and no brush shows.
  struct Case {
    int width;
    PenStyle style;
    std::vector<std::string> want;
  } cases[] = {
      {2, PenStyle::Solid, {"..........", ".######...", ".######...", ".##++##...", ".######...", ".######...", "..........", ".........."}},
      {3, PenStyle::Solid, {"########..", "########..", "########..", "###++###..", "########..", "########..", "########..", ".........."}},
      {3, PenStyle::InsideFrame, {"..........", ".######...", ".######...", ".######...", ".######...", ".######...", "..........", ".........."}},
  };
  for (const Case &c : cases) {
    QImage img = Blank(10, 8);
    Canvas cv(img);
    cv.pen.Color = Ink;
    cv.pen.Width = c.width;
    cv.pen.Style = c.style;
    cv.Rectangle(1, 1, 7, 6);
    EXPECT_EQ(Picture(img), c.want) << "width " << c.width;
  }
}

TEST(Canvas, ClearPenAndClearBrush)
{
  QImage img = Blank(6, 5);
  Canvas cv(img);
  cv.pen.Style = PenStyle::Clear;
  cv.brush.Color = colours::White;
  // With no border to draw, the brush takes the whole half-open box, columns 1 to 3 and rows 1 to
  // 2, including the pixels a border would have used.
  cv.Rectangle(1, 1, 4, 3);
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"......", ".+++..", ".+++..", "......", "......"}));
  cv.pen = Pen{Ink, 1, PenStyle::Solid, PenMode::Copy};
  cv.brush.Style = BrushStyle::Clear;
  // This draws over the earlier picture on purpose: the white block must survive inside the new
  // outline, which shows that a clear brush leaves the interior alone.
  cv.Rectangle(0, 0, 6, 5);
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"######", "#+++.#", "#+++.#", "#....#", "######"}));
}

TEST(Canvas, FillRectAndFrameRectUseTheBrush)
{
  QImage img = Blank(6, 5);
  Canvas cv(img);
  cv.brush.Color = colours::White;
  cv.FillRect({1, 1, 3, 3});
  cv.brush.Color = Ink;
  // The frame is one pixel thick, in the brush colour, and leaves its interior as it was. Its left
  // side at column 2 covers the second column of the filled square, so only column 1 of that
  // square remains white.
  cv.FrameRect({2, 0, 6, 5});
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"..####", ".+#..#", ".+#..#", "..#..#", "..####"}));
}

TEST(Canvas, XorAndNotDrawnTwiceRestoreThePicture)
{
  QImage img(16, 16, QImage::Format_RGB32);
  // Nearly every pixel gets its own colour, so a pixel that is wrongly restored shows up wherever
  // it lies. The largest red and green values are 15 * 16 = 240, which still fits a channel.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) img.setPixel(x, y, qRgb(x * 16, y * 16, (x * y) & 0xFF));
  // A deep copy keeps the reference pixels apart from the image that is drawn on.
  const QImage original = img.copy();
  // The image is not reset between combinations, since each one must hand it back unchanged. After
  // one failure the following combinations start from a damaged picture and can fail as well, so
  // the first message is the one to read.
  for (PenMode mode : {PenMode::Xor, PenMode::Not}) {
    for (int width : {1, 2, 3}) {
      for (PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
        Canvas cv(img);
        cv.pen = Pen{RGBColor(255, 128, 7), width, style, mode};
        cv.brush.Style = BrushStyle::Clear;
        // Xor twice with one value gives v ^ c ^ c = v, and Not twice gives 255 - (255 - v) = v. A
        // pixel where the figures cross is touched several times in a pass, but the second pass
        // repeats that number, so the total is even and still cancels.
        for (int pass = 0; pass < 2; ++pass) {
          cv.Rectangle(2, 3, 13, 11);
          cv.Polyline({{0, 0}, {15, 9}, {3, 15}, {0, 0}});
          cv.MoveTo(1, 14);
          cv.LineTo(14, 1);
        }
        EXPECT_EQ(img, original) << "mode " << int(mode) << " width " << width << " style " << int(style);
      }
    }
  }
}

TEST(Canvas, XorOfAColourFlipsItsBits)
{
  QImage img = Blank(3, 1);
  Canvas cv(img);
  cv.pen = Pen{RGBColor(0xFF, 0x0F, 0x01), 1, PenStyle::Solid, PenMode::Xor};
  cv.MoveTo(0, 0);
  // The line stops before pixel 2, which therefore still holds Bg when the Not pen starts there.
  cv.LineTo(2, 0);
  EXPECT_EQ(cv.Pixel(0, 0), RGBColor(10 ^ 0xFF, 20 ^ 0x0F, 30 ^ 0x01));
  EXPECT_EQ(cv.Pixel(2, 0), Bg);
  // Not ignores the pen colour, which is still set from the xor step: (10, 20, 30) must become
  // (245, 235, 225).
  cv.pen.Mode = PenMode::Not;
  cv.MoveTo(2, 0);
  cv.LineTo(3, 0);
  EXPECT_EQ(cv.Pixel(2, 0), RGBColor(255 - 10, 255 - 20, 255 - 30));
}

TEST(Canvas, DotPenAlternatesAndFillsGapsOnlyWithASolidBrush)
{
  QImage img = Blank(8, 2);
  Canvas cv(img);
  cv.pen = Pen{Ink, 1, PenStyle::Dot, PenMode::Copy};
  cv.brush = Brush{colours::White, BrushStyle::Clear};
  cv.MoveTo(0, 0);
  cv.LineTo(7, 0);
  cv.brush.Style = BrushStyle::Solid;
  cv.MoveTo(0, 1);
  // The dot pattern starts again with a painted pixel. Had it run on from the first line, whose
  // seven pixels end on a dot, this line would have started with a gap.
  cv.LineTo(7, 1);
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"#.#.#.#.", "#+#+#+#."}));
}

TEST(Canvas, PixelsOutsideTheImage)
{
  QImage img = Blank(4, 4);
  Canvas cv(img);
  // Writes outside the image are ignored, on the negative side as well as one past the last row
  // and column.
  cv.SetPixel(-1, 0, Ink);
  cv.SetPixel(4, 4, Ink);
  EXPECT_EQ(cv.Pixel(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(cv.Pixel(0, 4), 0xFFFFFFFFu);
  cv.SetPixel(3, 3, Ink);
  EXPECT_EQ(cv.Pixel(3, 3), Ink);
  // drawing that runs off the image is clipped, not an error
  cv.pen.Color = Ink;
  cv.pen.Width = 5;
  // All four sides of this rectangle lie well off the image, so the ink checked at (2, 2) has to
  // come from the line below, whose middle part crosses the image.
  cv.Rectangle(-10, -10, 100, 100);
  cv.MoveTo(-50, 2);
  cv.LineTo(50, 2);
  EXPECT_EQ(cv.Pixel(2, 2), Ink);
}

TEST(Canvas, VeryWidePensCoverTheirSquareOncePerPixel)
{
  // A pen far wider than the image: one step of it covers a 301 x 301 square around the path.
  QImage img = Blank(60, 40);
  const QImage original = img.copy();
  Canvas cv(img);
  // Centred on (10, 10), a width of 301 reaches 150 pixels each way, from -140 to 160, which
  // covers the whole 60 x 40 image in a single step.
  cv.pen = Pen{Ink, 301, PenStyle::Solid, PenMode::Copy};
  cv.MoveTo(10, 10);
  cv.LineTo(11, 10);
  EXPECT_EQ(Picture(img), std::vector<std::string>(40, std::string(60, '#')));
  // The squares of neighbouring steps overlap; in xor mode two passes still restore.
  img = original.copy();
  Canvas xv(img);
  xv.pen = Pen{Ink, 25, PenStyle::Solid, PenMode::Xor};
  // The corners of this path lie partly off the image, so clipping must leave out the same pixels
  // in both passes or the xor would not cancel.
  for (int pass = 0; pass < 2; ++pass) xv.Polyline({{-5, 3}, {70, 30}, {20, 39}, {30, -4}});
  EXPECT_EQ(img, original);
}

TEST(Canvas, StretchIsNearestNeighbour)
{
  QImage src(2, 2, QImage::Format_RGB32);
  src.setPixel(0, 0, ToPixel(colours::Red));
  src.setPixel(1, 0, ToPixel(colours::White));
  src.setPixel(0, 1, ToPixel(colours::Blue));
  src.setPixel(1, 1, ToPixel(colours::Black));
  QImage img = Blank(6, 6);
  Canvas cv(img);
  // The 4 x 4 destination turns each source pixel into a 2 x 2 block. Destination (3, 1) is at
  // offset (2, 0), and 2 * 2 / 4 = 1 selects source (1, 0), which is white; offset 1 gives 1 * 2 /
  // 4 = 0, so (2, 2) is still red.
  cv.StretchDraw({1, 1, 5, 5}, src);
  EXPECT_EQ(cv.Pixel(1, 1), colours::Red);
  EXPECT_EQ(cv.Pixel(2, 2), colours::Red);
  EXPECT_EQ(cv.Pixel(3, 1), colours::White);
  EXPECT_EQ(cv.Pixel(4, 4), colours::Black);
  EXPECT_EQ(cv.Pixel(1, 4), colours::Blue);
  EXPECT_EQ(cv.Pixel(5, 5), Bg);
  EXPECT_EQ(cv.Pixel(0, 0), Bg);
  // shrinking picks pixels, never blends them
  QImage small = Blank(1, 1);
  Canvas sc(small);
  sc.StretchDraw({0, 0, 1, 1}, src);
  EXPECT_EQ(sc.Pixel(0, 0), colours::Red);
}

TEST(Canvas, CopyRectTakesThePartAsked)
{
  QImage src(4, 4, QImage::Format_RGB32);
  // Each source pixel stores its own coordinates in red and green, so a copied pixel tells where
  // it came from.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.setPixel(x, y, ToPixel(RGBColor(x, y, 0)));
  QImage img = Blank(4, 4);
  Canvas cv(img);
  // Source and destination are both 2 x 2, so this is a plain shift: (0, 0) comes from (2, 1) and
  // (1, 1) from (3, 2).
  cv.CopyRect({0, 0, 2, 2}, src, {2, 1, 4, 3});
  EXPECT_EQ(cv.Pixel(0, 0), RGBColor(2, 1, 0));
  EXPECT_EQ(cv.Pixel(1, 1), RGBColor(3, 2, 0));
  EXPECT_EQ(cv.Pixel(2, 2), Bg);
  // Only the top-left source pixel lands on the image; the rest falls past the right and bottom
  // edges and must be dropped.
  cv.Draw(3, 3, src);
  EXPECT_EQ(cv.Pixel(3, 3), RGBColor(0, 0, 0));
}

TEST(Canvas, TextOpaqueFillsItsExtentTransparentLeavesIt)
{
  QImage img = Blank(80, 30);
  Canvas cv(img);
  cv.font.Color = Ink;
  cv.brush = Brush{colours::White, BrushStyle::Solid};
  cv.TextOut(2, 2, QStringLiteral("Hi"));
  // The size depends on the installed font, so the checks work from measured values and not from a
  // fixed picture.
  const int w = cv.TextWidth(QStringLiteral("Hi")), h = cv.TextHeight(QStringLiteral("Hi"));
  // These must hold before the scan, as the pixel counts below mean nothing for an empty or tiny
  // extent.
  ASSERT_GT(w, 2);
  ASSERT_GT(h, 5);
  int ink = 0, white = 0;
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 2; x < 2 + w; ++x) {
      ink += cv.Pixel(x, y) == Ink;
      white += cv.Pixel(x, y) == colours::White;
      // Only pure ink or pure brush is allowed, so glyph edges must not be smoothed. Picture and
      // the xor drawings likewise rely on exact colours.
      EXPECT_TRUE(cv.Pixel(x, y) == Ink || cv.Pixel(x, y) == colours::White) << "antialiased pixel at " << x << "," << y;
    }
  EXPECT_GT(ink, 5);
  EXPECT_GT(white, 5);
  // The first column after the text must be untouched, which ties the filled width to what
  // TextWidth reports.
  EXPECT_EQ(cv.Pixel(2 + w, 2), Bg);
  cv.brush.Style = BrushStyle::Clear;
  cv.TextOut(40, 2, QStringLiteral("Hi"));
  int bg = 0;
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 40; x < 40 + w; ++x) bg += cv.Pixel(x, y) == Bg;
  // Glyph strokes cover less than half of the extent, so with a clear brush most of the pixels
  // must still be background.
  EXPECT_GT(bg, w * h / 2);
}

// ---- curved figures

// The picture a drawing call leaves on a w x h image, with Ink pen and white brush by default.
std::vector<std::string> Drawn(int w, int h, const std::function<void(Canvas &)> &draw)
{
  QImage img = Blank(w, h);
  Canvas cv(img);
  cv.pen.Color = Ink;
  cv.brush.Color = colours::White;
  // The callback runs after the defaults are set, so it can override any of them. Each call gets a
  // new image and canvas, so no pen, brush or position carries over from one picture to the next.
  draw(cv);
  return Picture(img);
}

using Rows = std::vector<std::string>;

TEST(CanvasFigures, EllipsesOfSmallBoxes)
{
  // The image is two pixels larger than the box each way, leaving a blank margin of one pixel in
  // which any overrun would show. Boxes of 1 x 1 and 2 x 2 are all outline, with no room for the
  // brush.
  struct Case {
    int w, h;
    Rows want;
  } cases[] = {
      {1, 1, {"...", ".#.", "..."}},
      {2, 2, {"....", ".##.", ".##.", "...."}},
      {3, 3, {".....", ".###.", ".#+#.", ".###.", "....."}},
      {5, 4, {".......", "..###..", ".#+++#.", ".#+++#.", "..###..", "......."}},
      {7, 7, {".........", "...###...", "..#+++#..", ".#+++++#.", ".#+++++#.", ".#+++++#.", "..#+++#..", "...###...", "........."}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Drawn(c.w + 2, c.h + 2, [&](Canvas &cv) { cv.Ellipse(1, 1, 1 + c.w, 1 + c.h); }), c.want) << c.w << "x" << c.h;
    // The corners may come in either order.
    EXPECT_EQ(Drawn(c.w + 2, c.h + 2, [&](Canvas &cv) { cv.Ellipse(1 + c.w, 1 + c.h, 1, 1); }), c.want) << c.w << "x" << c.h;
  }
  // Left equals right, so the box has no width and nothing may be painted, not even a vertical
  // line.
  EXPECT_EQ(Drawn(4, 3, [](Canvas &cv) { cv.Ellipse(1, 1, 1, 3); }), (Rows{"....", "....", "...."}));
}

TEST(CanvasFigures, RoundRectCorners)
{
  EXPECT_EQ(Drawn(12, 9, [](Canvas &cv) { cv.RoundRect(1, 1, 11, 8, 4, 4); }),
            (Rows{"............", "..########..", ".#++++++++#.", ".#++++++++#.", ".#++++++++#.", ".#++++++++#.",
                  ".#++++++++#.", "..########..", "............"}));
  // Unequal corners: wide and flat.
  EXPECT_EQ(Drawn(16, 10, [](Canvas &cv) { cv.RoundRect(1, 1, 15, 9, 12, 4); }),
            (Rows{"................", "...##########...", ".##++++++++++##.", ".#++++++++++++#.", ".#++++++++++++#.",
                  ".#++++++++++++#.", ".#++++++++++++#.", ".##++++++++++##.", "...##########...", "................"}));
  // Corners larger than the box are the box's ellipse; corners of 0 its rectangle.
  for (int width : {1, 2, 3}) {
    for (PenStyle style : {PenStyle::Solid, PenStyle::InsideFrame, PenStyle::Dot, PenStyle::Clear}) {
      auto with = [&](const std::function<void(Canvas &)> &draw) {
        return Drawn(14, 11, [&](Canvas &cv) {
          cv.pen.Width = width;
          cv.pen.Style = style;
          draw(cv);
        });
      };
      SCOPED_TRACE(testing::Message() << "width " << width << " style " << int(style));
      EXPECT_EQ(with([](Canvas &cv) { cv.RoundRect(2, 2, 12, 9, 100, 30); }), with([](Canvas &cv) { cv.Ellipse(2, 2, 12, 9); }));
      // A dotted outline also depends on where along the path the pattern starts, so for dots only
      // the ellipse is compared, not the rectangle.
      if (style != PenStyle::Dot) {
        EXPECT_EQ(with([](Canvas &cv) { cv.RoundRect(2, 2, 12, 9, 0, 0); }), with([](Canvas &cv) { cv.Rectangle(2, 2, 12, 9); }));
      }
    }
  }
}

TEST(CanvasFigures, ArcsRunCounterClockwiseBetweenTheirRays)
{
  // A 9 x 9 circle in (1, 1, 10, 10), centre (5, 5); the rays go through the box's mid-sides.
  struct Case {
    // Counter-clockwise is as seen on the screen, where y grows downwards. Unlike a line, an arc
    // paints both of its ends: the pixel at (5, 1) belongs to "right to top" and also to "top to
    // left". Swapping start and end gives the remaining part of the circle, as the three-quarter
    // case shows.
    const char *name;
    TPoint start, end;
    Rows want;
  } cases[] = {
      {"right to top", {10, 5}, {5, 0},
       {"...........", ".....###...", "........#..", ".........#.", ".........#.", ".........#.", "...........",
        "...........", "...........", "...........", "..........."}},
      {"top to left", {5, 0}, {0, 5},
       {"...........", "...###.....", "..#........", ".#.........", ".#.........", ".#.........", "...........",
        "...........", "...........", "...........", "..........."}},
      {"left to bottom", {0, 5}, {5, 10},
       {"...........", "...........", "...........", "...........", "...........", ".#.........", ".#.........",
        ".#.........", "..#........", "...###.....", "..........."}},
      {"bottom to right", {5, 10}, {10, 5},
       {"...........", "...........", "...........", "...........", "...........", ".........#.", ".........#.",
        ".........#.", "........#..", ".....###...", "..........."}},
      {"top to right is three quarters", {5, 0}, {10, 5},
       {"...........", "...###.....", "..#........", ".#.........", ".#.........", ".#.......#.", ".#.......#.",
        ".#.......#.", "..#.....#..", "...#####...", "..........."}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Drawn(11, 11, [&](Canvas &cv) { cv.Arc(1, 1, 10, 10, c.start.X, c.start.Y, c.end.X, c.end.Y); }), c.want)
        << c.name;

  // Equal rays, through points at any distance, draw the whole outline and fill nothing.
  const Rows outline = Drawn(11, 11, [](Canvas &cv) {
    // An arc never fills, so the ellipse it is compared with must not fill either.
    cv.brush.Style = BrushStyle::Clear;
    cv.Ellipse(1, 1, 10, 10);
  });
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Arc(1, 1, 10, 10, 10, 5, 10, 5); }), outline);
  // From the centre (5, 5) these points lie at (2, -2) and (6, -6), the same direction at
  // different distances, so the two rays count as equal.
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Arc(1, 1, 10, 10, 7, 3, 11, -1); }), outline);
  // The pen position stays where it was.
  QImage img = Blank();
  Canvas cv(img);
  cv.MoveTo(3, 4);
  cv.Arc(1, 1, 10, 10, 10, 5, 5, 0);
  EXPECT_EQ(cv.PenPos(), (TPoint{3, 4}));
}

TEST(CanvasFigures, PieAndChord)
{
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Pie(1, 1, 10, 10, 10, 5, 5, 0); }),
            (Rows{"...........", ".....###...", ".....#++#..", ".....#+++#.", ".....#+++#.", ".....#####.", "...........",
                  "...........", "...........", "...........", "..........."}));
  // The chord closes with a straight line from (9, 5) to (5, 1), so its inner edge steps
  // diagonally through (8, 4), (7, 3) and (6, 2), where the pie goes by way of the centre.
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Chord(1, 1, 10, 10, 10, 5, 5, 0); }),
            (Rows{"...........", ".....###...", "......#+#..", ".......#+#.", "........##.", ".........#.", "...........",
                  "...........", "...........", "...........", "..........."}));
  // Half a turn: the pie and the chord are the same figure.
  const Rows half = {"...........", "...#####...", "..#+++++#..", ".#+++++++#.", ".#+++++++#.", ".#########.",
                     "...........", "...........", "...........", "...........", "..........."};
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Pie(1, 1, 10, 10, 10, 5, 0, 5); }), half);
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Chord(1, 1, 10, 10, 10, 5, 0, 5); }), half);
  // Equal rays: the chord is the whole ellipse, the pie the whole ellipse with one radius.
  const Rows whole = Drawn(11, 11, [](Canvas &cv) { cv.Ellipse(1, 1, 10, 10); });
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Chord(1, 1, 10, 10, 10, 5, 10, 5); }), whole);
  // Both radii fall on the same pixels, columns 5 to 9 of row 5, and appear as one line across the
  // filled ellipse.
  EXPECT_EQ(Drawn(11, 11, [](Canvas &cv) { cv.Pie(1, 1, 10, 10, 10, 5, 10, 5); }),
            (Rows{"...........", "...#####...", "..#+++++#..", ".#+++++++#.", ".#+++++++#.", ".#+++#####.", ".#+++++++#.",
                  ".#+++++++#.", "..#+++++#..", "...#####...", "..........."}));
}

TEST(CanvasFigures, WideAndInsideFramePens)
{
  // The box is 9 x 7, and a pen of 3 on each side leaves 9 - 6 = 3 by 7 - 6 = 1 pixels for the
  // brush.
  EXPECT_EQ(Drawn(11, 9, [](Canvas &cv) {
              cv.pen.Width = 3;
              cv.pen.Style = PenStyle::InsideFrame;
              cv.Ellipse(1, 1, 10, 8);
            }),
            (Rows{"...........", "...#####...", "..#######..", ".#########.", ".###+++###.", ".#########.", "..#######..",
                  "...#####...", "..........."}));
  // A centred pen of 3 reaches one pixel beyond the box on every side.
  EXPECT_EQ(Drawn(13, 11, [](Canvas &cv) {
              cv.pen.Width = 3;
              cv.Ellipse(2, 2, 11, 9);
            }),
            (Rows{".............", "....#####....", "..#########..", "..#########..", ".###+++++###.", ".###+++++###.",
                  ".###+++++###.", "..#########..", "..#########..", "....#####....", "............."}));
  // The bevel of a raised round button: an inside-frame arc two pixels wide on the upper-left half.
  EXPECT_EQ(Drawn(14, 12, [](Canvas &cv) {
              cv.pen.Width = 2;
              cv.pen.Style = PenStyle::InsideFrame;
              cv.Arc(1, 1, 13, 11, 12, 1, 1, 10);
            }),
            (Rows{"..............", "....######....", "...########...", "..###....#....", ".##...........", ".##...........",
                  ".##...........", ".##...........", "..##..........", "..............", "..............",
                  ".............."}));

  // Inside-frame pens of any width keep every figure inside its box.
  for (int width = 1; width <= 6; ++width) {
    // The box is 14 x 10, so from width 5 on the pen takes up the full height. Such pens must fill
    // the figure without spilling over the box.
    const std::function<void(Canvas &)> figures[] = {
        [](Canvas &cv) { cv.Ellipse(3, 3, 17, 13); },
        [](Canvas &cv) { cv.RoundRect(3, 3, 17, 13, 6, 4); },
        [](Canvas &cv) { cv.Arc(3, 3, 17, 13, 17, 3, 3, 13); },
        [](Canvas &cv) { cv.Pie(3, 3, 17, 13, 17, 8, 3, 3); },
        [](Canvas &cv) { cv.Chord(3, 3, 17, 13, 3, 13, 17, 3); },
    };
    for (const auto &figure : figures) {
      const Rows rows = Drawn(20, 16, [&](Canvas &cv) {
        cv.pen.Width = width;
        cv.pen.Style = PenStyle::InsideFrame;
        figure(cv);
      });
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
          if (x < 3 || x >= 17 || y < 3 || y >= 13) {
            ASSERT_EQ(rows[y][x], '.') << "width " << width << " at " << x << "," << y;
          }
    }
  }
}

// Every figure with every pen: drawn twice in xor or not mode it restores the picture, and drawn
// once in not mode it inverts exactly the pixels a copy-mode drawing paints, so no pixel was
// touched twice.
TEST(CanvasFigures, XorTwiceRestoresAndEachPixelIsTouchedOnce)
{
  // Red never exceeds 23 * 10 = 230 here, so no pixel already has the 255 red of the pen and brush
  // used below. A copy-mode drawing therefore changes every pixel it paints, which the final
  // comparison relies on.
  QImage base(24, 20, QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) base.setPixel(x, y, qRgb(x * 10, y * 12, (x * y) & 0xFF));
  const std::function<void(Canvas &)> figures[] = {
      [](Canvas &cv) { cv.Ellipse(2, 3, 21, 17); },
      [](Canvas &cv) { cv.Ellipse(5, 5, 6, 7); },
      [](Canvas &cv) { cv.RoundRect(1, 1, 22, 18, 9, 7); },
      [](Canvas &cv) { cv.RoundRect(-4, 2, 30, 15, 40, 40); },
      [](Canvas &cv) { cv.Arc(2, 2, 21, 17, 20, 2, 2, 16); },
      [](Canvas &cv) { cv.Arc(2, 2, 21, 17, 2, 2, 2, 2); },
      [](Canvas &cv) { cv.Pie(2, 2, 21, 17, 21, 9, 11, 2); },
      [](Canvas &cv) { cv.Pie(2, 2, 21, 17, 0, 17, 21, 17); },
      [](Canvas &cv) { cv.Chord(2, 2, 21, 17, 2, 17, 21, 2); },
      [](Canvas &cv) { cv.Chord(2, 2, 21, 17, 11, 0, 11, 30); },
  };
  int index = 0;
  for (const auto &figure : figures) {
    for (int width : {1, 2, 3, 4}) {
      for (PenStyle style : {PenStyle::Solid, PenStyle::InsideFrame, PenStyle::Dot, PenStyle::Clear}) {
        for (BrushStyle brush : {BrushStyle::Solid, BrushStyle::Clear}) {
          SCOPED_TRACE(testing::Message() << "figure " << index << " width " << width << " style " << int(style)
                                          << " brush " << int(brush));
          auto draw = [&](QImage &img, PenMode mode, int times) {
            Canvas cv(img);
            cv.pen = Pen{RGBColor(255, 128, 7), width, style, mode};
            // Pen and brush share one colour, as the checks ask only whether a pixel was touched,
            // not by which of the two.
            cv.brush = Brush{RGBColor(255, 128, 7), brush};
            for (int i = 0; i < times; ++i) figure(cv);
          };
          for (PenMode mode : {PenMode::Xor, PenMode::Not}) {
            QImage img = base.copy();
            draw(img, mode, 2);
            ASSERT_EQ(img, base) << "mode " << int(mode);
          }
          // Both drawings start from fresh copies, so each difference from base comes from a
          // single drawing.
          QImage copied = base.copy(), inverted = base.copy();
          draw(copied, PenMode::Copy, 1);
          // Not always changes a pixel touched once, since v = 255 - v has no whole solution, but
          // a second touch restores it. A pixel painted twice would then differ from base in the
          // copy picture and not in this one, which makes the comparison fail.
          draw(inverted, PenMode::Not, 1);
          for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x)
              ASSERT_EQ(copied.pixel(x, y) != base.pixel(x, y), inverted.pixel(x, y) != base.pixel(x, y)) << x << "," << y;
        }
      }
    }
    ++index;
  }
}

TEST(CanvasFigures, FiguresAreSymmetricAndOutlinedByThePen)
{
  // An ellipse and a rounded rectangle are symmetric about both centre lines, and every pixel of
  // the outline touches the outside.
  for (int w = 1; w <= 16; ++w)
    for (int h = 1; h <= 12; ++h)
      for (int kind = 0; kind < 2; ++kind) {
        // Small sizes are included deliberately: w / 2 and h / 3 give corners of 0 for a width of
        // 1 or a height below 3, where the rounded rectangle has square corners.
        const Rows rows = Drawn(w + 2, h + 2, [&](Canvas &cv) {
          if (kind == 0) cv.Ellipse(1, 1, 1 + w, 1 + h);
          else cv.RoundRect(1, 1, 1 + w, 1 + h, w / 2, h / 3);
        });
        for (int y = 0; y < h + 2; ++y)
          for (int x = 0; x < w + 2; ++x) {
            // With the margin, columns run from 0 to w + 1, so column x mirrors to w + 1 - x, and
            // the first box column 1 pairs with column w.
            ASSERT_EQ(rows[y][x], rows[y][w + 1 - x]) << w << "x" << h << " kind " << kind;
            ASSERT_EQ(rows[y][x], rows[h + 1 - y][x]) << w << "x" << h << " kind " << kind;
            // The test for '.' comes first, so neighbours are read only for painted pixels. Those
            // lie in columns 1 to w and rows 1 to h, so the one-pixel margin keeps the indexes in
            // range.
            const bool touchesOutside =
                rows[y][x] != '.' && (rows[y - 1][x] == '.' || rows[y + 1][x] == '.' || rows[y][x - 1] == '.' || rows[y][x + 1] == '.');
            if (rows[y][x] != '.') {
              // This works both ways: a pixel with a blank side must be pen, and a pen pixel must
              // have a blank side. Diagonal neighbours do not count, so the outline is as thin as
              // it can be.
              ASSERT_EQ(rows[y][x] == '#', touchesOutside) << w << "x" << h << " kind " << kind << " at " << x << "," << y;
            }
          }
      }
}

TEST(CanvasFigures, DottedOutlineAlternates)
{
  const Rows rows = Drawn(13, 11, [](Canvas &cv) {
    cv.pen.Style = PenStyle::Dot;
    cv.brush.Style = BrushStyle::Clear;
    cv.Ellipse(1, 1, 12, 10);
  });
  const Rows solid = Drawn(13, 11, [](Canvas &cv) {
    cv.brush.Style = BrushStyle::Clear;
    cv.Ellipse(1, 1, 12, 10);
  });
  int on = 0, off = 0;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 13; ++x) {
      if (rows[y][x] == '#') ++on;
      // A gap is a pixel that the solid outline paints and the dotted one leaves blank, so the
      // solid picture serves as the list of outline pixels.
      if (solid[y][x] == '#' && rows[y][x] == '.') ++off;
      if (rows[y][x] == '#') {
        EXPECT_EQ(solid[y][x], '#');
      }
    }
  EXPECT_GT(on, 0);
  // Strict alternation along the outline gives equal counts for an even number of pixels, and one
  // more dot or gap for an odd number.
  EXPECT_LE(std::abs(on - off), 1);
  // With a solid brush the gaps take the brush colour.
  const Rows opaque = Drawn(13, 11, [](Canvas &cv) {
    cv.pen.Style = PenStyle::Dot;
    cv.Ellipse(1, 1, 12, 10);
  });
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 13; ++x)
      if (solid[y][x] == '#') {
        EXPECT_EQ(opaque[y][x], rows[y][x] == '#' ? '#' : '+') << x << "," << y;
      }
}

TEST(CanvasFigures, HugeCoordinatesDrawNothingAndOffImageFiguresAreClipped)
{
  const Rows blank = Drawn(6, 6, [](Canvas &) {});
  // The width would be 4,000,000,000, more than a 32-bit int can hold. Such a figure is dropped as
  // a whole, not clipped.
  EXPECT_EQ(Drawn(6, 6, [](Canvas &cv) { cv.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000); }), blank);
  // The box is ordinary here, and only a ray point is huge, yet that is enough for nothing to be
  // drawn.
  EXPECT_EQ(Drawn(6, 6, [](Canvas &cv) { cv.Arc(0, 0, 6, 6, 2000000000, 0, 0, 0); }), blank);
  EXPECT_EQ(Drawn(6, 6, [](Canvas &cv) {
              cv.MoveTo(-2000000000, 1);
              cv.LineTo(2000000000, 1);
            }),
            blank);
  // A large figure around the image fills it, and its far outline is not drawn.
  EXPECT_EQ(Drawn(4, 3, [](Canvas &cv) { cv.Ellipse(-100000, -100000, 100004, 100003); }), (Rows{"++++", "++++", "++++"}));
}

} // namespace

namespace {

// A copying pen paints as it finds pixels; Not and Xor pens collect them and touch each once.
// On black, xor with a colour gives that colour wherever a pixel is touched once, so every figure
// drawn both ways must come out the same, whatever its pen, brush and part.
TEST(CanvasFigures, CopyingPenPaintsWhatTouchingEachPixelOnceWould)
{
  // This differs from Ink, so the pictures also show whether pen or brush painted a pixel.
  const TColor brush = RGBColor(30, 160, 90);
  const std::function<void(Canvas &)> figures[] = {
      [](Canvas &cv) { cv.Ellipse(3, 2, 37, 25); },
      [](Canvas &cv) { cv.Ellipse(-10, -6, 50, 20); },
      [](Canvas &cv) { cv.RoundRect(2, 3, 36, 27, 14, 9); },
      [](Canvas &cv) { cv.Arc(2, 2, 38, 28, 37, 3, 3, 27); },
      [](Canvas &cv) { cv.Pie(2, 2, 38, 28, 38, 15, 20, 0); },
      [](Canvas &cv) { cv.Pie(4, 1, 33, 29, 5, 28, 33, 1); },
      [](Canvas &cv) { cv.Chord(2, 2, 38, 28, 38, 15, 2, 20); },
      [](Canvas &cv) { cv.Rectangle(4, 3, 33, 26); },
      [](Canvas &cv) { cv.Polyline({{35, 3}, {35, 25}, {4, 25}}); },
  };
  for (const PenStyle style : {PenStyle::Solid, PenStyle::InsideFrame, PenStyle::Clear}) {
    for (const int width : {1, 2, 5, 12}) {
      for (const BrushStyle fill : {BrushStyle::Solid, BrushStyle::Clear}) {
        for (size_t f = 0; f < std::size(figures); ++f) {
          SCOPED_TRACE(testing::Message() << "figure " << f << " width " << width << " style " << int(style)
                                          << " brush " << int(fill));
          auto draw = [&](PenMode mode) {
            QImage img(40, 30, QImage::Format_RGB32);
            // Black is what makes the two modes comparable, as 0 ^ c = c. On any other background
            // a single xor would not give the plain colour.
            img.fill(Qt::black);
            Canvas cv(img);
            cv.pen = Pen{Ink, width, style, mode};
            cv.brush = Brush{brush, fill};
            figures[f](cv);
            return img;
          };
          // A pixel touched twice by one colour would turn black in the xor picture, and one
          // touched by both brush and pen would hold a mix of the two. Either would differ from
          // the copy.
          EXPECT_EQ(draw(PenMode::Copy), draw(PenMode::Xor));
        }
      }
    }
  }
}

} // namespace

namespace {

// An opaque copy, unscaled or stretched, against the rule it keeps: each pixel from the source
// place its column and row scale to, where that lies inside the source; the rest left as it was.
// The source rectangles and the destinations reach past their images.
TEST(Canvas, OpaqueCopyTakesEachPixelFromItsScaledPlace)
{
  // Blue is 7 in every source pixel and 30 in Bg, so a copied pixel can never be mistaken for one
  // left alone, not even (1, 1), whose red and green match the background.
  QImage src(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) src.setPixel(x, y, qRgb(10 * x, 20 * y, 7));
  const struct {
    TRect dest, from;
  } cases[] = {// unscaled
               {{2, 1, 7, 4}, {1, 1, 6, 4}}, {{-3, -2, 6, 5}, {-1, -3, 8, 4}}, {{5, 3, 14, 9}, {0, 0, 9, 6}}, {{0, 0, 12, 12}, {-4, -4, 8, 8}},
               // stretched and shrunk
               {{1, 1, 9, 7}, {0, 0, 7, 5}}, {{-4, -3, 13, 11}, {-2, -1, 9, 6}}, {{2, 2, 5, 4}, {0, 0, 7, 5}}, {{0, 0, 10, 8}, {3, 2, 5, 4}}};
  for (const auto &c : cases) {
    QImage img = Blank(10, 8);
    Canvas cv(img);
    cv.CopyRect(c.dest, src, c.from);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const bool inDest = x >= c.dest.Left && x < c.dest.Right && y >= c.dest.Top && y < c.dest.Bottom;
        // The offset is measured from the true left edge of the destination, even where that lies
        // off the image. For the destination from -4 to 13 and the source from -2 to 9, image
        // column 0 has offset 4, and 4 * 11 / 17 = 2 leads to source column 0. Scaling from the
        // clipped edge would give -2 instead. The division drops the fraction, and the 64-bit
        // product leaves room for large sizes.
        const int sx = c.from.Left + int(std::int64_t(x - c.dest.Left) * c.from.Width() / c.dest.Width());
        const int sy = c.from.Top + int(std::int64_t(y - c.dest.Top) * c.from.Height() / c.dest.Height());
        // The scaled place is used only when the pixel lies in the destination, so offsets that
        // are negative or too large do no harm.
        const bool inside = inDest && sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height();
        EXPECT_EQ(img.pixel(x, y), inside ? src.pixel(sx, sy) : ToPixel(Bg)) << x << "," << y;
      }
  }
}

} // namespace
