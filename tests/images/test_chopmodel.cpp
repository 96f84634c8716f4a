#include "images/chopmodel.h"

#include "platform/canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Click = CutList::Click;

TEST(CutList, InsertsInOrderRemovesOnASecondClickAndKeepsThePicturesEdge)
{
  CutList cuts(640);
  EXPECT_EQ(cuts.Edges(), std::vector<int>{640});
  EXPECT_EQ(cuts.Total(), 1);
  EXPECT_EQ(cuts.Toggle(300), Click::Inserted);
  EXPECT_EQ(cuts.Toggle(100), Click::Inserted);
  EXPECT_EQ(cuts.Toggle(200), Click::Inserted);
  EXPECT_EQ(cuts.Edges(), (std::vector<int>{100, 200, 300, 640}));
  EXPECT_EQ(cuts.Total(), 4);
  EXPECT_EQ(std::make_pair(cuts.Start(0), cuts.End(0)), std::make_pair(0, 100));
  EXPECT_EQ(std::make_pair(cuts.Start(3), cuts.End(3)), std::make_pair(300, 640));

  EXPECT_EQ(cuts.Toggle(200), Click::Removed);
  EXPECT_EQ(cuts.Edges(), (std::vector<int>{100, 300, 640}));

  // The picture's edge, its first pixel and anything beyond it take no cut and change nothing.
  for (const int p : {640, 0, 641, -1, 65535}) {
    EXPECT_EQ(cuts.Toggle(p), Click::Unchanged) << p;
    EXPECT_EQ(cuts.Edges(), (std::vector<int>{100, 300, 640})) << p;
  }
  // Next to a cut is a cut of its own.
  EXPECT_EQ(cuts.Toggle(101), Click::Inserted);
  EXPECT_EQ(cuts.Toggle(1), Click::Inserted);
  EXPECT_EQ(cuts.Edges(), (std::vector<int>{1, 100, 101, 300, 640}));

  cuts.Reset(50);
  EXPECT_EQ(cuts.Edges(), std::vector<int>{50});
}

TEST(CutList, TwentyFiveEntriesAtMostAndAFullListStillRemoves)
{
  CutList cuts(1000);
  for (int k = 1; k <= 24; ++k) ASSERT_EQ(cuts.Toggle(k * 40), Click::Inserted) << k;
  EXPECT_EQ(cuts.Total(), CutList::kMaxEntries);
  const std::vector<int> full = cuts.Edges();
  EXPECT_EQ(cuts.Toggle(15), Click::Full);
  EXPECT_EQ(cuts.Toggle(999), Click::Full);
  EXPECT_EQ(cuts.Edges(), full) << "a refused cut changes nothing";
  EXPECT_FALSE(cuts.Insert(15));
  // The edge stays what it is even on a full list, and an existing cut goes.
  EXPECT_EQ(cuts.Toggle(1000), Click::Unchanged);
  EXPECT_EQ(cuts.Toggle(480), Click::Removed);
  EXPECT_EQ(cuts.Total(), 24);
  EXPECT_EQ(std::count(cuts.Edges().begin(), cuts.Edges().end(), 480), 0);
  EXPECT_EQ(cuts.Toggle(15), Click::Inserted);
}

TEST(CutList, InsertNeverRemoves)
{
  CutList cuts(10);
  EXPECT_TRUE(cuts.Insert(5));
  EXPECT_FALSE(cuts.Insert(5));
  EXPECT_FALSE(cuts.Insert(0));
  EXPECT_FALSE(cuts.Insert(10));
  EXPECT_EQ(cuts.Edges(), (std::vector<int>{5, 10}));
}

TEST(EqualCuts, DivideAnExtentWithoutRepeatsOrAnEmptyFirstPart)
{
  const struct {
    int extent, count;
    std::vector<int> want;
  } rows[] = {
      {4000, 1, {}},
      {300, 3, {100, 200}},
      {10, 3, {3, 6}},
      {5, 10, {1, 2, 3, 4}},  // narrower than the count: one pixel a part
      {1, 25, {}},
  };
  for (const auto &r : rows) EXPECT_EQ(EqualCuts(r.extent, r.count), r.want) << r.extent << " / " << r.count;
  const std::vector<int> wide = EqualCuts(4000, 25);
  ASSERT_EQ(wide.size(), 24u);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(wide[size_t(k - 1)], 160 * k);
}

TEST(ChopView, ScrollBarsAppearFromAViewLimitOnAndReachThePicturesEnd)
{
  const struct {
    int extent, limit;
    ChopScroll want;
    int view;
  } rows[] = {
      {300, 500, {false, 0, 0}, 301},
      {499, 500, {false, 0, 0}, 500},
      {500, 500, {true, 1, 0}, 500},
      {508, 500, {true, 9, 0}, 500},
      {509, 500, {true, 10, 1}, 500},
      {1000, 500, {true, 501, 50}, 500},
      {4000, 500, {true, 3501, 350}, 500},
      {299, 300, {false, 0, 0}, 300},
      {300, 300, {true, 1, 0}, 300},
      {3000, 300, {true, 2701, 270}, 300},
      {1, 300, {false, 0, 0}, 2},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(ChopScrollFor(r.extent, r.limit), r.want) << r.extent << " in " << r.limit;
    EXPECT_EQ(ChopViewExtent(r.extent, r.limit), r.view) << r.extent << " in " << r.limit;
    // At the bar's end the view (one pixel less than its extent) ends at the picture's last pixel.
    const ChopScroll s = ChopScrollFor(r.extent, r.limit);
    EXPECT_EQ(s.max + r.view - 1, r.extent) << r.extent;
  }
}

TEST(ChopView, TheGapBesideThePictureCountsAsInside)
{
  // A 300 x 200 picture: view 301 x 201, shown at (30, 25) to (329, 224).
  EXPECT_EQ(ChopDisplayRect(301, 201), (TRect{30, 25, 330, 225}));
  const struct {
    int x, y;
    bool inside;
  } rows[] = {{30, 25, true},  {330, 225, true}, {329, 224, true},  {331, 100, false},
              {29, 100, false}, {100, 24, false}, {100, 226, false}};
  for (const auto &r : rows) EXPECT_EQ(InsideChopView(r.x, r.y, 301, 201), r.inside) << r.x << "," << r.y;
  // No picture, no view: nothing is inside.
  EXPECT_FALSE(InsideChopView(30, 25, 0, 0));
  EXPECT_FALSE(InsideChopView(29, 24, 0, 0));
}

// The image as rows of text: '.' untouched, 'g' the frame's grey, 'w' white.
std::vector<std::string> Picture(const QImage &image)
{
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFFu;
      row += p == 0x808080u ? 'g' : p == 0xFFFFFFu ? 'w' : p == 0x102030u ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ChopView, FrameIsGreyOnTheLeftAndTopAndWhiteOnTheRightAndBottom)
{
  QImage image(10, 8, QImage::Format_RGB32);
  image.fill(QColor(0x10, 0x20, 0x30));
  Canvas canvas(image);
  canvas.pen.Color = colours::Red;
  canvas.pen.Mode = PenMode::Xor;
  DrawImageFrame(canvas, TRect{3, 2, 6, 5});
  const std::vector<std::string> want = {
      "..........",
      "..gggggw..",
      "..g....w..",
      "..g....w..",
      "..g....w..",
      "..g....w..",
      "..gwwwww..",
      "..........",
  };
  EXPECT_EQ(Picture(image), want);
  EXPECT_EQ(canvas.pen.Color, colours::Black);
  EXPECT_EQ(canvas.pen.Mode, PenMode::Copy);
}

QImage Pattern(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, (x * y) & 255));
  return image;
}

TEST(ChopView, CutLinesAreWhiteXorLinesAndFollowOneChangeAtATime)
{
  const QImage source = Pattern(40, 30);
  CutList columns(40), rows(30);
  columns.Insert(7);
  columns.Insert(20);
  rows.Insert(11);

  // What a white pen in xor mode draws from (x, 0) to (x, 30) and (0, y) to (40, y).
  QImage oracle = source.copy();
  Canvas canvas(oracle);
  canvas.pen = Pen{colours::White, 1, PenStyle::Solid, PenMode::Xor};
  for (const int x : {7, 20}) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, 30);
  }
  canvas.MoveTo(0, 11);
  canvas.LineTo(40, 11);

  QImage work = DrawCutLines(source, columns, rows);
  EXPECT_EQ(work, oracle);
  EXPECT_EQ(work.pixel(7, 11), source.pixel(7, 11)) << "inverted twice where a column meets a row";
  EXPECT_EQ(work.pixel(7, 3) & 0xFFFFFFu, ~source.pixel(7, 3) & 0xFFFFFFu);
  EXPECT_EQ(source, Pattern(40, 30)) << "the source is left as it was";

  // One cut removed and one added, each inverted alone, gives what a full rebuild gives.
  columns.Toggle(20);
  InvertColumnCut(work, 20);
  rows.Toggle(29);
  InvertRowCut(work, 29);
  EXPECT_EQ(work, DrawCutLines(source, columns, rows));
  // Lines outside the picture invert nothing.
  const QImage before = work.copy();
  InvertColumnCut(work, 40);
  InvertRowCut(work, -1);
  EXPECT_EQ(work, before);
}

} // namespace
