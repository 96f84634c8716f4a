/*
 * Pins down number parsing, hex output, rounding and the random sequence with tables of inputs and
 * exact results. Most checks are independent calls; only the random test carries state from one
 * draw to the next.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

namespace {

// Leading blanks pass but trailing ones fail. Hex after $ may fill all 32 bits and then wraps, so
// $FFFFFFFF is -1, while decimal beyond the int range gives nullopt.
TEST(Runtime, ReadIntFollowsTheNumberParser)
{
  struct Case {
    const char *text;
    std::optional<int> want;
  } cases[] = {
      {"0", 0},
      {"255", 255},
      {"  42", 42},
      {"+7", 7},
      {"-1", -1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"12 ", std::nullopt},
      {"1a", std::nullopt},
      {"0x10", std::nullopt},
      {"$ff", 255},
      {"$FF", 255},
      {"$", std::nullopt},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"$00000000FF", 255},
      {"-$10", -16},
      {"$G0", std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(ReadInt(QString::fromLatin1(c.text)), c.want) << '"' << c.text << '"';
}

TEST(Runtime, ReadIntPartialKeepsTheDigitsBeforeTheFirstBadCharacter)
{
  struct Case {
    const char *text;
    int want;
  } cases[] = {{"$1G", 1}, {"$G4", 0}, {"$", 0}, {"$ee", 238}, {"12x", 12}, {"", 0}, {"$7", 7}};
  for (const Case &c : cases) EXPECT_EQ(ReadIntPartial(QString::fromLatin1(c.text)), c.want) << c.text;
}

// The second argument is a minimum width: 0x123 keeps three digits at width 2, and -1 takes eight
// at width 6.
TEST(Runtime, IntToHexIsUpperCaseTwosComplement)
{
  EXPECT_EQ(IntToHex(255, 2), QStringLiteral("FF"));
  EXPECT_EQ(IntToHex(10, 2), QStringLiteral("0A"));
  EXPECT_EQ(IntToHex(0x123, 2), QStringLiteral("123"));
  EXPECT_EQ(IntToHex(-1, 6), QStringLiteral("FFFFFFFF"));
}

// Halves go away from zero: -5 * 1 / 2 = -2.5 gives -3. A zero divisor gives -1. The product
// 100000 * 100000 exceeds 32 bits, so it needs a wider intermediate.
TEST(Runtime, MulDivRoundsToNearest)
{
  struct Case {
    int a, b, c, want;
  } cases[] = {{10, 3, 4, 8}, {10, 1, 4, 3}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 2, 0, -1}, {480, 153, 640, 115}, {100000, 100000, 200000, 50000}};
  for (const Case &c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}

// Ties go to the even neighbour: 0.5 gives 0, but 1.5 and 2.5 both give 2.
TEST(Runtime, RoundHalfEven)
{
  struct Case {
    double v;
    int want;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {63.75, 64}, {127.5, 128}, {191.25, 191}, {0.49999, 0}, {0.50001, 1}};
  for (const Case &c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.want) << c.v;
}

TEST(Runtime, RandomSequenceIsFixedFromStateZero)
{
  RandomSource r;
  // state 1 after the first draw: the top byte of 1 is 0; then 134775814 = 0x08088406 gives 8
  EXPECT_EQ(r.Draw(256), 0x00);
  EXPECT_EQ(r.Draw(256), 0x08);
  // State is read after two draws; reading it must not advance the sequence.
  EXPECT_EQ(r.State(), 134775814u);
  // the program's own source starts from the same state and never reseeds
  ProgramRandom().Reset();
  RandomSource fresh;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ProgramRandom().Draw(1000), fresh.Draw(1000)) << "draw " << i;
}

} // namespace
