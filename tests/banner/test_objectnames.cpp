// The names of the banner's objects: word, number, "_" and a tail reduced to its letters and
// digits, cut to 20 characters; the number that the next object takes.
#include "banner/objectnames.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

TEST(ObjectNames, MakeObjectNameKeepsLettersAndDigitsAndCutsAtTwenty)
{
  struct Row {
    const char *prefix, *text, *name;
  };
  const Row rows[] = {
      {"TEXT1_", "Hello, World!", "TEXT1_helloworld"},
      {"TEXT2_", "Hello, World!", "TEXT2_helloworld"},
      {"TEXT3_", "!?,.;:-_ ()", "TEXT3_"},
      {"TEXT4_", "abcdefghijklmnopqrstuvwxyz", "TEXT4_abcdefghijklmn"},
      {"IMAGE2_", "my logo.jpg", "IMAGE2_mylogojpg"},
      {"ROUNDRECT5_", "120x40", "ROUNDRECT5_120x40"},
      {"TEXT6_", "ÄÖÜ ß é 2024", "TEXT6_2024"},
      {"TEXT7_", "MiXeD CaSe 9", "TEXT7_mixedcase9"},
      {"ROUNDSQUARE123456789_", "3x3", "ROUNDSQUARE123456789"},
      {"", "", ""},
  };
  for (const Row &r : rows)
    EXPECT_EQ(MakeObjectName(QString::fromUtf8(r.prefix), QString::fromUtf8(r.text)), QString::fromUtf8(r.name)) << r.name;
}

TEST(ObjectNames, KeepNamePrefixCutsAfterTheFirstUnderscore)
{
  struct Row {
    const char *name, *prefix;
  };
  const Row rows[] = {
      {"TEXT3_hello", "TEXT3_"},
      {"TEXT3_", "TEXT3_"},
      {"ROUNDRECT5_120x40", "ROUNDRECT5_"},
      {"A_b_c", "A_"},
      // The cut to 20 characters took the underscore away after a long number.
      {"ROUNDSQUARE123456789", "ROUNDSQUARE123456789"},
  };
  for (const Row &r : rows) {
    QString name = QString::fromLatin1(r.name);
    KeepNamePrefix(name);
    EXPECT_EQ(name, QString::fromLatin1(r.prefix)) << r.name;
  }
  // A change of a 120 x 40 rounded rectangle to 100 x 30 keeps its word and number.
  QString changed = QStringLiteral("ROUNDRECT5_120x40");
  KeepNamePrefix(changed);
  EXPECT_EQ(MakeObjectName(changed, ShapeSizeTail(100, 30)), QStringLiteral("ROUNDRECT5_100x30"));
}

TEST(ObjectNames, WordsAndTypesOfTheShapeKinds)
{
  const char *words[] = {"RECT", "SQUARE", "ROUNDRECT", "ROUNDSQUARE", "ELLIPSE", "CIRCLE"};
  const char *tools[] = {"Rectangle", "Square", "Rounded Rectangle", "Rounded Square", "Ellipse", "Circle"};
  const char *objects[] = {"Rectangle", "Square", "Rounded rectangle", "Rounded square", "Ellipse", "Circle"};
  for (int kind = 0; kind < 6; ++kind) {
    EXPECT_EQ(ShapeNameWord(kind), QString::fromLatin1(words[kind])) << kind;
    EXPECT_EQ(ShapeToolTypeName(kind), QString::fromLatin1(tools[kind])) << kind;
    EXPECT_EQ(ShapeObjectTypeName(kind), QString::fromLatin1(objects[kind])) << kind;
  }
  EXPECT_EQ(ShapeNameWord(17), QStringLiteral("RECT")) << "an unknown kind draws and names as a rectangle";
  EXPECT_EQ(ObjectPrefix(ShapeNameWord(2), 5), QStringLiteral("ROUNDRECT5_"));
}

TEST(ObjectNames, TheNumberInAName)
{
  struct Row {
    const char *name;
    int number;
  };
  const Row rows[] = {
      {"TEXT1_hello", 1},           {"ROUNDRECT12_100x30", 12}, {"IMAGE7_", 7},
      {"ROUNDSQUARE123456789", 123456789},
      {"TEXT_hello", 0},            // no number
      {"1_hello", 0},               // no word
      {"TEXT12abc_x", 0},           // the number runs on into letters
      {"TEXT", 0},                  {"", 0},
      {"TEXT99999999999_x", 0},     // far beyond any counter
      {"TEXT٣_x", 0},               // digits of other scripts are not ours
  };
  for (const Row &r : rows) EXPECT_EQ(ObjectNumber(QString::fromUtf8(r.name)), r.number) << r.name;
}

TEST(ObjectNames, TheNextNumberPassesEveryNumberOnTheBanner)
{
  EXPECT_EQ(NextObjectNumber(0, {}), 1);
  EXPECT_EQ(NextObjectNumber(4, {QStringLiteral("TEXT1_a"), QStringLiteral("RECT4_3x3")}), 5);
  // Deleted objects leave the counter where it was.
  EXPECT_EQ(NextObjectNumber(4, {QStringLiteral("TEXT1_a")}), 5);
  // A banner read from a file into a fresh window: its numbers are passed.
  EXPECT_EQ(NextObjectNumber(0, {QStringLiteral("TEXT1_hello")}), 2);
  EXPECT_EQ(NextObjectNumber(2, {QStringLiteral("CIRCLE9_40x40"), QStringLiteral("odd name"), QStringLiteral("TEXT3_")}), 10);
}
