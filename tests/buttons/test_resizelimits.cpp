#include "buttons/resizelimits.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckButtonSide, SidesFromFiveToTheTemplatesSizeAreTakenAndOthersBecomeTheMaximum)
{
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
