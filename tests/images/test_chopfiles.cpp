/*
 * Checks how a picture cut by two CutLists, one of columns and one of rows, becomes a set of image
 * files and an HTML table that shows them side by side. ChopNamesFor turns the chosen path into
 * the names that the page, the pieces and the user's questions share. ChopPieceRect turns the cuts
 * into rectangles, and SaveChoppedImage writes the page first and then the pieces row by row. The
 * save tests use real files in a temporary folder and compare their bytes with the project's own
 * encoders. Where RunOutside yields output, other programs' reading of the pieces is compared as
 * well.
 */
#include "images/chopfiles.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "support/imagebuilders.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Red and green multiply by odd numbers, so each takes 256 different values before it repeats. A
// piece cut a few pixels off therefore never matches: column 1 has red 7, column 2 has red 14.
QImage Pattern(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7) & 255, (y * 11) & 255, (x + 3 * y) & 255));
  return image;
}

TEST(ChopNames, ExtensionFromTheFilesOwnNameInLowerCaseAndTheBaseAsTyped)
{
  // The extension comes from the last path component alone: "/web.jpg/logo" is refused although
  // its folder has a dot, and in "logo.old.bmp" only the last dot counts.
  const struct {
    const char *path;
    const char *base;  // nullptr: refused
    const char *ext;
  } rows[] = {
      {"/web/logo.jpg", "/web/logo", ".jpg"},
      {"/web/Logo.JPG", "/web/Logo", ".jpg"},
      {"/web/Logo.Bmp", "/web/Logo", ".bmp"},
      {"/a.jpg.d/logo.jpg", "/a.jpg.d/logo", ".jpg"},
      {"/web/logo.old.bmp", "/web/logo.old", ".bmp"},
      {"logo.jpg", "logo", ".jpg"},
      {"/web/logo.jpeg", nullptr, nullptr},
      {"/web/logo", nullptr, nullptr},
      {"/web.jpg/logo", nullptr, nullptr},
      {"/web/logo.", nullptr, nullptr},
      {"/web/logo.png", nullptr, nullptr},
  };
  for (const auto &r : rows) {
    const std::optional<ChopNames> names = ChopNamesFor(QString::fromUtf8(r.path));
    if (!r.base) {
      EXPECT_FALSE(names) << r.path;
      continue;
    }
    ASSERT_TRUE(names) << r.path;
    EXPECT_EQ(names->base, QString::fromUtf8(r.base)) << r.path;
    EXPECT_EQ(names->ext, QString::fromUtf8(r.ext)) << r.path;
  }
  // Dereferencing the optional unchecked is allowed only because this path ends in an accepted
  // extension; a refused one holds no value.
  const ChopNames logo = *ChopNamesFor("/web/Logo.JPG");
  EXPECT_EQ(logo.PageFile(), "/web/Logo.htm");
  EXPECT_EQ(logo.PieceFile(1, 1), "/web/LogoR1C1.jpg");
  EXPECT_EQ(logo.PieceFile(10, 25), "/web/LogoR10C25.jpg") << "decimal without leading zeros";
  EXPECT_EQ(logo.PieceName(2, 3), "LogoR2C3.jpg");
  EXPECT_TRUE(logo.Jpeg());
  EXPECT_FALSE(ChopNamesFor("/web/x.bmp")->Jpeg());
}

// Opening accepts more than saving does: ".jpeg" passes here, while ChopNamesFor refuses it as a
// name for the pieces.
TEST(ChopNames, OpenedPicturesAreBmpAndJpegByExtension)
{
  for (const char *yes : {"a.bmp", "a.BMP", "/x/a.jpg", "a.JPEG", "/p.png/a.jpeg"}) EXPECT_TRUE(IsChopPictureFile(yes)) << yes;
  for (const char *no : {"a.png", "a", "/x.bmp/a", "a.jpg.txt", "a.gif"}) EXPECT_FALSE(IsChopPictureFile(no)) << no;
}

TEST(ChopNames, QuestionsTexts)
{
  EXPECT_EQ(ChopWarningText(),
            "Warning - some files to be created already exist.\nPress OK to continue, else CANCEL to exit save");
  const ChopNames names = *ChopNamesFor("/web/logo.jpg");
  // A list without cuts still holds the picture's edge, so its total is 1. One row times one
  // column gives one piece, and the first and last names in the text are the same.
  EXPECT_EQ(ChopAdviceText(names, CutList(300), CutList(200)),
            "1 image files will now be created named\n/web/logoR1C1.jpg\n ( R indicates Row, C indicates Column ) to "
            "\n/web/logoR1C1.jpg\n plus HTML file /web/logo.htm");
  CutList columns(1000), rows(1000);
  // EqualCuts gives 24 cuts, 40, 80 and so on to 960. With the edge at 1000 that makes 25 entries,
  // the most a list takes, so 25 rows times 25 columns is 625 files.
  for (const int p : EqualCuts(1000, 25)) {
    columns.Insert(p);
    rows.Insert(p);
  }
  EXPECT_TRUE(ChopAdviceText(names, columns, rows).startsWith("625 image files will now be created named\n"));
  EXPECT_TRUE(ChopAdviceText(names, columns, CutList(7)).contains("\n/web/logoR1C25.jpg\n"))
      << "the last piece is row total, then column total";
}

// A 300 x 200 picture cut at columns 100 and 200 and at row 50.
struct ThreeByTwo {
  CutList columns{300}, rows{200};
  ThreeByTwo()
  {
    // Toggled out of order on purpose, as the list sorts itself: the columns end as 100, 200, 300
    // and the rows as 50, 200. Toggling one of these positions again would remove the cut.
    columns.Toggle(200);
    columns.Toggle(100);
    rows.Toggle(50);
  }
};

// Indices are zero-based, row before column. Right and Bottom are exclusive, so one piece's Right
// is the next one's Left and no pixel is lost or doubled.
TEST(ChopPieces, TileThePictureWithTheEdgesBeforeThem)
{
  const ThreeByTwo cut;
  EXPECT_EQ(ChopPieceRect(cut.columns, cut.rows, 0, 0), (TRect{0, 0, 100, 50}));
  EXPECT_EQ(ChopPieceRect(cut.columns, cut.rows, 0, 2), (TRect{200, 0, 300, 50}));
  EXPECT_EQ(ChopPieceRect(cut.columns, cut.rows, 1, 2), (TRect{200, 50, 300, 200}));
  EXPECT_EQ(ChopPieceRect(cut.columns, cut.rows, 1, 0), (TRect{0, 50, 100, 200}));
}

TEST(ChopPage, TableLinesExactly)
{
  const ThreeByTwo cut;
  const QByteArray want = "<TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>\r\n"
                          "<TR>\r\n"
                          "<TD><IMG SRC = \"logoR1C1.jpg\" WIDTH=100 HEIGHT=50 ></TD>\r\n"
                          "<TD><IMG SRC = \"logoR1C2.jpg\" WIDTH=100 HEIGHT=50 ></TD>\r\n"
                          "<TD><IMG SRC = \"logoR1C3.jpg\" WIDTH=100 HEIGHT=50 ></TD>\r\n"
                          "</TR>\r\n"
                          "<TR>\r\n"
                          "<TD><IMG SRC = \"logoR2C1.jpg\" WIDTH=100 HEIGHT=150 ></TD>\r\n"
                          "<TD><IMG SRC = \"logoR2C2.jpg\" WIDTH=100 HEIGHT=150 ></TD>\r\n"
                          "<TD><IMG SRC = \"logoR2C3.jpg\" WIDTH=100 HEIGHT=150 ></TD>\r\n"
                          "</TR>\r\n"
                          "</TABLE>\r\n";
  // Sizes are differences between neighbouring edges: the second row runs from 50 to 200, hence
  // HEIGHT=150 in its three cells.
  EXPECT_EQ(ChopTablePage(*ChopNamesFor("/home/me/web/logo.jpg"), cut.columns, cut.rows), want);
  EXPECT_EQ(ChopTablePage(*ChopNamesFor("/x/P.BMP"), CutList(7), CutList(3)),
            "<TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>\r\n<TR>\r\n"
            "<TD><IMG SRC = \"PR1C1.bmp\" WIDTH=7 HEIGHT=3 ></TD>\r\n</TR>\r\n</TABLE>\r\n");
}

TEST(ChopPage, NamesArePercentEncodedThenEscapedAndNeverHoldTheFolder)
{
  // The names go into a URL inside an attribute. A bare "#" or "?" would end the path there, and a
  // bare quote would end the attribute.
  const struct {
    const char *path;
    const char *source;
  } rows[] = {
      {"/my web/my logo.jpg", "my%20logoR1C1.jpg"},
      {"/w/#1?%.jpg", "%231%3F%25R1C1.jpg"},
      {"/w/a&b\"<c>.bmp", "a%26b%22%3Cc%3ER1C1.bmp"},
      {"/w/caf\xc3\xa9.jpg", "caf%C3%A9R1C1.jpg"},
      {"/w/c:logo.jpg", "c%3AlogoR1C1.jpg"},  // not a scheme
  };
  for (const auto &r : rows) {
    const QByteArray page = ChopTablePage(*ChopNamesFor(QString::fromUtf8(r.path)), CutList(4), CutList(2));
    EXPECT_TRUE(page.contains(QByteArray("<IMG SRC = \"") + r.source + "\" WIDTH=4 HEIGHT=2 >")) << page.constData();
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // the comparison unnoticed.
    for (const char c : page) EXPECT_LT(uchar(c), 0x80) << r.path;
  }
}

// Each test gets a fixture of its own and so an empty folder, which is deleted with its contents
// when the fixture is destroyed.
class ChopSave : public ::testing::Test {
protected:
  QString Path(const QString &name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

// The pixels of a piece file as ImageMagick reads them, red, green, blue a pixel.
std::optional<QByteArray> OutsideRgb(const QString &file) { return RunOutside("convert", {file, "rgb:-"}); }

// Three bytes a pixel, row by row from the top with no padding, to match the raw output of the
// outside programs. A 100 x 50 piece gives 15000 bytes.
QByteArray RgbOf(const QImage &image)
{
  QByteArray rgb;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      rgb.append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
    }
  return rgb;
}

TEST_F(ChopSave, BitmapPiecesTileThePicturePixelForPixel)
{
  const QImage picture = Pattern(300, 200);
  const ThreeByTwo cut;
  const ChopNames names = *ChopNamesFor(Path("logo.bmp"));
  SaveChoppedImage(picture, cut.columns, cut.rows, names, 70);

  EXPECT_EQ(ReadTestFile(Path("logo.htm")), ChopTablePage(names, cut.columns, cut.rows));
  QImage rebuilt(300, 200, QImage::Format_RGB32);
  // A new QImage holds undefined pixels; the fill gives any spot that no piece covers a known
  // value.
  rebuilt.fill(Qt::black);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(names.PieceName(r + 1, c + 1).toStdString());
      const QByteArray bytes = ReadTestFile(names.PieceFile(r + 1, c + 1));
      const TRect at = ChopPieceRect(cut.columns, cut.rows, r, c);
      const BmpInfo info = ReadBmpInfo(bytes);
      EXPECT_EQ(info.bitCount, 24);
      EXPECT_EQ(std::make_pair(info.width, info.height), std::make_pair(at.Width(), at.Height()));
      // 24-bit rows of 300 bytes, already a multiple of 4, bottom up, after the 54 header bytes.
      EXPECT_EQ(bytes.size(), 54 + 300 * at.Height());
      EXPECT_EQ(bytes, EncodeBmp24(picture.copy(at.ToQRect())));
      const QImage piece = DecodeBmp(bytes);
      // Each piece is put back at its rectangle's corner, so the final comparison fails if a piece
      // is swapped, shifted or missing.
      for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) rebuilt.setPixel(at.Left + x, at.Top + y, piece.pixel(x, y));
      // Without output from the outside program this check is skipped and the test still counts.
      if (const auto outside = OutsideRgb(names.PieceFile(r + 1, c + 1))) {
        EXPECT_TRUE(*outside == RgbOf(picture.copy(at.ToQRect()))) << "ImageMagick reads the picture's pixels";
      }
    }
  EXPECT_EQ(rebuilt, picture);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 7) << "six pieces and the page, no temporary file";
}

TEST_F(ChopSave, JpegPiecesAreEncodedFromThePicturesRowsAtTheQuality)
{
  const QImage picture = Pattern(301, 97);  // odd sizes: pieces start inside a JPEG block
  // One cut each way gives pieces of 13 x 40, 288 x 40, 13 x 57 and 288 x 57.
  CutList columns(301), rows(97);
  columns.Insert(13);
  rows.Insert(40);
  const ChopNames names = *ChopNamesFor(Path("Shot.JPG"));
  SaveChoppedImage(picture, columns, rows, names, 25);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      const TRect at = ChopPieceRect(columns, rows, r, c);
      const QString file = names.PieceFile(r + 1, c + 1);
      SCOPED_TRACE(file.toStdString());
      EXPECT_TRUE(file.endsWith(".jpg"));
      const QByteArray bytes = ReadTestFile(file);
      EXPECT_EQ(bytes, EncodeJpeg(picture.copy(at.ToQRect()), 25)) << "as the cut-out piece encodes";
      const qsizetype dqt = FindJpegMarker(bytes, 0xDB);
      // Must stop the test here, since a negative position would make the index below invalid.
      ASSERT_GE(dqt, 0);
      // Two marker bytes, two length bytes and one table id come before the first table value. The
      // standard table starts with 16, and quality 25 scales it by 5000 / 25 = 200 percent, giving
      // 32.
      EXPECT_EQ(quint8(bytes[dqt + 5]), 32) << "the luminance table of quality 25";
      if (const auto outside = RunOutside("djpeg", {"-pnm", file})) {
        EXPECT_TRUE(outside->startsWith(QStringLiteral("P6\n%1 %2\n255\n").arg(at.Width()).arg(at.Height()).toLatin1()));
        // Taking the last width x height x 3 bytes skips the text header. JPEG loses detail, so
        // the reference is the decoded file and not the original picture.
        EXPECT_EQ(outside->mid(outside->size() - at.Width() * at.Height() * 3), RgbOf(DecodeJpeg(bytes)));
      }
    }
  EXPECT_FALSE(QFile::exists(Path("ShotZTemp.bmp")));
}

TEST_F(ChopSave, APageThatCannotBeWrittenStopsBeforeAnyPiece)
{
  // The folder "missing" is never created, so the first write fails. The error naming the page
  // shows that the page comes before the pieces.
  const ChopNames names = *ChopNamesFor(Path("missing/logo.bmp"));
  try {
    SaveChoppedImage(Pattern(10, 10), CutList(10), CutList(10), names, 70);
    FAIL() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), names.PageFile());
    EXPECT_EQ(e.Cause(), "No such file or directory");
  }
}

TEST_F(ChopSave, AFailedPieceEndsTheSaveAndThoseBeforeItStay)
{
  const ThreeByTwo cut;
  const ChopNames names = *ChopNamesFor(Path("logo.bmp"));
  // Pieces are written along the rows, so R1C1 and R1C2 exist when R1C3 fails, and R2C1 is never
  // reached.
  ASSERT_TRUE(QDir(dir.path()).mkdir("logoR1C3.bmp"));  // a folder where a piece goes
  try {
    SaveChoppedImage(Pattern(300, 200), cut.columns, cut.rows, names, 70);
    FAIL() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), names.PieceFile(1, 3));
  }
  EXPECT_TRUE(QFileInfo(names.PageFile()).isFile());
  EXPECT_TRUE(QFileInfo(names.PieceFile(1, 1)).isFile());
  EXPECT_TRUE(QFileInfo(names.PieceFile(1, 2)).isFile());
  EXPECT_TRUE(QFileInfo(names.PieceFile(1, 3)).isDir()) << "never replaced";
  EXPECT_FALSE(QFile::exists(names.PieceFile(2, 1)));
  // The four entries are the page, two pieces and the folder made above. Hidden entries are listed
  // too, so a leftover dot file would be counted.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 4)
      << "no temporary file left";
}

TEST_F(ChopSave, PieceOutsideThePictureIsRefused)
{
  const QImage picture = Pattern(10, 10);
  // One rectangle passes the right edge, one starts left of the picture and one has no width.
  // QImage::copy would not fail on the first two but pad them with blank pixels.
  for (const TRect &r : {TRect{0, 0, 11, 10}, TRect{-1, 0, 5, 5}, TRect{3, 3, 3, 5}}) {
    EXPECT_THROW(EncodeChopPiece(picture, r, true, 70), FileError);
    EXPECT_THROW(EncodeChopPiece(picture, r, false, 70), FileError);
  }
  // The last pixel is the limit that still works: Right and Bottom of 10 are allowed because they
  // are exclusive.
  EXPECT_EQ(EncodeChopPiece(picture, {9, 9, 10, 10}, false, 70), EncodeBmp24(picture.copy(9, 9, 1, 1)));
}

TEST_F(ChopSave, ExistingPiecesAreFoundByTheirNamesPattern)
{
  const ChopNames names = *ChopNamesFor(Path("Logo.jpg"));
  // The answer has three states: found, not found and, with no value, unknown. Comparing with a
  // filled optional keeps "not found" apart from "unknown".
  EXPECT_EQ(ChopPiecesExist(names), std::optional<bool>(false));
  // What matches is the base, an "R", anything at all, then the extension. "LogoRabbit.jpg"
  // therefore counts although no save would produce it.
  const struct {
    const char *name;
    bool found;
  } rows[] = {
      {"Logo.jpg", false},     {"Logo.htm", false}, {"LogoR1C1.bmp", false},
      {"logoR1C1.jpg", false},  // another name on this system
      {"LogoR1C1.jpg.bak", false}, {"LogoR.jpg", true}, {"LogoRabbit.jpg", true}, {".LogoR1.jpg", false},
  };
  for (const auto &r : rows) {
    // A fresh folder for each row keeps a match from one row out of the next.
    QTemporaryDir folder;
    WriteTestFile(folder, r.name, "x");
    EXPECT_EQ(ChopPiecesExist(*ChopNamesFor(folder.filePath("Logo.jpg"))), std::optional<bool>(r.found)) << r.name;
  }
  // Hidden files and folders count; a name's "[" and "*" are plain characters.
  QTemporaryDir hidden;
  WriteTestFile(hidden, ".xR1C1.jpg", "x");
  EXPECT_EQ(ChopPiecesExist(*ChopNamesFor(hidden.filePath(".x.jpg"))), std::optional<bool>(true));
  QTemporaryDir folders;
  ASSERT_TRUE(QDir(folders.path()).mkdir("a[1]*R2C2.bmp"));
  EXPECT_EQ(ChopPiecesExist(*ChopNamesFor(folders.filePath("a[1]*.bmp"))), std::optional<bool>(true));
  EXPECT_EQ(ChopPiecesExist(*ChopNamesFor(folders.filePath("a1.bmp"))), std::optional<bool>(false));
  // A folder that cannot be read: no answer.
  EXPECT_EQ(ChopPiecesExist(*ChopNamesFor(Path("missing/Logo.jpg"))), std::nullopt);
}

TEST_F(ChopSave, PicturesOpenAsBmpOrJpegByTheirExtension)
{
  const QImage picture = Pattern(20, 10);
  WriteTestFile(Path("a.BMP"), EncodeBmp24(picture));
  WriteTestFile(Path("a.jpeg"), EncodeJpeg(picture, 90));
  BmpSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bitCount = 8;
  spec.palette = {qRgb(1, 2, 3), qRgb(200, 100, 50)};
  spec.clrUsed = 2;
  // The pixels are palette indices 1 and 0, so the left pixel takes the second colour, (200, 100,
  // 50), and the right one the first.
  spec.pixels = PadRows({PackIndices({1, 0}, 8)});
  WriteTestFile(Path("p.bmp"), BuildBmp(spec));

  const QImage bmp = LoadChopPicture(Path("a.BMP"));
  EXPECT_EQ(bmp.format(), QImage::Format_RGB32);
  EXPECT_EQ(bmp, picture);
  // Only the size is compared, as JPEG does not give back the exact pixels.
  EXPECT_EQ(LoadChopPicture(Path("a.jpeg")).size(), QSize(20, 10));
  const QImage palette = LoadChopPicture(Path("p.bmp"));
  EXPECT_EQ(palette.pixel(0, 0), qRgb(200, 100, 50));
  EXPECT_EQ(palette.pixel(1, 0), qRgb(1, 2, 3));

  // A JPEG named .bmp is read as a bitmap, and fails as one.
  WriteTestFile(Path("wrong.bmp"), EncodeJpeg(picture, 90));
  WriteTestFile(Path("short.jpg"), EncodeJpeg(picture, 90).left(100));
  for (const QString &bad : {Path("wrong.bmp"), Path("short.jpg"), Path("none.jpg")}) {
    try {
      LoadChopPicture(bad);
      // Unlike FAIL, this does not leave the test, so the remaining files are still tried.
      ADD_FAILURE() << bad.toStdString();
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), bad);
    }
  }
}

} // namespace
