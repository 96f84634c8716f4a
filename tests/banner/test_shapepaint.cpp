// How a shape object draws itself: the figure inside its box by the pen's width, the equal-sided
// kinds centred, and the pixels that show the banner through it.
#include "banner/shapepaint.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Pen PenOf(TColor colour, int width)
{
  Pen pen;
  pen.Color = colour;
  pen.Width = width;
  return pen;
}

// A rendered shape as rows: 'P' pen colour, 'B' brush colour, '.' see-through.
std::vector<std::string> Picture(const QImage &image, TColor pen, TColor brush)
{
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 0) row += '.';
      else if (qAlpha(p) != 255) row += '?';
      else if (FromPixel(p) == pen) row += 'P';
      else if (FromPixel(p) == brush) row += 'B';
      else row += '?';
    }
    rows.push_back(row);
  }
  return rows;
}

} // namespace

TEST(ShapePaint, GeometryByKindSizeAndPenWidth)
{
  struct Row {
    int kind, width, height, pen;
    ShapeFigure figure;
  };
  const Row rows[] = {
      {0, 120, 40, 1, {0, 0, 120, 40, 0}},
      {0, 120, 40, 2, {1, 1, 119, 39, 0}},
      {0, 120, 40, 3, {1, 1, 118, 38, 0}},
      {0, 120, 40, 6, {3, 3, 115, 35, 0}},
      {0, 120, 40, 0, {0, 0, 120, 40, 0}},
      {1, 120, 40, 1, {40, 0, 40, 40, 0}},
      {1, 40, 120, 1, {0, 40, 40, 40, 0}},
      {1, 41, 40, 2, {1, 1, 39, 39, 0}},
      {1, 50, 40, 2, {6, 1, 39, 39, 0}},
      {2, 120, 40, 1, {0, 0, 120, 40, 10}},
      {2, 120, 40, 4, {2, 2, 117, 37, 9}},
      {3, 120, 40, 1, {40, 0, 40, 40, 10}},
      {3, 30, 30, 1, {0, 0, 30, 30, 7}},
      {4, 120, 40, 1, {0, 0, 120, 40, 0}},
      {4, 120, 40, 5, {2, 2, 116, 36, 0}},
      {5, 120, 40, 1, {40, 0, 40, 40, 0}},
      {5, 57, 41, 1, {8, 0, 41, 41, 0}},
      {9, 20, 10, 1, {0, 0, 20, 10, 0}},
  };
  for (const Row &r : rows)
    EXPECT_EQ(ShapeGeometry(r.kind, r.width, r.height, r.pen), r.figure)
        << "kind " << r.kind << " " << r.width << "x" << r.height << " pen " << r.pen;
}

TEST(ShapePaint, ARectangleFillsItsBoxInsideItsBorder)
{
  const TColor pen = colours::Red, brush = colours::Blue;
  const std::vector<std::string> one = {
      "PPPPPP",
      "PBBBBP",
      "PBBBBP",
      "PPPPPP",
  };
  EXPECT_EQ(Picture(RenderShape(0, 6, 4, PenOf(pen, 1), {brush, BrushStyle::Solid}), pen, brush), one);
  const std::vector<std::string> three = {
      "PPPPPPP",
      "PPPPPPP",
      "PPPPPPP",
      "PPPBPPP",
      "PPPPPPP",
      "PPPPPPP",
      "PPPPPPP",
  };
  EXPECT_EQ(Picture(RenderShape(0, 7, 7, PenOf(pen, 3), {brush, BrushStyle::Solid}), pen, brush), three);
  // An even pen is as wide on every edge and reaches the box's first row and column too.
  const std::vector<std::string> two = {
      "PPPPPPPP",
      "PPPPPPPP",
      "PPBBBBPP",
      "PPBBBBPP",
      "PPPPPPPP",
      "PPPPPPPP",
  };
  EXPECT_EQ(Picture(RenderShape(0, 8, 6, PenOf(pen, 2), {brush, BrushStyle::Solid}), pen, brush), two);
  const std::vector<std::string> four = {
      "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP", "PPPPBBPPPP",
      "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP",
  };
  EXPECT_EQ(Picture(RenderShape(0, 10, 9, PenOf(pen, 4), {brush, BrushStyle::Solid}), pen, brush), four);
  // A clear brush leaves the inside to the banner.
  const std::vector<std::string> clear = {
      "PPPPPP",
      "P....P",
      "P....P",
      "PPPPPP",
  };
  EXPECT_EQ(Picture(RenderShape(0, 6, 4, PenOf(pen, 1), {brush, BrushStyle::Clear}), pen, brush), clear);
}

TEST(ShapePaint, ASquareIsCentredOnTheShorterSide)
{
  const TColor pen = colours::Black, brush = colours::White;
  const std::vector<std::string> square = {
      "..PPPP..",
      "..PBBP..",
      "..PBBP..",
      "..PPPP..",
  };
  EXPECT_EQ(Picture(RenderShape(1, 8, 4, PenOf(pen, 1), {brush, BrushStyle::Solid}), pen, brush), square);
}

TEST(ShapePaint, CurvedKindsStayInsideTheirBoxAndShowTheBannerAtTheCorners)
{
  const TColor pen = RGBColor(0, 128, 0), brush = RGBColor(255, 255, 0);
  for (int kind : {2, 3, 4, 5}) {
    for (int width : {1, 2, 5}) {
      const QImage image = RenderShape(kind, 60, 30, PenOf(pen, width), {brush, BrushStyle::Solid});
      ASSERT_EQ(image.size(), QSize(60, 30));
      const std::string row = "kind " + std::to_string(kind) + " pen " + std::to_string(width);
      // The corners show through; the centre is filled; every painted pixel is pen or brush.
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << row;
      EXPECT_EQ(qAlpha(image.pixel(59, 29)), 0) << row;
      EXPECT_EQ(FromPixel(image.pixel(30, 15)), brush) << row;
      int pens = 0;
      for (const std::string &line : Picture(image, pen, brush)) {
        EXPECT_EQ(line.find('?'), std::string::npos) << row << ": " << line;
        pens += int(std::count(line.begin(), line.end(), 'P'));
      }
      EXPECT_GT(pens, 0) << row;
      // Left-right and top-bottom mirror images of each other, as the box is even.
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
          ASSERT_EQ(image.pixel(x, y), image.pixel(59 - x, y)) << row << " (" << x << ", " << y << ")";
          ASSERT_EQ(image.pixel(x, y), image.pixel(x, 29 - y)) << row << " (" << x << ", " << y << ")";
        }
    }
  }
  // The circle's box is the 30 x 30 square in the middle: left of it the banner shows.
  const QImage circle = RenderShape(5, 60, 30, PenOf(pen, 1), {brush, BrushStyle::Solid});
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 15; ++x) ASSERT_EQ(qAlpha(circle.pixel(x, y)), 0) << x << "," << y;
  EXPECT_EQ(FromPixel(circle.pixel(15, 15)), pen) << "the circle touches the square's left edge";
}

TEST(ShapePaint, TheShapesColoursAreNeverMistakenForSeeThrough)
{
  // Whatever colours the pen and brush have, what they paint is kept.
  for (TColor colour : {RGBColor(1, 2, 3), RGBColor(2, 2, 3), RGBColor(0, 0, 0)}) {
    const QImage image = RenderShape(0, 4, 3, PenOf(colour, 1), {RGBColor(2, 2, 3), BrushStyle::Solid});
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
  }
}

TEST(ShapePaint, EmptyAndImpossibleBoxesPaintNothing)
{
  const Brush brush;
  EXPECT_TRUE(RenderShape(0, 0, 10, PenOf(colours::Black, 1), brush).isNull());
  EXPECT_TRUE(RenderShape(4, 10, -3, PenOf(colours::Black, 1), brush).isNull());
  EXPECT_TRUE(RenderShape(5, 100000, 100000, PenOf(colours::Black, 1), brush).isNull());
  // A box smaller than the pen draws what fits and no more.
  const QImage tiny = RenderShape(2, 3, 3, PenOf(colours::Black, 6), brush);
  ASSERT_EQ(tiny.size(), QSize(3, 3));
}

TEST(ShapePaint, PaintShapeKeepsTheCanvasOwnPenAndBrush)
{
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(ToPixel(colours::White));
  Canvas canvas(image);
  canvas.pen = PenOf(colours::Blue, 3);
  canvas.brush = {colours::Green, BrushStyle::Clear};
  PaintShape(canvas, 4, 10, 10, PenOf(colours::Red, 1), {colours::Black, BrushStyle::Solid});
  EXPECT_EQ(canvas.pen.Color, colours::Blue);
  EXPECT_EQ(canvas.pen.Width, 3);
  EXPECT_EQ(canvas.brush.Style, BrushStyle::Clear);
  EXPECT_EQ(FromPixel(image.pixel(5, 5)), colours::Black);
  EXPECT_EQ(FromPixel(image.pixel(0, 0)), colours::White);
}
