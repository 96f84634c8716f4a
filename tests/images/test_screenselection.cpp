#include "images/screenselection.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture whose every pixel tells where it is, so a copy from the wrong place shows.
QImage Numbered(int w, int h)
{
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | QRgb(x << 12 | y));
  return img;
}

TEST(ScreenSelection, ADragInAnyDirectionSelectsTheSameRectangle)
{
  const QSize picture(640, 480);
  const TRect want{10, 20, 110, 70};
  struct Case {
    TPoint start, end;
  } cases[] = {
      {{10, 20}, {110, 70}}, // to the lower right
      {{110, 70}, {10, 20}}, // to the upper left
      {{110, 20}, {10, 70}}, // to the lower left
      {{10, 70}, {110, 20}}, // to the upper right
  };
  for (const Case &c : cases)
    EXPECT_EQ(SelectionRect(c.start, c.end, picture), want)
        << c.start.X << "," << c.start.Y << " to " << c.end.X << "," << c.end.Y;
}

TEST(ScreenSelection, TheRectangleIsCutToThePictureAndMayBeEmpty)
{
  const QSize picture(100, 80);
  struct Case {
    TPoint start, end;
    TRect want;
  } cases[] = {
      {{5, 5}, {5, 40}, {}},             // no width: a press and release on one column
      {{5, 5}, {60, 5}, {}},             // no height
      {{7, 7}, {7, 7}, {}},              // a click
      {{-20, -10}, {30, 40}, {0, 0, 30, 40}},
      {{90, 70}, {300, 200}, {90, 70, 100, 80}},
      {{150, 10}, {200, 50}, {}},        // wholly off the picture
      {{0, 0}, {100, 80}, {0, 0, 100, 80}},
  };
  for (const Case &c : cases) {
    const TRect r = SelectionRect(c.start, c.end, picture);
    EXPECT_EQ(r, c.want) << c.start.X << "," << c.start.Y << " to " << c.end.X << "," << c.end.Y;
  }
}

TEST(ScreenSelection, TheImageHoldsThePicturesPixelsOfTheArea)
{
  const QImage picture = Numbered(300, 200);
  const QImage image = SelectionImage(picture, {10, 20, 110, 70});
  ASSERT_EQ(image.size(), QSize(100, 50));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  bool same = true;
  for (int y = 0; y < 50 && same; ++y)
    for (int x = 0; x < 100 && same; ++x) same = image.pixel(x, y) == picture.pixel(10 + x, 20 + y);
  EXPECT_TRUE(same);
  EXPECT_EQ(image.pixel(0, 0), picture.pixel(10, 20));
  EXPECT_EQ(image.pixel(99, 49), picture.pixel(109, 69));
  EXPECT_TRUE(SelectionImage(picture, {}).isNull());
  // A picture in another format still gives 24-bit pixels.
  const QImage rgb888 = picture.convertToFormat(QImage::Format_RGB888);
  EXPECT_EQ(SelectionImage(rgb888, {0, 0, 4, 4}).format(), QImage::Format_RGB32);
}

TEST(ScreenSelection, TheBandIsADottedInvertedOutlineOfTheSelection)
{
  const QImage before = Numbered(9, 7);
  QImage img = before;
  Canvas c(img);
  // Dragged from (7, 5) back to (1, 1): the selection is [1, 7) x [1, 5), and the dots run round
  // its outermost pixels from the top-left corner.
  DrawBand(c, {7, 5}, {1, 1});
  const std::vector<std::string> want = {
      ".........",
      ".#.#.#...",
      "......#..",
      ".#.......",
      "..#.#.#..",
      ".........",
      ".........",
  };
  EXPECT_EQ(Inverted(before, img), want);
  EXPECT_EQ(c.brush.Style, BrushStyle::Clear);
  EXPECT_EQ(c.pen.Mode, PenMode::Not);
  EXPECT_EQ(c.pen.Style, PenStyle::Dot);
}

TEST(ScreenSelection, TheBandDrawnTwiceGivesThePictureBackBitForBit)
{
  const QImage before = Numbered(200, 150);
  struct Case {
    TPoint start, end;
  } cases[] = {
      {{10, 20}, {110, 70}}, {{110, 70}, {10, 20}}, {{110, 20}, {10, 70}}, {{10, 70}, {110, 20}},
      {{5, 5}, {6, 90}},     // one column wide
      {{5, 5}, {90, 6}},     // one row high
      {{6, 6}, {7, 7}},      // one pixel
      {{40, 40}, {40, 90}},  // no width: nothing
      {{-30, -30}, {150, 100}}, // its left and top sides off the picture
      {{150, 100}, {250, 400}}, // its right and bottom sides off the picture
      {{0, 0}, {200, 150}},  // the whole picture
  };
  for (const Case &c : cases) {
    QImage img = before;
    Canvas canvas(img);
    DrawBand(canvas, c.start, c.end);
    const bool drew = img != before;
    DrawBand(canvas, c.start, c.end);
    EXPECT_EQ(img, before) << c.start.X << "," << c.start.Y << " to " << c.end.X << "," << c.end.Y;
    // Only a band without width or height draws nothing at all.
    EXPECT_EQ(drew, c.start.X != c.end.X && c.start.Y != c.end.Y) << c.start.X << "," << c.start.Y;
  }
  // A drag's run of bands, each erased before the next is drawn, leaves nothing behind.
  QImage img = before;
  Canvas canvas(img);
  TPoint end{30, 30};
  DrawBand(canvas, {30, 30}, end);
  for (TPoint next : {TPoint{60, 45}, TPoint{10, 90}, TPoint{190, 2}, TPoint{31, 31}, TPoint{-5, 140}}) {
    DrawBand(canvas, {30, 30}, end);
    end = next;
    DrawBand(canvas, {30, 30}, end);
  }
  DrawBand(canvas, {30, 30}, end);
  EXPECT_EQ(img, before);
}

} // namespace
