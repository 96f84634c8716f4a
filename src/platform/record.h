#pragma once
// Fixed records as the tools' detail files hold them: little-endian integers and ShortString[n]
// text fields (a length byte, then n character bytes of which the first `length` are the text,
// in the desktop's Western code page, Windows-1252). Every byte a writer does not fill is zero.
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

private:
  QByteArray bytes_;
};

// Windows-1252 and back; characters it lacks become "?".
QByteArray ToAnsi(const QString &text);
QString FromAnsi(const QByteArray &bytes);
