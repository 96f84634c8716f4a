/*
 * Reads and writes integers as text, rounds, and draws repeatable pseudo-random numbers. ReadInt
 * and ReadIntPartial share ScanInt, which returns a usable value along with a flag for whether the
 * whole text was valid; the first insists on the flag, the second ignores it. Only the random
 * source keeps state between calls.
 */
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace {

struct Scan {
  std::int64_t value = 0;
  bool ok = false;      // the whole text was a number
  bool anyDigit = false;
};

int HexValue(QChar c)
{
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

Scan ScanInt(const QString &text)
{
  Scan s;
  int i = 0;
  const int n = int(text.size());
  while (i < n && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  bool hex = false;
  if (i < n && text[i] == QLatin1Char('$')) {
    hex = true;
    ++i;
  }
  std::uint64_t magnitude = 0;
  bool overflow = false;
  for (; i < n; ++i) {
    const int d = HexValue(text[i]);
    // "1G" stops here with value 1 and the flag unset, because i has not reached the end.
    if (d < 0 || (!hex && d > 9)) break;
    s.anyDigit = true;
    magnitude = magnitude * (hex ? 16 : 10) + std::uint64_t(d);
    // Overflow sticks once seen. A partial read then gives the nearest 32-bit limit for decimal
    // text, but 0 for hex, whose low 32 bits are all clear.
    if (magnitude > 0xFFFFFFFFull) overflow = true;
    if (overflow) magnitude = 0x100000000ull; // keep it bounded; the value is refused anyway
  }
  const bool complete = (i == n) && s.anyDigit;
  if (hex) {
    const std::uint32_t bits = std::uint32_t(magnitude);
    std::int64_t v = std::int32_t(bits);
    if (negative) v = std::int32_t(0u - bits);
    s.value = v;
    s.ok = complete && !overflow;
  } else {
    // The sign goes on before the range check, so "-2147483648" is accepted while "2147483648" is
    // not.
    const std::int64_t v = negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
    s.ok = complete && !overflow && v >= INT32_MIN && v <= INT32_MAX;
    s.value = v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v);
  }
  return s;
}

} // namespace

std::optional<int> ReadInt(const QString &text)
{
  const Scan s = ScanInt(text);
  if (!s.ok) return std::nullopt;
  return int(s.value);
}

int ReadIntPartial(const QString &text)
{
  return int(ScanInt(text).value);
}

QString IntToStr(int value)
{
  return QString::number(value);
}

QString IntToHex(std::int64_t value, int digits)
{
  return QString::number(std::uint32_t(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

int MulDiv(int a, int b, int c)
{
  if (c == 0) return -1;
  // The product needs 64 bits, but the quotient must fit an int. For 5, 1, 2 q is 2 and r is 1,
  // and the doubled remainder reaches c, so the result is 3; -5 gives -3.
  const std::int64_t p = std::int64_t(a) * b;
  std::int64_t q = p / c;
  const std::int64_t r = p % c;
  // round halves away from zero
  if (2 * std::llabs(r) >= std::llabs(std::int64_t(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return int(q);
}

int RoundHalfEven(double value)
{
  // floor keeps diff in 0..1 for negative values too: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  const double f = std::floor(value);
  const double diff = value - f;
  double r;
  if (diff > 0.5) r = f + 1;
  else if (diff < 0.5) r = f;
  else r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1;
  return int(r);
}

int RandomSource::Draw(int range)
{
  // The state advances before it is used: from state 0, two calls of Draw(100) give 0 and then 3.
  state_ = state_ * 134775813u + 1u;
  return int((std::uint64_t(std::uint32_t(range)) * state_) >> 32);
}

RandomSource &ProgramRandom()
{
  static RandomSource source;
  return source;
}
