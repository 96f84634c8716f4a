#pragma once
// The fancy button component file (.btn): one record of 96 bytes holding the button and
// background colours, the adjustment, the style, the image size, the text font and the text.
//
//   0  ShortString[3]  signature: 3, "qrl"
//   4  ShortString[6]  button colour RRGGBB        11 ShortString[6]  background colour RRGGBB
//  18  byte            adjustment 0..255           19 byte            style 1..7
//  20  word            image width                 22 word            image height
//  24  ShortString[30] font name                   55 byte            style A: 1 bold + 2 italic
//  56  byte            size in points (low byte)   57 byte            style B: 1 strikeout + 2 underline
//  58  two zero bytes                              60 int32           font colour (system codes kept)
//  64  ShortString[30] button text                 95 one zero byte
//
// Integers are little-endian, texts in the Western code page; unfilled bytes are zero on writing
// and ignored on reading.
#include "platform/canvas.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

inline constexpr int FancyRecordSize = 96;

inline const QString NotButtonFileMessage = QStringLiteral("Not a button detail file");
inline const QString ReadButtonFileMessage = QStringLiteral("Error reading button image file");
inline const QString CreateButtonFileMessage = QStringLiteral("Error creating button image file");

struct FancyButtonDetails {
  QString ButtonHex;
  QString BackgroundHex;
  int Adjust = 128;
  int Style = 0;
  int Width = 0;
  int Height = 0;
  // Name, point size (Size, with Height to match), the four styles and the colour.
  FontSpec Font;
  QString Text;
  bool operator==(const FancyButtonDetails &) const = default;
};

// The record; texts longer than their fields are cut.
// sync: DecodeFancyButton reads what this writes.
QByteArray EncodeFancyButton(const FancyButtonDetails &details);

// The details, or the message that refuses the bytes: NotButtonFileMessage for a wrong
// signature, ReadButtonFileMessage for fewer than 96 bytes, a style outside 1..7 or a text
// length byte larger than its field. Bytes after the first record are ignored.
struct FancyButtonRead {
  std::optional<FancyButtonDetails> Details;
  QString Error;
};
FancyButtonRead DecodeFancyButton(const QByteArray &bytes);

// The size a loaded button comes back at: the stored one when both sides lie within the resize
// limits of its template (MinButtonSide up to the natural size), else the natural size.
QSize LoadedButtonSize(const FancyButtonDetails &details, QSize natural);

// The button a load shows: the style's template at LoadedButtonSize, tinted with the stored
// colours and adjustment, its edges cleaned, the text drawn in the stored font. The window shows
// exactly this after opening the file, and saves it.
QImage RenderFancyButton(const FancyButtonDetails &details);

// Reads a component file; a file that cannot be read gives ReadButtonFileMessage.
FancyButtonRead ReadFancyButtonFile(const QString &path);
// Writes the record atomically. Throws FileError naming the file.
void WriteFancyButtonFile(const QString &path, const FancyButtonDetails &details);
