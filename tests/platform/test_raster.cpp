/*
 * Checks the pixel geometry of lines, sweeps and rounded boxes without painting anything.
 * LinePixels fills an on list and an off list and advances the caller's dash phase, so the line
 * tests compare those lists and the phase between walks. InSweep is tested from a table of
 * directions, and Figure through the row extents and insets it returns.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// A walk clipped to a rectangle gives exactly the unclipped walk's pixels that lie in it, with
// the same dash pattern, so cutting a line at the image edge never moves its pixels or dashes.
TEST(Raster, ClippedLinesKeepTheirPixelsAndDashes)
{
  // The fixed seed makes a failing line come up again in the next run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-40, 60);
  const TRect visible{3, -5, 27, 19};
  const std::vector<int> dashes = {3, 2, 1, 2};
  for (int i = 0; i < 2000; ++i) {
    const TPoint a{coordinate(random), coordinate(random)}, b{coordinate(random), coordinate(random)};
    std::vector<TPoint> allOn, allOff, on, off;
    // The pattern's first two entries take 3 + 2 = 5 pixels, so phase 5 starts both walks at its
    // third entry rather than at its beginning.
    std::int64_t wholePhase = 5, clippedPhase = 5;
    // End points lie between -40 and 60, so this rectangle cuts nothing and the walk serves as the
    // reference.
    raster::LinePixels(a, b, {-1000, -1000, 1000, 1000}, dashes, wholePhase, allOn, allOff);
    raster::LinePixels(a, b, visible, dashes, clippedPhase, on, off);
    auto inside = [&](std::vector<TPoint> v) {
      v.erase(std::remove_if(v.begin(), v.end(), [&](const TPoint &p) { return !visible.Contains(p.X, p.Y); }), v.end());
      return v;
    };
    ASSERT_EQ(on, inside(allOn)) << a.X << "," << a.Y << " to " << b.X << "," << b.Y;
    ASSERT_EQ(off, inside(allOff)) << a.X << "," << a.Y << " to " << b.X << "," << b.Y;
    // The clipped walk must count the pixels it leaves out too, or a line continued from this
    // phase would have its dashes shifted.
    ASSERT_EQ(wholePhase, clippedPhase);
    // The walk has one pixel per step, starts at a and never reaches b.
    const std::int64_t steps = std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
    ASSERT_EQ(std::int64_t(allOn.size() + allOff.size()), steps);
    // Equal end points give no steps and so no pixels, not even a.
    if (steps > 0) {
      std::vector<TPoint> all = allOn;
      all.insert(all.end(), allOff.begin(), allOff.end());
      ASSERT_NE(std::find(all.begin(), all.end(), a), all.end());
      ASSERT_EQ(std::find(all.begin(), all.end(), b), all.end());
    }
  }
}

TEST(Raster, LongLinesCostOnlyTheirVisiblePart)
{
  const std::int64_t limit = raster::kCoordinateLimit;
  std::vector<TPoint> on, off;
  std::int64_t phase = 0;
  raster::LinePixels({int(-limit), 3}, {int(limit), 4}, {0, 0, 10, 10}, {}, phase, on, off);
  EXPECT_EQ(on.size(), 10u);
  // The phase moves by the full length, 2 * limit steps, though only x = 0 to 9 gave pixels.
  EXPECT_EQ(phase, 2 * limit);
  on.clear();
  raster::LinePixels({int(-limit), int(-limit)}, {int(limit), int(limit)}, {0, 0, 10, 10}, {}, phase, on, off);
  EXPECT_EQ(on.size(), 10u);
  EXPECT_EQ(on.front(), (TPoint{0, 0}));
}

TEST(Raster, SweepsRunCounterClockwiseOnTheScreen)
{
  // Y grows downwards, so up is -1.
  const TPoint right{1, 0}, up{0, -1}, left{-1, 0}, down{0, 1};
  struct Case {
    const char *name;
    TPoint start, end, p;
    bool in;
  } cases[] = {
      {"quarter right to up holds up-right", right, up, {1, -1}, true},
      {"quarter right to up misses down-right", right, up, {1, 1}, false},
      {"quarter right to up holds both rays", right, up, up, true},
      {"quarter right to up holds its start ray", right, {0, -5}, {7, 0}, true},
      {"three quarters up to right holds down", up, right, down, true},
      {"three quarters up to right misses up-right", up, right, {1, -1}, false},
      {"half right to left holds up", right, left, up, true},
      {"half right to left misses down", right, left, down, false},
      {"half left to right holds down", left, right, down, true},
      {"equal rays hold everything", {3, 4}, {6, 8}, {-3, -4}, true},
      {"a zero ray points right", {0, 0}, up, {5, -1}, true},
      {"a zero ray points right, misses below", {0, 0}, up, {5, 1}, false},
  };
  for (const Case &c : cases) EXPECT_EQ(raster::InSweep(c.start, c.end, c.p), c.in) << c.name;
}

TEST(Raster, RoundRectCornersShrinkWithTheFigureAndClampToTheBox)
{
  const raster::Figure r{raster::Figure::Kind::RoundRect, 0, 0, 20, 10, 40, 6};
  // A corner wider than the box is the box's width.
  const raster::Figure ellipse{raster::Figure::Kind::RoundRect, 0, 0, 20, 10, 20, 6};
  for (int y = -1; y <= 10; ++y) {
    EXPECT_EQ(r.Row(y).From, ellipse.Row(y).From) << y;
    EXPECT_EQ(r.Row(y).To, ellipse.Row(y).To) << y;
  }
  // Insetting by 2 takes 4 off both corner sizes: the width, held to the box, goes from 20 to 16
  // and the height from 6 to 2. At 4 the height would be 6 - 8 = -2 and stops at 0.
  const raster::Figure in = r.Inset(2);
  EXPECT_EQ(in.Left, 2);
  EXPECT_EQ(in.Bottom, 8);
  EXPECT_EQ(in.CornerWidth, 16);
  EXPECT_EQ(in.CornerHeight, 2);
  EXPECT_EQ(r.Inset(4).CornerHeight, 0);
  EXPECT_EQ(r.Inset(-1).CornerWidth, 22);
}

} // namespace
