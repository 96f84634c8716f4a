// The etched frame the banner dialogs draw round their groups.
#include "banner/groupframe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 'g' grey 808080, 'w' white, '.' the paper, '?' anything else.
std::vector<std::string> Picture(const QImage &image)
{
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      // pixel() returns the alpha byte too, FF in this format; without the mask no comparison
      // below would match.
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      row += p == 0x808080 ? 'g' : p == 0xFFFFFF ? 'w' : p == 0xA8CCF0 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

} // namespace

TEST(EtchedFrame, GreyWithAGapInTheTopWhiteOnTheRightAndBottom)
{
  QImage image(12, 7, QImage::Format_RGB32);
  image.fill(qRgb(0xA8, 0xCC, 0xF0));
  Canvas canvas(image);
  canvas.pen.Color = RGBColor(1, 2, 3);
  DrawEtchedFrame(canvas, 1, 1, 10, 5, 3, 7);
  // Both corners belong to the frame: (1, 1) and (10, 5). The gap takes columns 3 to 6, and 7 is
  // grey again. White wins the top right and bottom right corners, while the bottom left one stays
  // grey.
  const std::vector<std::string> want = {
      "............",
      ".gg....gggw.",
      ".g........w.",
      ".g........w.",
      ".g........w.",
      ".gwwwwwwwww.",
      "............",
  };
  EXPECT_EQ(Picture(image), want);
  EXPECT_EQ(canvas.pen.Color, RGBColor(1, 2, 3)) << "the pen colour is kept";
}
