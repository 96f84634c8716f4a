#include "images/picturefiles.h"

#include "app/startform.h"
#include "platform/bmp.h"
#include "platform/controls.h"
#include "platform/jpeg.h"
#include "support/appfixture.h"
#include "support/imagebuilders.h"
#include "support/imagebuilders_gif_png.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QListView>

#include <unistd.h>

#include <functional>

namespace {

constexpr QRgb Red = 0xffff0000, Blue = 0xff0000ff, Green = 0xff00ff00, White = 0xffffffff, Yellow = 0xffffff00;

QImage Solid(int width, int height, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
  QImage image(width, height, format);
  image.fill(colour);
  return image;
}

// A metafile whose whole box is a red rectangle with a one-pixel black pen.
QByteArray RedMetafile(int right, int bottom, quint16 unitsPerInch)
{
  WmfBuilder b(0, 0, right, bottom, unitsPerInch);
  b.Pen(0, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(0, 0, right, bottom);
  return b.Build();
}

class ImageSizeDialog : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    GIFShown = false;
    PNGShown = false;
    dialog = std::make_unique<TOpenImages>(fo1Start);
    // The size the layout gives the panel when the dialog opens at its usual height: the paint
    // box is then 153 x 141.
    dialog->PicturePanel->resize(169, 180);
  }
  void TearDown() override
  {
    dialog.reset();
    AppFixture::TearDown();
  }

  QString Write(const QString &name, const QByteArray &bytes) { return WriteTestFile(dir, name, bytes); }
  QString Label() const { return dialog->PictureLabel->text(); }
  const QImage &Box() const { return dialog->PaintBox->BackingImage(); }
  QRgb BoxColour() const { return ToPixel(dialog->PaintBox->Color()); }
  // The smallest rectangle holding every pixel that is not the box colour (empty when none).
  QRect Ink() const
  {
    QRect r;
    for (int y = 0; y < Box().height(); ++y)
      for (int x = 0; x < Box().width(); ++x)
        if (Box().pixel(x, y) != BoxColour()) r |= QRect(x, y, 1, 1);
    return r;
  }

  QTemporaryDir dir;
  std::unique_ptr<TOpenImages> dialog;
};

// ---------------------------------------------------------------- fitting rule

TEST(FitPicture, ScalesByTheSmallerRatioFromTheTopLeftCorner)
{
  const struct {
    const char *name;
    int pw, ph, w, h;
    TRect expected;
  } rows[] = {
      {"640 x 480: limited by the width", 640, 480, 153, 141, {0, 0, 153, 115}},
      // The picture's shape is close to the box's: scaling a wide picture to the box's width
      // would make it 143 high in a box of 141.
      {"160 x 150: limited by the height", 160, 150, 153, 141, {0, 0, 150, 141}},
      {"154 x 141: one pixel too wide", 154, 141, 153, 141, {0, 0, 153, 140}},
      {"same shape as the box", 306, 282, 153, 141, {0, 0, 153, 141}},
      {"tall", 10, 1000, 153, 141, {0, 0, 1, 141}},
      {"thin and wide (1.53 rounds to 2)", 1000, 10, 153, 141, {0, 0, 153, 2}},
      {"square into a tall box", 300, 300, 100, 200, {0, 0, 100, 100}},
      {"tall into a tall box, limited by the width", 100, 150, 50, 200, {0, 0, 50, 75}},
      {"widest possible", 2147483647, 1, 153, 141, {0, 0, 153, 0}},
      {"largest sides, nearly square: limited by the height", 2147483647, 2147483646, 153, 141, {0, 0, 141, 141}},
  };
  for (const auto &r : rows) EXPECT_EQ(FitPicture(r.pw, r.ph, r.w, r.h), r.expected) << r.name;
}

// ---------------------------------------------------------------- the dialog

TEST_F(ImageSizeDialog, IsAnOpenDialogWithTheFilterAndAPreviewPanelAtTheRight)
{
  EXPECT_EQ(dialog->windowTitle(), "Display image sizes");
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->nameFilters(),
            (QStringList{"All (*.bmp;*.gif;*.ico;*.jpg;*.jpeg;*.png;*.wmf) (*.BMP *.GIF *.ICO *.JPG *.JPEG *.PNG *.WMF)",
                         "BMP files (*.bmp) (*.BMP)", "GIF files (*.gif) (*.GIF)", "Icons (*.ico) (*.ICO)",
                         "JPEG files (*.jpg;*.jpeg) (*.JPG *.JPEG)", "PNG files (*.png) (*.PNG)",
                         "Windows metafile (*.wmf) (*.WMF)"}));
  EXPECT_EQ(dialog->parentWidget(), fo1Start);

  EXPECT_EQ(dialog->findChild<Panel *>("PicturePanel"), dialog->PicturePanel);
  EXPECT_EQ(dialog->PicturePanel->findChild<::Label *>("PictureLabel"), dialog->PictureLabel);
  EXPECT_EQ(dialog->PicturePanel->findChild<Panel *>("PaintPanel"), dialog->PaintPanel);
  EXPECT_EQ(dialog->PaintPanel->findChild<PaintBox *>("PaintBox"), dialog->PaintBox);
  EXPECT_EQ(Label(), "");

  // In the dialog's grid, in a column of its own after every standard control, over all rows.
  auto *grid = qobject_cast<QGridLayout *>(dialog->layout());
  ASSERT_NE(grid, nullptr);
  const int at = grid->indexOf(dialog->PicturePanel);
  ASSERT_GE(at, 0);
  int row, column, rowSpan, columnSpan;
  grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(rowSpan, grid->rowCount());
  EXPECT_EQ(column, grid->columnCount() - 1);
  for (int i = 0; i < grid->count(); ++i) {
    if (i == at) continue;
    int r, c, rs, cs;
    grid->getItemPosition(i, &r, &c, &rs, &cs);
    EXPECT_LT(c + cs - 1, column) << "item " << i;
  }

  // Shown, the panel keeps its width and the paint area fills it under the size line.
  dialog->show();
  ProcessEvents();
  const QRect panel = dialog->PicturePanel->geometry();
  EXPECT_EQ(panel.width(), 169);
  EXPECT_GT(panel.left(), dialog->width() / 2) << "the preview sits at the right";
  EXPECT_EQ(dialog->PictureLabel->geometry(), QRect(6, 6, 157, 23));
  EXPECT_EQ(dialog->PaintPanel->geometry(), QRect(6, 29, 157, panel.height() - 35));
  EXPECT_EQ(dialog->PaintBox->geometry(), QRect(2, 2, 153, panel.height() - 39));
  dialog->reject();
}

TEST_F(ImageSizeDialog, HighlightedBmpIsShrunkToTheBoxKeepingItsShape)
{
  // Green with a blue band at the bottom and a red one at the right, five pixels each: the
  // nearest-neighbour shrink keeps one of each band's pixels at the picture's last row and column.
  QImage picture = Solid(640, 480, Green);
  for (int y = 475; y < 480; ++y)
    for (int x = 0; x < 640; ++x) picture.setPixel(x, y, Blue);
  for (int y = 0; y < 475; ++y)
    for (int x = 635; x < 640; ++x) picture.setPixel(x, y, Red);
  const QString path = Write("photo.bmp", EncodeBmp24(picture));
  dialog->DoSelectionChange(path);
  EXPECT_EQ(Label(), "    Image size : (640x480)");
  EXPECT_EQ(dialog->Picture.Width(), 640);
  ASSERT_EQ(Box().size(), QSize(153, 141));
  // 153 wide, 480 * 153 / 640 = 114.75 rounds to 115 high, from the top-left corner.
  EXPECT_EQ(Ink(), QRect(0, 0, 153, 115));
  EXPECT_EQ(Box().pixel(0, 0), Green);
  EXPECT_EQ(Box().pixel(152, 0), Red);
  EXPECT_EQ(Box().pixel(0, 114), Blue);
  EXPECT_EQ(Box().pixel(0, 115), BoxColour());
  EXPECT_FALSE(GIFShown);
  EXPECT_FALSE(PNGShown);
}

TEST_F(ImageSizeDialog, PictureShapedLikeTheBoxFitsWhole)
{
  // 160 x 150 into 153 x 141: by height, 150 x 141, so its last row and column still show.
  QImage picture = Solid(160, 150, Green);
  for (int x = 0; x < 160; ++x) picture.setPixel(x, 149, Blue), picture.setPixel(x, 148, Blue);
  for (int y = 0; y < 148; ++y) picture.setPixel(159, y, Red), picture.setPixel(158, y, Red);
  dialog->DoSelectionChange(Write("near.bmp", EncodeBmp24(picture)));
  EXPECT_EQ(Label(), "    Image size : (160x150)");
  EXPECT_EQ(Ink(), QRect(0, 0, 150, 141));
  EXPECT_EQ(Box().pixel(0, 140), Blue) << "the picture's bottom is not clipped";
  EXPECT_EQ(Box().pixel(149, 0), Red);
  EXPECT_EQ(Box().pixel(150, 0), BoxColour());
  EXPECT_EQ(Box().pixel(152, 140), BoxColour());
}

TEST_F(ImageSizeDialog, SmallPicturesAreCentredAtTheirOwnSize)
{
  // An icon with its mask: the transparent corner shows the box behind it.
  QImage icon = Solid(32, 32, qRgba(255, 255, 0, 255), QImage::Format_ARGB32);
  icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
  icon.setPixel(31, 31, qRgba(0, 0, 255, 255));
  const QString ico = Write("tool.ico", BuildIco({{BuildIconDib(icon, 32)}}));
  const QString jpeg = Write("SMALL.JPEG", EncodeJpeg(Solid(40, 30, White), 95));
  const QString wmf = Write("small.wmf", RedMetafile(40, 20, 96));
  const struct {
    const char *name;
    QString path;
    const char *label;
    QRect placed;
  } rows[] = {
      // (153 - 32) / 2 = 60, (141 - 32) / 2 = 54
      {"icon", ico, "    Image size : (32x32)", QRect(60, 54, 32, 32)},
      {"upper-case JPEG", jpeg, "    Image size : (40x30)", QRect(56, 55, 40, 30)},
      {"metafile", wmf, "    Image size : (40x20)", QRect(56, 60, 40, 20)},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    dialog->DoSelectionChange(r.path);
    EXPECT_EQ(Label(), r.label);
    const QRect ink = Ink();
    EXPECT_EQ(ink, r.placed);
  }
  dialog->DoSelectionChange(ico);
  EXPECT_EQ(Box().pixel(60, 54), BoxColour()) << "masked pixel";
  EXPECT_EQ(Box().pixel(61, 54), Yellow);
  EXPECT_EQ(Box().pixel(91, 85), Blue);
  EXPECT_EQ(Box().pixel(92, 86), BoxColour());
}

TEST_F(ImageSizeDialog, MetafileTakesItsSizeFromTheHeaderAndIsDrawnScaled)
{
  // 2000 x 1000 units at 1000 per inch: 192 x 96 pixels; into 153 wide, 96 * 153 / 192 = 76.5
  // rounds to 77 high.
  dialog->DoSelectionChange(Write("chart.wmf", RedMetafile(2000, 1000, 1000)));
  EXPECT_EQ(Label(), "    Image size : (192x96)");
  EXPECT_TRUE(dialog->Picture.IsMetafile());
  EXPECT_EQ(Ink(), QRect(0, 0, 153, 77));
  EXPECT_EQ(Box().pixel(76, 38), Red);
  EXPECT_EQ(Box().pixel(76, 78), BoxColour());
}

TEST_F(ImageSizeDialog, GifAndPngShowTheirHeaderSizeAndTheirNameCentred)
{
  const QByteArray gif = GifHeader("GIF89a", 300, 200, 0) + GifImageDescriptor(0, 0, 300, 200) + GifImageData() +
                         QByteArray(1, kGifTrailer);
  const struct {
    const char *name;
    QString file;
    QByteArray bytes;
    const char *label;
    const char *text;
    bool gifShown, pngShown;
  } rows[] = {
      {"PNG 800 x 600", "large.png", BuildPngHeaderFile(800, 600), "    Image size : (800x600)", "PNG Image", false, true},
      {"upper-case .GIF", "ANIM.GIF", gif, "    Image size : (300x200)", "GIF Image", true, false},
      {"PNG wider than 16 bits", "wide.PNG", BuildPngHeaderFile(70000, 3), "    Image size : (70000x3)", "PNG Image",
       false, true},
      {"text named .png", "notes.png", "just text, long enough to pass the header", "    Image size : (0x0)",
       "PNG Image", false, true},
      {"lower-case signature", "lower.gif", "gif89a" + gif.mid(6), "    Image size : (0x0)", "GIF Image", true, false},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    // A loaded picture first: the size text replaces it.
    dialog->DoSelectionChange(Write("before.bmp", EncodeBmp24(Solid(8, 8, Red))));
    dialog->DoSelectionChange(Write(r.file, r.bytes));
    EXPECT_EQ(Label(), r.label);
    EXPECT_TRUE(dialog->Picture.Empty());
    EXPECT_EQ(GIFShown, r.gifShown);
    EXPECT_EQ(PNGShown, r.pngShown);

    // The text is drawn at its centred place in the paint box's font, on the box colour.
    Canvas probe(dialog->PaintBox->BackingImage());
    const QString text = QString::fromLatin1(r.text);
    const int tw = probe.TextWidth(text), th = probe.TextHeight(text);
    const QRect cell((Box().width() - tw) / 2, (Box().height() - th) / 2, tw, th);
    const QRect ink = Ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(cell.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_LE(std::abs((ink.left() - cell.left()) - (cell.right() - ink.right())), 3);
    EXPECT_GE(ink.width(), tw / 2);
  }
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(ImageSizeDialog, FoldersMissingAndBrokenFilesGiveTheBareLabel)
{
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
  QByteArray truncatedJpeg = EncodeJpeg(Solid(64, 64, Red), 90);
  truncatedJpeg.truncate(truncatedJpeg.size() / 2);
  const QByteArray shortBmp = EncodeBmp24(Solid(16, 16, Red)).left(70);
  const struct {
    const char *name;
    QString path;
  } rows[] = {
      {"folder", dir.filePath("sub")},
      {"folder named like a PNG", dir.filePath("folder.png")},
      {"missing file", dir.filePath("gone.bmp")},
      {"missing PNG", dir.filePath("gone.png")},
      {"nothing highlighted", QString()},
      {"garbage .bmp", Write("garbage.bmp", "this is not a bitmap")},
      {"truncated .bmp", Write("short.bmp", shortBmp)},
      {"truncated .jpg", Write("half.jpg", truncatedJpeg)},
      {"empty .ico", Write("empty.ico", QByteArray())},
      {"text as .wmf", Write("text.wmf", "neither a header nor records")},
      {"an extension no reader knows", Write("notes.txt", "text")},
  };
  const QString bmp = Write("good.bmp", EncodeBmp24(Solid(8, 8, Red)));
  const QString png = Write("good.png", BuildPngHeaderFile(10, 10));
  for (const auto &r : rows) {
    for (const QString &before : {bmp, png}) {
      SCOPED_TRACE(std::string(r.name) + " after " + QFileInfo(before).fileName().toStdString());
      dialog->DoSelectionChange(before);
      ASSERT_FALSE(Ink().isEmpty());
      dialog->DoSelectionChange(r.path);
      EXPECT_EQ(Label(), "    Image size :");
      EXPECT_TRUE(dialog->Picture.Empty());
      EXPECT_FALSE(GIFShown);
      EXPECT_FALSE(PNGShown);
      EXPECT_TRUE(Ink().isEmpty()) << "nothing drawn";
    }
  }
  EXPECT_TRUE(svc->shown.empty()) << "browsing shows no message";
}

TEST_F(ImageSizeDialog, PngThatCannotBeOpenedGivesTheBareLabelWithoutAMessage)
{
  // A file without read permission; for a user who reads every file anyway, a link to a
  // write-only kernel attribute, which refuses to open for reading whoever asks.
  QString path = Write("locked.png", BuildPngHeaderFile(800, 600));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  if (::access(path.toLocal8Bit().constData(), R_OK) == 0) {
    path = dir.filePath("attribute.png");
    ASSERT_TRUE(QFile::link("/sys/bus/pci/rescan", path));
  }
  QFile probe(path);
  if (!QFileInfo(path).isFile() || probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no file here refuses to open";

  dialog->DoSelectionChange(Write("before.png", BuildPngHeaderFile(5, 5)));
  ASSERT_TRUE(PNGShown);
  dialog->DoSelectionChange(path);
  EXPECT_EQ(Label(), "    Image size :");
  EXPECT_FALSE(PNGShown);
  EXPECT_TRUE(Ink().isEmpty());
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(ImageSizeDialog, ClickingAFileInTheListDrivesThePreview)
{
  Write("listed.png", BuildPngHeaderFile(800, 600));
  Write("other.bmp", EncodeBmp24(Solid(8, 8, Red)));
  dialog->setDirectory(dir.path());
  dialog->show();
  auto *list = dialog->findChild<QListView *>("listView");
  ASSERT_NE(list, nullptr);
  // The folder is read in the background: wait until its entries are listed.
  auto find = [&](const QString &name) {
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
      const QModelIndex index = list->model()->index(row, 0, root);
      if (index.data().toString() == name) return index;
    }
    return QModelIndex();
  };
  QElapsedTimer waited;
  waited.start();
  while ((!find("listed.png").isValid() || !find("other.bmp").isValid()) && waited.elapsed() < 10000) QTest::qWait(10);
  const QModelIndex png = find("listed.png"), bmp = find("other.bmp");
  ASSERT_TRUE(png.isValid() && bmp.isValid()) << "the folder was not listed";

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(png).center());
  EXPECT_EQ(Label(), "    Image size : (800x600)");
  EXPECT_TRUE(PNGShown);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(bmp).center());
  EXPECT_EQ(Label(), "    Image size : (8x8)");
  EXPECT_FALSE(dialog->Picture.Empty());
  EXPECT_EQ(Box().pixel(Box().width() / 2, Box().height() / 2), Red);
  dialog->reject();
}

// A size is a header fact: pictures too large for the decoder, and files too large to read
// whole, still show their size, with no picture.
TEST_F(ImageSizeDialog, PicturesTooLargeToPreviewShowTheirSizeWithoutAPicture)
{
  BmpSpec wide;
  wide.width = 70000;
  wide.pixels = PadRows({QByteArray(3 * 70000, '\x22')});
  BmpSpec huge;  // 20000 x 10000 at 24 bits: 600 million bytes of rows, above the read guard
  huge.width = 20000;
  huge.height = 10000;
  const QByteArray hugeHeaders = BuildBmp(huge);
  // A JPEG whose frame says 9000 x 8000: 72 million pixels, more than the decoder takes.
  QByteArray jpeg = EncodeJpeg(Solid(16, 16, Red), 90);
  const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  ASSERT_GT(frame, 0);
  jpeg[frame + 5] = char(8000 >> 8);
  jpeg[frame + 6] = char(8000 & 0xFF);
  jpeg[frame + 7] = char(9000 >> 8);
  jpeg[frame + 8] = char(9000 & 0xFF);
  const QString hugePath = WriteSparseTestFile(dir.filePath("huge.bmp"), hugeHeaders, hugeHeaders.size() + 60000LL * 10000);
  const struct {
    const char *name;
    QString path;
    const char *label;
  } rows[] = {
      {"bitmap 70000 x 1", Write("wide.bmp", BuildBmp(wide)), "    Image size : (70000x1)"},
      {"bitmap file above the read guard", hugePath, "    Image size : (20000x10000)"},
      {"JPEG 9000 x 8000", Write("big.jpg", jpeg), "    Image size : (9000x8000)"},
  };
  const QString before = Write("before.bmp", EncodeBmp24(Solid(8, 8, Red)));
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    dialog->DoSelectionChange(before);
    ASSERT_FALSE(Ink().isEmpty());
    dialog->DoSelectionChange(r.path);
    EXPECT_EQ(Label(), r.label);
    EXPECT_TRUE(dialog->Picture.Empty());
    EXPECT_FALSE(GIFShown);
    EXPECT_FALSE(PNGShown);
    EXPECT_TRUE(Ink().isEmpty()) << "nothing drawn";
  }
  EXPECT_TRUE(svc->shown.empty());
}

// A metafile of a million records must not hold the dialog: it is played once per chosen file,
// and only so far.
TEST_F(ImageSizeDialog, MetafileIsPlayedOnceAndOnlyWithinABound)
{
  // Red over the whole picture, then more records than the bound allows (ones the player skips,
  // so that the test itself stays quick), then blue over the whole picture: blue is never played.
  // 96 x 96 pixels, drawn centred at its own size.
  WmfBuilder b(0, 0, 96, 96, 96);
  b.Pen(5, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(0, 0, 96, 96);
  for (qint64 i = 0; i < kPreviewMetafileWork; ++i) b.RawRecord(3, 0x0FFF);
  b.Delete(1).SolidBrush(0, 0, 255).Select(1).Rectangle(0, 0, 96, 96);
  dialog->DoSelectionChange(Write("many.wmf", b.Build()));
  EXPECT_EQ(Label(), "    Image size : (96x96)");
  EXPECT_FALSE(dialog->Picture.PlayedWhole());
  EXPECT_EQ(Ink(), QRect(28, 22, 95, 95));  // the right and bottom edges stay out, as ever
  EXPECT_EQ(Box().pixel(28 + 48, 22 + 48), Red);

  // A picture three times the box's size, framed by a one-pixel black pen: played into the box
  // (153 x 141) once, then, with the box grown past the picture, blitted three times larger
  // rather than played again, so the frame is three pixels thick.
  WmfBuilder framed(0, 0, 459, 423, 96);
  framed.Pen(0, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(0, 0, 459, 423);
  dialog->DoSelectionChange(Write("framed.wmf", framed.Build()));
  EXPECT_TRUE(dialog->Picture.PlayedWhole());
  EXPECT_EQ(Box().pixel(70, 0), 0xff000000u);
  EXPECT_EQ(Box().pixel(70, 1), Red);
  dialog->PaintBox->resize(500, 450);
  dialog->PaintBox->Repaint();
  // Centred at its own size: from (20, 13).
  EXPECT_EQ(Ink(), QRect(20, 13, 459, 423));
  for (int y = 13; y < 16; ++y) EXPECT_EQ(Box().pixel(200, y), 0xff000000u) << "row " << y;
  EXPECT_EQ(Box().pixel(200, 16), Red);
}

TEST_F(ImageSizeDialog, ShowingEmptiesThePicture)
{
  dialog->DoSelectionChange(Write("a.bmp", EncodeBmp24(Solid(8, 8, Red))));
  ASSERT_FALSE(dialog->Picture.Empty());
  dialog->show();
  EXPECT_TRUE(dialog->Picture.Empty());
  dialog->reject();
}

TEST_F(ImageSizeDialog, ImageSizeButtonRunsADialogOnceAndFreesIt)
{
  dialog.reset();
  QPointer<QWidget> seen;
  bool ran = false;
  QString title;
  bool hadPreview = false;
  QTimer::singleShot(0, [&] {
    seen = QApplication::activeModalWidget();
    if (!seen) return;
    ran = true;
    title = seen->windowTitle();
    hadPreview = seen->findChild<PaintBox *>("PaintBox") != nullptr;
    static_cast<QDialog *>(seen.data())->reject();
  });
  fo1Start->bu1ImageSize->click();
  ASSERT_TRUE(ran) << "no dialog ran";
  EXPECT_EQ(title, "Display image sizes");
  EXPECT_TRUE(hadPreview);
  EXPECT_TRUE(seen.isNull()) << "the dialog is freed when it ends";
  EXPECT_TRUE(fo1Start->findChildren<TOpenImages *>().isEmpty());
}

} // namespace
