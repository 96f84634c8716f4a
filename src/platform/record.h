#pragma once
// Fixed records as the tools' detail files hold them: little-endian integers and ShortString[n]
// text fields (a length byte, then n character bytes of which the first `length` are the text,
// in the desktop's Western code page, Windows-1252). Every byte a writer does not fill is zero.
#include "platform/canvas.h"

#include <QByteArray>
#include <QString>
#include <optional>

class RecordWriter {
public:
  explicit RecordWriter(int size) : bytes_(size, '\0') {}
  void Byte(int offset, int value);
  void Word(int offset, int value);
  void Int32(int offset, qint32 value);
  // The text cut to n characters; a character the code page lacks is written as "?".
  void ShortString(int offset, int n, const QString &text);
  // The font block of the detail files, 40 bytes from offset:
  //   +0 ShortString[30] name   +31 style A (1 bold + 2 italic)   +32 size in points (low byte)
  //   +33 style B (1 strikeout + 2 underline)   +34 two zero bytes   +36 int32 colour
  // sync: RecordReader::Font reads what this writes.
  void Font(int offset, const FontSpec &font);
  const QByteArray &Bytes() const { return bytes_; }

private:
  QByteArray bytes_;
};

// Reads the fields of a record whose bytes the caller has checked to be complete; an offset
// outside them reads as 0 (and as an empty text).
class RecordReader {
public:
  explicit RecordReader(const QByteArray &bytes) : bytes_(bytes) {}
  int Byte(int offset) const;
  int Word(int offset) const;
  qint32 Int32(int offset) const;
  // The text of the field, or nothing when its length byte is larger than n.
  std::optional<QString> ShortString(int offset, int n) const;
  // The font block: the name, the size in points (Height to match), the colour as stored
  // (system codes kept) and the styles, of which only the values 1 to 3 add anything. Nothing
  // when the name's length byte is larger than its field.
  std::optional<FontSpec> Font(int offset) const;

private:
  QByteArray bytes_;
};

// Windows-1252 and back; characters it lacks become "?".
QByteArray ToAnsi(const QString &text);
QString FromAnsi(const QByteArray &bytes);
