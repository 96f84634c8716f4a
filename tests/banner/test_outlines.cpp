// The rubber band and the alignment grid drawn over the banner's picture.
#include "banner/outlines.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture that is never the same colour twice in a row, so an inverted pixel always shows.
QImage Patterned(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, (x * y) & 0xFF));
  return image;
}

} // namespace

TEST(RubberBand, TheCornerStaysRightOfAndBelowThePressAndInsideThePicture)
{
  struct Row {
    const char *name;
    TPoint start;
    int x, y;
    TPoint corner;
  };
  const Row rows[] = {
      {"right and below", {10, 5}, 30, 20, {30, 20}},
      {"left of the press: one pixel wide", {10, 5}, 3, 20, {11, 20}},
      {"above the press: one pixel high", {10, 5}, 30, 1, {30, 6}},
      {"on the press point", {10, 5}, 10, 5, {11, 6}},
      {"past the right edge", {10, 5}, 500, 20, {468, 20}},
      {"past the bottom edge", {10, 5}, 30, 80, {30, 60}},
      {"outside the window altogether", {10, 5}, -40, -40, {11, 6}},
      {"press in the last column", {467, 59}, 470, 70, {468, 60}},
  };
  for (const Row &row : rows) EXPECT_EQ(BandCorner(row.start, row.x, row.y, 468, 60), row.corner) << row.name;
}

TEST(RubberBand, EqualSidedShapesTakeTheSmallerDistance)
{
  struct Row {
    int kind;
    TPoint end;
  };
  const TPoint start{10, 5}, band{40, 25};
  const Row rows[] = {{0, {40, 25}}, {1, {30, 25}}, {2, {40, 25}}, {3, {30, 25}}, {4, {40, 25}}, {5, {30, 25}}};
  for (const Row &row : rows) EXPECT_EQ(OutlineEnd(row.kind, start, band), row.end) << "kind " << row.kind;
  // A press and release without a move: nothing to draw, 0 x 0.
  for (int kind = 0; kind <= 5; ++kind) EXPECT_EQ(OutlineEnd(kind, start, start), start) << kind;
  EXPECT_EQ(OutlineEnd(1, {10, 5}, {13, 40}), (TPoint{13, 8}));
}

TEST(RubberBand, RectangularKindsDrawTwoDottedPolylinesThatInvert)
{
  const QImage before = Patterned(12, 8);
  QImage image = before;
  Canvas canvas(image);
  UseInvertingPen(canvas);
  DrawOutline(canvas, int(ShapeKind::Rectangle), {2, 1}, {9, 6});
  // start - (9, 1) - (9, 6) and start - (2, 6) - (9, 6), one pixel on and one off along each;
  // the start pixel is drawn by both and so comes back, the end pixel by neither.
  const std::vector<std::string> want = {
      "............",
      "....#.#.#...",
      ".........#..",
      "..#.........",
      ".........#..",
      "..#.........",
      "...#.#.#....",
      "............",
  };
  EXPECT_EQ(Inverted(before, image), want);
}

TEST(RubberBand, EveryKindDrawnTwiceGivesThePictureBack)
{
  const QImage before = Patterned(60, 40);
  for (int kind = 0; kind <= 5; ++kind) {
    for (const auto &[start, band] : {std::pair<TPoint, TPoint>{{3, 4}, {50, 30}}, {{0, 0}, {60, 40}}, {{20, 10}, {21, 11}}, {{5, 5}, {6, 39}}}) {
      QImage image = before;
      Canvas canvas(image);
      UseInvertingPen(canvas);
      const TPoint end = OutlineEnd(kind, start, band);
      DrawOutline(canvas, kind, start, end);
      if (end.X - start.X > 2 && end.Y - start.Y > 2) {
        EXPECT_NE(image, before) << "kind " << kind << " shows";
      }
      for (const std::string &row : Inverted(before, image)) EXPECT_EQ(row.find('?'), std::string::npos) << "only inverts";
      DrawOutline(canvas, kind, start, end);
      EXPECT_EQ(image, before) << "kind " << kind << " from " << start.X << "," << start.Y;
    }
  }
}

TEST(RubberBand, EllipseKindsStayInsideTheirBox)
{
  const QImage before = Patterned(40, 30);
  QImage image = before;
  Canvas canvas(image);
  UseInvertingPen(canvas);
  DrawOutline(canvas, int(ShapeKind::Ellipse), {5, 4}, {35, 24});
  const std::vector<std::string> rows = Inverted(before, image);
  int inverted = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (rows[size_t(y)][size_t(x)] == '#') {
        ++inverted;
        EXPECT_TRUE(x >= 5 && x < 35 && y >= 4 && y < 24) << x << "," << y;
      }
  EXPECT_GT(inverted, 20);
  // No dot of the outline lies in the middle.
  for (int y = 9; y < 19; ++y)
    for (int x = 12; x < 28; ++x) EXPECT_EQ(rows[size_t(y)][size_t(x)], '.') << x << "," << y;
}

TEST(Grid, LinesEveryTenPixelsFromTheNinth)
{
  const QImage before = Patterned(25, 22);
  QImage image = before;
  Canvas canvas(image);
  UseInvertingPen(canvas);
  DrawGrid(canvas);
  const std::vector<std::string> rows = Inverted(before, image);
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 25; ++x) {
      // Vertical lines dot their even rows, horizontal lines their even columns; where they
      // cross (odd both ways) neither has a dot.
      const bool vertical = (x == 9 || x == 19) && y % 2 == 0;
      const bool horizontal = (y == 9 || y == 19) && x % 2 == 0;
      EXPECT_EQ(rows[size_t(y)][size_t(x)], vertical != horizontal ? '#' : '.') << x << "," << y;
    }
}

TEST(Grid, DrawnTwiceGivesThePictureBackBitForBit)
{
  for (const auto &[w, h] : {std::pair{468, 60}, {628, 340}, {10, 10}, {9, 9}}) {
    const QImage before = Patterned(w, h);
    QImage image = before;
    Canvas canvas(image);
    UseInvertingPen(canvas);
    DrawGrid(canvas);
    if (w > 9) {
      EXPECT_NE(image, before);
    }
    DrawGrid(canvas);
    EXPECT_EQ(image, before) << w << " x " << h;
  }
}
