/*
 * Checks the steps that make a button picture: loading a grey template, stretching it, tinting it,
 * cleaning the near-white ends of its rows and drawing centred text. The pixel rules are tried on
 * tiny masks whose results can be worked out by hand, and the real templates are run through the
 * Templates table. Pure white in a template marks the area around the shape, which the tint
 * replaces with the background, so several tests guard where that value may occur. AntiAlias needs
 * the mask that the picture was tinted from, because it judges the template's greys and not the
 * tinted colours. The last test covers the file extensions a picture can be saved under.
 */
#include "buttons/fancyimage.h"
#include "platform/bmp.h"
#include "support/testfiles.h"

#include <QFile>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// Equal channels make each value a grey, and a single row is enough because edge cleaning works
// along rows.
QImage GreyRow(const std::vector<int> &greys)
{
  QImage img(int(greys.size()), 1, QImage::Format_RGB32);
  for (int x = 0; x < int(greys.size()); ++x) img.setPixel(x, 0, qRgb(greys[size_t(x)], greys[size_t(x)], greys[size_t(x)]));
  return img;
}

// Pixels are converted to TColor here so that they compare directly with RGBColor values and the
// colour constants.
TColor At(const QImage &img, int x, int y)
{
  return FromPixel(img.pixel(x, y));
}

// With an adjustment of 128 this colour cancels out, 128 + p - 128 = p, so a tinted pixel keeps
// its template grey and the expected values can be read straight off the mask.
constexpr TColor Grey80 = RGBColor(0x80, 0x80, 0x80);
// Three different channels, so no grey tint can be mistaken for the surround and swapped channels
// would show.
constexpr TColor Back = RGBColor(0x12, 0x34, 0x56);

// ---------------------------------------------------------------- tint

struct TintCase {
  TColor fore;
  // Held as a QRgb because it is written into the mask with setPixel, while the colours around it
  // are compared as TColor.
  QRgb templatePixel;
  int adjust;
  TColor want;
};

// Each channel is button colour + template - adjustment, clamped to 0..255. In the row with 0x88,
// 136 + 100 - 128 = 108, which is 0x6C; its red gives 310 and is cut to 255, its blue gives -92
// and is raised to 0.
TEST(TintTemplate, ChannelsAddTheButtonColourAndSubtractTheAdjustment)
{
  const TintCase cases[] = {
      {Grey80, qRgb(128, 128, 128), 128, RGBColor(0x80, 0x80, 0x80)},
      {Grey80, qRgb(200, 200, 200), 128, RGBColor(0xC8, 0xC8, 0xC8)},
      {Grey80, qRgb(40, 40, 40), 128, RGBColor(0x28, 0x28, 0x28)},
      // At adjustment 0 every grey from 127 up saturates.
      {Grey80, qRgb(127, 127, 127), 0, RGBColor(0xFF, 0xFF, 0xFF)},
      {Grey80, qRgb(254, 254, 254), 0, RGBColor(0xFF, 0xFF, 0xFF)},
      {Grey80, qRgb(126, 126, 126), 0, RGBColor(0xFE, 0xFE, 0xFE)},
      // At 255 with a black button every shape pixel is black.
      {colours::Black, qRgb(37, 37, 37), 255, colours::Black},
      {colours::Black, qRgb(254, 254, 254), 255, colours::Black},
      // Each channel on its own, clamped at both ends.
      {RGBColor(0xEE, 0x88, 0x10), qRgb(200, 100, 20), 128, RGBColor(0xFF, 0x6C, 0x00)},
      {RGBColor(0x00, 0xFF, 0x80), qRgb(10, 250, 128), 100, RGBColor(0x00, 0xFF, 0x9C)},
  };
  for (const TintCase &c : cases) {
    QImage mask(1, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, c.templatePixel);
    const QImage tinted = TintTemplate(mask, c.fore, Back, c.adjust);
    EXPECT_EQ(At(tinted, 0, 0), c.want) << std::hex << "fore " << c.fore << " template " << c.templatePixel << " adjust " << std::dec
                                        << c.adjust;
  }
}

TEST(TintTemplate, PureWhiteIsTheSurroundWhateverTheAdjustment)
{
  // The 254 in the middle is the nearest grey to the surround and must still be tinted: with a
  // black button it becomes 254, 126 and 0 for the three adjustments.
  const QImage mask = GreyRow({255, 254, 255});
  for (int adjust : {0, 128, 255}) {
    const QImage tinted = TintTemplate(mask, colours::Black, Back, adjust);
    EXPECT_EQ(At(tinted, 0, 0), Back);
    EXPECT_EQ(At(tinted, 2, 0), Back);
    EXPECT_NE(At(tinted, 1, 0), Back);
  }
}

// ---------------------------------------------------------------- edge cleaning

TEST(AntiAlias, RowEndsLoseTheirNearWhiteUpToTheFirstDarkerTemplatePixel)
{
  // From the left: 255, 240, 230 join the surround, 100 stops the walk; from the right 255 and
  // 222 join it, 200 stops. 250 and 221 lie inside and keep their tint; 220 is not near white.
  const QImage mask = GreyRow({255, 240, 230, 100, 250, 221, 220, 200, 222, 255});
  QImage picture = TintTemplate(mask, Grey80, Back, 128);
  // QImage copies share their data until one is written to, so the cleaning detaches picture and
  // this copy keeps the plain tint.
  const QImage before = picture;
  AntiAlias(picture, mask, Back);
  const std::vector<bool> cleaned = {true, true, true, false, false, false, false, false, true, true};
  for (int x = 0; x < mask.width(); ++x) {
    if (cleaned[size_t(x)]) EXPECT_EQ(At(picture, x, 0), Back) << "x " << x;
    else EXPECT_EQ(At(picture, x, 0), At(before, x, 0)) << "x " << x;
  }
}

TEST(AntiAlias, EveryChannelMustBeNearWhite)
{
  QImage mask(3, 1, QImage::Format_RGB32);
  // Red and green pass as near white but a blue of 200 does not, which is enough to stop the walk.
  mask.setPixel(0, 0, qRgb(230, 230, 200));
  mask.setPixel(1, 0, qRgb(230, 230, 230));
  mask.setPixel(2, 0, qRgb(230, 230, 230));
  QImage picture(3, 1, QImage::Format_RGB32);
  // The picture is dark throughout, so a pixel can only be cleaned on account of its value in the
  // mask.
  picture.fill(qRgb(1, 2, 3));
  AntiAlias(picture, mask, Back);
  // The left walk stops at once; the right walk cleans the two near-white pixels.
  EXPECT_EQ(At(picture, 0, 0), RGBColor(1, 2, 3));
  EXPECT_EQ(At(picture, 1, 0), Back);
  EXPECT_EQ(At(picture, 2, 0), Back);
}

// In the first row no pixel stops the walk, so it has to end at the row's edge by itself. The
// second row shows that one row's result does not carry over to the next.
TEST(AntiAlias, ARowOfNearWhiteIsCleanedWholeAndADarkRowNotAtAll)
{
  QImage mask(4, 2, QImage::Format_RGB32);
  for (int x = 0; x < 4; ++x) {
    mask.setPixel(x, 0, qRgb(250, 250, 250));
    mask.setPixel(x, 1, qRgb(60, 60, 60));
  }
  QImage picture = TintTemplate(mask, Grey80, Back, 128);
  AntiAlias(picture, mask, Back);
  // The rectangles give left, top, right and bottom, with the last two just outside the region, so
  // this one is the upper row alone.
  EXPECT_TRUE(RegionIs(picture, {0, 0, 4, 1}, Back));
  EXPECT_TRUE(RegionIs(picture, {0, 1, 4, 2}, RGBColor(60, 60, 60)));
}

// 240 is near white, so cleaning would turn both ends into the surround. PaintTextless leaves that
// step out for the cylinder and takes it for the other styles.
TEST(PaintTextless, TheCylinderKeepsTheTintOfItsRowEnds)
{
  const QImage mask = GreyRow({240, 100, 240});
  const QImage cylinder = PaintTextless(mask, fsCylinder, Grey80, Back, 128);
  EXPECT_EQ(At(cylinder, 0, 0), RGBColor(240, 240, 240));
  EXPECT_EQ(At(cylinder, 2, 0), RGBColor(240, 240, 240));
  // The loop relies on the style constants running without a gap from fsDimple to fsGouged, with
  // the cylinder outside that range.
  for (int style = fsDimple; style <= fsGouged; ++style) {
    const QImage other = PaintTextless(mask, style, Grey80, Back, 128);
    EXPECT_EQ(At(other, 0, 0), Back) << "style " << style;
    EXPECT_EQ(At(other, 1, 0), RGBColor(100, 100, 100)) << "style " << style;
    EXPECT_EQ(At(other, 2, 0), Back) << "style " << style;
  }
}

// ---------------------------------------------------------------- templates

struct TemplateCase {
  int style;
  const char *name;
  int width, height;
  // True when the shape reaches every border and the template has no pure white; false when the
  // corners belong to the surround.
  bool fillsBitmap;
};
// The template tests walk this table, so a style without a row here is not covered by them.
const TemplateCase Templates[] = {
    {fsCylinder, "cylinder", 150, 40, true}, {fsDimple, "dimple", 63, 63, false},     {fsRound, "round", 63, 63, false},
    {fsPill, "pill", 142, 41, false},        {fsRectangle, "oblong", 74, 37, true},   {fsPanel, "panel", 130, 40, true},
    {fsGouged, "gouged", 120, 37, true},
};

// The white pixels that can be reached from the bitmap's border through white pixels.
std::vector<bool> SurroundOf(const QImage &img)
{
  const int w = img.width(), h = img.height();
  std::vector<bool> seen(size_t(w * h), false);
  std::deque<TPoint> todo;
  // The bounds are tested before the index is used. A pixel is marked when it is queued, not when
  // it is taken out, so it enters the queue at most once and the fill comes to an end.
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y * w + x)] || At(img, x, y) != TemplateSurround) return;
    seen[size_t(y * w + x)] = true;
    todo.push_back({x, y});
  };
  // The corners are offered twice, which the seen mark makes harmless.
  for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
  for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
  while (!todo.empty()) {
    // Copied, because pop_front would leave a reference to the front element dangling.
    const TPoint p = todo.front();
    todo.pop_front();
    // Only the four direct neighbours count, so white that touches the surround just by a corner
    // is still taken as inside the shape.
    visit(p.X + 1, p.Y), visit(p.X - 1, p.Y), visit(p.X, p.Y + 1), visit(p.X, p.Y - 1);
  }
  return seen;
}

TEST(StyleTemplates, EachIsA24BitGreyBitmapOfItsNaturalSize)
{
  for (const TemplateCase &t : Templates) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(StyleResourceName(t.style), QLatin1String(t.name));
    QFile resource(QStringLiteral(":/templates/") + QLatin1String(t.name) + QStringLiteral(".bmp"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    // The depth is taken from the file's own header, since a loaded QImage may have another format
    // than the bitmap was stored in.
    const BmpInfo info = ReadBmpInfo(resource.readAll());
    EXPECT_EQ(info.bitCount, 24);
    const QImage img = StyleTemplate(t.style);
    ASSERT_EQ(img.size(), QSize(t.width, t.height));
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const TColor c = At(img, x, y);
        ASSERT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << "not grey at " << x << "," << y;
        if (c == TemplateSurround) continue;
        // The upper limit of 254 keeps shape pixels apart from the 255 of the surround.
        ASSERT_TRUE(RedOf(c) >= 37 && RedOf(c) <= 254) << "grey " << RedOf(c) << " at " << x << "," << y;
      }
  }
}

// TintTemplate repaints pure white wherever it finds it, so a white pixel within the shape would
// show as a hole in the background colour.
TEST(StyleTemplates, PureWhiteLiesOnlyOutsideTheShape)
{
  for (const TemplateCase &t : Templates) {
    SCOPED_TRACE(t.name);
    const QImage img = StyleTemplate(t.style);
    const std::vector<bool> surround = SurroundOf(img);
    int whites = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (At(img, x, y) != TemplateSurround) continue;
        ++whites;
        ASSERT_TRUE(surround[size_t(y * img.width() + x)]) << "white inside the shape at " << x << "," << y;
      }
    if (t.fillsBitmap) {
      EXPECT_EQ(whites, 0);
    } else {
      // A round shape leaves its corners to the surround.
      for (TPoint corner : {TPoint{0, 0}, TPoint{img.width() - 1, 0}, TPoint{0, img.height() - 1}, TPoint{img.width() - 1, img.height() - 1}})
        EXPECT_EQ(At(img, corner.X, corner.Y), TemplateSurround);
      EXPECT_GT(whites, 0);
    }
  }
}

TEST(StyleTemplates, ThoseFillingTheBitmapEndEveryRowDarkEnoughToKeepTheirFrame)
{
  for (const TemplateCase &t : Templates) {
    if (!t.fillsBitmap) continue;
    SCOPED_TRACE(t.name);
    const QImage img = StyleTemplate(t.style);
    for (int y = 0; y < img.height(); ++y) {
      // A grey at or below NearWhite stops the walk on its first pixel. Red alone is enough to
      // test because the templates have equal channels.
      EXPECT_LE(RedOf(At(img, 0, y)), NearWhite) << "row " << y;
      EXPECT_LE(RedOf(At(img, img.width() - 1, y)), NearWhite) << "row " << y;
    }
    // So edge cleaning changes nothing.
    const QImage tinted = TintTemplate(img, Grey80, Back, 128);
    QImage cleaned = tinted;
    AntiAlias(cleaned, img, Back);
    EXPECT_EQ(cleaned, tinted);
  }
}

TEST(StyleTemplates, OtherValuesLoadNothing)
{
  for (int style : {0, 8, -1, 255}) {
    EXPECT_TRUE(StyleResourceName(style).isEmpty());
    EXPECT_TRUE(StyleTemplate(style).isNull());
  }
}

// ---------------------------------------------------------------- resize

TEST(StretchTemplate, TheNaturalSizeReproducesTheTemplate)
{
  for (const TemplateCase &t : Templates) {
    const QImage natural = StyleTemplate(t.style);
    EXPECT_EQ(StretchTemplate(natural, t.width, t.height), natural) << t.name;
  }
}

// The source column is x * natural width / new width, rounded down: at width 75 column 74 comes
// from 148, and at width 149 column 148 also comes from 148, which drops the last one. Blending
// would mix the white surround into the shape's edge and give greys that the tint no longer knows
// as surround.
TEST(StretchTemplate, SmallerSizesPickRowsAndColumnsWithoutSmoothing)
{
  const QImage natural = StyleTemplate(fsCylinder);
  for (QSize size : {QSize(5, 5), QSize(75, 20), QSize(149, 39), QSize(150, 5)}) {
    const QImage small = StretchTemplate(natural, size.width(), size.height());
    ASSERT_EQ(small.size(), size);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        ASSERT_EQ(small.pixel(x, y), natural.pixel(x * natural.width() / size.width(), y * natural.height() / size.height()))
            << size.width() << "x" << size.height() << " at " << x << "," << y;
  }
}

// ---------------------------------------------------------------- text

TEST(DrawCentredText, TheTextSitsInTheMiddleWithoutABackground)
{
  QImage picture(120, 40, QImage::Format_RGB32);
  picture.fill(qRgb(200, 200, 200));
  FontSpec font;
  font.Height = -16;
  font.Color = colours::Red;
  DrawCentredText(picture, QStringLiteral("OK"), font);
  // The box starts out empty, with left and top past the far edges and right and bottom before the
  // near ones, so the first text pixel sets all four.
  int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const TColor c = At(picture, x, y);
      if (c == RGBColor(200, 200, 200)) continue;
      // An exact match also rules out smoothed glyph edges, whose pixels would be mixtures of red
      // and the grey below.
      ASSERT_EQ(c, colours::Red) << "only the text's own pixels change";
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  // Proves that something was drawn before the middle of the box is worked out.
  ASSERT_GE(right, 0);
  EXPECT_NEAR((left + right) / 2.0, 60, 3);
  // The tolerance is wider here because a line of text keeps room for descenders, which these
  // capitals do not have.
  EXPECT_NEAR((top + bottom) / 2.0, 20, 4);
}

TEST(DrawCentredText, TheWindowTextCodeDrawsBlack)
{
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::white);
  FontSpec font;
  // This is a system colour code and not an RGB value, so it has to be resolved before drawing.
  font.Color = clWindowText;
  DrawCentredText(picture, QStringLiteral("Go"), font);
  bool black = false;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const TColor c = At(picture, x, y);
      ASSERT_TRUE(c == colours::White || c == colours::Black);
      black = black || c == colours::Black;
    }
  // Without this an untouched white picture would pass the loop.
  EXPECT_TRUE(black);
}

// ---------------------------------------------------------------- the picture name rule

TEST(SaveKindOf, OnlyBitmapAndJpegExtensionsAreTaken)
{
  const struct {
    const char *path;
    ImageSaveKind want;
  } cases[] = {
      {"/tmp/button.bmp", ImageSaveKind::Bmp},    {"/tmp/BUTTON.JPEG", ImageSaveKind::Jpeg},
      {"/tmp/b.jpg", ImageSaveKind::Jpeg},        {"/tmp/b.BmP", ImageSaveKind::Bmp},
      {"/tmp/button.gif", ImageSaveKind::Refused}, {"/tmp/button", ImageSaveKind::Refused},
      {"/tmp/a.bmp/button", ImageSaveKind::Refused}, {"/tmp/a.jpg.png", ImageSaveKind::Refused},
      {"/tmp/b.jpe", ImageSaveKind::Refused},     {"/tmp/b.", ImageSaveKind::Refused},
      {"/tmp/b.png.bmp", ImageSaveKind::Bmp},
  };
  for (const auto &c : cases) EXPECT_EQ(SaveKindOf(QString::fromUtf8(c.path)), c.want) << c.path;
}

} // namespace
