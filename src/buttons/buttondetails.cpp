/*
 * Turns a simple button into a fixed record of bytes and back, and carries the record to and from
 * a file. Saving goes from the look through DetailsOf, EncodeSimpleButton and
 * WriteSimpleButtonFile; loading runs the other way through ReadSimpleButtonFile,
 * DecodeSimpleButton and LookOf. Encoder and decoder share one set of offsets, so a field is moved
 * for both at once. Decoding ends in either details or a message, and reading turns a file error
 * into such a message, while writing lets it through.
 */
#include "buttons/buttondetails.h"

#include "platform/fileerror.h"
#include "platform/record.h"
#include "platform/savefile.h"
#include "shared/colourstate.h"

namespace {

// Field offsets and lengths of the record.
enum : int {
  SignatureAt = 0,
  // A text field takes its length byte plus its characters: the colour at 4 fills bytes 4 to 10,
  // so the next begins at 11.
  ButtonColourAt = 4,
  BackgroundAt = 11,
  ShapeAt = 18,
  BevelAt = 19,
  PressedAt = 20,
  DarkAt = 21,
  ColouredAt = 22,
  X1At = 24,
  Y1At = 28,
  X2At = 32,
  Y2At = 36,
  FontAt = 40,
  TextAt = 80,
};
constexpr int ColourLength = 6;
constexpr int TextLength = 30;
const QString Signature = QStringLiteral("qbd");

bool InButtonArea(int x, int y) { return buttonlayout::ButtonArea.Contains(x, y); }

// The colours become everyone's current colours; any other text would reach every tool's fields
// and the pages they write.
bool IsColour(const std::optional<QString> &s) { return s && IsFullHexColour(*s); }

} // namespace

QByteArray EncodeSimpleButton(const SimpleButtonDetails &d)
{
  RecordWriter w(SimpleButtonRecordSize);
  w.ShortString(SignatureAt, 3, Signature);
  w.ShortString(ButtonColourAt, ColourLength, d.ButtonHex);
  w.ShortString(BackgroundAt, ColourLength, d.BackgroundHex);
  w.Byte(ShapeAt, d.Shape);
  w.Byte(BevelAt, d.Bevel);
  w.Byte(PressedAt, d.Pressed ? 1 : 0);
  w.Byte(DarkAt, d.Dark ? 1 : 0);
  w.Byte(ColouredAt, d.Coloured ? 1 : 0);
  w.Int32(X1At, d.Rect.x1);
  w.Int32(Y1At, d.Rect.y1);
  w.Int32(X2At, d.Rect.x2);
  w.Int32(Y2At, d.Rect.y2);
  w.Font(FontAt, d.Font);
  w.ShortString(TextAt, TextLength, d.Text);
  return w.Bytes();
}

SimpleButtonRead DecodeSimpleButton(const QByteArray &bytes)
{
  // The size is tested before the signature, so a short file gets the read error whatever it
  // starts with, and no field below is read past the end.
  if (bytes.size() < SimpleButtonRecordSize) return {std::nullopt, ReadSimpleButtonFileMessage};
  const RecordReader r(bytes.left(SimpleButtonRecordSize));
  // The length byte is compared too: the letters count only when it is exactly 3.
  if (r.Byte(SignatureAt) != 3 || r.ShortString(SignatureAt, 3) != Signature)
    return {std::nullopt, NotSimpleButtonFileMessage};
  const std::optional<QString> button = r.ShortString(ButtonColourAt, ColourLength);
  const std::optional<QString> background = r.ShortString(BackgroundAt, ColourLength);
  const std::optional<FontSpec> font = r.Font(FontAt);
  const std::optional<QString> text = r.ShortString(TextAt, TextLength);
  const ButtonBox box{r.Int32(X1At), r.Int32(Y1At), r.Int32(X2At), r.Int32(Y2At)};
  // The optionals are dereferenced further down, so this test must stay ahead of them.
  if (!IsColour(button) || !IsColour(background) || !font || !text || !InButtonArea(box.x1, box.y1) ||
      !InButtonArea(box.x2, box.y2))
    return {std::nullopt, ReadSimpleButtonFileMessage};

  SimpleButtonDetails d;
  d.ButtonHex = *button;
  d.BackgroundHex = *background;
  d.Shape = r.Byte(ShapeAt);
  d.Bevel = r.Byte(BevelAt);
  // A Boolean byte reads as true whenever it is not 0.
  d.Pressed = r.Byte(PressedAt) != 0;
  d.Dark = r.Byte(DarkAt) != 0;
  d.Coloured = r.Byte(ColouredAt) != 0;
  d.Rect = box;
  d.Font = *font;
  d.Text = *text;
  return {d, QString()};
}

SimpleButtonLook LookOf(const SimpleButtonDetails &d)
{
  SimpleButtonLook look;
  look.Rect = d.Rect;
  look.Shape = d.Shape;
  look.BevelWidth = d.Bevel;
  look.RaisedLook = !d.Pressed;
  look.LightBevel = !d.Dark;
  look.ColouredBevel = d.Coloured;
  int red = 0, green = 0, blue = 0;
  HexToRGB(d.ButtonHex, red, green, blue);
  look.ButtonColour = RGBColor(red, green, blue);
  look.Font = d.Font;
  look.Text = d.Text;
  return look;
}

// LookOf takes no background from the record and turns the button's hex text into a colour value,
// so the caller supplies both texts here.
SimpleButtonDetails DetailsOf(const SimpleButtonLook &look, const QString &buttonHex, const QString &backgroundHex)
{
  SimpleButtonDetails d;
  d.ButtonHex = buttonHex;
  d.BackgroundHex = backgroundHex;
  d.Shape = look.Shape;
  d.Bevel = look.BevelWidth;
  d.Pressed = !look.RaisedLook;
  d.Dark = !look.LightBevel;
  d.Coloured = look.ColouredBevel;
  d.Rect = look.Rect;
  d.Font = look.Font;
  d.Text = look.Text;
  return d;
}

SimpleButtonRead ReadSimpleButtonFile(const QString &path)
{
  try {
    // One record is all there is to read, whatever follows it.
    return DecodeSimpleButton(ReadFileHead(path, SimpleButtonRecordSize).bytes);
  } catch (const FileError &) {
    return {std::nullopt, ReadSimpleButtonFileMessage};
  }
}

void WriteSimpleButtonFile(const QString &path, const SimpleButtonDetails &details)
{
  SaveFileAtomically(path, EncodeSimpleButton(details));
}
