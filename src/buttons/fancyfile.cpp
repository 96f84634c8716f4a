/*
 * Packs a fancy button's details into a fixed 96-byte record, unpacks them again, and draws the
 * button they describe. Saving encodes the details and hands the bytes to one atomic write;
 * loading reads the whole file, decodes it and answers either details or a message, so a caller
 * tests Details before using it. Both directions share the offsets below. Rendering and the
 * window's load both take the size from LoadedButtonSize, which keeps the two pictures the same
 * size.
 */
#include "buttons/fancyfile.h"

#include "buttons/fancyimage.h"
#include "buttons/resizelimits.h"
#include "platform/fileerror.h"
#include "platform/record.h"
#include "platform/savefile.h"
#include "shared/colourstate.h"

namespace {

// Field offsets and lengths of the record.
enum : int {
  SignatureAt = 0,
  // A text field takes one length byte and then its characters: the button colour's 1 + 6 bytes
  // fill 4 to 10, so the background starts at 11.
  ButtonColourAt = 4,
  BackgroundAt = 11,
  AdjustAt = 18,
  StyleAt = 19,
  WidthAt = 20,
  HeightAt = 22,
  FontAt = 24,
  TextAt = 64,
};
constexpr int ColourLength = 6;
constexpr int TextLength = 30;
const QString Signature = QStringLiteral("qrl");

} // namespace

QByteArray EncodeFancyButton(const FancyButtonDetails &d)
{
  RecordWriter w(FancyRecordSize);
  w.ShortString(SignatureAt, 3, Signature);
  w.ShortString(ButtonColourAt, ColourLength, d.ButtonHex);
  w.ShortString(BackgroundAt, ColourLength, d.BackgroundHex);
  w.Byte(AdjustAt, d.Adjust);
  w.Byte(StyleAt, d.Style);
  w.Word(WidthAt, d.Width);
  w.Word(HeightAt, d.Height);
  w.Font(FontAt, d.Font);
  w.ShortString(TextAt, TextLength, d.Text);
  return w.Bytes();
}

FancyButtonRead DecodeFancyButton(const QByteArray &bytes)
{
  // The length is tested before the signature, so a file that is too short gets the read message
  // even if its signature is wrong as well.
  if (bytes.size() < FancyRecordSize) return {std::nullopt, ReadButtonFileMessage};
  const RecordReader r(bytes.left(FancyRecordSize));
  if (r.Byte(SignatureAt) != 3 || r.ShortString(SignatureAt, 3) != Signature) return {std::nullopt, NotButtonFileMessage};
  const std::optional<QString> button = r.ShortString(ButtonColourAt, ColourLength);
  const std::optional<QString> background = r.ShortString(BackgroundAt, ColourLength);
  const std::optional<FontSpec> font = r.Font(FontAt);
  const std::optional<QString> text = r.ShortString(TextAt, TextLength);
  // A style the maker has no template for would leave it an empty image to save, copy and
  // resize; such a record, like one whose texts run past their fields, is not one it wrote.
  const int style = r.Byte(StyleAt);
  // Its colours become every tool's current colours, so they must be colours.
  if (!button || !IsFullHexColour(*button) || !background || !IsFullHexColour(*background) || !font || !text ||
      !IsFancyStyle(style))
    return {std::nullopt, ReadButtonFileMessage};

  FancyButtonDetails d;
  d.ButtonHex = *button;
  d.BackgroundHex = *background;
  d.Adjust = r.Byte(AdjustAt);
  d.Style = style;
  d.Width = r.Word(WidthAt);
  d.Height = r.Word(HeightAt);
  d.Font = *font;
  d.Text = *text;
  return {d, QString()};
}

QSize LoadedButtonSize(const FancyButtonDetails &details, QSize natural)
{
  // Both sides must fit or both are dropped: for a natural size of 100 x 40, a stored 50 x 41
  // gives 100 x 40, not 50 x 40.
  const bool fits = details.Width >= MinButtonSide && details.Width <= natural.width() && details.Height >= MinButtonSide &&
                    details.Height <= natural.height();
  return fits ? QSize(details.Width, details.Height) : natural;
}

QImage RenderFancyButton(const FancyButtonDetails &details)
{
  QImage mask = StyleTemplate(details.Style);
  const QSize size = LoadedButtonSize(details, mask.size());
  if (size != mask.size()) mask = StretchTemplate(mask, size.width(), size.height());
  QImage picture = PaintTextless(mask, details.Style, ColourOfHex(details.ButtonHex), ColourOfHex(details.BackgroundHex), details.Adjust);
  if (!details.Text.isEmpty()) DrawCentredText(picture, details.Text, details.Font);
  return picture;
}

FancyButtonRead ReadFancyButtonFile(const QString &path)
{
  try {
    return DecodeFancyButton(ReadWholeFile(path));
  } catch (const FileError &) {
    // The cause is dropped here, so an unreadable file and a damaged record look alike to the
    // caller.
    return {std::nullopt, ReadButtonFileMessage};
  }
}

void WriteFancyButtonFile(const QString &path, const FancyButtonDetails &details)
{
  SaveFileAtomically(path, EncodeFancyButton(details));
}
