// The details dialog's colour list: the check that normalises it and the way a picked colour
// goes into it.
#include "banner/colourlist.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

TEST(EditColours, NormalisesAndChecksTheList)
{
  struct Row {
    const char *typed;
    const char *after;
    bool error;
    bool rewritten;
  };
  const Row rows[] = {
      {"", "", false, false},
      {"FF0000", "FF0000", false, true},
      {"F00 0F0 FF", "000F00 0000F0 0000FF", false, true},
      {"  FF0000    00FF00  ", "FF0000 00FF00", false, true},
      {"FF0000,00FF00", "FF0000 00FF00", false, true},
      {"FF0000 ,  00FF00", "FF0000 00FF00", false, true},
      // Two commas leave an empty item, which pads to black; a leading comma does too.
      {"A,,B", "00000A 000000 00000B", false, true},
      {",FF0000", "000000 FF0000", false, true},
      // A trailing comma ends the list.
      {"FF0000,", "FF0000", false, true},
      {"FF0000\t00FF00", "FF0000 00FF00", false, true},
      // Blanks only: empty, and no error.
      {"     ", "", false, true},
      // Seven digits: an error, the text as typed.
      {"FF0000 1234567", "FF0000 1234567", true, false},
      {"1234567 F", "1234567 F", true, false},
      // Not hex digits (capitals only): an error, the normalised text stays.
      {"FF0000  GG", "FF0000 0000GG", true, true},
      {"ff0000", "ff0000", true, true},
      // A quoted run is one item, blanks and all.
      {"\"AB CD\" FF0000", "0AB CD FF0000", true, true},
      {"\"ABCDEF\" \"12\"", "ABCDEF 000012", false, true},
      {"\"A\"\"B\"", "000A\"B", true, true},
  };
  for (const Row &row : rows) {
    const EditedColours edited = EditColours(QString::fromLatin1(row.typed));
    EXPECT_EQ(edited.Text, QLatin1String(row.after)) << row.typed;
    EXPECT_EQ(edited.Error, row.error) << row.typed;
    EXPECT_EQ(edited.Rewritten, row.rewritten) << row.typed;
  }
}

TEST(EditColours, CheckingTwiceChangesNothingMore)
{
  for (const char *typed : {"F00 0F0 FF", "A,,B", " 1 2 3 "}) {
    const EditedColours once = EditColours(QString::fromLatin1(typed));
    const EditedColours twice = EditColours(once.Text);
    EXPECT_EQ(twice.Text, once.Text) << typed;
    EXPECT_FALSE(twice.Error) << typed;
  }
}

TEST(MergeColour, PutsThePickedColourWhereTheTypeWantsIt)
{
  struct Row {
    const char *name;
    const char *list;
    int selStart, selLength, caret;
    bool solid;
    const char *after;
    int caretAfter;
  };
  const Row rows[] = {
      {"selection replaced", "AAAAAA BBBBBB", 7, 6, 13, false, "AAAAAA CCCCCC ", 14},
      {"selection replaced, solid too", "AAAAAA BBBBBB", 0, 6, 6, true, "CCCCCC  BBBBBB", 7},
      {"empty list", "", 0, 0, 0, false, "CCCCCC", 6},
      {"empty list, solid", "", 0, 0, 0, true, "CCCCCC", 6},
      {"blend: at the caret with blanks", "AAAAAA BBBBBB", 0, 0, 6, false, "AAAAAA CCCCCC  BBBBBB", 21},
      {"blend: caret at the end", "AAAAAA", 0, 0, 6, false, "AAAAAA CCCCCC ", 14},
      {"blend: caret at the start", "AAAAAA", 0, 0, 0, false, " CCCCCC AAAAAA", 14},
      {"solid: short list replaced", "ABC", 0, 0, 3, true, "CCCCCC", 6},
      {"solid: six characters replaced", "AAAAAA", 0, 0, 6, true, "CCCCCC", 6},
      {"solid: first colour replaced", "AAAAAA BBBBBB", 0, 0, 3, true, "CCCCCC BBBBBB", 13},
  };
  for (const Row &row : rows) {
    const MergedColours merged =
        MergeColour(QString::fromLatin1(row.list), row.selStart, row.selLength, row.caret, QStringLiteral("CCCCCC"), row.solid);
    EXPECT_EQ(merged.Text, QLatin1String(row.after)) << row.name;
    EXPECT_EQ(merged.Caret, row.caretAfter) << row.name;
  }
}

// The blanks that a merge leaves around the colour go at the next check.
TEST(MergeColour, TheNextCheckTidiesTheBlanks)
{
  const MergedColours merged = MergeColour(QStringLiteral("AAAAAA BBBBBB"), 0, 0, 6, QStringLiteral("CCCCCC"), false);
  const EditedColours edited = EditColours(merged.Text);
  EXPECT_EQ(edited.Text, QStringLiteral("AAAAAA CCCCCC BBBBBB"));
  EXPECT_FALSE(edited.Error);
}
