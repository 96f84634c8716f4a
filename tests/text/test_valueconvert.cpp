/*
 * Checks the number converter on two levels: turning the text of one field into the other three,
 * and deciding whether a typed key may enter a field. Conversion goes through a 32-bit signed
 * value, which is written as two's complement in binary and hex but with a minus sign in octal and
 * decimal. The key checks judge the text that the key would produce, so caret and selection matter
 * as much as the character. They are stricter than the readers, which also meet text that was
 * never typed. Most cases sit on the limits of 32 bits.
 */
#include "text/valueconvert.h"

#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The two bit patterns at the edge of the signed range: 32 ones are -1, and a 1 followed by 31
// zeros is INT_MIN.
const QString Ones32 = QString(32, QLatin1Char('1'));
const QString MinBits = QLatin1Char('1') + QString(31, QLatin1Char('0'));

TEST(ValueConvert, ValuesInAllFourBases)
{
  // Zero gives an empty text in binary, octal and hex, not "0". For -8, octal puts a sign before
  // the magnitude, "-10", while binary and hex show the 32 bits of the negative number, FFFFFFF8.
  const struct {
    int value;
    QString binary, octal, hex;
  } cases[] = {
      {0, "", "", ""},
      {5, "101", "5", "5"},
      {255, "11111111", "377", "FF"},
      {-1, Ones32, "-1", "FFFFFFFF"},
      {-8, "11111111111111111111111111111000", "-10", "FFFFFFF8"},
      {INT_MAX, QString(31, QLatin1Char('1')), "17777777777", "7FFFFFFF"},
      {INT_MIN, MinBits, "-20000000000", "80000000"},
      {48879, "1011111011101111", "137357", "BEEF"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(IntToBin(c.value), c.binary) << c.value;
    EXPECT_EQ(IntToOct(c.value), c.octal) << c.value;
    EXPECT_EQ(IntToHexText(c.value), c.hex) << c.value;
    // Back again from every field, except 0, whose texts are empty.
    if (c.value == 0) continue;
    EXPECT_EQ(ReadDecimalField(IntToStr(c.value)), c.value) << c.value;
    EXPECT_EQ(ReadBinaryField(c.binary), c.value) << c.value;
    EXPECT_EQ(ReadOctalField(c.octal), c.value) << c.value;
    EXPECT_EQ(ReadHexField(c.hex), c.value) << c.value;
  }
}

TEST(ValueConvert, EachFieldFillsTheOtherThree)
{
  using F = ConverterFields;
  // The field being edited keeps its text exactly, even "ff" or " +12", so the user's input is not
  // rewritten; only the other three are derived. Decimal or hex text that cannot be read leaves
  // those three empty. A zero shows as "0" in decimal but as nothing in a derived binary, octal or
  // hex field. Octal 37777777777 is 2^32 - 1, which wraps to -1.
  const struct {
    const char *field;
    QString text;
    F expected; // binary, octal, decimal, hex
  } cases[] = {
      {"decimal", "255", {"11111111", "377", "255", "FF"}},
      {"decimal", "-1", {Ones32, "-1", "-1", "FFFFFFFF"}},
      {"decimal", "2147483647", {QString(31, QLatin1Char('1')), "17777777777", "2147483647", "7FFFFFFF"}},
      {"decimal", "-2147483648", {MinBits, "-20000000000", "-2147483648", "80000000"}},
      {"decimal", "0", {"", "", "0", ""}},
      {"decimal", "", {"", "", "", ""}},
      {"decimal", "-", {"", "", "-", ""}},
      {"decimal", "2147483648", {"", "", "2147483648", ""}},
      {"decimal", " +12", {"1100", "14", " +12", "C"}},
      {"decimal", "$FF", {"", "", "$FF", ""}},
      {"decimal", "12a", {"", "", "12a", ""}},
      {"hex", "80000000", {MinBits, "-20000000000", "-2147483648", "80000000"}},
      {"hex", "ff", {"11111111", "377", "255", "ff"}},
      {"hex", "0", {"", "", "0", "0"}},
      {"hex", "", {"", "", "", ""}},
      {"hex", "FFFFFFFFF", {"", "", "", "FFFFFFFFF"}},
      {"hex", "000000001", {"1", "1", "1", "000000001"}},
      {"hex", "G", {"", "", "", "G"}},
      {"hex", "-1", {"", "", "", "-1"}},
      {"octal", "-10", {"11111111111111111111111111111000", "-10", "-8", "FFFFFFF8"}},
      {"octal", "377", {"11111111", "377", "255", "FF"}},
      {"octal", "-", {"", "-", "", ""}},
      {"octal", "", {"", "", "", ""}},
      {"octal", "0", {"", "0", "0", ""}},
      {"octal", "20000000000", {MinBits, "20000000000", "-2147483648", "80000000"}},
      {"octal", "-20000000000", {MinBits, "-20000000000", "-2147483648", "80000000"}},
      {"octal", "37777777777", {Ones32, "37777777777", "-1", "FFFFFFFF"}},
      {"octal", "40000000000", {"", "40000000000", "0", ""}}, // 2^32 wraps to 0
      {"octal", "8", {"1000", "8", "8", "8"}},                 // the reader does not judge digits
      {"binary", "101", {"101", "5", "5", "5"}},
      {"binary", "0", {"0", "", "0", ""}},
      {"binary", "", {"", "", "", ""}},
      {"binary", "00001", {"00001", "1", "1", "1"}},
      {"binary", Ones32, {Ones32, "-1", "-1", "FFFFFFFF"}},
      {"binary", MinBits, {MinBits, "-20000000000", "-2147483648", "80000000"}},
      {"binary", "1x1", {"1x1", "5", "5", "5"}}, // anything but "1" counts as 0
  };
  for (const auto &c : cases) {
    // As a std::string the name is compared by its characters; two const char pointers would be
    // compared by address.
    const std::string field = c.field;
    // Any name other than the first three falls through to the binary conversion, so a misspelt
    // name in the table would run the wrong converter.
    const F got = field == "decimal" ? ConvertFromDecimal(c.text)
                  : field == "hex"   ? ConvertFromHex(c.text)
                  : field == "octal" ? ConvertFromOctal(c.text)
                                     : ConvertFromBinary(c.text);
    EXPECT_EQ(got.binary, c.expected.binary) << field << " \"" << c.text.toStdString() << "\": binary";
    EXPECT_EQ(got.octal, c.expected.octal) << field << " \"" << c.text.toStdString() << "\": octal";
    EXPECT_EQ(got.decimal, c.expected.decimal) << field << " \"" << c.text.toStdString() << "\": decimal";
    EXPECT_EQ(got.hex, c.expected.hex) << field << " \"" << c.text.toStdString() << "\": hex";
  }
}

TEST(ValueConvert, OverlongBinaryTextStillGivesNumbers)
{
  // The field takes 32 digits from the keyboard; longer text can only come from code, and must
  // still give the other fields one consistent value.
  for (const QString &text : {QString(33, QLatin1Char('1')), QString(1000, QLatin1Char('1')),
                              QStringLiteral("1") + QString(40, QLatin1Char('0')), QString(500, QLatin1Char('z'))}) {
    const ConverterFields f = ConvertFromBinary(text);
    // The decimal text serves as the reference, so the test demands agreement between the fields
    // without fixing which number an overlong text gives. The 500 letters count as zeros, for
    // which octal and hex are both empty.
    const auto v = ReadInt(f.decimal);
    // Ends the test if there is no number, since *v below needs one.
    ASSERT_TRUE(v.has_value()) << text.size() << " characters";
    EXPECT_EQ(f.octal, IntToOct(*v)) << text.size() << " characters";
    EXPECT_EQ(f.hex, IntToHexText(*v)) << text.size() << " characters";
  }
}

TEST(ValueConvert, TextAfterKeyInsertsAtTheCaretOrReplacesTheSelection)
{
  // With a selection the key takes its place and the caret is ignored: "abc" with 1+1 selected
  // gives "axc" though the caret is at 2. Without one the caret decides. Values outside the text
  // are clipped, so caret -4 means the start, caret 10 the end, and selection 1+10 runs to the
  // last character.
  const struct {
    const char *text;
    int caret, selStart, selLength;
    const char *after;
  } cases[] = {
      {"abc", 3, 0, 0, "abcx"}, {"abc", 0, 0, 0, "xabc"}, {"abc", 1, 0, 0, "axbc"},
      {"abc", 2, 1, 1, "axc"},  {"abc", 0, 0, 3, "x"},    {"abc", 3, 1, 10, "ax"},
      {"abc", 10, 0, 0, "abcx"}, {"abc", -4, 0, 0, "xabc"}, {"", 0, 0, 0, "x"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TextAfterKey(c.text, c.caret, c.selStart, c.selLength, QLatin1Char('x')), QLatin1String(c.after))
        << "\"" << c.text << "\" caret " << c.caret << " selection " << c.selStart << "+" << c.selLength;
}

// One key press on a field: its text, caret and selection beforehand, the key, and whether it may
// go in. The reason is printed when a case fails.
struct KeyCase {
  const char *text;
  int caret, selStart, selLength;
  // Held as a code unit so that control keys can be listed by number: 8 is Backspace and 13 is
  // Enter.
  char16_t key;
  bool accepted;
  const char *why;
};

std::string Describe(const KeyCase &c)
{
  return std::string("\"") + c.text + "\" caret " + std::to_string(c.caret) + " selection " +
         std::to_string(c.selStart) + "+" + std::to_string(c.selLength) + " key " +
         QString(QChar(c.key)).toStdString() + ": " + c.why;
}

TEST(ValueConvert, DecimalKeysMustLeaveADecimalInt32)
{
  // The same key can pass or fail by position: 7 after 214748364 gives the highest value, but in
  // front of it a number far too large. A lone "-" must pass, or no negative number could be typed
  // from left to right, although it converts to nothing yet. A plus sign or blank is refused here
  // even though the decimal converter reads " +12".
  const KeyCase cases[] = {
      {"214748364", 9, 0, 0, '7', true, "2147483647 is the highest value"},
      {"214748364", 9, 0, 0, '8', false, "2147483648 is out of range"},
      {"214748364", 0, 0, 0, '7', false, "inserted first it makes 7214748364"},
      {"14748364", 0, 0, 0, '2', true, "inserted first it makes 214748364"},
      {"2147483649", 10, 9, 1, '7', true, "replacing the last digit gives 2147483647"},
      {"2147483647", 5, 0, 0, '1', false, "eleven digits"},
      {"-214748364", 10, 0, 0, '8', true, "-2147483648 is the lowest value"},
      {"-214748364", 10, 0, 0, '9', false, "-2147483649 is out of range"},
      {"", 0, 0, 0, '0', true, "a first digit"},
      {"", 0, 0, 0, '-', true, "a lone sign may start a negative number"},
      {"12", 0, 0, 0, '-', true, "a sign at the start"},
      {"12", 1, 0, 0, '-', false, "a sign inside"},
      {"12", 2, 0, 0, '-', false, "a sign at the end"},
      {"-12", 0, 0, 0, '-', false, "a second sign"},
      {"-12", 1, 0, 1, '-', true, "replacing the sign by a sign"},
      {"12", 2, 0, 2, '-', true, "replacing everything by a sign"},
      {"-12", 0, 0, 0, '5', false, "a digit before the sign"},
      {"12", 0, 0, 0, '+', false, "only digits and the minus sign are typed"},
      {"12", 0, 0, 0, ' ', false, "no blanks"},
      {"12", 0, 0, 0, '$', false, "no hex prefix"},
      {"12", 2, 0, 0, 'a', false, "a letter"},
      {"12", 2, 0, 0, 13, false, "Enter is dropped"},
      {"12", 2, 0, 0, 8, true, "Backspace passes"},
      {"", 0, 0, 0, 8, true, "Backspace passes on an empty field"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AcceptDecimalKey(c.text, c.caret, c.selStart, c.selLength, QChar(c.key)), c.accepted) << Describe(c);
}

TEST(ValueConvert, OctalKeysMustLeaveAnOctalNumberWithin32Bits)
{
  // Ten octal digits carry 30 bits, so an eleventh leaves room for only two more and the leading
  // digit may be at most 3. That is why a 4 in front of ten zeros fails while a 4 after them
  // passes. The limit is 32 bits unsigned, not the signed maximum, because 20000000000 and above
  // stand for negative values.
  const KeyCase cases[] = {
      {"", 0, 0, 0, '8', false, "8 is not an octal digit"},
      {"1", 1, 0, 0, '9', false, "9 is not an octal digit"},
      {"1", 1, 0, 0, '7', true, "an octal digit"},
      {"777777777", 9, 0, 0, '7', true, "7777777777 octal fits in 32 bits"},
      {"177777777", 9, 0, 0, '7', true, "1777777777"},
      {"1777777777", 10, 0, 0, '7', true, "17777777777 is the highest positive value"},
      {"2000000000", 10, 0, 0, '0', true, "20000000000 as the field shows the lowest value"},
      {"-2000000000", 11, 0, 0, '0', true, "-20000000000 as the field shows the lowest value"},
      {"3777777777", 10, 0, 0, '7', true, "37777777777 is 32 bits of ones"},
      {"4000000000", 10, 0, 0, '0', false, "40000000000 needs 33 bits"},
      {"-4000000000", 11, 0, 0, '0', false, "nor with a sign"},
      {"3777777777", 0, 0, 0, '7', false, "inserted first it makes 73777777777"},
      {"0000000000", 0, 0, 0, '4', false, "inserted first it makes 40000000000"},
      {"0000000000", 10, 0, 0, '4', true, "appended it makes 00000000004"},
      {"4000000000", 10, 0, 1, '3', true, "replacing the first digit gives 3000000000"},
      {"", 0, 0, 0, '-', true, "a lone sign"},
      {"17", 0, 0, 0, '-', true, "a sign at the start"},
      {"17", 1, 0, 0, '-', false, "a sign inside"},
      {"-17", 0, 0, 0, '-', false, "a second sign"},
      {"17", 2, 0, 0, 13, false, "Enter is dropped"},
      {"17", 2, 0, 0, 8, true, "Backspace passes"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AcceptOctalKey(c.text, c.caret, c.selStart, c.selLength, QChar(c.key)), c.accepted) << Describe(c);
}

TEST(ValueConvert, HexKeysAreUpperCasedAndMustLeaveAReadableNumber)
{
  // The limit of eight counts digits after leading zeros, matching the converter, which reads
  // 000000001 but not FFFFFFFFF. Putting F before 0FFFFFFF turns that zero into a significant
  // digit, giving nine.
  const KeyCase cases[] = {
      {"", 0, 0, 0, 'a', true, "a hex digit"},
      {"", 0, 0, 0, 'F', true, "a hex digit"},
      {"", 0, 0, 0, 'g', false, "not a hex digit"},
      {"FFFFFFF", 7, 0, 0, 'F', true, "eight digits"},
      {"FFFFFFFF", 8, 0, 0, 'F', false, "nine significant digits"},
      {"FFFFFFF", 0, 0, 0, '0', true, "a leading zero is not significant"},
      {"0FFFFFFF", 0, 0, 0, 'F', false, "inserted first it makes nine significant digits"},
      {"FFFFFFFF", 3, 0, 8, 'a', true, "replacing everything"},
      {"12", 0, 0, 0, '-', false, "no sign"},
      {"12", 0, 0, 0, '$', false, "no second prefix"},
      {"12", 0, 0, 0, ' ', false, "no blank"},
      {"12", 2, 0, 0, 13, false, "Enter is dropped"},
      {"12", 2, 0, 0, 8, true, "Backspace passes"},
  };
  for (const auto &c : cases) {
    // A copy that can be changed, because AcceptHexKey writes the upper-case letter back into its
    // argument.
    QChar key(c.key);
    EXPECT_EQ(AcceptHexKey(c.text, c.caret, c.selStart, c.selLength, key), c.accepted) << Describe(c);
    // The letter is raised even when the key is refused: 'g' comes back as 'G'. Backspace and
    // Enter are left out of this check.
    if (c.key != 8 && c.key != 13) {
      EXPECT_EQ(key, QChar(c.key).toUpper()) << Describe(c);
    }
  }
}

TEST(ValueConvert, BinaryKeysAreOnesAndZerosWithNoLeadingZero)
{
  // The rule is on the resulting text, which may not begin with 0. Replacing the 1 of "10" by 0
  // would give "00" and fails, while replacing its second digit by 0 gives "10" and passes. Only
  // typing is limited this way; the converter itself accepts "00001".
  const KeyCase cases[] = {
      {"", 0, 0, 0, '0', false, "a first 0"},
      {"", 0, 0, 0, '1', true, "a first 1"},
      {"1", 1, 0, 0, '0', true, "a 0 after a 1"},
      {"1", 0, 0, 0, '0', false, "a 0 in front of the 1"},
      {"10", 2, 0, 1, '0', false, "replacing the leading 1 by a 0"},
      {"10", 0, 0, 2, '1', true, "replacing everything by a 1"},
      {"10", 1, 1, 1, '0', true, "replacing the second digit"},
      {"1", 1, 0, 0, '2', false, "2 is not binary"},
      {"1", 1, 0, 0, 13, false, "Enter is dropped"},
      {"1", 1, 0, 0, 8, true, "Backspace passes"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AcceptBinaryKey(c.text, c.caret, c.selStart, c.selLength, QChar(c.key)), c.accepted) << Describe(c);
}

} // namespace
