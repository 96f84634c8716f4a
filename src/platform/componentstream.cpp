/*
 * Writes and reads component records as a run of bytes. A record is a signature, a class name and
 * a component name, then properties, each a name followed by a type byte and its data, then one
 * zero byte ending the properties and one ending the children. The writer appends to bytes_ in
 * call order, so callers must keep that order; the reader moves pos_ through the same layout and
 * throws StreamError when bytes run out or do not fit it. The colour functions at the end
 * translate between numbers and identifiers for both directions.
 */
#include "platform/componentstream.h"

#include "platform/record.h"

#include <array>

namespace stream_text {

QString CannotCreateFile(const QString &path) { return QStringLiteral("Cannot create file %1").arg(path); }
QString CannotOpenFile(const QString &path) { return QStringLiteral("Cannot open file %1").arg(path); }
QString ErrorReading(const QString &component, const QString &property, const QString &why)
{
  // The three-argument arg() replaces all places in one pass, so a %1 inside a component name or
  // reason is left as it is.
  return QStringLiteral("Error reading %1.%2: %3").arg(component, property, why);
}
QString DuplicateName(const QString &name) { return QStringLiteral("A component named %1 already exists").arg(name); }
QString InvalidName(const QString &name) { return QStringLiteral("'%1' is not a valid component name").arg(name); }

} // namespace stream_text

namespace {

// The longest length that fits in the single length byte.
constexpr int MaxShortText = 255;

struct NamedColour {
  TColor colour;
  const char *name;
};

// Blue first in the hex digits, as colour references read.
constexpr std::array<NamedColour, 17> PlainColours = {{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0x1FFFFFFF, "clNone"},
}};

// The system colours by their index below the 0x80 high byte.
constexpr std::array<const char *, 25> SystemColours = {
    "clScrollBar",   "clBackground",     "clActiveCaption", "clInactiveCaption", "clMenu",
    "clWindow",      "clWindowFrame",    "clMenuText",      "clWindowText",      "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace",  "clHighlight",       "clHighlightText",
    "clBtnFace",     "clBtnShadow",      "clGrayText",      "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",    "cl3DLight",       "clInfoText",        "clInfoBk",
};

} // namespace

// ---------------------------------------------------------------- writing

void ComponentWriter::ShortText(const QString &text)
{
  // The cut comes after the conversion, because the length byte counts ANSI bytes, not characters.
  // Empty text becomes a lone zero byte, the same byte that ends a property list or a set, so
  // property names and set members must not be empty.
  const QByteArray ansi = ToAnsi(text).left(MaxShortText);
  bytes_.append(char(ansi.size()));
  bytes_.append(ansi);
}

void ComponentWriter::Int32Bytes(qint32 value)
{
  const auto u = quint32(value);
  // Lowest byte first, whatever the machine's own order: 0x12345678 is written as 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes_.append(char((u >> (8 * i)) & 0xFF));
}

void ComponentWriter::BeginRecord(const QString &className, const QString &componentName)
{
  bytes_.append(ComponentSignature);
  ShortText(className);
  ShortText(componentName);
}

// Closes what BeginRecord opened; NextProperty consumes the first zero and ReadEndOfChildren the
// second.
void ComponentWriter::EndRecord()
{
  bytes_.append('\0');  // end of the properties
  bytes_.append('\0');  // no children
}

void ComponentWriter::PropertyName(const QString &name) { ShortText(name); }

void ComponentWriter::Integer(qint32 value)
{
  // Takes the smallest signed form that holds the value. 200 does not fit Int8, where its byte
  // would read back as -56, so it goes out as Int16 with bytes C8 00.
  if (value >= -128 && value <= 127) {
    bytes_.append(char(ValueType::Int8));
    bytes_.append(char(value));
  } else if (value >= -32768 && value <= 32767) {
    bytes_.append(char(ValueType::Int16));
    const auto u = quint16(value);
    bytes_.append(char(u & 0xFF));
    bytes_.append(char(u >> 8));
  } else {
    bytes_.append(char(ValueType::Int32));
    Int32Bytes(value);
  }
}

void ComponentWriter::String(const QString &text)
{
  const QByteArray ansi = ToAnsi(text);
  // Unlike ShortText, nothing is cut: 255 bytes still use the one-byte length, 256 switch to
  // LString with the length 00 01 00 00.
  if (ansi.size() <= MaxShortText) {
    bytes_.append(char(ValueType::String));
    bytes_.append(char(ansi.size()));
  } else {
    bytes_.append(char(ValueType::LString));
    Int32Bytes(qint32(ansi.size()));
  }
  bytes_.append(ansi);
}

void ComponentWriter::Ident(const QString &name)
{
  bytes_.append(char(ValueType::Ident));
  ShortText(name);
}

// The type byte is itself the value; no data follows.
void ComponentWriter::Boolean(bool value) { bytes_.append(char(value ? ValueType::True : ValueType::False)); }

// Members have no count in front; an empty name marks the end, which is where ReadValue stops.
void ComponentWriter::Set(const QStringList &members)
{
  bytes_.append(char(ValueType::Set));
  for (const QString &m : members) ShortText(m);
  bytes_.append('\0');
}

void ComponentWriter::Binary(const QByteArray &bytes)
{
  bytes_.append(char(ValueType::Binary));
  Int32Bytes(qint32(bytes.size()));
  bytes_.append(bytes);
}

void ComponentWriter::Colour(TColor colour)
{
  // A colour without a name goes out as a signed number, so one with the top bit set is written
  // negative; ColourOf restores it through quint32.
  if (const std::optional<QString> name = ColourIdent(colour)) Ident(*name);
  else Integer(qint32(colour));
}

void ComponentWriter::IntegerProperty(const QString &name, qint32 value)
{
  // The name goes before the value here and in the other property helpers, the order in which
  // NextProperty and ReadValue take them.
  PropertyName(name);
  Integer(value);
}

void ComponentWriter::StringProperty(const QString &name, const QString &text)
{
  PropertyName(name);
  String(text);
}

void ComponentWriter::IdentProperty(const QString &name, const QString &ident)
{
  PropertyName(name);
  Ident(ident);
}

void ComponentWriter::BooleanProperty(const QString &name, bool value)
{
  PropertyName(name);
  Boolean(value);
}

void ComponentWriter::SetProperty(const QString &name, const QStringList &members)
{
  PropertyName(name);
  Set(members);
}

void ComponentWriter::BinaryProperty(const QString &name, const QByteArray &bytes)
{
  PropertyName(name);
  Binary(bytes);
}

void ComponentWriter::ColourProperty(const QString &name, TColor colour)
{
  PropertyName(name);
  Colour(colour);
}

// ---------------------------------------------------------------- reading

void ComponentReader::Need(qsizetype n) const
{
  // Lengths read from the stream arrive here through Take, so a negative one is refused as well as
  // one beyond the remaining bytes.
  if (n < 0 || n > Remaining()) throw StreamError(stream_text::ReadError);
}

quint8 ComponentReader::Byte()
{
  Need(1);
  return quint8(bytes_[pos_++]);
}

qint32 ComponentReader::Int32()
{
  Need(4);
  quint32 u = 0;
  // The cast to quint8 comes first because char may be signed: a byte of 0x80 or more would
  // otherwise set all the higher bits too.
  for (int i = 0; i < 4; ++i) u |= quint32(quint8(bytes_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return qint32(u);
}

QByteArray ComponentReader::Take(qsizetype n)
{
  // Checked before pos_ moves, so a failed read leaves the position where it was.
  Need(n);
  const QByteArray out = bytes_.mid(pos_, n);
  pos_ += n;
  return out;
}

void ComponentReader::ReadSignature()
{
  if (Take(ComponentSignature.size()) != ComponentSignature) throw StreamError(stream_text::InvalidFormat);
}

QString ComponentReader::ReadName()
{
  const int length = Byte();
  return FromAnsi(Take(length));
}

std::optional<QString> ComponentReader::NextProperty()
{
  Need(1);
  // Looks at the byte without consuming it: zero ends the list and is skipped, anything else is
  // the length of the next name and stays for ReadName.
  if (bytes_[pos_] == '\0') {
    ++pos_;
    return std::nullopt;
  }
  return ReadName();
}

// The type byte decides which one field of the result is filled; for True and False, Type alone
// carries the value. The whole value is consumed, so the reader then stands at the next property
// name or the end of the list.
StreamValue ComponentReader::ReadValue()
{
  StreamValue v;
  const quint8 type = Byte();
  v.Type = ValueType(type);
  switch (v.Type) {
  // The signed cast restores negative values: 0xFF becomes -1.
  case ValueType::Int8: v.Integer = qint8(Byte()); break;
  case ValueType::Int16: {
    const QByteArray b = Take(2);
    // Joined low byte first and then given its sign: C8 00 is 200, FE FF is -2.
    v.Integer = qint16(quint16(quint8(b[0]) | (quint8(b[1]) << 8)));
    break;
  }
  case ValueType::Int32: v.Integer = Int32(); break;
  case ValueType::String:
  case ValueType::Ident: v.Text = ReadName(); break;
  case ValueType::LString: {
    const qint32 length = Int32();
    v.Text = FromAnsi(Take(length));
    break;
  }
  case ValueType::False:
  case ValueType::True: break;
  case ValueType::Binary: {
    const qint32 length = Int32();
    v.Bytes = Take(length);
    break;
  }
  case ValueType::Set:
    for (;;) {
      const QString member = ReadName();
      if (member.isEmpty()) break;
      v.Members.append(member);
    }
    break;
  // The length of an unknown type cannot be told, so reading cannot skip it and go on.
  default: throw StreamError(stream_text::InvalidPropertyValue);
  }
  return v;
}

void ComponentReader::ReadEndOfChildren()
{
  // Only an empty child list is accepted; a record with a child in it is refused.
  if (Byte() != 0) throw StreamError(stream_text::InvalidFormat);
}

// ---------------------------------------------------------------- colour names

std::optional<QString> ColourIdent(TColor colour)
{
  for (const NamedColour &c : PlainColours)
    if (c.colour == colour) return QString::fromLatin1(c.name);
  // The low 24 bits are the index and are checked against the table first: 0x8000000F gives 15,
  // clBtnFace. An index past the table yields no name, and the writer falls back to a number.
  if (IsSystemColour(colour) && (colour & 0x00FFFFFFu) < SystemColours.size())
    return QString::fromLatin1(SystemColours[colour & 0xFF]);
  return std::nullopt;
}

std::optional<TColor> ColourFromIdent(const QString &name)
{
  // Names are matched as the class library matches identifiers: without regard to case.
  for (const NamedColour &c : PlainColours)
    if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c.colour;
  // The position in the table becomes the low part of the colour: clWindow is at 5, giving
  // 0x80000005.
  for (size_t i = 0; i < SystemColours.size(); ++i)
    if (name.compare(QLatin1String(SystemColours[i]), Qt::CaseInsensitive) == 0) return 0x80000000u | TColor(i);
  return std::nullopt;
}

std::optional<TColor> ColourOf(const StreamValue &value)
{
  // Going through quint32 keeps the bit pattern of a negative number. An unknown identifier and a
  // value of another type both give nullopt, so callers cannot tell them apart by the result.
  if (value.IsInteger()) return TColor(quint32(value.Integer));
  if (value.IsIdent()) return ColourFromIdent(value.Text);
  return std::nullopt;
}
