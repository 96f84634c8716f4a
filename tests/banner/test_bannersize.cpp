// The details dialog's size fields: empty counts as 0, numbers are clamped with a message.
#include "banner/bannersize.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

// Runs the width and height checks over one table and compares all four parts of each answer: the
// number to use, the text for the field, the message and the in-range flag.
TEST(BannerSize, FieldsAreClampedIntoTheirRanges)
{
  struct Row {
    bool width;
    const char *typed;
    int value;
    const char *text;
    // An empty message marks the row as accepted; the expected InRange is derived from it, so a
    // row can't ask for a message and an accepted value together.
    const char *message;
  };
  // The lower bound is 10 for both fields, though the message names only the maximum: "5" comes
  // back as 10. An accepted entry keeps its typed form, so "0060" gives the value 60 but stays
  // "0060", while a clamped one is rewritten.
  const Row rows[] = {
      {true, "468", 468, "468", ""},
      {true, "10", 10, "10", ""},
      {true, "628", 628, "628", ""},
      {true, "5", 10, "10", "Invalid Width entered - max 628"},
      {true, "700", 628, "628", "Invalid Width entered - max 628"},
      {true, "9999", 628, "628", "Invalid Width entered - max 628"},
      {true, "", 10, "10", "Invalid Width entered - max 628"},
      {true, "0", 10, "10", "Invalid Width entered - max 628"},
      {true, "0060", 60, "0060", ""},
      {false, "340", 340, "340", ""},
      {false, "341", 340, "340", "Invalid Height entered - max 340"},
      {false, "", 10, "10", "Invalid Height entered - max 340"},
      {false, "9", 10, "10", "Invalid Height entered - max 340"},
  };
  for (const Row &row : rows) {
    const QString typed = QString::fromLatin1(row.typed);
    const SizeCheck check = row.width ? CheckBannerWidth(typed) : CheckBannerHeight(typed);
    EXPECT_EQ(check.Value, row.value) << row.typed;
    EXPECT_EQ(check.Text, QLatin1String(row.text)) << row.typed;
    EXPECT_EQ(check.Message, QLatin1String(row.message)) << row.typed;
    EXPECT_EQ(check.InRange, QByteArray(row.message).isEmpty()) << row.typed;
  }
}
