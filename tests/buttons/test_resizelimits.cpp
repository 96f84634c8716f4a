/*
 * Checks by tables, without opening a window, the rules behind the size fields. CheckButtonSide
 * turns a typed text and a maximum into a value and an accepted flag; FilterSizeKey judges a
 * single key and may change both the key and the Enter flag handed to it.
 */
#include "buttons/resizelimits.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckButtonSide, SidesFromFiveToTheTemplatesSizeAreTakenAndOthersBecomeTheMaximum)
{
  // Text that is no plain number is treated like one out of range: 1a against 40 gives 40, not
  // accepted.
  const struct {
    const char *text;
    int max;
    int value;
    bool accepted;
  } cases[] = {
      {"5", 150, 5, true},   {"150", 150, 150, true}, {"77", 150, 77, true},  {"4", 150, 150, false},
      {"0", 150, 150, false}, {"", 150, 150, false},   {"151", 150, 150, false}, {"200", 150, 150, false},
      {"-5", 150, 150, false}, {"1a", 40, 40, false},   {"40", 40, 40, true},   {"41", 40, 40, false},
  };
  for (const auto &c : cases) {
    const ButtonSideCheck r = CheckButtonSide(QString::fromLatin1(c.text), c.max);
    EXPECT_EQ(r.Value, c.value) << '"' << c.text << "\" max " << c.max;
    EXPECT_EQ(r.Accepted, c.accepted) << '"' << c.text << "\" max " << c.max;
  }
}

TEST(CheckButtonSide, TheLabelsNameTheMaximum)
{
  EXPECT_EQ(WidthLabel(150), QStringLiteral("Button width ( max. 150 )"));
  EXPECT_EQ(HeightLabel(40), QStringLiteral("Button height ( max. 40)"));
}

} // namespace

namespace {

TEST(FilterSizeKey, DigitsPassLettersAreRefusedAndEnterIsSwallowed)
{
  // Backspace, code 8, is left as it is, whereas Enter, code 13, counts as accepted but becomes
  // character 0, so only the flag still tells of it.
  const struct {
    char16_t key;
    SizeKey outcome;
    char16_t after;
    bool enter;
  } cases[] = {
      {u'7', SizeKey::Accepted, u'7', false}, {u'0', SizeKey::Accepted, u'0', false},
      {u'a', SizeKey::Refused, u'a', false},  {u'.', SizeKey::Refused, u'.', false},
      {8, SizeKey::Untouched, 8, false},      {13, SizeKey::Accepted, 0, true},
  };
  for (const auto &c : cases) {
    QChar key(c.key);
    bool enter = true; // cleared first, whatever the key
    EXPECT_EQ(FilterSizeKey(key, enter), c.outcome) << int(c.key);
    EXPECT_EQ(key, QChar(c.after)) << int(c.key);
    EXPECT_EQ(enter, c.enter) << int(c.key);
  }
  EXPECT_EQ(InvalidCharacterText(QLatin1Char('a')), QStringLiteral("Invalid character \" a \""));
}

} // namespace
