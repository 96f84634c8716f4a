// The image dialog's arithmetic on its own: the proportion shown, the fit into the banner, the
// sample's size, the live checks while typing, leaving the fields and closing.
#include "banner/imagefields.h"
#include "support/testfiles.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

TEST(ImageFields, ProportionsShowTwoDecimalsWithAPointInSevenCharacters)
{
  struct Row {
    float ratio;
    const char *text;
  };
  // Seven is the least width and not a limit: 1234.50 fills it exactly, and 123456.00 comes out
  // whole with nine characters.
  const Row rows[] = {{1.5f, "   1.50"}, {7.8f, "   7.80"}, {0.0f, "   0.00"}, {2.0f, "   2.00"},
                      {0.6666667f, "   0.67"}, {1234.5f, "1234.50"}, {123456.0f, "123456.00"}};
  auto check = [&](const char *where) {
    for (const Row &r : rows) EXPECT_EQ(ProportionText(r.ratio), QString::fromLatin1(r.text)) << where << " " << r.text;
  };
  check("C locale");
  // A comma-decimal locale changes nothing.
  const QLocale kept;
  // Qt's default locale and the C library's are separate settings, so both are switched, and both
  // are put back for the tests that follow.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const char *cLocale = std::setlocale(LC_ALL, nullptr);
  // The name is copied because the next setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string keptC = cLocale ? cLocale : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  check("German locale");
  std::setlocale(LC_ALL, keptC.c_str());
  QLocale::setDefault(kept);
}

TEST(ImageFields, RoundingGoesToTheEvenNeighbourAndNeverOverflows)
{
  EXPECT_EQ(RoundSingle(2.5), 2);
  EXPECT_EQ(RoundSingle(3.5), 4);
  EXPECT_EQ(RoundSingle(-2.5), -2);
  EXPECT_EQ(RoundSingle(59.999), 60);
  // Infinity and NaN give 0, whereas finite values too large for an int stop at its limits. A
  // plain cast of any of these would be undefined.
  EXPECT_EQ(RoundSingle(1.0 / 0.0), 0);
  EXPECT_EQ(RoundSingle(0.0 / 0.0 + 0.0 * (1.0 / 0.0)), 0);
  EXPECT_EQ(RoundSingle(1e20), INT_MAX);
  EXPECT_EQ(RoundSingle(-1e20), INT_MIN);
}

TEST(ImageFields, APictureIsFittedIntoTheBannerAndNeverEnlarged)
{
  struct Row {
    int w, h;
    ImageSize fitted, sample;
  };
  // The side that passes its limit is cut and the other follows from the ratio: 1000 x 10 becomes
  // 468 wide and 4.68, rounded to 5, high; 10 x 1000 becomes 60 high and 0.6, rounded to 1, wide.
  // The samples follow the same rule in a 60 x 60 square.
  const Row rows[] = {
      {936, 120, {468, 60}, {60, 8}},
      {100, 50, {100, 50}, {60, 30}},
      {200, 300, {40, 60}, {40, 60}},
      {50, 40, {50, 40}, {50, 40}},
      {60, 60, {60, 60}, {60, 60}},
      {1000, 10, {468, 5}, {60, 1}},
      {10, 1000, {1, 60}, {1, 60}},
  };
  for (const Row &r : rows) {
    // The division is done in float, since whole numbers would turn 200 / 300 into 0.
    const float ratio = float(r.w) / float(r.h);
    const ImageSize fitted = FitImage(r.w, r.h, ratio, 468, 60);
    EXPECT_EQ(fitted, r.fitted) << r.w << "x" << r.h;
    EXPECT_EQ(SampleSize(float(fitted.Width), float(fitted.Height), ratio), r.sample) << r.w << "x" << r.h;
  }
  EXPECT_EQ(ProportionText(936.0f / 120.0f), QStringLiteral("   7.80"));
}

TEST(ImageFields, TypingASizeReportsAndFollowsTheProportion)
{
  struct Row {
    const char *name;
    bool width;
    const char *text;
    bool keep;
    float ratio, other;
    const char *message;
    const char *otherText; // nullptr: left alone
    const char *proportion; // nullptr: left alone
  };
  // The ratio is width over height whichever side is typed. A side past its own limit gives only
  // the message; if the side that follows is too large, its text is still given. With the
  // proportion free it is worked out from the other side, 120 / 60 = 2.00, and a zero on either
  // side shows 0.00 instead of dividing.
  const Row rows[] = {
      {"kept 10 to 1: 25 gives 2 (2.5 to even)", true, "25", true, 10.0f, 0, "", "2", nullptr},
      {"kept 10 to 1: 35 gives 4", true, "35", true, 10.0f, 0, "", "4", nullptr},
      {"wider than the banner", true, "500", true, 7.8f, 0, "Image wider than banner", nullptr, nullptr},
      {"kept: the height passes the banner", true, "100", true, 1.0f, 0, "Image higher than banner", "100", nullptr},
      {"kept: emptied", true, "", true, 7.8f, 0, "", "0", nullptr},
      {"free: the proportion follows", true, "120", false, 1.0f, 60, "", nullptr, "   2.00"},
      {"free: emptied", true, "", false, 1.0f, 60, "", nullptr, "   0.00"},
      {"free: no height kept", true, "120", false, 1.0f, 0, "", nullptr, "   0.00"},
      {"height kept: the width follows", false, "30", true, 2.0f, 0, "", "60", nullptr},
      {"height kept: the width passes the banner", false, "60", true, 10.0f, 0, "Image wider than banner", "600", nullptr},
      {"higher than the banner", false, "61", true, 1.0f, 0, "Image higher than banner", nullptr, nullptr},
      {"height free", false, "40", false, 1.0f, 100, "", nullptr, "   2.50"},
      {"height free: 0", false, "0", false, 1.0f, 100, "", nullptr, "   0.00"},
  };
  for (const Row &r : rows) {
    const QString text = QString::fromLatin1(r.text);
    const TypedImageSide t = r.width ? TypedImageWidth(text, 468, 60, r.keep, r.ratio, r.other)
                                     : TypedImageHeight(text, 468, 60, r.keep, r.ratio, r.other);
    EXPECT_EQ(t.Message, QString::fromLatin1(r.message)) << r.name;
    EXPECT_EQ(t.OtherText.has_value(), r.otherText != nullptr) << r.name;
    // A mismatch has already been reported above; this keeps an empty optional from being read.
    if (r.otherText && t.OtherText) {
      EXPECT_EQ(*t.OtherText, QString::fromLatin1(r.otherText)) << r.name;
    }
    EXPECT_EQ(t.Proportion.has_value(), r.proportion != nullptr) << r.name;
    if (r.proportion && t.Proportion) {
      EXPECT_EQ(*t.Proportion, QString::fromLatin1(r.proportion)) << r.name;
    }
  }
}

TEST(ImageFields, LeavingASizeAndClosing)
{
  // A size that is too large falls back to the banner's own, and an empty one to the minimum of 5,
  // which is itself in range.
  const SizeCheck wide = CheckImageWidth(QStringLiteral("500"), 468);
  EXPECT_EQ(wide.Text, QStringLiteral("468"));
  EXPECT_EQ(wide.Message, QStringLiteral("Invalid Width entered - default substituted"));
  const SizeCheck empty = CheckImageHeight(QString(), 60);
  EXPECT_EQ(empty.Text, QStringLiteral("5"));
  EXPECT_EQ(empty.Message, QStringLiteral("Invalid Height entered - default substituted"));
  EXPECT_TRUE(CheckImageWidth(QStringLiteral("5"), 468).InRange);

  struct Row {
    const char *name, *width, *height;
    bool ok;
    int field;
    const char *message, *text;
  };
  // Field 1 is the width, 2 the height, and 0 lets the dialog close. A side larger than the banner
  // is refused at OK and at Cancel alike, with the text left as typed. One under 5 is refused only
  // at OK, where 5 takes its place.
  const Row rows[] = {
      {"fits", "468", "60", true, 0, "", ""},
      {"too wide", "469", "60", true, 1, "Image width > banner width", "469"},
      {"too high", "40", "61", true, 2, "Image height > banner height", "61"},
      {"both: the width first", "500", "61", false, 1, "Image width > banner width", "500"},
      {"Cancel refused too", "40", "61", false, 2, "Image height > banner height", "61"},
      {"a 5 x 0 image at OK", "5", "0", true, 2, "Invalid Height entered - default substituted", "5"},
      {"too narrow at OK", "4", "30", true, 1, "Invalid Width entered - default substituted", "5"},
      {"too small at Cancel: closes", "0", "0", false, 0, "", ""},
  };
  for (const Row &r : rows) {
    const ImageCloseCheck c = CheckImageClose(QString::fromLatin1(r.width), QString::fromLatin1(r.height), 468, 60, r.ok);
    EXPECT_EQ(c.Field, r.field) << r.name;
    EXPECT_EQ(c.Message, QString::fromLatin1(r.message)) << r.name;
    if (r.field) {
      EXPECT_EQ(c.Text, QString::fromLatin1(r.text)) << r.name;
    }
  }
}
