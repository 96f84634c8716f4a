#pragma once
// The simple button detail file (.qbd): one record of 112 bytes holding the colours, shape,
// bevel, looks, box, font and text of a button of the simple button maker.
//
//   0  ShortString[3]  signature: 3, "qbd"
//   4  ShortString[6]  button colour RRGGBB        11 ShortString[6]  background colour RRGGBB
//  18  byte            shape 0..4                  19 byte            bevel width
//  20  Boolean         pressed look                21 Boolean         dark bevel tones
//  22  Boolean         coloured bevel tones        23 one zero byte
//  24  int32 x4        x1, y1, x2, y2 (window client coordinates)
//  40  ShortString[30] font name                   71 byte            style A: 1 bold + 2 italic
//  72  byte            size in points (low byte)   73 byte            style B: 1 strikeout + 2 underline
//  74  two zero bytes                              76 int32           font colour (system codes kept)
//  80  ShortString[30] button text                111 one zero byte
//
// Integers are little-endian, texts in the Western code page; unfilled bytes are zero on writing
// and ignored on reading.
#include "buttons/simplebutton.h"

#include <QByteArray>
#include <QString>
#include <optional>

inline constexpr int SimpleButtonRecordSize = 112;

inline const QString NotSimpleButtonFileMessage = QStringLiteral("Not a simple button detail file");
inline const QString ReadSimpleButtonFileMessage = QStringLiteral("Error reading button image file");
inline const QString CreateSimpleButtonFileMessage = QStringLiteral("Error creating button image file");

struct SimpleButtonDetails {
  QString ButtonHex;
  QString BackgroundHex;
  int Shape = bsEllipse;
  int Bevel = 2;
  bool Pressed = false;
  bool Dark = false;
  bool Coloured = false;
  ButtonBox Rect;
  // Name, point size (Size, with Height to match), the four styles and the colour.
  FontSpec Font;
  QString Text;
  bool operator==(const SimpleButtonDetails &) const = default;
};

// The record; texts longer than their fields are cut, a font size keeps its low byte.
// sync: DecodeSimpleButton reads what this writes.
QByteArray EncodeSimpleButton(const SimpleButtonDetails &details);

// The details, or the message that refuses the bytes: NotSimpleButtonFileMessage for a wrong
// signature; ReadSimpleButtonFileMessage for fewer than 112 bytes, a text length byte larger
// than its field, a colour that is not six hex digits (it would become every tool's current
// colour), or a box whose corners do not both lie in buttonlayout::ButtonArea (such a box
// is not one the maker draws, and would make an image of any size). The other fields pass as they
// are: a shape above 4 draws only the text, a bevel above 5 that wide a bevel. Bytes after the
// first record are ignored.
struct SimpleButtonRead {
  std::optional<SimpleButtonDetails> Details;
  QString Error;
};
SimpleButtonRead DecodeSimpleButton(const QByteArray &bytes);

// The button a record describes, as loading restores it: the look from the fields (pressed and
// dark become not raised and not light), the face from the button colour as HexToRGB reads it.
// sync: DetailsOf gives back what this takes.
SimpleButtonLook LookOf(const SimpleButtonDetails &details);
// The record of a button with the current colours.
SimpleButtonDetails DetailsOf(const SimpleButtonLook &look, const QString &buttonHex, const QString &backgroundHex);

// Reads a detail file; a file that cannot be read gives ReadSimpleButtonFileMessage.
SimpleButtonRead ReadSimpleButtonFile(const QString &path);
// Writes the record atomically. Throws FileError naming the file.
void WriteSimpleButtonFile(const QString &path, const SimpleButtonDetails &details);
