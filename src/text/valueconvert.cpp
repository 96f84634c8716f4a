#include "text/valueconvert.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;

// The magnitude of an octal text with an optional leading "-", when it is all octal digits and
// fits 32 bits; the key filter's test. The field's own reader is more lenient (ReadOctalField).
bool IsOctalWithin32Bits(const QString &text)
{
  const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  if (start == text.size()) return false;
  std::uint64_t magnitude = 0;
  for (int i = start; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (u < '0' || u > '7') return false;
    magnitude = magnitude * 8 + (u - '0');
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  return true;
}

int InsertPosition(const QString &text, int caret, int selStart, int selLength)
{
  const int n = int(text.size());
  return std::clamp(selLength > 0 ? selStart : caret, 0, n);
}

bool IsDigit(QChar key) { return key.unicode() >= '0' && key.unicode() <= '9'; }

// "-" goes only first and only once: its result must be the lone sign or read as a number.
template <typename Reads>
bool AcceptMinus(const QString &text, int caret, int selStart, int selLength, Reads reads)
{
  if (InsertPosition(text, caret, selStart, selLength) != 0) return false;
  const QString after = TextAfterKey(text, caret, selStart, selLength, QLatin1Char('-'));
  return after == QLatin1String("-") || reads(after);
}

} // namespace

QString IntToBin(int value)
{
  if (value == 0) return {};
  return QString::number(std::uint32_t(value), 2);
}

QString IntToOct(int value)
{
  if (value == 0) return {};
  // Widened first: the magnitude of the lowest value does not fit an int.
  const std::int64_t v = value;
  const QString digits = QString::number(std::uint64_t(v < 0 ? -v : v), 8);
  return v < 0 ? QLatin1Char('-') + digits : digits;
}

QString IntToHexText(int value)
{
  if (value == 0) return {};
  return QString::number(std::uint32_t(value), 16).toUpper();
}

std::optional<int> ReadDecimalField(const QString &text)
{
  if (text.contains(QLatin1Char('$'))) return std::nullopt;
  return ReadInt(text);
}

std::optional<int> ReadHexField(const QString &text)
{
  if (text.isEmpty()) return std::nullopt;
  return ReadInt(QLatin1Char('$') + text);
}

std::optional<int> ReadOctalField(const QString &text)
{
  const bool negative = text.startsWith(QLatin1Char('-'));
  const int start = negative ? 1 : 0;
  if (start >= text.size()) return std::nullopt;
  // Horner's rule gives the same sum of weighted digits; unsigned arithmetic wraps modulo 2^32.
  std::uint32_t value = 0;
  for (int i = start; i < text.size(); ++i) value = value * 8u + std::uint32_t(text[i].unicode() - u'0');
  if (negative) value = 0u - value;
  return std::int32_t(value);
}

std::optional<int> ReadBinaryField(const QString &text)
{
  if (text.isEmpty()) return std::nullopt;
  const int padding = (4 - int(text.size()) % 4) % 4;
  const QString bits = QString(padding, QLatin1Char('0')) + text;
  QString hex;
  for (int g = 0; g < bits.size(); g += 4) {
    int digit = 0;
    for (int i = 0; i < 4; ++i)
      if (bits[g + i] == QLatin1Char('1')) digit |= 8 >> i;
    hex += QString::number(digit, 16).toUpper();
  }
  return ReadIntPartial(QLatin1Char('$') + hex);
}

namespace {

// The field typed in keeps its text as it stands; when that text reads as a value, the other
// three fields show that value in their bases, else they stay empty.
ConverterFields Converted(const QString &text, std::optional<int> value, QString ConverterFields::*typed)
{
  ConverterFields f;
  if (value) f = {IntToBin(*value), IntToOct(*value), IntToStr(*value), IntToHexText(*value)};
  f.*typed = text;
  return f;
}

} // namespace

ConverterFields ConvertFromDecimal(const QString &text)
{
  return Converted(text, ReadDecimalField(text), &ConverterFields::decimal);
}

ConverterFields ConvertFromHex(const QString &text)
{
  return Converted(text, ReadHexField(text), &ConverterFields::hex);
}

ConverterFields ConvertFromOctal(const QString &text)
{
  return Converted(text, ReadOctalField(text), &ConverterFields::octal);
}

ConverterFields ConvertFromBinary(const QString &text)
{
  return Converted(text, ReadBinaryField(text), &ConverterFields::binary);
}

QString TextAfterKey(const QString &text, int caret, int selStart, int selLength, QChar key)
{
  const int n = int(text.size());
  const int at = InsertPosition(text, caret, selStart, selLength);
  const int removed = selLength > 0 ? std::min(selLength, n - at) : 0;
  return text.left(at) + key + text.mid(at + removed);
}

bool AcceptDecimalKey(const QString &text, int caret, int selStart, int selLength, QChar key)
{
  if (key.unicode() == Backspace) return true;
  if (key == QLatin1Char('-')) {
    const auto reads = [](const QString &t) { return ReadDecimalField(t).has_value(); };
    return AcceptMinus(text, caret, selStart, selLength, reads);
  }
  // Only digits: with the key added at the end, as the field was first designed, nothing else
  // could ever read, and typing elsewhere must not let a sign or blank in behind the first digit.
  if (!IsDigit(key)) return false;
  return ReadDecimalField(TextAfterKey(text, caret, selStart, selLength, key)).has_value();
}

bool AcceptOctalKey(const QString &text, int caret, int selStart, int selLength, QChar key)
{
  if (key.unicode() == Backspace) return true;
  if (key == QLatin1Char('-')) return AcceptMinus(text, caret, selStart, selLength, IsOctalWithin32Bits);
  if (key.unicode() < '0' || key.unicode() > '7') return false;
  return IsOctalWithin32Bits(TextAfterKey(text, caret, selStart, selLength, key));
}

bool AcceptHexKey(const QString &text, int caret, int selStart, int selLength, QChar &key)
{
  if (key.unicode() == Backspace) return true;
  if (key.unicode() == Enter) return false;
  key = key.toUpper();
  return ReadInt(QLatin1Char('$') + TextAfterKey(text, caret, selStart, selLength, key)).has_value();
}

bool AcceptBinaryKey(const QString &text, int caret, int selStart, int selLength, QChar key)
{
  if (key.unicode() == Backspace) return true;
  if (key == QLatin1Char('1')) return true;
  return key == QLatin1Char('0') && InsertPosition(text, caret, selStart, selLength) != 0;
}
