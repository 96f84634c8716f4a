// The screen in device pixels over a grab that speaks logical pixels: a synthetic screen whose
// every device pixel has its own colour, grabbed the way the desktop's grab does at ratios 1, 1.5
// and 2, must give back exactly the device pixels asked for.
#include "platform/screenpixels.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

QRgb DevicePixel(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, 0x80 | ((x >> 8) & 7) | (((y >> 8) & 7) << 3)); }

// The desktop's grab: a logical rectangle becomes device pixels from its start and size scaled
// and rounded; what lies beyond the screen is not returned.
struct SyntheticScreen {
  QSize device;
  qreal ratio;
  // How the grab rounds a scaled start; the copy must not depend on it where it can help it.
  double (*round)(double) = [](double v) { return std::floor(v + 0.5); };
  int grabs = 0;
  QImage Grab(const QRect &logical)
  {
    ++grabs;
    const int x0 = int(round(logical.x() * ratio)), y0 = int(round(logical.y() * ratio));
    const int w = int(round(logical.width() * ratio)), h = int(round(logical.height() * ratio));
    const QRect native = QRect(x0, y0, w, h).intersected(QRect(QPoint(0, 0), device));
    QImage out(native.size(), QImage::Format_RGB32);
    for (int y = 0; y < native.height(); ++y)
      for (int x = 0; x < native.width(); ++x) out.setPixel(x, y, DevicePixel(native.x() + x, native.y() + y));
    out.setDevicePixelRatio(ratio);
    return out;
  }
};

::testing::AssertionResult HoldsDevicePixels(const QImage &copy, const QRect &device, QSize screen)
{
  if (copy.size() != device.size()) return ::testing::AssertionFailure() << "size " << copy.width() << "x" << copy.height();
  for (int y = 0; y < copy.height(); ++y)
    for (int x = 0; x < copy.width(); ++x) {
      const int sx = device.x() + x, sy = device.y() + y;
      const bool on = sx >= 0 && sy >= 0 && sx < screen.width() && sy < screen.height();
      const QRgb want = on ? DevicePixel(sx, sy) : qRgb(0, 0, 0);
      if ((copy.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
        return ::testing::AssertionFailure() << "pixel (" << sx << ", " << sy << ") is " << std::hex << copy.pixel(x, y) << ", want "
                                             << want;
    }
  return ::testing::AssertionSuccess();
}

TEST(ScreenPixels, CopiesExactlyTheDevicePixelsAtEveryRatio)
{
  const QRect rects[] = {
      {0, 0, 11, 11},       {100, 50, 11, 11},  {101, 51, 11, 11}, {333, 777, 11, 11}, {1269, 1013, 11, 11},
      {1, 1, 1, 1},         {2, 3, 5, 7},       {0, 0, 1280, 1},   {640, 0, 1, 1024},  {-5, -5, 11, 11},
      {1275, 1020, 11, 11}, {5000, 10, 11, 11},
  };
  for (qreal ratio : {1.0, 1.5, 2.0, 1.25}) {
    for (bool floorRounding : {false, true}) {
      SyntheticScreen screen{QSize(1280, 1024), ratio};
      if (floorRounding) screen.round = [](double v) { return std::floor(v); };
      // Whichever way the grab rounds a fractional start, the copy starts its grab where there is
      // nothing to round (at 1.25 up to three logical pixels back).
      for (const QRect &r : rects) {
        const std::string where = "ratio " + std::to_string(ratio) + (floorRounding ? " floor" : " round") + " at " +
                                  std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                                  std::to_string(r.height());
        const QImage copy = CopyDevicePixels(r, screen.device, ratio, [&](const QRect &l) { return screen.Grab(l); });
        EXPECT_TRUE(HoldsDevicePixels(copy, r, screen.device)) << where;
      }
    }
  }
}

TEST(ScreenPixels, NothingOnTheScreenAsksNoGrabAndAFailedGrabIsNull)
{
  SyntheticScreen screen{QSize(640, 480), 2.0};
  const QImage off = CopyDevicePixels(QRect(700, 10, 11, 11), screen.device, 2.0, [&](const QRect &l) { return screen.Grab(l); });
  EXPECT_EQ(screen.grabs, 0);
  EXPECT_TRUE(HoldsDevicePixels(off, QRect(700, 10, 11, 11), screen.device));
  const QImage failed = CopyDevicePixels(QRect(10, 10, 11, 11), screen.device, 2.0, [](const QRect &) { return QImage(); });
  EXPECT_TRUE(failed.isNull());
}

TEST(ScreenPixels, LogicalPointsScaleToTheirDevicePixel)
{
  const struct {
    QPoint logical;
    qreal ratio;
    QPoint device;
  } rows[] = {
      {{0, 0}, 1.0, {0, 0}},         {{100, 50}, 1.0, {100, 50}},   {{100, 50}, 2.0, {200, 100}},
      {{100, 50}, 1.5, {150, 75}},   {{101, 51}, 1.5, {152, 77}},   {{853, 683}, 1.5, {1280, 1025}},
      {{7, 9}, 1.25, {9, 11}},
  };
  for (const auto &row : rows) EXPECT_EQ(LogicalToDevice(row.logical, row.ratio), row.device) << row.logical.x() << " at " << row.ratio;
}

} // namespace
