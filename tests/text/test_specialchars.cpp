/*
 * Checks the table of special characters cell by cell, from character code through entity name to
 * place on the grid. Cells are numbered from 1, and the examples pin 128 as the last. The loops
 * use CellCode as the link between a cell and its character, so a wrong code there shows up in
 * several tests at once. The geometry tests hold drawing and hit testing to one grid of 8 columns
 * and 16 rows, so that a click finds the cell whose text is drawn there.
 */
#include "text/specialchars.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace {

TEST(SpecialChars, CellsShowCodeReferenceAndName)
{
  const struct {
    int cell;
    int code;
    const char *value;
    const char *name;
  } cases[] = {
      {1, 32, "&#32;", ""},          {3, 34, "&#34;", "&quot;"},  {7, 38, "&#38;", "&amp;"},
      {16, 47, "&#47;", ""},         {17, 58, "&#58;", ""},       {19, 60, "&#60;", "&lt;"},
      {21, 62, "&#62;", "&gt;"},     {23, 64, "&#64;", ""},       {24, 91, "&#91;", ""},
      {29, 96, "&#96;", ""},         {30, 123, "&#123;", ""},     {33, 126, "&#126;", ""},
      {34, 161, "&#161;", ""},       {42, 169, "&#169;", "&copy;"}, {47, 174, "&#174;", "&reg;"},
      {64, 191, "&#191;", ""},       {65, 192, "&#192;", "&Agrave;"}, {80, 207, "&#207;", "&Iuml;"},
      {81, 208, "&#208;", "&ETH;"},  {88, 215, "&#215;", ""},     {96, 223, "&#223;", "&szlig;"},
      {101, 228, "&#228;", "&auml;"}, {120, 247, "&#247;", ""},   {128, 255, "&#255;", "&yuml;"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(CellCode(c.cell), c.code) << "cell " << c.cell;
    EXPECT_EQ(CharValue(c.cell), QLatin1String(c.value)) << "cell " << c.cell;
    EXPECT_EQ(CharName(c.cell), QLatin1String(c.name)) << "cell " << c.cell;
    EXPECT_EQ(CellCharacter(c.cell), QString(QChar(char16_t(c.code)))) << "cell " << c.cell;
  }
  // Numbers just outside 1..128 must give code 0 and empty texts, so callers can recognise a cell
  // that does not exist.
  for (int bad : {0, -1, 129}) {
    EXPECT_EQ(CellCode(bad), 0) << bad;
    EXPECT_TRUE(CharValue(bad).isEmpty()) << bad;
    EXPECT_TRUE(CharName(bad).isEmpty()) << bad;
  }
}

TEST(SpecialChars, CellsHoldExactlyTheNonAlphanumericPrintableCodesInOrder)
{
  std::array<bool, 256> taken{};
  // Starting from 31 lets cell 1 hold code 32, the blank. After that each code must be strictly
  // higher, so a repeated character fails as well.
  int previous = 31;
  for (int cell = 1; cell <= SpecialCellCount; ++cell) {
    const int code = CellCode(cell);
    EXPECT_GT(code, previous) << "cell " << cell;
    previous = code;
    // These two end the test on failure, because code becomes an index into the 256 entries of
    // taken.
    ASSERT_GE(code, 32);
    ASSERT_LE(code, 255);
    taken[std::size_t(code)] = true;
  }
  for (int code = 0; code < 256; ++code) {
    const bool left = code < 32 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                      (code >= 'a' && code <= 'z') || (code >= 127 && code <= 160);
    // Exactly one of the two must be true. 'A' (65) is left out, so taken[65] must be false; 64 is
    // not, so taken[64] must be true.
    EXPECT_NE(taken[std::size_t(code)], left) << "code " << code;
  }
}

TEST(SpecialChars, EntityNamesAreTheHtml4NamesOfTheirCharacters)
{
  int named = 0;
  for (int cell = 1; cell <= SpecialCellCount; ++cell) {
    // Cells count from 1 but the array from 0. The stored names lack the closing semicolon, which
    // CharName's result has.
    const QString name = QString::fromLatin1(EntityNames[std::size_t(cell - 1)]);
    const int code = CellCode(cell);
    const bool wanted = code == 34 || code == 38 || code == 60 || code == 62 || code == 169 || code == 174 ||
                        (code >= 192 && code != 215 && code != 247);
    EXPECT_EQ(!name.isEmpty(), wanted) << "cell " << cell << " code " << code;
    if (name.isEmpty()) continue;
    ++named;
    EXPECT_TRUE(name.startsWith(QLatin1Char('&'))) << name.toStdString();
    EXPECT_FALSE(name.contains(QLatin1Char(';'))) << name.toStdString();
    // Qt's HTML reader knows the HTML 4 entities: each name must give back its own character.
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>") + CharName(cell) + QStringLiteral("</p>"));
    EXPECT_EQ(doc.toPlainText(), QString(QChar(char16_t(code)))) << name.toStdString();
  }
  // Six names below 192, plus the 64 codes 192..255 without 215 and 247: 6 + 62 = 68.
  EXPECT_EQ(named, 68);
}

TEST(SpecialChars, HitTestCoversTheGridAndNothingOutside)
{
  // A cell takes 20 by 20 pixels, the first from (116, 10). The point (200, 200) is in column 84 /
  // 20 = 4 and row 190 / 20 = 9, so cell 9 * 8 + 4 + 1 = 77. The miss at (115, 10) matters because
  // -1 / 20 truncates to 0: dividing without a range check would report cell 1.
  const struct {
    int x, y;
    int cell; // 0 for a miss
  } cases[] = {
      {116, 10, 1},   {135, 29, 1},   {136, 10, 2},   {116, 30, 9},   {275, 10, 8},
      {116, 329, 121}, {275, 329, 128}, {200, 200, 77}, {255, 310, 127}, {256, 310, 128},
      {115, 10, 0},   {116, 9, 0},    {276, 10, 0},   {276, 329, 0},  {275, 330, 0},
      {116, 330, 0},  {0, 0, 0},      {-20, -20, 0},  {100, 400, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SpecialCellAt(c.x, c.y).value_or(0), c.cell) << "(" << c.x << ", " << c.y << ")";
}

TEST(SpecialChars, TextPositionsAndFramesFollowTheCells)
{
  EXPECT_EQ(CellTextPosition(1), QPoint(120, 10));
  EXPECT_EQ(CellTextPosition(8), QPoint(260, 10));
  EXPECT_EQ(CellTextPosition(9), QPoint(120, 30));
  EXPECT_EQ(CellTextPosition(128), QPoint(260, 310));
  // A frame is a closed line of five points. Its left side at 115 lies one pixel outside the hit
  // area, which starts at 116.
  const std::array<QPoint, 5> first = {QPoint(115, 10), QPoint(134, 10), QPoint(134, 30), QPoint(115, 30),
                                       QPoint(115, 10)};
  EXPECT_EQ(CellFrame(1), first);
  const std::array<QPoint, 5> last = {QPoint(255, 310), QPoint(274, 310), QPoint(274, 330), QPoint(255, 330),
                                      QPoint(255, 310)};
  EXPECT_EQ(CellFrame(128), last);
  const std::array<QPoint, 5> border = {QPoint(113, 7), QPoint(278, 7), QPoint(278, 333), QPoint(113, 333),
                                        QPoint(113, 7)};
  EXPECT_EQ(GridBorder(), border);
  for (int cell = 1; cell <= SpecialCellCount; ++cell) {
    const QPoint p = CellTextPosition(cell);
    EXPECT_EQ(SpecialCellAt(p.x(), p.y()).value_or(0), cell) << "cell " << cell;
    const auto frame = CellFrame(cell);
    EXPECT_EQ(frame.front(), frame.back()) << "cell " << cell;
    EXPECT_EQ(frame[0], p - QPoint(5, 0)) << "cell " << cell;
  }
}

TEST(SpecialChars, GlyphsAreTheCharactersButTheSoftHyphenShowsAsAHyphen)
{
  for (int cell = 1; cell <= SpecialCellCount; ++cell) {
    // The soft hyphen is the one cell whose glyph differs from its character, so it is checked
    // separately below.
    if (CellCode(cell) == 173) continue;
    EXPECT_EQ(CellGlyph(cell), CellCharacter(cell)) << "cell " << cell;
  }
  EXPECT_EQ(CellCode(46), 173);
  EXPECT_EQ(CellGlyph(46), QString(QChar(char16_t(0x2010))));
  EXPECT_EQ(CharValue(46), "&#173;") << "the reference stays the soft hyphen's";
  EXPECT_TRUE(CellGlyph(0).isEmpty());
  EXPECT_TRUE(CellGlyph(129).isEmpty());
}

} // namespace
