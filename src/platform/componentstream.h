#pragma once
// Component records in the class library's stream form, which the banner's objects file is made
// of. A record is "TPF0", the class name and the component name (each a length byte and that many
// characters), property entries (a name as above, then one typed value), a 0 byte that ends the
// properties and a 0 byte that ends the (always empty) list of children. Numbers are
// little-endian and signed; text is single-byte Windows-1252, where a character the code page
// lacks is written as "?".
//
// A value is a type byte and its payload:
//   2 Int8 (1 byte)  3 Int16 (2)  4 Int32 (4)  6 String (length byte, characters)
//   7 Ident (length byte, characters)  8 False  9 True  10 Binary (4-byte length, bytes)
//   11 Set (member names as length byte and characters, then a 0 byte)
//   12 Long string (4-byte length, characters)
// The stream's other codes (0 end of list, 1 list, 5 extended, 13 nil, 14 collection) carry
// nothing the program stores; a reader meets them only in a file it did not write.
#include "platform/tcolor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <string>

// The class library's words for what went wrong, which the objects file reports as they stand.
namespace stream_text {
inline const QString ReadError = QStringLiteral("Stream read error");
inline const QString WriteError = QStringLiteral("Stream write error");
inline const QString InvalidFormat = QStringLiteral("Invalid stream format");
inline const QString PropertyDoesNotExist = QStringLiteral("Property does not exist");
inline const QString InvalidPropertyValue = QStringLiteral("Invalid property value");
// "Cannot create file %1", "Cannot open file %1" with the path.
QString CannotCreateFile(const QString &path);
QString CannotOpenFile(const QString &path);
// "Error reading %1.%2: %3": the component's name, the property's name and why.
QString ErrorReading(const QString &component, const QString &property, const QString &why);
// "A component named %1 already exists"; "'%1' is not a valid component name".
QString DuplicateName(const QString &name);
QString InvalidName(const QString &name);
} // namespace stream_text

inline const QByteArray ComponentSignature = QByteArrayLiteral("TPF0");

enum class ValueType : quint8 {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
  LString = 12,
  Nil = 13,
  Collection = 14,
};

// One value as read. Integer holds Int8, Int16 and Int32; Text holds String, Long string and
// Ident; Bytes a Binary block; Members a Set.
struct StreamValue {
  ValueType Type = ValueType::Null;
  qint32 Integer = 0;
  QString Text;
  QByteArray Bytes;
  QStringList Members;

  bool IsInteger() const { return Type == ValueType::Int8 || Type == ValueType::Int16 || Type == ValueType::Int32; }
  bool IsString() const { return Type == ValueType::String || Type == ValueType::LString; }
  bool IsIdent() const { return Type == ValueType::Ident; }
  bool IsBoolean() const { return Type == ValueType::False || Type == ValueType::True; }
};

// What a reader throws: one of the texts above, whole (the caller adds the component and the
// property where the class library does).
class StreamError : public std::exception {
public:
  explicit StreamError(QString message) : message_(std::move(message)), what_(message_.toStdString()) {}
  const QString &Message() const { return message_; }
  const char *what() const noexcept override { return what_.c_str(); }

private:
  QString message_;
  std::string what_;
};

// Builds records in memory. Names (class, component, property, ident, set member) longer than
// 255 characters cannot be stored and are cut; the program's own are far shorter.
// sync: ComponentReader reads what this writes.
class ComponentWriter {
public:
  // "TPF0", the class name, the component name.
  void BeginRecord(const QString &className, const QString &componentName);
  // The end of the properties and the empty list of children.
  void EndRecord();

  // A property entry's name; exactly one value must follow.
  void PropertyName(const QString &name);
  // The smallest of Int8, Int16 and Int32 that holds the value.
  void Integer(qint32 value);
  // String up to 255 characters, Long string beyond.
  void String(const QString &text);
  void Ident(const QString &name);
  void Boolean(bool value);
  // The members present, in the order given, then a 0 byte.
  void Set(const QStringList &members);
  void Binary(const QByteArray &bytes);
  // An Ident when the colour has a name (ColourIdent), else an integer.
  void Colour(TColor colour);

  // A property entry with its value.
  void IntegerProperty(const QString &name, qint32 value);
  void StringProperty(const QString &name, const QString &text);
  void IdentProperty(const QString &name, const QString &ident);
  void BooleanProperty(const QString &name, bool value);
  void SetProperty(const QString &name, const QStringList &members);
  void BinaryProperty(const QString &name, const QByteArray &bytes);
  void ColourProperty(const QString &name, TColor colour);

  const QByteArray &Bytes() const { return bytes_; }

private:
  void ShortText(const QString &text);
  void Int32Bytes(qint32 value);
  QByteArray bytes_;
};

// Reads records from bytes. Every length is checked against the bytes left before anything is
// taken: a record, name or value that the data end cuts short throws StreamError(ReadError).
class ComponentReader {
public:
  explicit ComponentReader(const QByteArray &bytes) : bytes_(bytes) {}

  qsizetype Position() const { return pos_; }
  qsizetype Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // Up to n bytes from the position, which does not move.
  QByteArray Peek(qsizetype n) const { return bytes_.mid(pos_, n); }

  // The signature: ReadError when fewer than four bytes are left, InvalidFormat when they are
  // not "TPF0".
  void ReadSignature();
  // A length byte and that many characters.
  QString ReadName();
  // The name of the next property entry, or nothing at the 0 byte that ends the properties
  // (which is consumed).
  std::optional<QString> NextProperty();
  // A type byte and its payload. A type that carries nothing the program stores (list, extended,
  // nil, collection, end of list) or an unknown code throws InvalidPropertyValue: its length is
  // not known, so nothing after it can be read.
  StreamValue ReadValue();
  // The 0 byte that ends a record's (empty) list of children; anything else is InvalidFormat.
  void ReadEndOfChildren();

private:
  void Need(qsizetype n) const;
  quint8 Byte();
  qint32 Int32();
  QByteArray Take(qsizetype n);
  QByteArray bytes_;
  qsizetype pos_ = 0;
};

// The class library's names of colour references: the sixteen plain colours ("clBlack" 000000 to
// "clWhite" FFFFFF), the 25 system colours (80000000 hex up) and "clNone" (1FFFFFFF hex).
std::optional<QString> ColourIdent(TColor colour);
std::optional<TColor> ColourFromIdent(const QString &name);
// A colour value as stored: an Ident with a colour name, or an integer (any 32-bit value).
// Nothing for any other value.
std::optional<TColor> ColourOf(const StreamValue &value);
