#pragma once
// The banner objects file (.obd): the banner panel's record, then one record per object in the
// panel's order from back to front, hidden objects included; no header, count or trailer. Each
// record is a component record (platform/componentstream.h) whose properties are written only
// where they differ from the class's defaults, in this order:
//
//   TPanel "paLBanner"  Tag (when not 0), Left, Top, Width, Height, Hint (the colour list and
//                       "*"), BevelOuter, Color, TabOrder
//   TDrawLabel          Left, Top, Width, Height, Cursor (once hovered), Hint, Caption, Color,
//                       Font.Charset, Font.Color, Font.Height, Font.Name, Font.Style,
//                       ParentColor, ParentFont, PopupMenu (when set), Transparent (when true),
//                       Visible (when hidden)
//   TDrawImage          Left, Top, Width, Height, Cursor, Hint (the source path), Picture.Data,
//                       PopupMenu, Transparent, Visible
//   TDrawShape          Left, Top, Width, Height, Cursor, Hint, Brush.Color (when not white),
//                       Brush.Style (when clear), Pen.Color (when not black), Pen.Width (when
//                       not 1), Shape (when not a rectangle), Visible
//
// Strings other than the panel's hint and the font name are written only when not empty. "Picture.Data" holds the picture's class name
// ("TBitmap"), a 4-byte length and a whole BMP file of the picture.
//
// The file comes from outside, so the reader takes only these properties of each class, each
// with its own kind of value, and no size that the program's dialogs cannot make: a banner of 10
// to 628 by 10 to 340, image and shape boxes no larger than the largest banner, positions within
// +-32767, pen widths 1 to 6, font heights up to those of 80 points, pictures of no more pixels
// than the largest banner, and for the whole file at most MaxBannerObjects objects, pictures
// of MaxPicturePixels and strings of MaxFileText characters in all. Every length is checked against the bytes left before anything is
// taken.
#include "banner/bannersize.h"
#include "banner/textfields.h"
#include "platform/canvas.h"
#include "platform/componentstream.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

enum class BannerClass { Text, Image, Shape };

inline const QString PanelClassName = QStringLiteral("TPanel");
inline const QString PanelName = QStringLiteral("paLBanner");
QString ClassNameOf(BannerClass kind);

// The references a reader's objects carry to the banner window's popup menus.
inline const QString TextMenuReference = QStringLiteral("foLBanner.pmLText");
inline const QString ImageMenuReference = QStringLiteral("foLBanner.pmLImage");
inline const QString ShapeMenuReference = QStringLiteral("foLBanner.pmLShape");

// The banner panel as the file holds it. Left, Top, BevelOuter, Color and TabOrder are the
// panel's fixed place and look in the banner window, read and written but not the banner's own.
struct BannerPanelData {
  int Tag = 0;  // the background type; other numbers render nothing
  int Left = 0, Top = 32;
  int Width = 468, Height = 60;
  QString Hint;  // the colour list followed by "*"
  QString BevelOuter = QStringLiteral("bvNone");
  TColor Color = colours::Silver;
  int TabOrder = 2;
  bool operator==(const BannerPanelData &) const = default;
};

// One object: what every kind has, then each kind's own. A new object starts with the class's
// defaults, which a record changes property by property.
struct BannerObjectData {
  BannerClass Class = BannerClass::Text;
  QString Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  // The pointing hand is the object's cursor (the mouse has passed over it).
  bool HandCursor = false;
  QString Hint;
  bool Visible = true;
  // A text's and an image's menu reference, as an objects file's reader sets it; empty: none.
  QString PopupMenu;
  bool Transparent = false;
  // Text.
  QString Caption;
  TColor Color = 0x8000000F;  // the button face, as the system names it
  FontSpec Font = DefaultObjectFont();
  // Image: exactly Width x Height when the program made it.
  QImage Picture;
  // Shape: the kind 0..5, the border and the fill.
  int Shape = 0;
  ::Pen Pen;
  ::Brush Brush;

  static FontSpec DefaultObjectFont();
  bool operator==(const BannerObjectData &other) const;
};

// A fresh object of a class, as the reader makes it before its record is read.
BannerObjectData NewBannerObject(BannerClass kind);

// The records of the panel and of the objects in their order.
// sync: DecodeBannerObjects reads what this writes.
QByteArray EncodeBannerObjects(const BannerPanelData &panel, const std::vector<BannerObjectData> &objects);
// The panel's record alone, and one object's.
QByteArray EncodePanelRecord(const BannerPanelData &panel);
QByteArray EncodeObjectRecord(const BannerObjectData &object);

// What a read gives: the panel with the properties read into it, the objects made so far in file
// order (so the last lies in front) and, when the read stopped, why: the object being read when
// it stopped is among them with the properties read before. Error is one of
//   "Stream read error"        the data ends inside a record, or fewer than 11 bytes follow the
//                              last one; a size the program cannot make
//   "Invalid stream format"    a record that does not start with "TPF0"
//   "Error reading N.P: Property does not exist" / ": Invalid property value" / ": <the bitmap
//                              reader's reason>"  for component N's property P
//   "Class C not found"        a record whose class is none that the file holds
//   "'N' is not a valid component name", "A component named N already exists"
struct BannerFileContents {
  BannerPanelData Panel;
  std::vector<BannerObjectData> Objects;
  QString Error;
  bool Complete() const { return Error.isEmpty(); }
};

// Reads the records into `panel` (the panel as it stands, whose Tag the read first sets to 0) and
// into new objects. `namesInUse` are the names no object may take (the window's components'),
// compared as the class library compares names, without regard to case.
BannerFileContents DecodeBannerObjects(const QByteArray &bytes, const BannerPanelData &panel, const QStringList &namesInUse);

// The colour list of a panel's hint: the text before the first "*", the whole hint when it has none.
QString ColourListOfHint(const QString &hint);

// Limits of what the reader takes.
inline constexpr int MaxObjectPosition = 32767;
inline constexpr int MaxTextBox = 32767;
// The pixel height of the text dialog's largest size at 96 pixels per inch, rounded as fonts
// given in points are.
inline constexpr int MaxFontHeight = (MaxFontSize * 96 + 36) / 72;
inline constexpr int MaxPenWidth = 6;
// Objects in one file: far beyond what anyone places on a banner by hand, far below the number
// of sibling controls whose painting overflows the stack.
inline constexpr int MaxBannerObjects = 4096;
// The pixels of all the file's pictures together: those of 64 of the largest banners.
inline constexpr qint64 MaxPicturePixels = qint64(64) * MaxBannerWidth * MaxBannerHeight;
// The characters of all the file's strings together (texts, paths, font names, the colour
// list): far more than a banner can show.
inline constexpr qint64 MaxFileText = 1024 * 1024;
