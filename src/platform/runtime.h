#pragma once
// Number reading and writing with the rules the tools were written against, the program-wide
// random generator, and small integer helpers.
#include <QString>
#include <cstdint>
#include <optional>

// Reads a whole text as a 32-bit integer: leading blanks, then an optional sign, then decimal
// digits, or hex digits after "$". Nothing may follow the digits. Decimal values
// outside -2147483648..2147483647 are errors; hex reads at most eight significant digits, and
// 80000000..FFFFFFFF come back as the negative numbers of the same 32 bits.
std::optional<int> ReadInt(const QString &text);

// As ReadInt, but an unreadable text is not an error: the value is what the digits before the
// first character that does not belong gave (0 when there were none). Used where a colour pair
// such as "1G" must read as 1.
int ReadIntPartial(const QString &text);

// Decimal text of a value (the platform's IntToStr).
QString IntToStr(int value);

// Upper-case hex with at least `digits` digits, of the value's 32-bit two's complement.
QString IntToHex(std::int64_t value, int digits);

// (a * b) / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// Rounds to the nearest integer, halves to the even integer.
int RoundHalfEven(double value);

// The program's one random source: a 32-bit linear congruential generator,
// state := state * 134775813 + 1 (mod 2^32), a draw below `range` being the high 32 bits of
// range * state. The state starts at 0 and is never seeded, so every run draws the same numbers.
class RandomSource {
public:
  int Draw(int range);
  std::uint32_t State() const { return state_; }
  void Reset(std::uint32_t state = 0) { state_ = state; }

private:
  std::uint32_t state_ = 0;
};
RandomSource &ProgramRandom();
