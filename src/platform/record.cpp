/*
 * Packs numbers, text and fonts into fixed byte records and unpacks them again. Every multi-byte
 * field is built on the two Byte methods, so the writer's masking to eight bits and the reader's
 * bounds check hold for Word and Int32 as well. Text goes through ToAnsi and FromAnsi, which share
 * one table for the codes that differ from Latin-1. The font block combines these pieces at
 * offsets common to both directions.
 */
#include "platform/record.h"

#include "platform/runtime.h"

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F, where the Western code page differs from Latin-1; 0 marks the five unused codes.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char AnsiOf(QChar c)
{
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  // The unused codes read back as their Latin-1 controls, and are written as they came.
  if (u < 0xA0 && HighControls[u - 0x80] == 0) return char(u);
  // A character's place in the table is its code less 0x80: 0x20AC stands first and becomes 0x80.
  // A control such as U+0080, whose code is taken by another character, is not found and ends as
  // "?".
  const auto *hit = std::find(HighControls.begin(), HighControls.end(), u);
  if (u != 0 && hit != HighControls.end()) return char(0x80 + (hit - HighControls.begin()));
  return '?';
}

} // namespace

QByteArray ToAnsi(const QString &text)
{
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) out.append(AnsiOf(c));
  return out;
}

QString FromAnsi(const QByteArray &bytes)
{
  QString out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    // An unused code keeps its Latin-1 reading, so nothing read is lost.
    const char16_t high = u >= 0x80 && u < 0xA0 ? HighControls[u - 0x80] : 0;
    out.append(QChar(high ? high : char16_t(u)));
  }
  return out;
}

// The offset must lie inside the size given to the constructor; the record does not grow.
void RecordWriter::Byte(int offset, int value)
{
  bytes_[offset] = char(value & 0xFF);
}

void RecordWriter::Word(int offset, int value)
{
  Byte(offset, value);
  Byte(offset + 1, value >> 8);
}

void RecordWriter::Int32(int offset, qint32 value)
{
  const auto v = quint32(value);
  for (int i = 0; i < 4; ++i) Byte(offset + i, int(v >> (8 * i)));
}

void RecordWriter::ShortString(int offset, int n, const QString &text)
{
  // Cutting before conversion is enough, as each unit gives one byte. Bytes after the text are
  // left alone, so a shorter text written over a longer one keeps the old tail beyond its length.
  // n must not exceed 255, the most a length byte holds.
  const QByteArray ansi = ToAnsi(text.left(n));
  Byte(offset, int(ansi.size()));
  for (qsizetype i = 0; i < ansi.size(); ++i) bytes_[offset + 1 + int(i)] = ansi[i];
}

int RecordReader::Byte(int offset) const
{
  if (offset < 0 || offset >= bytes_.size()) return 0;
  return static_cast<unsigned char>(bytes_[offset]);
}

int RecordReader::Word(int offset) const
{
  return Byte(offset) | (Byte(offset + 1) << 8);
}

// A field that runs past the end gets zeros for its missing bytes only, not for the whole value.
qint32 RecordReader::Int32(int offset) const
{
  quint32 v = 0;
  for (int i = 0; i < 4; ++i) v |= quint32(Byte(offset + i)) << (8 * i);
  return qint32(v);
}

std::optional<QString> RecordReader::ShortString(int offset, int n) const
{
  const int length = Byte(offset);
  if (length > n) return std::nullopt;
  // A text cut off by the end of the record reads as empty; nullopt is kept for a length that
  // breaks the field's own limit.
  if (offset + 1 + length > bytes_.size()) return QString();
  return FromAnsi(bytes_.mid(offset + 1, length));
}

namespace {
enum : int { FontNameLength = 30, StyleAAt = 31, SizeAt = 32, StyleBAt = 33, FontColourAt = 36 };
}

void RecordWriter::Font(int offset, const FontSpec &font)
{
  ShortString(offset, FontNameLength, font.Name);
  Byte(offset + StyleAAt, (font.Bold ? 1 : 0) | (font.Italic ? 2 : 0));
  Byte(offset + SizeAt, font.PointSize());
  Byte(offset + StyleBAt, (font.StrikeOut ? 1 : 0) | (font.Underline ? 2 : 0));
  Int32(offset + FontColourAt, qint32(font.Color));
}

std::optional<FontSpec> RecordReader::Font(int offset) const
{
  const std::optional<QString> name = ShortString(offset, FontNameLength);
  if (!name) return std::nullopt;
  FontSpec f;
  f.Name = *name;
  f.Size = Byte(offset + SizeAt);
  // Points to pixels at 96 per inch, negated: 10 points give 960 / 72, rounded to 13, so Height is
  // -13.
  f.Height = -MulDiv(f.Size, 96, 72);
  f.Color = TColor(quint32(Int32(offset + FontColourAt)));
  const int a = Byte(offset + StyleAAt), b = Byte(offset + StyleBAt);
  // A style byte such as 5 is ignored as a whole, though its low bit is set, and the FontSpec
  // defaults stay.
  if (a >= 1 && a <= 3) {
    f.Bold = (a & 1) != 0;
    f.Italic = (a & 2) != 0;
  }
  if (b >= 1 && b <= 3) {
    f.StrikeOut = (b & 1) != 0;
    f.Underline = (b & 2) != 0;
  }
  return f;
}
