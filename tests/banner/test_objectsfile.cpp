/*
 * Checks the byte stream that holds a banner: one panel record, then a record for each object,
 * each made of a signature, a class, a name, properties and two closing zero bytes. The writing
 * tests spell out the expected bytes by hand and compare them with the encoders' output. The
 * reading tests pass encoded, patched or hand-made records through the decoder and look at the
 * panel, the objects and the error text it returns together. The sample panel and objects are
 * shared, so changing a value in them also changes the expected bytes, lengths and errors of
 * several tests.
 */
#include "banner/objectsfile.h"

#include "platform/bmp.h"
#include "support/imagebuilders.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace {

// The expected records give the lengths of these two hints by hand: 72 characters is 48 in hex and
// 71 is 47. Rewording a hint means changing that byte too.
const QString ShapeHint = QStringLiteral("Left click and drag to move shape - right click to alter, delete or hide");
const QString TextHint = QStringLiteral("Left click and drag to move text - right click to alter, delete or hide");

// A name or short text as the stream keeps it: its length, then its characters.
QByteArray Short(const char *text) { return QByteArray(1, char(qstrlen(text))) + text; }
// Spaces between the digits are skipped by fromHex, so values can be written byte by byte.
QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }
// The first zero ends the list of properties and the second the list of children. A record whose
// second byte is not zero is refused as an invalid stream.
const QByteArray End = QByteArray(2, '\0');

BannerPanelData CircularPanel()
{
  BannerPanelData p;
  p.Tag = 4;
  p.Width = 468;
  p.Height = 60;
  p.Hint = QStringLiteral("FF0000 0000FF*");
  return p;
}

// The white brush set here does not show up in the record, because white is the fill that the
// writer leaves out. Shape 5 is written as stCircle.
BannerObjectData Circle()
{
  BannerObjectData o = NewBannerObject(BannerClass::Shape);
  o.Name = QStringLiteral("CIRCLE3_40x40");
  o.Left = 100;
  o.Top = 10;
  o.Width = 40;
  o.Height = 40;
  o.HandCursor = true;
  o.Hint = ShapeHint;
  o.Shape = 5;
  o.Pen.Color = colours::Red;
  o.Pen.Width = 2;
  o.Brush.Color = colours::White;
  return o;
}

TEST(ObjectsFile, ThePanelRecordOfACircularBanner)
{
  // The byte after a property's name tells the form of its value: 02 is a one-byte number, 03 a
  // two-byte number with the low byte first, 06 a short string with its length, 07 a word. So 468,
  // which is 01d4 in hex, becomes 03 d4 01, and the hint of 14 characters starts with 06 0e. Left,
  // Top, BevelOuter, Color and TabOrder are in the record although the sample panel does not set
  // them.
  const QByteArray expected = QByteArray("TPF0") + Short("TPanel") + Short("paLBanner") +  //
                              Short("Tag") + Hex("02 04") + Short("Left") + Hex("02 00") + Short("Top") + Hex("02 20") +
                              Short("Width") + Hex("03 d4 01") + Short("Height") + Hex("02 3c") +  //
                              Short("Hint") + Hex("06 0e") + "FF0000 0000FF*" +                      //
                              Short("BevelOuter") + Hex("07") + Short("bvNone") +                    //
                              Short("Color") + Hex("07") + Short("clSilver") + Short("TabOrder") + Hex("02 02") + End;
  // Guards the hand-written bytes themselves, so that a slip in them is told apart from a fault in
  // the encoder.
  ASSERT_EQ(expected.size(), 127);
  EXPECT_EQ(EncodePanelRecord(CircularPanel()).toHex(' '), expected.toHex(' '));
}

TEST(ObjectsFile, TheRecordOfAHoveredCircle)
{
  const QByteArray expected = QByteArray("TPF0") + Short("TDrawShape") + Short("CIRCLE3_40x40") +  //
                              Short("Left") + Hex("02 64") + Short("Top") + Hex("02 0a") + Short("Width") + Hex("02 28") +
                              Short("Height") + Hex("02 28") + Short("Cursor") + Hex("07") + Short("crHandPoint") +  //
                              Short("Hint") + Hex("06 48") + ShapeHint.toLatin1() +                                  //
                              Short("Pen.Color") + Hex("07") + Short("clRed") + Short("Pen.Width") + Hex("02 02") +
                              Short("Shape") + Hex("07") + Short("stCircle") + End;
  ASSERT_EQ(expected.size(), 205);
  EXPECT_EQ(EncodeObjectRecord(Circle()).toHex(' '), expected.toHex(' '));
}

TEST(ObjectsFile, WhatEachRecordLeavesOut)
{
  // Position and size are written even when they are 0, so this part opens each of the shape
  // records below. The other properties follow only when they differ from their defaults.
  const QByteArray head = QByteArray("TPF0") + Short("TDrawShape") + Short("RECT1_20x10") + Short("Left") + Hex("02 00") +
                          Short("Top") + Hex("02 00") + Short("Width") + Hex("02 14") + Short("Height") + Hex("02 0a");
  BannerObjectData rect = NewBannerObject(BannerClass::Shape);
  rect.Name = QStringLiteral("RECT1_20x10");
  rect.Width = 20;
  rect.Height = 10;
  // Black border of width 1, white fill, a rectangle: position and size only (no hint, not hovered).
  EXPECT_EQ(EncodeObjectRecord(rect).toHex(' '), (head + End).toHex(' '));
  rect.Brush.Style = BrushStyle::Clear;
  EXPECT_EQ(EncodeObjectRecord(rect).toHex(' '), (head + Short("Brush.Style") + Hex("07") + Short("bsClear") + End).toHex(' '));
  // A clear shape keeps its fill colour, which is written unless it is white.
  rect.Brush.Color = 0x0080FF;
  rect.Visible = false;
  // The colour is 33023, above the 32767 that a signed two-byte number can hold, so it takes form
  // 04 with four bytes, low byte first. The order matters as well: colour before style, and
  // Visible last. Form 08 is false.
  EXPECT_EQ(EncodeObjectRecord(rect).toHex(' '), (head + Short("Brush.Color") + Hex("04 ff 80 00 00") + Short("Brush.Style") + Hex("07") +
                                                  Short("bsClear") + Short("Visible") + Hex("08") + End)
                                                     .toHex(' '));
  // A banner of type 0 has no Tag.
  BannerPanelData panel = CircularPanel();
  panel.Tag = 0;
  // Skips the signature (4 bytes), the class with its length (7) and the panel's name with its
  // length (10). Left has to stand where Tag would otherwise be.
  EXPECT_EQ(EncodePanelRecord(panel).mid(4 + 7 + 10, 5), Short("Left"));
}

TEST(ObjectsFile, ATextRecord)
{
  BannerObjectData text = NewBannerObject(BannerClass::Text);
  text.Name = QStringLiteral("TEXT1_hello");
  text.Left = 5;
  text.Top = 6;
  text.Width = 31;
  text.Height = 16;
  text.Hint = TextHint;
  text.Caption = QStringLiteral("Hello");
  text.Color = colours::White;
  text.Font.Name = QStringLiteral("Arial");
  // One-byte numbers are signed, so -16 is stored as f0. The font colour below, 100, also fits in
  // one byte and is written as 02 64.
  text.Font.Height = -16;
  text.Font.Color = 0x000064;
  text.Font.Bold = true;
  text.Font.Underline = true;
  text.PopupMenu = TextMenuReference;
  text.Transparent = true;
  // A set of styles is form 0b followed by the names of its members and an empty name that ends
  // it. Forms 08 and 09 are false and true and have no bytes after them.
  const QByteArray expected = QByteArray("TPF0") + Short("TDrawLabel") + Short("TEXT1_hello") +  //
                              Short("Left") + Hex("02 05") + Short("Top") + Hex("02 06") + Short("Width") + Hex("02 1f") +
                              Short("Height") + Hex("02 10") + Short("Hint") + Hex("06 47") + TextHint.toLatin1() +  //
                              Short("Caption") + Hex("06 05") + "Hello" + Short("Color") + Hex("07") + Short("clWhite") +
                              Short("Font.Charset") + Hex("07") + Short("DEFAULT_CHARSET") + Short("Font.Color") + Hex("02 64") +
                              Short("Font.Height") + Hex("02 f0") + Short("Font.Name") + Hex("06 05") + "Arial" +  //
                              Short("Font.Style") + Hex("0b") + Short("fsBold") + Short("fsUnderline") + Hex("00") +
                              Short("ParentColor") + Hex("08") + Short("ParentFont") + Hex("08") +  //
                              Short("PopupMenu") + Hex("07") + Short("foLBanner.pmLText") + Short("Transparent") + Hex("09") + End;
  EXPECT_EQ(EncodeObjectRecord(text).toHex(' '), expected.toHex(' '));

  // A caption of 300 characters is a long string.
  text.Caption = QString(300, QLatin1Char('x'));
  // A short string keeps its length in one byte, so 255 characters is its limit. Form 0c has a
  // four-byte length instead: 300 is 012c in hex, stored as 2c 01 00 00.
  const QByteArray bytes = EncodeObjectRecord(text);
  EXPECT_TRUE(bytes.contains(Short("Caption") + Hex("0c 2c 01 00 00") + QByteArray(300, 'x')));
}

QImage Gradient(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  // Each pixel gets its own colour, so swapped rows or columns would show. The red and green steps
  // stay below 256 for pictures of up to 13 by 9 pixels, and the largest one made here is 7 by 5.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 20, y * 30, 200));
  return image;
}

TEST(ObjectsFile, ThePictureIsAWholeBitmapFile)
{
  BannerObjectData image = NewBannerObject(BannerClass::Image);
  image.Name = QStringLiteral("IMAGE2_logobmp");
  image.Width = 3;
  image.Height = 2;
  image.Hint = QStringLiteral("/home/u/logo.bmp");
  image.Picture = Gradient(3, 2);
  const QByteArray bytes = EncodeObjectRecord(image);
  const QByteArray bmp = EncodeBmp24(image.Picture);
  // Two lengths are nested. A row of 3 pixels is 9 bytes, filled up to 12, so the bitmap file has
  // 54 + 24 = 78 bytes, 4e in hex. The block around it adds 8 bytes for the class name and 4 for
  // that length, which makes 90, or 5a, the number after form 0a.
  const QByteArray block = Short("TBitmap") + Hex("4e 00 00 00") + bmp;
  ASSERT_EQ(bmp.size(), 54 + 2 * 12);
  EXPECT_TRUE(bmp.startsWith("BM"));
  EXPECT_TRUE(bytes.contains(Short("Picture.Data") + Hex("0a") + Hex("5a 00 00 00") + block));
  EXPECT_TRUE(bytes.endsWith(block + End));
}

// The list holds names that objects may not take. The panel's own record is still accepted under
// the name in it, but an object called paLBanner in upper or lower case is refused as a duplicate.
BannerFileContents Decode(const QByteArray &bytes) { return DecodeBannerObjects(bytes, BannerPanelData(), {QStringLiteral("paLBanner")}); }

// The three kinds with what the program sets on each: a hidden text, a transparent image, a
// shape without fill above them.
std::vector<BannerObjectData> ThreeObjects()
{
  BannerObjectData text = NewBannerObject(BannerClass::Text);
  text.Name = QStringLiteral("TEXT1_hello");
  text.Left = 12;
  text.Top = 7;
  text.Width = 40;
  text.Height = 19;
  text.Hint = TextHint;
  text.Caption = QStringLiteral("Hello");
  text.Color = colours::White;
  text.Font.Height = -16;
  text.Font.Color = colours::Black;
  text.Font.Italic = true;
  text.Transparent = true;
  text.Visible = false;
  BannerObjectData image = NewBannerObject(BannerClass::Image);
  image.Name = QStringLiteral("IMAGE2_logobmp");
  // A negative position is valid, as an object may stick out over the banner's left edge, and it
  // has to come back with its sign.
  image.Left = -4;
  image.Top = 30;
  image.Width = 7;
  image.Height = 5;
  image.HandCursor = true;
  image.Hint = QStringLiteral("/home/u/pictures/logo.bmp");
  image.Picture = Gradient(7, 5);
  image.Transparent = true;
  BannerObjectData shape = Circle();
  shape.Brush.Style = BrushStyle::Clear;
  // The fill colour of a clear shape is not shown, but it has to survive writing and reading like
  // the other values.
  shape.Brush.Color = 0x00FF80;
  return {text, image, shape};
}

TEST(ObjectsFile, ReadingGivesBackWhatWasWritten)
{
  const std::vector<BannerObjectData> objects = ThreeObjects();
  const QByteArray first = EncodeBannerObjects(CircularPanel(), objects);
  const BannerFileContents read = Decode(first);
  ASSERT_TRUE(read.Complete()) << qPrintable(read.Error);
  EXPECT_EQ(read.Panel, CircularPanel());
  ASSERT_EQ(read.Objects.size(), 3u);
  // The reader gives texts and images their menu; the rest is as written.
  std::vector<BannerObjectData> expected = objects;
  // The sample text and image are built without a menu, so their first records have no PopupMenu.
  // The reader fills it in for these two classes, and the shape stays without one.
  expected[0].PopupMenu = TextMenuReference;
  expected[1].PopupMenu = ImageMenuReference;
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(read.Objects[i], expected[i]) << i;

  // Written again, the file differs only by the menu references.
  const QByteArray second = EncodeBannerObjects(read.Panel, read.Objects);
  QByteArray stripped = second;
  stripped.replace(Short("PopupMenu") + Hex("07") + Short("foLBanner.pmLText"), QByteArray());
  stripped.replace(Short("PopupMenu") + Hex("07") + Short("foLBanner.pmLImage"), QByteArray());
  // Without this check the next one would also pass if the menu references were missing from the
  // second file.
  EXPECT_NE(second, first);
  EXPECT_EQ(stripped.toHex(' '), first.toHex(' '));
  // And a third time exactly as the second.
  EXPECT_EQ(EncodeBannerObjects(Decode(second).Panel, Decode(second).Objects), second);
}

TEST(ObjectsFile, TheReaderTakesAnyBitmapDepth)
{
  BmpSpec spec;
  spec.width = 2;
  spec.height = 2;
  spec.bitCount = 8;
  spec.clrUsed = 2;
  // Index 0 is red and 1 is blue. The first stored row, 00 01, becomes the lower row red, blue,
  // and the second, 01 00, the upper row blue, red.
  spec.palette = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
  spec.pixels = PadRows({QByteArray("\x00\x01", 2), QByteArray("\x01\x00", 2)});
  const QByteArray bmp = BuildBmp(spec);
  BannerObjectData image = NewBannerObject(BannerClass::Image);
  image.Name = QStringLiteral("IMAGE1_a");
  image.Width = image.Height = 2;
  image.Picture = Gradient(2, 2);
  QByteArray bytes = EncodeBannerObjects(BannerPanelData(), {image});
  const QByteArray ours = EncodeBmp24(image.Picture);
  // Finds the bitmap by encoding the same picture again. A result of -1 would mean it is not in
  // the stream as encoded, and the patches below would then write to wrong places.
  const qsizetype at = bytes.indexOf(ours);
  ASSERT_GT(at, 0);
  // Put the 8-bit file in place of ours, with both lengths before it.
  bytes.replace(at, ours.size(), bmp);
  // The bitmap's length is in the four bytes right before it. Both lengths lie in front of the
  // replaced bytes, so the position found earlier still holds although the file has changed size.
  PutU32(bytes, at - 4, quint32(bmp.size()));
  // Going back from the bitmap: 4 bytes of its length, 8 of the class name, 4 of the block's
  // length. The block counts the name and the inner length too, hence the 12 added.
  PutU32(bytes, at - 4 - 8 - 4, quint32(bmp.size() + 12));
  const BannerFileContents read = Decode(bytes);
  ASSERT_TRUE(read.Complete()) << qPrintable(read.Error);
  const QImage &p = read.Objects.at(0).Picture;
  EXPECT_EQ(p.pixel(0, 0), qRgb(0, 0, 255));  // bottom-up: the second row stored is the top
  EXPECT_EQ(p.pixel(1, 0), qRgb(255, 0, 0));
  EXPECT_EQ(p.pixel(0, 1), qRgb(255, 0, 0));
}

// Puts the properties in as they are, without a check, so a test can build records that the
// encoders would not write.
QByteArray Record(const char *cls, const char *name, const QByteArray &properties)
{
  return QByteArray("TPF0") + Short(cls) + Short(name) + properties + End;
}

// Functions rather than constants: the records' words are the library's own constants.
QByteArray PanelBytes() { return EncodePanelRecord(CircularPanel()); }
QByteArray GoodText() { return EncodeObjectRecord(ThreeObjects()[0]); }

TEST(ObjectsFile, ReadErrorsKeepWhatWasReadBefore)
{
  // A value in a wrong form or an unknown word names the object and the property in its error. A
  // number of the right form but out of range gives the plain "Stream read error". The size rows
  // lie just past the limits: 75 02 is 629 for a width of at most 628, 55 01 is 341 for a height
  // of at most 340, and 09 is one below the least height.
  const struct {
    const char *what;
    QByteArray bytes;
    QString error;
    // An object counts as soon as its class is known, before its signature and name are checked.
    // So the object with the signature XPF0 and the one with an empty name both give 1, while an
    // unknown class gives 0. An object cut short in its last byte is counted with the one before
    // it.
    size_t objects;
  } cases[] = {
      {"empty file", QByteArray(), "Stream read error", 0},
      {"bad signature", QByteArray("TPF1") + PanelBytes().mid(4), "Invalid stream format", 0},
      {"bad signature of an object", PanelBytes() + "XPF0" + GoodText().mid(4), "Invalid stream format", 1},
      {"panel cut short", PanelBytes().left(60), "Stream read error", 0},
      {"object cut short", PanelBytes() + GoodText() + EncodeObjectRecord(Circle()).chopped(1), "Stream read error", 2},
      {"fewer than 11 bytes after a record", PanelBytes() + QByteArray("TPF0\x0aTDraw"), "Stream read error", 0},
      {"unknown property of the panel", Record("TPanel", "paLBanner", Short("Caption") + Hex("06 01") + "x"),
       "Error reading paLBanner.Caption: Property does not exist", 0},
      {"unknown property of a text", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Left") + Hex("02 05") + Short("Shape") + Hex("07") + Short("stCircle")),
       "Error reading TEXT1_a.Shape: Property does not exist", 1},
      {"a shape has no menu", PanelBytes() + Record("TDrawShape", "RECT1_a", Short("PopupMenu") + Hex("07") + Short("foLBanner.pmLShape")),
       "Error reading RECT1_a.PopupMenu: Property does not exist", 1},
      {"a property of another class", PanelBytes() + Record("TDrawImage", "IMAGE1_a", Short("Caption") + Hex("06 01") + "x"),
       "Error reading IMAGE1_a.Caption: Property does not exist", 1},
      {"oversized panel", Record("TPanel", "paLBanner", Short("Width") + Hex("03 75 02")), "Stream read error", 0},
      {"undersized panel", Record("TPanel", "paLBanner", Short("Height") + Hex("02 09")), "Stream read error", 0},
      {"too high a panel", Record("TPanel", "paLBanner", Short("Height") + Hex("03 55 01")), "Stream read error", 0},
      {"a shape wider than any banner", PanelBytes() + Record("TDrawShape", "RECT1_a", Short("Width") + Hex("03 75 02")), "Stream read error", 1},
      {"a pen too wide", PanelBytes() + Record("TDrawShape", "RECT1_a", Short("Pen.Width") + Hex("02 07")), "Stream read error", 1},
      {"a font too large", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Font.Height") + Hex("03 00 f0")), "Stream read error", 1},
      {"a far position", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Left") + Hex("04 00 00 01 00")), "Stream read error", 1},
      {"a width as a string", Record("TPanel", "paLBanner", Short("Width") + Hex("06 03") + "468"),
       "Error reading paLBanner.Width: Invalid property value", 0},
      {"an unknown colour", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Color") + Hex("07") + Short("clOrange")),
       "Error reading TEXT1_a.Color: Invalid property value", 1},
      {"an unknown shape", PanelBytes() + Record("TDrawShape", "RECT1_a", Short("Shape") + Hex("07") + Short("stStar")),
       "Error reading RECT1_a.Shape: Invalid property value", 1},
      {"an unknown style", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Font.Style") + Hex("0b") + Short("fsShadow") + Hex("00")),
       "Error reading TEXT1_a.Font.Style: Invalid property value", 1},
      {"a menu of another window", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("PopupMenu") + Hex("07") + Short("foX.pmY")),
       "Error reading TEXT1_a.PopupMenu: Invalid property value", 1},
      {"a value the stream cannot skip", PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Left") + Hex("05") + QByteArray(10, '\0')),
       "Error reading TEXT1_a.Left: Invalid property value", 1},
      {"unknown class", PanelBytes() + Record("TDrawCircle", "C1", QByteArray()), "Class TDrawCircle not found", 0},
      {"a second panel", PanelBytes() + PanelBytes(), "Class TPanel not found", 0},
      {"empty name", PanelBytes() + Record("TDrawLabel", "", QByteArray()), "'' is not a valid component name", 1},
      {"name that is no identifier", PanelBytes() + Record("TDrawLabel", "9 lives", QByteArray()), "'9 lives' is not a valid component name", 1},
      {"duplicate name", PanelBytes() + GoodText() + GoodText(), "A component named TEXT1_hello already exists", 2},
      {"a name that differs only in case", PanelBytes() + GoodText() + Record("TDrawShape", "text1_HELLO", QByteArray()),
       "A component named text1_HELLO already exists", 2},
      {"the panel's name", PanelBytes() + Record("TDrawShape", "PALBANNER", QByteArray()), "A component named PALBANNER already exists", 1},
      {"children", PanelBytes().left(PanelBytes().size() - 1) + "\x01", "Invalid stream format", 0},
  };
  for (const auto &c : cases) {
    const BannerFileContents read = Decode(c.bytes);
    EXPECT_EQ(read.Error, c.error) << c.what;
    EXPECT_EQ(read.Objects.size(), c.objects) << c.what;
  }
}

TEST(ObjectsFile, AnObjectStoppedByAnErrorKeepsThePropertiesReadBefore)
{
  // The unknown property stands between known ones: Left and Top before it are kept, and Width
  // after it is not reached and stays 0.
  const QByteArray bytes = PanelBytes() + Record("TDrawShape", "RECT1_a", Short("Left") + Hex("02 05") + Short("Top") + Hex("02 06") +
                                                                      Short("Wibble") + Hex("02 01") + Short("Width") + Hex("02 07"));
  const BannerFileContents read = Decode(bytes);
  EXPECT_EQ(read.Error, QStringLiteral("Error reading RECT1_a.Wibble: Property does not exist"));
  ASSERT_EQ(read.Objects.size(), 1u);
  EXPECT_EQ(read.Objects[0].Name, QStringLiteral("RECT1_a"));
  EXPECT_EQ(read.Objects[0].Left, 5);
  EXPECT_EQ(read.Objects[0].Top, 6);
  EXPECT_EQ(read.Objects[0].Width, 0);
  // The panel read before stays read.
  EXPECT_EQ(read.Panel, CircularPanel());
}

TEST(ObjectsFile, ThePanelStartsFromItselfWithTypeZero)
{
  // The record below has neither Tag, Width nor Hint. Width and Hint then keep their earlier
  // values, but Tag goes from 3 to 0, because the writer leaves it out for type 0 and its absence
  // has to mean that. The panel's name in the record is not checked, so "anything" will do.
  BannerPanelData before;
  before.Tag = 3;
  before.Width = 200;
  before.Hint = QStringLiteral("old*");
  const BannerFileContents read =
      DecodeBannerObjects(Record("TPanel", "anything", Short("Height") + Hex("02 50")), before, {});
  ASSERT_TRUE(read.Complete());
  EXPECT_EQ(read.Panel.Tag, 0);
  EXPECT_EQ(read.Panel.Width, 200);
  EXPECT_EQ(read.Panel.Height, 80);
  EXPECT_EQ(read.Panel.Hint, QStringLiteral("old*"));
  // The window's own components' names are taken.
  EXPECT_EQ(DecodeBannerObjects(PanelBytes() + Record("TDrawLabel", "sbLText", QByteArray()), before, {QStringLiteral("sbLText")}).Error,
            QStringLiteral("A component named sbLText already exists"));
}

TEST(ObjectsFile, PicturesTheProgramCannotMakeAreRefused)
{
  // Builds the block from the inside out. Both lengths start as four zero bytes and are filled in
  // once the sizes are known: the inner one after the class name and its length byte, the outer
  // one after the form byte 0a.
  const auto withPicture = [](const QByteArray &bmp, const char *cls = "TBitmap") {
    const QByteArray block = Short(cls) + QByteArray(4, '\0') + bmp;
    QByteArray data = block;
    PutU32(data, 1 + qstrlen(cls), quint32(bmp.size()));
    QByteArray value = Hex("0a") + QByteArray(4, '\0') + data;
    PutU32(value, 1, quint32(data.size()));
    return PanelBytes() + Record("TDrawImage", "IMAGE1_a", Short("Picture.Data") + value);
  };
  // The limit is 628 * 340 = 213520 pixels. This picture is one column wider, and its rows of 629
  // * 3 = 1887 bytes are filled up to 1888.
  BmpSpec big;
  big.width = 629;
  big.height = 340;
  big.pixels = QByteArray(1888 * 340, '\0');
  BmpSpec tall = big;
  tall.width = 1;
  // One pixel more than the limit in a single column. A row is 3 bytes, filled up to 4.
  tall.height = 213521;
  tall.pixels = QByteArray(4 * 213521, '\0');
  // Exactly at the limit, so it has to be read without an error. A row of 1884 bytes is already a
  // multiple of four and needs no filling.
  BmpSpec fits = big;
  fits.width = 628;
  fits.pixels = QByteArray(628 * 3 * 340, '\0');
  const struct {
    const char *what;
    QByteArray bytes;
    QString error;
  } cases[] = {
      {"more pixels than a banner", withPicture(BuildBmp(big)), "Stream read error"},
      {"a line of as many pixels", withPicture(BuildBmp(tall)), "Stream read error"},
      {"as large as a banner", withPicture(BuildBmp(fits)), QString()},
      {"another picture class", withPicture(BuildBmp(fits), "TMetafile"), "Error reading IMAGE1_a.Picture.Data: Invalid property value"},
      {"not a bitmap", withPicture(QByteArray("GIF89a......")), "Error reading IMAGE1_a.Picture.Data: Not a bitmap file"},
      {"a bitmap cut short", withPicture(BuildBmp(fits).left(1000)), "Error reading IMAGE1_a.Picture.Data: Bitmap data is truncated"},
      {"a length past the block", PanelBytes() + Record("TDrawImage", "IMAGE1_a", Short("Picture.Data") + Hex("0a 0c 00 00 00") + Short("TBitmap") + Hex("10 00 00 00")),
       "Stream read error"},
  };
  for (const auto &c : cases) EXPECT_EQ(Decode(c.bytes).Error, c.error) << c.what;
}

// A small file can hold more objects than the window can draw (each object a control, painted
// a level deeper than the one before) and pictures that unpack into gigabytes; the reader stops
// at the limit with the objects before it, as at any other size the program cannot make.
TEST(ObjectsFile, AFileHoldsAtMostSoManyObjectsAndPicturePixels)
{
  // The number in each name keeps the names apart; with equal names the second record would stop
  // the reader as a duplicate, long before the limit.
  auto shapes = [](int count) {
    QByteArray bytes = PanelBytes();
    for (int i = 0; i < count; ++i) bytes += Record("TDrawShape", QByteArray("S" + QByteArray::number(i)).constData(), QByteArray());
    return bytes;
  };
  const BannerFileContents most = Decode(shapes(MaxBannerObjects));
  EXPECT_TRUE(most.Complete()) << most.Error.toStdString();
  EXPECT_EQ(most.Objects.size(), size_t(MaxBannerObjects));
  const BannerFileContents over = Decode(shapes(MaxBannerObjects + 1));
  EXPECT_EQ(over.Error, QStringLiteral("Stream read error"));
  // The object past the limit is not added at all. That differs from the picture limit below,
  // where the object stays and only its picture is left out.
  EXPECT_EQ(over.Objects.size(), size_t(MaxBannerObjects));

  // Pictures of the largest banner's size, a bit a pixel: 27 KB each in the file.
  BmpSpec spec;
  spec.width = MaxBannerWidth;
  spec.height = MaxBannerHeight;
  spec.bitCount = 1;
  spec.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  // A row is rounded up to whole groups of 32 bits: at 628 pixels 659 / 32 gives 20 groups, or 80
  // bytes, and 340 rows make 27200 bytes.
  spec.pixels = QByteArray((MaxBannerWidth + 31) / 32 * 4 * MaxBannerHeight, '\x55');
  const QByteArray bmp = BuildBmp(spec);
  QByteArray data = Short("TBitmap") + QByteArray(4, '\0') + bmp;
  // Position 8 follows the length byte and the seven letters of TBitmap.
  PutU32(data, 8, quint32(bmp.size()));
  QByteArray value = Hex("0a") + QByteArray(4, '\0') + data;
  PutU32(value, 1, quint32(data.size()));
  // The division rounds down, so this many full-size pictures stay within the limit on pixels for
  // the whole file and one more goes over it.
  const int fit = int(MaxPicturePixels / (qint64(MaxBannerWidth) * MaxBannerHeight));
  auto images = [&](int count) {
    QByteArray bytes = PanelBytes();
    for (int i = 0; i < count; ++i)
      bytes += Record("TDrawImage", QByteArray("I" + QByteArray::number(i)).constData(), Short("Picture.Data") + value);
    return bytes;
  };
  const BannerFileContents all = Decode(images(fit));
  EXPECT_TRUE(all.Complete()) << all.Error.toStdString();
  ASSERT_EQ(all.Objects.size(), size_t(fit));
  EXPECT_EQ(all.Objects.back().Picture.size(), QSize(MaxBannerWidth, MaxBannerHeight));
  const BannerFileContents more = Decode(images(fit + 1));
  EXPECT_EQ(more.Error, QStringLiteral("Stream read error"));
  ASSERT_EQ(more.Objects.size(), size_t(fit + 1));
  EXPECT_TRUE(more.Objects.back().Picture.isNull()) << "the picture past the limit is not decoded";

  // Texts: the panel's colour list and the captions count together.
  auto caption = [](qint64 length) {
    QByteArray text = Hex("0c") + QByteArray(4, '\0') + QByteArray(length, 'W');
    PutU32(text, 1, quint32(length));
    return PanelBytes() + Record("TDrawLabel", "T1", Short("Caption") + text);
  };
  // The hint counts with its closing star, 14 characters here, so the longest caption allowed is
  // that much shorter than the limit. One character more has to fail.
  const qint64 listLength = CircularPanel().Hint.size();
  const BannerFileContents longest = Decode(caption(MaxFileText - listLength));
  EXPECT_TRUE(longest.Complete()) << longest.Error.toStdString();
  ASSERT_EQ(longest.Objects.size(), size_t(1));
  EXPECT_EQ(longest.Objects[0].Caption.size(), MaxFileText - listLength);
  EXPECT_EQ(Decode(caption(MaxFileText - listLength + 1)).Error, QStringLiteral("Stream read error"));
}

TEST(ObjectsFile, ValuesInOtherFormsTheClassLibraryAccepts)
{
  // The cursor comes as the number eb, which is -21 as a signed byte, in place of the word
  // crHandPoint. The character set is a number as well, a style is in capitals, and a caption of
  // two characters uses the long form.
  const QByteArray bytes = PanelBytes() + Record("TDrawLabel", "TEXT1_a",
                                          Short("Cursor") + Hex("02 eb") + Short("Font.Charset") + Hex("02 00") + Short("Color") +
                                              Hex("04 0f 00 00 80") + Short("Font.Style") + Hex("0b") + Short("FSSTRIKEOUT") +
                                              Short("fsItalic") + Hex("00") + Short("Font.Height") + Hex("02 14") +
                                              Short("Caption") + Hex("0c 02 00 00 00") + "ab");
  const BannerFileContents read = Decode(bytes);
  ASSERT_TRUE(read.Complete()) << qPrintable(read.Error);
  const BannerObjectData &t = read.Objects.at(0);
  EXPECT_TRUE(t.HandCursor);
  // The four bytes 0f 00 00 80 are read from the low end, and the high bit has to be kept.
  EXPECT_EQ(t.Color, TColor(0x8000000F));
  EXPECT_TRUE(t.Font.StrikeOut && t.Font.Italic && !t.Font.Bold && !t.Font.Underline);
  EXPECT_EQ(t.Font.Height, 20);
  EXPECT_EQ(t.Caption, QStringLiteral("ab"));
  // A text that takes its parent's colour and font takes the panel's silver and the window's font.
  const BannerFileContents parent = Decode(PanelBytes() + Record("TDrawLabel", "TEXT1_a", Short("Color") + Hex("07") + Short("clRed") +
                                                                                    Short("Font.Height") + Hex("02 e0") + Short("ParentColor") +
                                                                                    Hex("09") + Short("ParentFont") + Hex("09")));
  // The record sets red and a font height of -32 before the two parent flags. The flags win, so
  // neither value may be left in the result.
  ASSERT_TRUE(parent.Complete()) << qPrintable(parent.Error);
  EXPECT_EQ(parent.Objects.at(0).Color, colours::Silver);
  EXPECT_EQ(parent.Objects.at(0).Font, BannerObjectData::DefaultObjectFont());
}

TEST(ObjectsFile, TheColourListOfAHint)
{
  // The list ends before the first star, as AA*BB* shows by giving AA and not AA*BB. A hint
  // without a star is taken whole.
  EXPECT_EQ(ColourListOfHint(QStringLiteral("FF0000 0000FF*")), QStringLiteral("FF0000 0000FF"));
  EXPECT_EQ(ColourListOfHint(QStringLiteral("AA*BB*")), QStringLiteral("AA"));
  EXPECT_EQ(ColourListOfHint(QStringLiteral("FFFFFF")), QStringLiteral("FFFFFF"));
  EXPECT_EQ(ColourListOfHint(QString()), QString());
}

} // namespace
