#include "buttons/simplebutton.h"

#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr TColor Back = RGBColor(0xFF, 0xEB, 0xD7);  // the background colour at start
constexpr TColor Face = RGBColor(0xEE, 0x88, 0xEE);  // the button colour at start
constexpr TColor White = RGBColor(255, 255, 255), Grey = RGBColor(128, 128, 128);
constexpr TColor Silver = RGBColor(192, 192, 192), Black = RGBColor(0, 0, 0);

using Rows = std::vector<std::string>;

// The image as characters: '.' background, 'F' face, and a letter per tone given.
Rows Picture(const QImage &image, const std::map<char, TColor> &tones)
{
  Rows rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const TColor c = FromPixel(image.pixel(x, y));
      char ch = c == Back ? '.' : c == Face ? 'F' : '?';
      for (const auto &[letter, tone] : tones)
        if (c == tone) ch = letter;
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

SimpleButtonLook Look(int shape, int bevel, ButtonBox box)
{
  SimpleButtonLook look;
  look.Shape = shape;
  look.BevelWidth = bevel;
  look.Rect = box;
  look.ButtonColour = Face;
  return look;
}

QImage Painted(SimpleButtonLook &look, int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ToQColor(Back));
  Canvas canvas(image);
  PaintButton(canvas, look);
  return image;
}

TEST(SimpleButton, MixBevelToneMovesHalfWayTowardsTheFace)
{
  struct Case {
    const char *hex;
    TColor face, want;
  } cases[] = {
      {"FFFFFF", Face, RGBColor(0xF6, 0xC3, 0xF6)},
      {"808080", Face, RGBColor(0xB7, 0x84, 0xB7)},
      {"C0C0C0", Face, RGBColor(0xD7, 0xA4, 0xD7)},
      {"000000", Face, RGBColor(0x77, 0x44, 0x77)},
      // Odd differences truncate towards zero on both sides: 3 + (0 - 3) div 2 = 2, 0 + 3 div 2 = 1.
      {"000003", RGBColor(3, 3, 0), RGBColor(2, 2, 1)},
      {"ffffff", RGBColor(0, 0, 0), RGBColor(127, 127, 127)},
      // A text that is not hex reads as the digits before its first bad character.
      {"1G2233", RGBColor(0, 0, 0), RGBColor(0, 0x11, 0x19)},
  };
  for (const Case &c : cases) EXPECT_EQ(MixBevelTone(QString::fromLatin1(c.hex), c.face), c.want) << c.hex;
}

TEST(SimpleButton, BevelTonesByShadeAndColour)
{
  EXPECT_EQ(ChooseBevelTones(true, false, Face), (BevelTones{White, Grey}));
  EXPECT_EQ(ChooseBevelTones(false, false, Face), (BevelTones{Silver, Black}));
  EXPECT_EQ(ChooseBevelTones(true, true, Face), (BevelTones{RGBColor(0xF6, 0xC3, 0xF6), RGBColor(0xB7, 0x84, 0xB7)}));
  EXPECT_EQ(ChooseBevelTones(false, true, Face), (BevelTones{RGBColor(0xD7, 0xA4, 0xD7), RGBColor(0x77, 0x44, 0x77)}));
}

TEST(SimpleButton, RaisedAndPressedRectanglesOfBevelTwo)
{
  // Light grey tones, box (1, 1, 11, 9): the outer ring in shadow, the inner ring light on the
  // lit sides and shadow on the others, the face inside.
  SimpleButtonLook raised = Look(bsRectangle, 2, {1, 1, 11, 9});
  EXPECT_EQ(Picture(Painted(raised, 13, 10), {{'L', White}, {'D', Grey}}),
            (Rows{".............", ".DDDDDDDDDD..", ".DLLLLLLLLD..", ".DLFFFFFFDD..", ".DLFFFFFFDD..", ".DLFFFFFFDD..",
                  ".DLFFFFFFDD..", ".DLDDDDDDDD..", ".DDDDDDDDDD..", "............."}));
  SimpleButtonLook pressed = Look(bsSquare, 2, {1, 1, 11, 9});
  pressed.RaisedLook = false;
  EXPECT_EQ(Picture(Painted(pressed, 13, 10), {{'L', White}, {'D', Grey}}),
            (Rows{".............", ".DDDDDDDDDD..", ".DDDDDDDDDD..", ".DDFFFFFFLD..", ".DDFFFFFFLD..", ".DDFFFFFFLD..",
                  ".DDFFFFFFLD..", ".DDDLLLLLLD..", ".DDDDDDDDDD..", "............."}));
}

TEST(SimpleButton, BevelOneIsARingAndThickerBevelsAddRows)
{
  SimpleButtonLook one = Look(bsRectangle, 1, {1, 1, 8, 6});
  EXPECT_EQ(Picture(Painted(one, 9, 7), {{'L', White}, {'D', Grey}}),
            (Rows{".........", ".DDDDDDD.", ".DFFFFFD.", ".DFFFFFD.", ".DFFFFFD.", ".DDDDDDD.", "........."}));
  SimpleButtonLook dark = Look(bsRectangle, 3, {0, 0, 10, 10});
  dark.LightBevel = false;
  const Rows rows = Picture(Painted(dark, 11, 11), {{'L', Silver}, {'D', Black}});
  EXPECT_EQ(rows[5], "DLLFFFFDDD.");
  EXPECT_EQ(rows[1], "DLLLLLLLLD.");
  EXPECT_EQ(rows[8], "DLDDDDDDDD.");
}

TEST(SimpleButton, BevelZeroDrawsNoOutlineForAnyShape)
{
  for (int shape = bsEllipse; shape <= bsRounded; ++shape) {
    SimpleButtonLook look = Look(shape, 0, {3, 2, 33, 22});
    const QImage image = Painted(look, 40, 30);
    int face = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const TColor c = FromPixel(image.pixel(x, y));
        ASSERT_TRUE(c == Face || c == Back) << "shape " << shape << " at " << x << "," << y;
        if (c == Face) {
          ++face;
          ASSERT_TRUE(x >= 3 && x < 33 && y >= 2 && y < 22) << "shape " << shape;
        }
      }
    EXPECT_GT(face, 400) << "shape " << shape;
  }
}

TEST(SimpleButton, CurvedButtonsStayInsideTheirBoxAndLightTheRightHalf)
{
  for (int shape : {bsEllipse, bsCircle, bsRounded})
    for (int bevel = 0; bevel <= 5; ++bevel)
      for (bool raised : {true, false}) {
        SimpleButtonLook look = Look(shape, bevel, {4, 3, 44, 29});
        look.RaisedLook = raised;
        const QImage image = Painted(look, 50, 34);
        int litUpperLeft = 0, litLowerRight = 0;
        for (int y = 0; y < 34; ++y)
          for (int x = 0; x < 50; ++x) {
            const TColor c = FromPixel(image.pixel(x, y));
            if (c == Back) continue;
            ASSERT_TRUE(x >= 4 && x < 44 && y >= 3 && y < 29) << "shape " << shape << " bevel " << bevel << " at " << x << "," << y;
            ASSERT_TRUE(c == Face || c == White || c == Grey) << "shape " << shape << " bevel " << bevel;
            if (c == White && x < 24 && y < 16) ++litUpperLeft;
            if (c == White && x >= 24 && y >= 16) ++litLowerRight;
          }
        if (bevel >= 2) {
          EXPECT_GT(raised ? litUpperLeft : litLowerRight, 10) << "shape " << shape << " bevel " << bevel;
          EXPECT_EQ(raised ? litLowerRight : litUpperLeft, 0) << "shape " << shape << " bevel " << bevel;
        } else {
          EXPECT_EQ(litUpperLeft + litLowerRight, 0) << "shape " << shape << " bevel " << bevel;
        }
        // The outline touches the box on all four sides.
        if (bevel >= 1) {
          EXPECT_EQ(FromPixel(image.pixel(24, 3)), Grey);
          EXPECT_EQ(FromPixel(image.pixel(24, 28)), Grey);
          EXPECT_EQ(FromPixel(image.pixel(4, 16)), Grey);
          EXPECT_EQ(FromPixel(image.pixel(43, 16)), Grey);
        }
      }
}

TEST(SimpleButton, RaisedCircleOfBevelTwo)
{
  // The shadow ring and disc, the light arc on the ring inside it from the upper-right ray round
  // to the lower-left one, the face disc two pixels in; where the rings part on the diagonals
  // the shadow disc shows.
  SimpleButtonLook look = Look(bsCircle, 2, {1, 1, 12, 12});
  EXPECT_EQ(Picture(Painted(look, 13, 13), {{'L', White}, {'D', Grey}}),
            (Rows{".............", "....DDDDD....", "...DLLLLLD...", "..DLDFFFDLD..", ".DLDFFFFFDDD.", ".DLFFFFFFFDD.",
                  ".DLFFFFFFFDD.", ".DLFFFFFFFDD.", ".DLDFFFFFDDD.", "..DLDFFFDDD..", "...DDDDDDD...", "....DDDDD....",
                  "............."}));
}

TEST(SimpleButton, RoundedRectangleCornerSize)
{
  EXPECT_EQ(CalcCornerSize({0, 0, 40, 20}), 10);
  EXPECT_EQ(CalcCornerSize({40, 20, 0, 0}), 10);
  EXPECT_EQ(CalcCornerSize({5, 5, 10, 50}), 2);
  SimpleButtonLook look = Look(bsRounded, 2, {10, 10, 50, 30});
  Painted(look, 60, 40);
  EXPECT_EQ(look.CornerSize, 10);
}

TEST(SimpleButton, PaintButtonOrdersTheCorners)
{
  SimpleButtonLook backwards = Look(bsRectangle, 2, {11, 9, 1, 1});
  SimpleButtonLook forwards = Look(bsRectangle, 2, {1, 1, 11, 9});
  EXPECT_EQ(Painted(backwards, 13, 10), Painted(forwards, 13, 10));
  EXPECT_EQ(backwards.Rect, (ButtonBox{1, 1, 11, 9}));
}

TEST(SimpleButton, TextIsCentredOpaqueOnRectanglesTransparentOnCurves)
{
  for (int shape : {bsRectangle, bsEllipse}) {
    SimpleButtonLook look = Look(shape, 0, {10, 10, 110, 50});
    look.Font.Color = RGBColor(0, 0, 255);
    look.Text = QStringLiteral("Go");
    const QImage image = Painted(look, 120, 60);
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x)
        if (FromPixel(image.pixel(x, y)) == RGBColor(0, 0, 255)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, left) << "no text drawn";
    EXPECT_NEAR((left + right) / 2.0, 60, 3) << "shape " << shape;
    EXPECT_NEAR((top + bottom) / 2.0, 30, 4) << "shape " << shape;
    // Behind the letters only the face: the brush of the rectangle is the face colour, the
    // ellipse's text is transparent on the face.
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) {
        const TColor c = FromPixel(image.pixel(x, y));
        ASSERT_TRUE(c == Face || c == RGBColor(0, 0, 255)) << x << "," << y;
      }
  }
  // A shape the maker does not know draws only its text, on the background.
  SimpleButtonLook unknown = Look(7, 2, {10, 10, 110, 50});
  unknown.Text = QStringLiteral("Go");
  const QImage image = Painted(unknown, 120, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      const TColor c = FromPixel(image.pixel(x, y));
      ASSERT_TRUE(c == Back || c == Black) << x << "," << y;
    }
}

TEST(SimpleButton, WideBevelsFromAFileStillPaint)
{
  // A detail file may hold a bevel far above 5: the bevel is that wide, its inner boxes turned
  // inside out as the canvas takes them; it paints in the button's colours and ends.
  for (int shape = bsEllipse; shape <= bsRounded; ++shape) {
    SimpleButtonLook look = Look(shape, 255, {20, 20, 80, 60});
    const QImage image = Painted(look, 100, 80);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x) {
        const TColor c = FromPixel(image.pixel(x, y));
        ASSERT_TRUE(c == Back || c == Face || c == White || c == Grey) << "shape " << shape << " at " << x << "," << y;
      }
  }
}

TEST(SimpleButton, DragCornersKeepToTheAreaAndCirclesGrowDownwards)
{
  const TRect area{0, 61, 371, 263};
  struct Case {
    int shape;
    ButtonBox band;
    TPoint mouse, want;
  } cases[] = {
      {bsEllipse, {100, 100, 100, 100}, {140, 90}, {140, 90}},
      {bsRectangle, {100, 100, 100, 100}, {60, 120}, {60, 120}},
      // The circle and the square go down by the horizontal distance, up or down.
      {bsCircle, {100, 100, 100, 100}, {130, 40}, {130, 130}},
      {bsSquare, {100, 100, 100, 100}, {70, 150}, {70, 130}},
      {bsCircle, {100, 100, 100, 100}, {100, 160}, {100, 100}},
      // The mouse outside the area: the corner on its edge.
      {bsEllipse, {100, 100, 100, 100}, {500, -20}, {370, 61}},
      {bsRounded, {100, 100, 100, 100}, {-5, 400}, {0, 262}},
      // A circle that would run out at the bottom keeps the side that fits.
      {bsCircle, {100, 240, 100, 240}, {180, 240}, {122, 262}},
      {bsSquare, {100, 240, 100, 240}, {20, 300}, {78, 262}},
  };
  for (const Case &c : cases) {
    const TPoint got = DragCorner(c.shape, c.band, c.mouse, area);
    EXPECT_EQ(got, c.want) << "shape " << c.shape << " mouse " << c.mouse.X << "," << c.mouse.Y << " got " << got.X << ","
                           << got.Y;
  }
}

TEST(SimpleButton, AClickIsOnePixelAndItsImageTwo)
{
  ButtonBox click{50, 80, 50, 80};
  EXPECT_EQ(ButtonSizeText(click), QStringLiteral("1 x 1"));
  QImage window(100, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) window.setPixel(x, y, ToPixel(RGBColor(x, y, 7)));
  const QImage image = ButtonImage(window, click, Black);
  ASSERT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(FromPixel(image.pixel(0, 0)), RGBColor(49, 79, 7));
  EXPECT_EQ(FromPixel(image.pixel(1, 1)), RGBColor(50, 80, 7));
  EXPECT_EQ(ButtonSizeText({10, 20, 49, 39}), QStringLiteral("40 x 20"));
}

TEST(SimpleButton, TheImageKeepsAMarginOfOnePixel)
{
  QImage window(100, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) window.setPixel(x, y, ToPixel(RGBColor(x, y, 7)));
  const QImage image = ButtonImage(window, {10, 20, 30, 25}, Black);
  ASSERT_EQ(image.size(), QSize(22, 7));
  EXPECT_EQ(FromPixel(image.pixel(0, 0)), RGBColor(9, 19, 7));
  EXPECT_EQ(FromPixel(image.pixel(21, 6)), RGBColor(30, 25, 7));
  // At the left edge there is no margin on that side and two on the other.
  const QImage edge = ButtonImage(window, {0, 20, 30, 25}, Black);
  ASSERT_EQ(edge.size(), QSize(32, 7));
  EXPECT_EQ(FromPixel(edge.pixel(0, 0)), RGBColor(0, 19, 7));
  EXPECT_EQ(FromPixel(edge.pixel(31, 0)), RGBColor(31, 19, 7));
  // What the window does not have takes the colour given.
  const QImage beyond = ButtonImage(window, {95, 96, 100, 100}, RGBColor(1, 2, 3));
  ASSERT_EQ(beyond.size(), QSize(7, 6));
  EXPECT_EQ(FromPixel(beyond.pixel(6, 5)), RGBColor(1, 2, 3));
  EXPECT_EQ(FromPixel(beyond.pixel(5, 4)), RGBColor(99, 99, 7));
}

TEST(SimpleButton, SizeStepsStopAtThirteenPixelsAndAtTheAreaEdge)
{
  const TRect area{0, 61, 371, 263};
  ButtonBox r{100, 100, 113, 120};
  EXPECT_TRUE(StepButtonSize(r, bsRectangle, SizeStep::Narrower, area));
  EXPECT_EQ(r, (ButtonBox{100, 100, 112, 120}));
  EXPECT_FALSE(StepButtonSize(r, bsRectangle, SizeStep::Narrower, area));
  EXPECT_EQ(ButtonSizeText(r), QStringLiteral("13 x 21"));
  EXPECT_TRUE(StepButtonSize(r, bsRectangle, SizeStep::Lower, area));
  EXPECT_EQ(r, (ButtonBox{100, 100, 112, 119}));
  // The circle and the square change both sides, the condition on the side that was asked.
  ButtonBox c{100, 100, 120, 120};
  EXPECT_TRUE(StepButtonSize(c, bsCircle, SizeStep::Wider, area));
  EXPECT_EQ(c, (ButtonBox{100, 100, 121, 121}));
  EXPECT_TRUE(StepButtonSize(c, bsSquare, SizeStep::Lower, area));
  EXPECT_EQ(c, (ButtonBox{100, 100, 120, 120}));
  // Growing stops where the box would leave the area.
  ButtonBox edge{300, 200, 370, 262};
  EXPECT_FALSE(StepButtonSize(edge, bsRectangle, SizeStep::Wider, area));
  EXPECT_FALSE(StepButtonSize(edge, bsRectangle, SizeStep::Higher, area));
  EXPECT_TRUE(StepButtonSize(edge, bsRectangle, SizeStep::Narrower, area));
  ButtonBox square{300, 100, 369, 169};
  EXPECT_TRUE(StepButtonSize(square, bsSquare, SizeStep::Higher, area));
  EXPECT_FALSE(StepButtonSize(square, bsSquare, SizeStep::Higher, area));
  EXPECT_EQ(square, (ButtonBox{300, 100, 370, 170}));
}

TEST(SimpleButton, SaveNameRule)
{
  struct Case {
    const char *path;
    bool accepted;
  } cases[] = {
      {"/home/me/button.bmp", true},
      {"/home/my.pics/button.bmp", true},
      {"/home/me/b.x", true},
      {"/home/me/b.jpeg", true},
      {"/home/me/button.image", false},
      {"/home/me/b.bitmap", false},
      {"/home/my.pics/button", false},
      {"/home/me/a.b.tiff", true},
      {"/home/me/button.", true},
      {"/home/me/bouton.\xC3\xA9t\xC3\xA9" "es", false},
      {"/home/me/bouton.\xC3\xA9t\xC3\xA9", true},
      // Four characters outside the basic plane are four, not eight.
      {"/home/me/b.\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},
  };
  for (const Case &c : cases) EXPECT_EQ(ImageSaveNameAccepted(QString::fromUtf8(c.path)), c.accepted) << c.path;
}

TEST(SimpleButton, TheWindowsPixelsHoldTheNoteOverTheButton)
{
  SimpleButtonLook look = Look(bsRectangle, 2, {20, 200, 200, 240});
  const QImage window = RenderButtonWindow(look, Back, true);
  ASSERT_EQ(window.size(), QSize(buttonlayout::ClientWidth, buttonlayout::ClientHeight));
  // Over the button the note stands on its own background: no face shows through it.
  int text = 0;
  for (int y = buttonlayout::NoteRect.Top; y < buttonlayout::NoteRect.Bottom; ++y)
    for (int x = buttonlayout::NoteRect.Left; x < buttonlayout::NoteRect.Right; ++x) {
      const TColor c = FromPixel(window.pixel(x, y));
      ASSERT_TRUE(c == Back || c == Black) << x << "," << y;
      text += c == Black;
    }
  EXPECT_GT(text, 200);
  EXPECT_EQ(FromPixel(window.pixel(100, 205)), Face);
  EXPECT_EQ(FromPixel(window.pixel(0, 0)), Back);
  SimpleButtonLook hidden = look;
  const QImage empty = RenderButtonWindow(hidden, Back, false);
  EXPECT_EQ(FromPixel(empty.pixel(100, 205)), Back);
}

} // namespace
