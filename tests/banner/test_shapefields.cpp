// The shape dialog's field checks, on their own: sizes, the live check while typing, the pen
// width, the colours and the OK check over every field.
#include "banner/shapefields.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

// A size outside 3 to the banner's width is replaced by the nearer limit: against 468, "2" becomes
// 3 and "500" becomes 468. An empty text counts as 0 and so ends at 3 as well.
TEST(ShapeFields, LeavingASizeClampsItToTheBanner)
{
  struct Row {
    const char *text;
    int value;
    const char *written;
    // False whenever the value had to be replaced. The expected message hangs on this alone, so
    // the limits 3 and 468 themselves pass without one.
    bool inRange;
  };
  const Row widths[] = {{"2", 3, "3", false}, {"3", 3, "3", true},  {"468", 468, "468", true},
                        {"500", 468, "468", false}, {"", 3, "3", false}, {"0", 3, "3", false}};
  for (const Row &r : widths) {
    const SizeCheck c = CheckShapeWidth(QString::fromLatin1(r.text), 468);
    EXPECT_EQ(c.Value, r.value) << r.text;
    EXPECT_EQ(c.Text, QString::fromLatin1(r.written)) << r.text;
    EXPECT_EQ(c.InRange, r.inRange) << r.text;
    // A null QString compares equal to an empty one, so the check may return either for a size in
    // range.
    EXPECT_EQ(c.Message, r.inRange ? QString() : QStringLiteral("Invalid Width entered - default substituted")) << r.text;
  }
  const SizeCheck h = CheckShapeHeight(QStringLiteral("61"), 60);
  EXPECT_EQ(h.Text, QStringLiteral("60"));
  EXPECT_EQ(h.Message, QStringLiteral("Invalid Height entered - default substituted"));
}

// While typing, a side is checked against the banner's 468 x 60, and with equal sides it is also
// copied to the other. A side past its own limit is not copied: width 500 yields a message and no
// other text. Width 70 fits 468, so it is copied, and only then found higher than 60.
TEST(ShapeFields, TypingASizeReportsAtOnceAndEqualSidesFollow)
{
  struct Row {
    const char *name;
    bool width;
    const char *text;
    bool equal;
    const char *message;
    const char *other; // nullptr: the other side is left alone
  };
  // An emptied square side is copied as 0 without a message, so the lower limit of 3 is not
  // reported while the user may still be typing.
  const Row rows[] = {
      {"width within", true, "40", false, "", nullptr},
      {"width past the banner", true, "500", true, "Shape wider than banner", nullptr},
      {"square width copied to the height", true, "40", true, "", "40"},
      {"square on a low banner", true, "70", true, "Shape higher than banner", "70"},
      {"emptied square width", true, "", true, "", "0"},
      {"height within", false, "20", false, "", nullptr},
      {"height past the banner", false, "61", true, "Shape higher than banner", nullptr},
      {"circle height copied to the width", false, "30", true, "", "30"},
  };
  for (const Row &r : rows) {
    const QString text = QString::fromLatin1(r.text);
    // Both functions take the banner's width first and its height second, whichever side was
    // typed, because a copied side is measured against the other limit.
    const TypedShapeSide t = r.width ? TypedShapeWidth(text, 468, 60, r.equal) : TypedShapeHeight(text, 468, 60, r.equal);
    EXPECT_EQ(t.Message, QString::fromLatin1(r.message)) << r.name;
    EXPECT_EQ(t.OtherText.has_value(), r.other != nullptr) << r.name;
    // An absent copy has already failed the line above; the guard keeps the empty optional from
    // being dereferenced.
    if (r.other && t.OtherText) {
      EXPECT_EQ(*t.OtherText, QString::fromLatin1(r.other)) << r.name;
    }
  }
  // On a narrow banner the copied width is reported too.
  EXPECT_EQ(TypedShapeHeight(QStringLiteral("40"), 30, 60, true).Message, QStringLiteral("Shape wider than banner"));
}

// Unlike a size, a pen width out of range is refused but not replaced: 0 and 7 come back as typed.
// An empty text comes back as 0 and is refused for that reason.
TEST(ShapeFields, PenWidthsFromOneToSix)
{
  struct Row {
    const char *text;
    bool valid;
    const char *written;
  };
  const Row rows[] = {{"1", true, "1"}, {"6", true, "6"}, {"0", false, "0"}, {"7", false, "7"}, {"", false, "0"}};
  for (const Row &r : rows) {
    const NumberCheck c = CheckPenWidth(QString::fromLatin1(r.text));
    EXPECT_EQ(c.Valid, r.valid) << r.text;
    EXPECT_EQ(c.Text, QString::fromLatin1(r.written)) << r.text;
  }
}

// Zeros are added on the left, so "F0" turns into 0000F0, and an empty text is a valid black.
// Padding happens even when a digit is wrong, as in 0012G4, and the case of the letters is kept.
TEST(ShapeFields, ColoursArePaddedToSixDigits)
{
  struct Row {
    const char *text, *written;
    bool valid;
  };
  const Row rows[] = {{"F0", "0000F0", true}, {"", "000000", true}, {"00FF00", "00FF00", true},
                      {"12G4", "0012G4", false}, {"ff", "0000ff", true}};
  for (const Row &r : rows) {
    const ColourEntry c = CheckColourEntry(QString::fromLatin1(r.text));
    EXPECT_EQ(c.Text, QString::fromLatin1(r.written)) << r.text;
    EXPECT_EQ(c.Valid, r.valid) << r.text;
  }
}

// The first refused field is named with its message and the text to show in it. A size past the
// banner keeps its text and has a message of its own, while one below 3 is replaced by 3 as on
// leaving the field.
TEST(ShapeFields, OkChecksEveryFieldOverItsWholeRange)
{
  struct Row {
    const char *name;
    const char *width, *height, *pen, *penColour, *brushColour;
    ShapeField field;
    const char *message;
    const char *text;
  };
  const Row rows[] = {
      {"all good", "40", "30", "2", "FF0000", "0000FF", ShapeField::None, "", ""},
      {"the banner's own size", "468", "60", "6", "F", "", ShapeField::None, "", ""},
      {"too wide", "469", "30", "1", "0", "0", ShapeField::Width, "Shape width > banner width", "469"},
      {"too high", "40", "61", "1", "0", "0", ShapeField::Height, "Shape height > banner height", "61"},
      {"both: the width first", "500", "99", "1", "0", "0", ShapeField::Width, "Shape width > banner width", "500"},
      {"too narrow", "2", "30", "1", "0", "0", ShapeField::Width, "Invalid Width entered - default substituted", "3"},
      {"no height", "40", "", "1", "0", "0", ShapeField::Height, "Invalid Height entered - default substituted", "3"},
      {"pen 0", "40", "30", "0", "0", "0", ShapeField::PenWidth, "Invalid pen width entered", "0"},
      {"pen 7", "40", "30", "7", "0", "0", ShapeField::PenWidth, "Invalid pen width entered", "7"},
      {"no pen", "40", "30", "", "0", "0", ShapeField::PenWidth, "Invalid pen width entered", "0"},
      {"border colour", "40", "30", "1", "G", "0", ShapeField::PenColour, "Invalid hex value entered", "00000G"},
      {"fill colour", "40", "30", "1", "0", "XYZ", ShapeField::BrushColour, "Invalid hex value entered", "000XYZ"},
  };
  for (const Row &r : rows) {
    const ShapeOkCheck c = CheckShapeOk(QString::fromLatin1(r.width), QString::fromLatin1(r.height), QString::fromLatin1(r.pen),
                                        QString::fromLatin1(r.penColour), QString::fromLatin1(r.brushColour), 468, 60);
    EXPECT_EQ(c.Field, r.field) << r.name;
    EXPECT_EQ(c.Message, QString::fromLatin1(r.message)) << r.name;
    // The accepted rows leave their text empty as a filler, so nothing is claimed about Text when
    // no field is refused.
    if (r.field != ShapeField::None) {
      EXPECT_EQ(c.Text, QString::fromLatin1(r.text)) << r.name;
    }
  }
}
