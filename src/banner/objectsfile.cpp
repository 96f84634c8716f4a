/*
 * Turns a banner panel and its objects into a run of component records and back. Writing puts the
 * panel's record first, then each object's in vector order. Reading takes the records in sequence
 * from one ComponentReader: ReadProperties fetches each name and value and hands them to the Apply
 * function for the record's class, which checks the value and stores it at once. The helpers
 * refuse a value by throwing one of three empty structs, which ReadProperties turns into a
 * StreamError text. DecodeBannerObjects ends the read at the first such error and returns what it
 * has so far. Two budgets, pixels and characters, run down across the whole read.
 */
#include "banner/objectsfile.h"

#include "banner/bannersize.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/record.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <functional>

namespace {

// Plain character constants, so that writing works whatever the order of static initialisation.
constexpr QLatin1StringView PictureClass("TBitmap");
constexpr QLatin1StringView HandCursorName("crHandPoint");
// The same cursor as a number: ApplyCommon takes either form, while WriteObject writes the name.
constexpr int HandCursorCode = -21;
constexpr QLatin1StringView DefaultCharset("DEFAULT_CHARSET");

// The shape kinds by number, and the style members in member order.
constexpr std::array<const char *, 6> ShapeIdents = {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"};
// StyleOf and ApplyText index their four flags by this order, so it must stay in step with both.
constexpr std::array<const char *, 4> StyleMembers = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
// ApplyPanel stores the spelling found here, so a file's "BVNONE" is kept as "bvNone".
constexpr std::array<const char *, 4> BevelIdents = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
struct Charset {
  const char *name;
  int code;
};
constexpr std::array<Charset, 3> CharsetIdents = {{{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}}};

// Identifier values match without regard to case, so "STCIRCLE" is "stCircle"; property names are
// compared exactly by the Apply functions.
bool SameIdent(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The position is the value itself for shapes: "stEllipse" gives 4. An unknown name gives -1,
// which a caller must rule out before using it as an index.
template <size_t N>
int IdentIndex(const QString &name, const std::array<const char *, N> &idents)
{
  for (size_t i = 0; i < N; ++i)
    if (SameIdent(name, idents[i])) return int(i);
  return -1;
}

// The flags stand in the order of StyleMembers, so bold with underline gives fsBold, fsUnderline.
// A plain font gives an empty list, which is still written as a set.
QStringList StyleOf(const FontSpec &font)
{
  QStringList members;
  const bool present[] = {font.Bold, font.Italic, font.Underline, font.StrikeOut};
  for (size_t i = 0; i < StyleMembers.size(); ++i)
    if (present[i]) members.append(QLatin1String(StyleMembers[i]));
  return members;
}

// ---------------------------------------------------------------- writing

void WritePanel(ComponentWriter &w, const BannerPanelData &p)
{
  w.BeginRecord(PanelClassName, PanelName);
  // Leaving out a 0 loses nothing, as DecodeBannerObjects zeroes Tag before it reads. The other
  // properties are written whatever they hold, because a reader otherwise keeps those of the panel
  // it was given.
  if (p.Tag != 0) w.IntegerProperty(QStringLiteral("Tag"), p.Tag);
  w.IntegerProperty(QStringLiteral("Left"), p.Left);
  w.IntegerProperty(QStringLiteral("Top"), p.Top);
  w.IntegerProperty(QStringLiteral("Width"), p.Width);
  w.IntegerProperty(QStringLiteral("Height"), p.Height);
  w.StringProperty(QStringLiteral("Hint"), p.Hint);
  w.IdentProperty(QStringLiteral("BevelOuter"), p.BevelOuter);
  w.ColourProperty(QStringLiteral("Color"), p.Color);
  w.IntegerProperty(QStringLiteral("TabOrder"), p.TabOrder);
  w.EndRecord();
}

QByteArray PictureData(const QImage &picture)
{
  const QByteArray bmp = EncodeBmp24(picture);
  // The block is the picture's class name, then the bitmap file with its length in front.
  QByteArray block;
  // One byte of length: 7 for "TBitmap", so the bitmap's own length starts at offset 8 and the
  // bitmap at 12.
  block.append(char(PictureClass.size()));
  block.append(PictureClass.data(), PictureClass.size());
  const auto n = quint32(bmp.size());
  // Lowest byte first, as PictureOf reads it: 0x1234 becomes 34 12 00 00.
  for (int i = 0; i < 4; ++i) block.append(char((n >> (8 * i)) & 0xFF));
  block.append(bmp);
  return block;
}

// A property left out here must equal what a fresh object holds when DecodeBannerObjects starts on
// its record, or the object would not read back the same.
void WriteObject(ComponentWriter &w, const BannerObjectData &o)
{
  w.BeginRecord(ClassNameOf(o.Class), o.Name);
  w.IntegerProperty(QStringLiteral("Left"), o.Left);
  w.IntegerProperty(QStringLiteral("Top"), o.Top);
  w.IntegerProperty(QStringLiteral("Width"), o.Width);
  w.IntegerProperty(QStringLiteral("Height"), o.Height);
  if (o.HandCursor) w.IdentProperty(QStringLiteral("Cursor"), HandCursorName);
  if (!o.Hint.isEmpty()) w.StringProperty(QStringLiteral("Hint"), o.Hint);
  switch (o.Class) {
  case BannerClass::Text:
    if (!o.Caption.isEmpty()) w.StringProperty(QStringLiteral("Caption"), o.Caption);
    w.ColourProperty(QStringLiteral("Color"), o.Color);
    w.IdentProperty(QStringLiteral("Font.Charset"), DefaultCharset);
    w.ColourProperty(QStringLiteral("Font.Color"), o.Font.Color);
    // The height as the platform keeps it: negative pixels for a font given in points.
    w.IntegerProperty(QStringLiteral("Font.Height"), o.Font.Height != 0 ? o.Font.Height : -o.Font.PixelSize());
    // Always, as an empty name is not the default one.
    w.StringProperty(QStringLiteral("Font.Name"), o.Font.Name);
    w.SetProperty(QStringLiteral("Font.Style"), StyleOf(o.Font));
    // Both must be false: on true, ApplyText would replace the colour or the whole font read just
    // before with the parent's silver or the default font.
    w.BooleanProperty(QStringLiteral("ParentColor"), false);
    w.BooleanProperty(QStringLiteral("ParentFont"), false);
    if (!o.PopupMenu.isEmpty()) w.IdentProperty(QStringLiteral("PopupMenu"), o.PopupMenu);
    if (o.Transparent) w.BooleanProperty(QStringLiteral("Transparent"), true);
    break;
  case BannerClass::Image:
    if (!o.Picture.isNull()) w.BinaryProperty(QStringLiteral("Picture.Data"), PictureData(o.Picture));
    if (!o.PopupMenu.isEmpty()) w.IdentProperty(QStringLiteral("PopupMenu"), o.PopupMenu);
    if (o.Transparent) w.BooleanProperty(QStringLiteral("Transparent"), true);
    break;
  case BannerClass::Shape:
    if (o.Brush.Color != colours::White) w.ColourProperty(QStringLiteral("Brush.Color"), o.Brush.Color);
    if (o.Brush.Style == BrushStyle::Clear) w.IdentProperty(QStringLiteral("Brush.Style"), QStringLiteral("bsClear"));
    if (o.Pen.Color != colours::Black) w.ColourProperty(QStringLiteral("Pen.Color"), o.Pen.Color);
    if (o.Pen.Width != 1) w.IntegerProperty(QStringLiteral("Pen.Width"), o.Pen.Width);
    // Kind 0, the rectangle, is the default and is left out. The upper bound keeps the index
    // inside the table; a number outside it is not written and so reads back as a rectangle.
    if (o.Shape > 0 && o.Shape < int(ShapeIdents.size()))
      w.IdentProperty(QStringLiteral("Shape"), QLatin1String(ShapeIdents[size_t(o.Shape)]));
    break;
  }
  if (!o.Visible) w.BooleanProperty(QStringLiteral("Visible"), false);
  w.EndRecord();
}

// ---------------------------------------------------------------- reading

// A property's value that is of the wrong kind or not one the component can take.
struct BadValue {};
// A size or number the program's dialogs cannot make.
struct OutOfLimits {};
// A name that is not among the class's properties.
struct NoSuchProperty {};

// Both bounds are included. A wrong kind and a wrong size are told apart because they end in
// different texts: the first names the component and property, the second is a plain read error.
int IntegerIn(const StreamValue &v, int low, int high)
{
  if (!v.IsInteger()) throw BadValue();
  if (v.Integer < low || v.Integer > high) throw OutOfLimits();
  return v.Integer;
}

// For Tag and TabOrder, where the whole range of int is accepted.
int AnyInteger(const StreamValue &v)
{
  if (!v.IsInteger()) throw BadValue();
  return v.Integer;
}

QString StringOf(const StreamValue &v)
{
  if (!v.IsString()) throw BadValue();
  return v.Text;
}

// The kind is checked first, since the comparison alone would take any other kind of value for
// false.
bool BooleanOf(const StreamValue &v)
{
  if (!v.IsBoolean()) throw BadValue();
  return v.Type == ValueType::True;
}

TColor ColourValue(const StreamValue &v)
{
  const std::optional<TColor> c = ColourOf(v);
  if (!c) throw BadValue();
  return *c;
}

// Never returns -1, unlike IdentIndex, so the result can index the same table without another
// check.
template <size_t N>
int IdentOf(const StreamValue &v, const std::array<const char *, N> &idents)
{
  if (!v.IsIdent()) throw BadValue();
  const int i = IdentIndex(v.Text, idents);
  if (i < 0) throw BadValue();
  return i;
}

// The bitmap in a "Picture.Data" block: its class name, its length, its file. `pixelsLeft` is what
// the file's pictures may still take, which this one's pixels use up before it is decoded.
QImage PictureOf(const StreamValue &v, QString &reason, qint64 &pixelsLeft)
{
  if (v.Type != ValueType::Binary) throw BadValue();
  const QByteArray &block = v.Bytes;
  // Checked before the first byte is looked at, as an empty block has none.
  if (block.isEmpty()) throw StreamError(stream_text::ReadError);
  // Through quint8, because a plain char may be signed and a length above 127 would turn negative.
  const int nameLength = quint8(block[0]);
  // Proves that the name and the four length bytes are there, and keeps the subtraction below from
  // going under zero.
  if (block.size() < 1 + nameLength + 4) throw StreamError(stream_text::ReadError);
  if (block.mid(1, nameLength) != QByteArrayView(PictureClass.data(), PictureClass.size())) throw BadValue();
  quint32 length = 0;
  for (int i = 0; i < 4; ++i) length |= quint32(quint8(block[1 + nameLength + i])) << (8 * i);
  const qsizetype start = 1 + nameLength + 4;
  // A length of 10 with 8 bytes left is refused; bytes beyond the stated length are ignored.
  if (length > quint32(block.size() - start)) throw StreamError(stream_text::ReadError);
  // A stated length of zero is a valid empty picture, not an error, and uses none of the pixel
  // budget.
  if (length == 0) return QImage();
  const QByteArray bmp = block.mid(start, qsizetype(length));
  try {
    // The size comes from the bitmap's header, so both limits are applied before memory is spent
    // on decoding. The product is taken in 64 bits, where two int factors cannot overflow.
    const BmpInfo info = ReadBmpInfo(bmp);
    // No picture larger than the largest banner is decoded: the program never makes one.
    const qint64 pixels = qint64(info.width) * info.height;
    // Only the product is limited: at 628 by 340, or 213520 pixels, a picture of 1000 by 213 still
    // passes although it is wider than any banner.
    if (pixels > qint64(MaxBannerWidth) * MaxBannerHeight) throw OutOfLimits();
    // A small file of tightly packed pictures must not unpack into gigabytes.
    if (pixels > pixelsLeft) throw OutOfLimits();
    pixelsLeft -= pixels;
    return DecodeBmp(bmp);
  } catch (const FileError &e) {
    // The bitmap reader's own size refusal is reported like the limits above, as a plain read
    // error. Its other reasons travel through `reason` into the text ReadProperties builds. The
    // OutOfLimits thrown inside the try is no FileError, so it passes this handler by.
    if (e.Reason() == BmpTooLargeReason) throw OutOfLimits();
    reason = e.Reason();
    throw BadValue();
  }
}

// Each value is checked before it is assigned, so a refused one leaves the field as it was. The
// same holds for the Apply functions below.
void ApplyPanel(BannerPanelData &p, const QString &name, const StreamValue &v, QString &)
{
  if (name == QLatin1String("Tag")) p.Tag = AnyInteger(v);
  else if (name == QLatin1String("Left")) p.Left = IntegerIn(v, -MaxObjectPosition, MaxObjectPosition);
  else if (name == QLatin1String("Top")) p.Top = IntegerIn(v, -MaxObjectPosition, MaxObjectPosition);
  else if (name == QLatin1String("Width")) p.Width = IntegerIn(v, MinBannerSide, MaxBannerWidth);
  else if (name == QLatin1String("Height")) p.Height = IntegerIn(v, MinBannerSide, MaxBannerHeight);
  else if (name == QLatin1String("Hint")) p.Hint = StringOf(v);
  else if (name == QLatin1String("BevelOuter")) p.BevelOuter = QLatin1String(BevelIdents[size_t(IdentOf(v, BevelIdents))]);
  else if (name == QLatin1String("Color")) p.Color = ColourValue(v);
  else if (name == QLatin1String("TabOrder")) p.TabOrder = AnyInteger(v);
  else throw NoSuchProperty();
}

// Returns false only for a name it does not know, which tells the caller to try the class's own
// properties. A known name with a bad value throws instead, so it never reaches the second lookup.
bool ApplyCommon(BannerObjectData &o, const QString &name, const StreamValue &v)
{
  // Images and shapes are sized in their dialogs up to the banner; a text sizes itself.
  const bool text = o.Class == BannerClass::Text;
  // Only the upper bounds depend on the class; a width or height of 0 is taken for all three.
  const int maxWidth = text ? MaxTextBox : MaxBannerWidth, maxHeight = text ? MaxTextBox : MaxBannerHeight;
  if (name == QLatin1String("Left")) o.Left = IntegerIn(v, -MaxObjectPosition, MaxObjectPosition);
  else if (name == QLatin1String("Top")) o.Top = IntegerIn(v, -MaxObjectPosition, MaxObjectPosition);
  else if (name == QLatin1String("Width")) o.Width = IntegerIn(v, 0, maxWidth);
  else if (name == QLatin1String("Height")) o.Height = IntegerIn(v, 0, maxHeight);
  else if (name == QLatin1String("Cursor")) {
    // The objects know two cursors: the default one and the pointing hand.
    if (v.IsIdent() && SameIdent(v.Text, "crHandPoint")) o.HandCursor = true;
    else if (v.IsIdent() && SameIdent(v.Text, "crDefault")) o.HandCursor = false;
    else if (v.IsInteger() && (v.Integer == HandCursorCode || v.Integer == 0)) o.HandCursor = v.Integer != 0;
    else throw BadValue();
  } else if (name == QLatin1String("Hint")) o.Hint = StringOf(v);
  else if (name == QLatin1String("Visible")) o.Visible = BooleanOf(v);
  else return false;
  return true;
}

// Gives back the constant's own spelling, whatever case the file used. Any of the three references
// is taken, without a look at the object's class.
QString MenuReference(const StreamValue &v)
{
  if (!v.IsIdent()) throw BadValue();
  for (const QString &ref : {TextMenuReference, ImageMenuReference, ShapeMenuReference})
    if (v.Text.compare(ref, Qt::CaseInsensitive) == 0) return ref;
  throw BadValue();
}

// Properties act in file order: a colour read after ParentColor, or a font property read after
// ParentFont, changes what that one set.
void ApplyText(BannerObjectData &o, const QString &name, const StreamValue &v)
{
  if (name == QLatin1String("Caption")) o.Caption = StringOf(v);
  else if (name == QLatin1String("Color")) o.Color = ColourValue(v);
  else if (name == QLatin1String("Font.Charset")) {
    // Read for its form only: the text is single-byte whatever the charset says.
    if (v.IsInteger()) IntegerIn(v, 0, 255);
    else if (!v.IsIdent() || std::none_of(CharsetIdents.begin(), CharsetIdents.end(), [&](const Charset &c) { return SameIdent(v.Text, c.name); }))
      throw BadValue();
  } else if (name == QLatin1String("Font.Color")) o.Font.Color = ColourValue(v);
  else if (name == QLatin1String("Font.Height")) {
    const int h = IntegerIn(v, -MaxFontHeight, MaxFontHeight);
    // A height of 0 is refused because WriteObject takes 0 to mean that the height must be worked
    // out from the font's pixel size.
    if (h == 0) throw OutOfLimits();
    o.Font.Height = h;
    // The height now decides alone; a point size from before must not compete with it.
    o.Font.Size = 0;
  } else if (name == QLatin1String("Font.Name")) o.Font.Name = StringOf(v);
  else if (name == QLatin1String("Font.Style")) {
    if (v.Type != ValueType::Set) throw BadValue();
    // Collected first, so an unknown member throws before any flag of the font has changed. A
    // repeated member does no harm, and a style not named is switched off.
    bool present[4] = {};
    for (const QString &m : v.Members) {
      const int i = IdentIndex(m, StyleMembers);
      if (i < 0) throw BadValue();
      present[i] = true;
    }
    o.Font.Bold = present[0];
    o.Font.Italic = present[1];
    o.Font.Underline = present[2];
    o.Font.StrikeOut = present[3];
  } else if (name == QLatin1String("ParentColor")) {
    // A text that takes its parent's colour takes the banner panel's silver.
    if (BooleanOf(v)) o.Color = colours::Silver;
  } else if (name == QLatin1String("ParentFont")) {
    // Replaces the whole font, so any font property read earlier in this record is lost.
    if (BooleanOf(v)) o.Font = BannerObjectData::DefaultObjectFont();
  } else if (name == QLatin1String("PopupMenu")) o.PopupMenu = MenuReference(v);
  else if (name == QLatin1String("Transparent")) o.Transparent = BooleanOf(v);
  else throw NoSuchProperty();
}

// The only class that needs the pixel budget and the reason text. If a record holds two pictures
// the later one stays, but both are charged to the budget.
void ApplyImage(BannerObjectData &o, const QString &name, const StreamValue &v, QString &reason, qint64 &pixelsLeft)
{
  if (name == QLatin1String("Picture.Data")) o.Picture = PictureOf(v, reason, pixelsLeft);
  else if (name == QLatin1String("PopupMenu")) o.PopupMenu = MenuReference(v);
  else if (name == QLatin1String("Transparent")) o.Transparent = BooleanOf(v);
  else throw NoSuchProperty();
}

// Shapes take no PopupMenu, so a shape record with one ends the read with "Property does not
// exist".
void ApplyShape(BannerObjectData &o, const QString &name, const StreamValue &v)
{
  if (name == QLatin1String("Brush.Color")) o.Brush.Color = ColourValue(v);
  else if (name == QLatin1String("Brush.Style")) {
    if (!v.IsIdent()) throw BadValue();
    if (SameIdent(v.Text, "bsSolid")) o.Brush.Style = BrushStyle::Solid;
    else if (SameIdent(v.Text, "bsClear")) o.Brush.Style = BrushStyle::Clear;
    else throw BadValue();
  } else if (name == QLatin1String("Pen.Color")) o.Pen.Color = ColourValue(v);
  else if (name == QLatin1String("Pen.Width")) o.Pen.Width = IntegerIn(v, 1, MaxPenWidth);
  else if (name == QLatin1String("Shape")) o.Shape = IdentOf(v, ShapeIdents);
  else throw NoSuchProperty();
}

// ASCII letters, digits and underscore, with no digit in front: "Text1" passes, "1Text" and an
// empty name do not. Accented letters are refused too.
bool ValidComponentName(const QString &name)
{
  if (name.isEmpty()) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Reads the properties of one record, applying each as it comes. `component` names the
// component in error texts; `textLeft` is how many characters the file's strings may still hold.
void ReadProperties(ComponentReader &r, const QString &component, qint64 &textLeft,
                    const std::function<void(const QString &, const StreamValue &, QString &)> &apply)
{
  while (const std::optional<QString> property = r.NextProperty()) {
    StreamValue v;
    // The usual reason, set afresh for each property; PictureOf replaces it when the bitmap reader
    // has a better one.
    QString reason = stream_text::InvalidPropertyValue;
    try {
      v = r.ReadValue();
    } catch (const StreamError &e) {
      // Only an invalid value is rewritten to name the component and property. Other stream errors
      // go on as they are.
      if (e.Message() != stream_text::InvalidPropertyValue) throw;
      throw StreamError(stream_text::ErrorReading(component, *property, e.Message()));
    }
    // A label lays out its whole text at every change: megabytes of captions would hold the
    // window up for minutes.
    if (v.IsString()) {
      // Charged before `apply` sees the value, so strings count even when their property turns out
      // to be unknown. Identifiers and set members are not counted.
      if (v.Text.size() > textLeft) throw StreamError(stream_text::ReadError);
      textLeft -= v.Text.size();
    }
    try {
      apply(*property, v, reason);
    } catch (const BadValue &) {
      throw StreamError(stream_text::ErrorReading(component, *property, reason));
    } catch (const OutOfLimits &) {
      throw StreamError(stream_text::ReadError);
    } catch (const NoSuchProperty &) {
      throw StreamError(stream_text::ErrorReading(component, *property, stream_text::PropertyDoesNotExist));
    }
  }
  // Comes after the last property and leaves the reader at the start of the next record, where
  // DecodeBannerObjects looks ahead.
  r.ReadEndOfChildren();
}

} // namespace

QString ClassNameOf(BannerClass kind)
{
  switch (kind) {
  case BannerClass::Text: return QStringLiteral("TDrawLabel");
  case BannerClass::Image: return QStringLiteral("TDrawImage");
  case BannerClass::Shape: return QStringLiteral("TDrawShape");
  }
  return QString();
}

// The height is negative in the sense WriteObject uses, here 11 pixels. It serves both new objects
// and texts that take their parent's font.
FontSpec BannerObjectData::DefaultObjectFont()
{
  FontSpec f;
  f.Name = QStringLiteral("MS Sans Serif");
  f.Height = -11;
  f.Color = clWindowText;
  return f;
}

// Of the pen and brush only the parts that the records hold are compared: both colours, the pen's
// width and the brush's style. A new field of the struct must be added here by hand, or changes to
// it go unnoticed.
bool BannerObjectData::operator==(const BannerObjectData &o) const
{
  return Class == o.Class && Name == o.Name && Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height &&
         HandCursor == o.HandCursor && Hint == o.Hint && Visible == o.Visible && PopupMenu == o.PopupMenu &&
         Transparent == o.Transparent && Caption == o.Caption && Color == o.Color && Font == o.Font && Picture == o.Picture &&
         Shape == o.Shape && Pen.Color == o.Pen.Color && Pen.Width == o.Pen.Width && Brush.Color == o.Brush.Color &&
         Brush.Style == o.Brush.Style;
}

// The name stays empty and no menu is set; DecodeBannerObjects fills in both.
BannerObjectData NewBannerObject(BannerClass kind)
{
  BannerObjectData o;
  o.Class = kind;
  return o;
}

QByteArray EncodePanelRecord(const BannerPanelData &panel)
{
  ComponentWriter w;
  WritePanel(w, panel);
  return w.Bytes();
}

QByteArray EncodeObjectRecord(const BannerObjectData &object)
{
  ComponentWriter w;
  WriteObject(w, object);
  return w.Bytes();
}

QByteArray EncodeBannerObjects(const BannerPanelData &panel, const std::vector<BannerObjectData> &objects)
{
  ComponentWriter w;
  WritePanel(w, panel);
  for (const BannerObjectData &o : objects) WriteObject(w, o);
  return w.Bytes();
}

BannerFileContents DecodeBannerObjects(const QByteArray &bytes, const BannerPanelData &panel, const QStringList &namesInUse)
{
  BannerFileContents out;
  out.Panel = panel;
  out.Panel.Tag = 0;
  QSet<QString> taken;
  // Names are kept in upper case, so "Label1" and "LABEL1" clash both here and between the file's
  // own objects.
  for (const QString &n : namesInUse) taken.insert(n.toUpper());
  // Both budgets live outside the loop, so they cover the file as a whole and not each record
  // anew.
  qint64 pixelsLeft = MaxPicturePixels;
  qint64 textLeft = MaxFileText;
  ComponentReader r(bytes);
  try {
    // The first record is the panel's whatever its header says.
    r.ReadSignature();
    // The class name and then the component name are read past and dropped.
    r.ReadName();
    r.ReadName();
    ReadProperties(r, PanelName, textLeft, [&](const QString &name, const StreamValue &v, QString &reason) { ApplyPanel(out.Panel, name, v, reason); });

    while (!r.AtEnd()) {
      // The record's kind is told by the sixth character of its class name, looked at ahead.
      const QByteArray head = r.Peek(11);
      if (head.size() < 11) throw StreamError(stream_text::ReadError);
      // Four signature bytes and one length byte precede the class name, so its sixth character is
      // at index 10: "TDrawLabel" gives 'L', "TImage" gives 'e'.
      const char key = head[10];
      if (key == 'e') {
        // The background image's own record: none of its properties is one the file may set.
        r.ReadSignature();
        r.ReadName();
        r.ReadName();
        // The function throws at the first property, so such a record is skipped when it has none
        // and ends the read when it has any.
        ReadProperties(r, QStringLiteral("imLBase"), textLeft, [](const QString &, const StreamValue &, QString &) { throw NoSuchProperty(); });
        continue;
      }
      BannerClass kind;
      if (key == 'L') kind = BannerClass::Text;
      else if (key == 'I') kind = BannerClass::Image;
      else if (key == 'S') kind = BannerClass::Shape;
      else {
        // The length byte at index 4 says how much more to look at, so the text can give the full
        // class name, such as "Class TPanel not found" for a second panel record.
        const int length = quint8(head[4]);
        throw StreamError(QStringLiteral("Class %1 not found").arg(FromAnsi(r.Peek(5 + length).mid(5))));
      }
      // The banner window draws its objects as sibling controls, which the toolkit paints with
      // one level of recursion each: far more than any hand-made banner holds would overflow
      // the stack at the first repaint.
      if (out.Objects.size() >= size_t(MaxBannerObjects)) throw StreamError(stream_text::ReadError);
      // Added before its header is read, so an object whose name is refused is still last in the
      // result, with an empty name.
      out.Objects.push_back(NewBannerObject(kind));
      // The reference holds only until the next push_back may move the vector's contents; the
      // function below that captures it is done by then.
      BannerObjectData &o = out.Objects.back();
      // Set before the properties, so a text or image record without PopupMenu still gets its
      // usual menu, and one that names a menu overrides it. Shapes start with none.
      o.PopupMenu = kind == BannerClass::Text ? TextMenuReference : kind == BannerClass::Image ? ImageMenuReference : QString();
      r.ReadSignature();
      r.ReadName();
      const QString name = r.ReadName();
      if (!ValidComponentName(name)) throw StreamError(stream_text::InvalidName(name));
      if (taken.contains(name.toUpper())) throw StreamError(stream_text::DuplicateName(name));
      // Added only after both checks, so that later records are compared with this name as well.
      taken.insert(name.toUpper());
      o.Name = name;
      ReadProperties(r, name, textLeft, [&](const QString &property, const StreamValue &v, QString &reason) {
        // The shared properties come first; only a name ApplyCommon does not know goes on to the
        // class's own function.
        if (ApplyCommon(o, property, v)) return;
        switch (kind) {
        case BannerClass::Text: ApplyText(o, property, v); break;
        case BannerClass::Image: ApplyImage(o, property, v, reason, pixelsLeft); break;
        case BannerClass::Shape: ApplyShape(o, property, v); break;
        }
      });
    }
  } catch (const StreamError &e) {
    // Nothing is rolled back: the panel and the objects keep the properties applied before the
    // error.
    out.Error = e.Message();
  }
  return out;
}

// A hint of "*" alone gives an empty list.
QString ColourListOfHint(const QString &hint)
{
  const qsizetype star = hint.indexOf(QLatin1Char('*'));
  return star < 0 ? hint : hint.left(star);
}
