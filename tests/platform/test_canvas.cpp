#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace {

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
  std::vector<std::string> rows;
  for (int y = 0; y < img.height(); ++y) {
    std::string row;
    for (int x = 0; x < img.width(); ++x) {
      const TColor c = FromPixel(img.pixel(x, y));
      row += c == Bg ? '.' : c == Ink ? '#' : c == brush ? '+' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(Canvas, LinesStopShortOfTheirEndPoint)
{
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
  };
  for (const Case &c : cases) {
    QImage img = Blank();
    Canvas cv(img);
    cv.pen.Color = Ink;
    cv.MoveTo(c.from.X, c.from.Y);
    cv.LineTo(c.to.X, c.to.Y);
    for (TPoint p : c.painted) EXPECT_EQ(cv.Pixel(p.X, p.Y), Ink) << "line to " << c.to.X << "," << c.to.Y << " at " << p.X << "," << p.Y;
    EXPECT_EQ(cv.Pixel(c.notPainted.X, c.notPainted.Y), Bg) << "end point " << c.to.X << "," << c.to.Y;
    EXPECT_EQ(cv.PenPos(), c.to);
  }
}

TEST(Canvas, RectangleCoversLeftTopAndStopsShortOfRightBottom)
{
  QImage img = Blank(8, 6);
  Canvas cv(img);
  cv.pen.Color = Ink;
  cv.brush.Color = colours::White;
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
  cv.Rectangle(1, 1, 4, 3);
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"......", ".+++..", ".+++..", "......", "......"}));
  cv.pen = Pen{Ink, 1, PenStyle::Solid, PenMode::Copy};
  cv.brush.Style = BrushStyle::Clear;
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
  cv.FrameRect({2, 0, 6, 5});
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"..####", ".+#..#", ".+#..#", "..#..#", "..####"}));
}

TEST(Canvas, XorAndNotDrawnTwiceRestoreThePicture)
{
  QImage img(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) img.setPixel(x, y, qRgb(x * 16, y * 16, (x * y) & 0xFF));
  const QImage original = img.copy();
  for (PenMode mode : {PenMode::Xor, PenMode::Not}) {
    for (int width : {1, 2, 3}) {
      for (PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
        Canvas cv(img);
        cv.pen = Pen{RGBColor(255, 128, 7), width, style, mode};
        cv.brush.Style = BrushStyle::Clear;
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
  cv.LineTo(2, 0);
  EXPECT_EQ(cv.Pixel(0, 0), RGBColor(10 ^ 0xFF, 20 ^ 0x0F, 30 ^ 0x01));
  EXPECT_EQ(cv.Pixel(2, 0), Bg);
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
  cv.LineTo(7, 1);
  EXPECT_EQ(Picture(img), (std::vector<std::string>{"#.#.#.#.", "#+#+#+#."}));
}

TEST(Canvas, PixelsOutsideTheImage)
{
  QImage img = Blank(4, 4);
  Canvas cv(img);
  cv.SetPixel(-1, 0, Ink);
  cv.SetPixel(4, 4, Ink);
  EXPECT_EQ(cv.Pixel(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(cv.Pixel(0, 4), 0xFFFFFFFFu);
  cv.SetPixel(3, 3, Ink);
  EXPECT_EQ(cv.Pixel(3, 3), Ink);
  // drawing that runs off the image is clipped, not an error
  cv.pen.Color = Ink;
  cv.pen.Width = 5;
  cv.Rectangle(-10, -10, 100, 100);
  cv.MoveTo(-50, 2);
  cv.LineTo(50, 2);
  EXPECT_EQ(cv.Pixel(2, 2), Ink);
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
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.setPixel(x, y, ToPixel(RGBColor(x, y, 0)));
  QImage img = Blank(4, 4);
  Canvas cv(img);
  cv.CopyRect({0, 0, 2, 2}, src, {2, 1, 4, 3});
  EXPECT_EQ(cv.Pixel(0, 0), RGBColor(2, 1, 0));
  EXPECT_EQ(cv.Pixel(1, 1), RGBColor(3, 2, 0));
  EXPECT_EQ(cv.Pixel(2, 2), Bg);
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
  const int w = cv.TextWidth(QStringLiteral("Hi")), h = cv.TextHeight(QStringLiteral("Hi"));
  ASSERT_GT(w, 2);
  ASSERT_GT(h, 5);
  int ink = 0, white = 0;
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 2; x < 2 + w; ++x) {
      ink += cv.Pixel(x, y) == Ink;
      white += cv.Pixel(x, y) == colours::White;
      EXPECT_TRUE(cv.Pixel(x, y) == Ink || cv.Pixel(x, y) == colours::White) << "antialiased pixel at " << x << "," << y;
    }
  EXPECT_GT(ink, 5);
  EXPECT_GT(white, 5);
  EXPECT_EQ(cv.Pixel(2 + w, 2), Bg);
  cv.brush.Style = BrushStyle::Clear;
  cv.TextOut(40, 2, QStringLiteral("Hi"));
  int bg = 0;
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 40; x < 40 + w; ++x) bg += cv.Pixel(x, y) == Bg;
  EXPECT_GT(bg, w * h / 2);
}

} // namespace
