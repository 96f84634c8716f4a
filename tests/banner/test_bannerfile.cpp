// The banner objects file through the banner window: Save banner components and Open existing
// banner, the banner they give back (panel, tools, details, background, objects in their order,
// the hidden list) and the errors they report.
#include "bannertesting.h"

#include "banner/objectsfile.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "shared/colourstate.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// These are the hints given to texts and shapes. An image does not share them: AddObjects gives it
// the path of its file as hint instead.
const QString TextHint = QStringLiteral("Left click and drag to move text - right click to alter, delete or hide");
const QString ShapeHint = QStringLiteral("Left click and drag to move shape - right click to alter, delete or hide");

class BannerFile : public BannerFixture {
protected:
  // GoogleTest builds a new fixture for each test, so the folder starts empty and is removed with
  // the fixture. Names such as bad.obd therefore cannot clash between tests.
  QTemporaryDir dir;

  QString Path(const QString &name) const { return dir.filePath(name); }

  // A new banner of the list and type, through the details dialog.
  void MakeBanner(const QString &list, int type)
  {
    // A failed ASSERT leaves just this helper, not the test that called it, so a test goes on even
    // when no banner could be made.
    ASSERT_FALSE(NewBanner([&] {
      Choose(list, type);
      d->rgMDisplayClick();
    }));
    ASSERT_TRUE(w->paLBanner->isVisibleTo(w));
  }

  // The objects a user makes through the tools, as the window makes them: a hidden text, a
  // transparent image and a shape without fill above them.
  void AddObjects()
  {
    // The three objects are created in the order 1, 2, 3 and that is also their stacking order.
    // The tests that compare ObjectNames() depend on it, so a new object belongs at the end, or
    // the expected lists change too.
    auto *text = new TDrawLabel(w->paLBanner);
    text->SetCaption(QStringLiteral("Hello"));
    text->SetColor(colours::White);
    FontSpec font;
    font.Name = QStringLiteral("Arial");
    font.Size = 12;
    font.Height = 0;
    font.Color = RGBColor(0, 0, 128);
    font.Bold = true;
    text->SetFont(font);
    text->SetTransparent(true);
    SetHintOf(text, TextHint);
    text->setObjectName(QStringLiteral("TEXT1_hello"));
    text->show();
    text->move(20, 8);
    // The text is shown and placed first and then hidden, so the save meets an object with a real
    // position that is nevertheless hidden. The round trip expects it back both hidden and in
    // lbLHidden.
    text->hide();

    QImage picture(30, 20, QImage::Format_RGB32);
    // Diagonal stripes: a pixel is blue where x + y divides by 3 and yellow elsewhere, so (0, 0)
    // is blue and (1, 0) and (2, 0) are yellow. The slant makes a mirrored or upside-down picture
    // differ from the right one.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) picture.setPixel(x, y, (x + y) % 3 ? qRgb(255, 255, 0) : qRgb(0, 128, 255));
    picture.setPixel(0, 19, qRgb(255, 255, 0));
    auto *image = new TDrawImage(w->paLBanner, QStringLiteral("IMAGE2_logobmp"));
    SetHintOf(image, Path(QStringLiteral("logo.bmp")));
    image->SetPicture(picture);
    image->resize(30, 20);
    image->move(200, 12);
    image->SetTransparent(true);
    image->show();

    auto *shape = new TDrawShape(w->paLBanner);
    shape->SetShape(5);
    SetHintOf(shape, ShapeHint);
    // The shape covers x 190 to 229 and y 5 to 44, the image x 200 to 229 and y 12 to 31, so the
    // image lies wholly within the shape's box. With the clear brush below it must stay visible,
    // which makes both the stacking order and the brush matter to the saved bitmap.
    shape->setGeometry(190, 5, 40, 40);
    shape->SetPen({colours::Red, 2});
    shape->SetBrush({RGBColor(0, 255, 128), BrushStyle::Clear});
    shape->setObjectName(QStringLiteral("CIRCLE3_40x40"));
    shape->SetHandCursor();
    shape->show();
    ProcessEvents();
  }

  QStringList ObjectNames() const
  {
    QStringList names;
    // The names come in the order of Objects(), from back to front. After raise() an object's name
    // is expected at the end.
    for (const DrawObject *o : w->Objects()) names.append(o->Control()->objectName());
    return names;
  }

  void SaveObjects(const QString &path)
  {
    // The answer has to be queued before the click, because the handler asks for the file name
    // while it runs.
    svc->saveAnswers.push_back(path);
    w->mmLSaveObjectsClick();
  }

  void OpenObjects(const QString &path)
  {
    // An open dialog is answered with a list of files, a save dialog with a single path, so here
    // the path is wrapped in a list of one.
    svc->openAnswers.push_back(QStringList{path});
    w->mmLOpenObjectsClick();
    ProcessEvents();
  }

  QString SaveImage(const QString &name)
  {
    const QString path = Path(name);
    // The image and the objects take their answers from the same saveAnswers queue, so an answer
    // left unused by one save would be taken by the next.
    svc->saveAnswers.push_back(path);
    w->mmLSaveClick();
    return path;
  }
};

// Cuts the references to the text and image menus out of a saved file. An entry is the property
// name behind its length 9, the byte 7, then the length of the reference and its characters:
// foLBanner.pmLText has 17, so 1 + 9 + 1 + 1 + 17 = 29 bytes go. The shape's menu is left in on
// purpose: a difference there still fails the comparison.
QByteArray WithoutMenuReferences(QByteArray bytes)
{
  for (const char *ref : {"foLBanner.pmLText", "foLBanner.pmLImage"}) {
    QByteArray entry = QByteArray("\x09PopupMenu\x07") + char(qstrlen(ref)) + ref;
    bytes.replace(entry, QByteArray());
  }
  return bytes;
}

TEST_F(BannerFile, TheDialogs)
{
  EXPECT_EQ(w->sdLSaveObjects.Title, QStringLiteral("Save banner components"));
  EXPECT_EQ(w->sdLSaveObjects.Filter, QStringLiteral("Objects ( *.obd )|*.obd"));
  EXPECT_EQ(w->sdLSaveObjects.DefaultExt, QStringLiteral("obd"));
  EXPECT_TRUE(w->sdLSaveObjects.PathMustExist);
  EXPECT_FALSE(w->sdLSaveObjects.OverwritePrompt);
  EXPECT_EQ(w->odLReadObjects.Filter, QStringLiteral("Object files ( *.obd )|*.obd"));
  EXPECT_EQ(w->odLReadObjects.DefaultExt, QStringLiteral("obd"));
  EXPECT_TRUE(w->odLReadObjects.FileMustExist && w->odLReadObjects.PathMustExist);
}

TEST_F(BannerFile, ARoundTripGivesTheBannerBack)
{
  MakeBanner(QStringLiteral("FF0000 0000FF"), 4);
  AddObjects();
  // copy() makes a deep copy, so closing and reopening the banner cannot alter the expected
  // picture.
  const QImage background = Shown().copy();
  const QString first = Path(QStringLiteral("first.obd"));
  SaveObjects(first);
  EXPECT_TRUE(svc->shown.empty()) << qPrintable(svc->ShownTexts().join(QLatin1Char('|')));
  const QString before = SaveImage(QStringLiteral("before.bmp"));
  // The panel's record starts the file, as written for a circular banner of this list.
  const QByteArray written = ReadTestFile(first);
  BannerPanelData panel;
  panel.Tag = 4;
  panel.Hint = QStringLiteral("FF0000 0000FF*");
  // 127 is the length of this one record, with its hint of 14 characters. Another list or type can
  // change the length, and the count has to follow. Hex text makes a mismatch readable byte by
  // byte.
  EXPECT_EQ(QString::fromLatin1(written.left(127).toHex(' ')), QString::fromLatin1(EncodePanelRecord(panel).toHex(' ')));

  w->mmLCloseClick();
  // The foreground is moved away from the list's colours before opening, so a background painted
  // from leftover state instead of the file would not match.
  ForeColourHex = QStringLiteral("123456");
  ForeHexToRGB();
  OpenObjects(first);
  EXPECT_TRUE(svc->shown.empty()) << qPrintable(svc->ShownTexts().join(QLatin1Char('|')));

  EXPECT_TRUE(w->paLBanner->isVisibleTo(w));
  EXPECT_EQ(w->paLBanner->size(), QSize(468, 60));
  EXPECT_EQ(w->paLBanner->Tag, 4);
  EXPECT_EQ(HintOf(w->paLBanner), QStringLiteral("FF0000 0000FF*"));
  for (SpeedButton *b : w->ToolButtons()) EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(w->mmLClose->isEnabled() && w->mmLSave->isEnabled() && w->mmLCopy->isEnabled() && w->mmLSaveObjects->isEnabled());
  EXPECT_TRUE(w->mmLFront->isEnabled() && w->mmLGrid->isEnabled());
  // With a banner open the command is disabled, which is why the tests close theirs before they
  // open a file.
  EXPECT_FALSE(w->mmLOpenObjects->isEnabled());
  EXPECT_EQ(d->edMBannerWidth->Text(), QStringLiteral("468"));
  EXPECT_EQ(d->edMBannerHeight->Text(), QStringLiteral("60"));
  // The star that ends the list in the panel's hint must not reach the details field.
  EXPECT_EQ(d->edMColours->Text(), QStringLiteral("FF0000 0000FF"));
  EXPECT_EQ(d->rgMDisplay->ItemIndex(), 4);
  EXPECT_EQ(w->sbLStatus->PanelText(0), QStringLiteral("468 x 60"));
  EXPECT_TRUE(DetailsFromFile);
  EXPECT_EQ(d->SwatchDisplay, 500);
  // The background is rendered again from the type and the list.
  EXPECT_EQ(Shown(), background);
  EXPECT_EQ(BannerBitmap, background);

  // The objects in their order, the text still hidden and in the hidden list.
  EXPECT_EQ(ObjectNames(), QStringList({QStringLiteral("TEXT1_hello"), QStringLiteral("IMAGE2_logobmp"), QStringLiteral("CIRCLE3_40x40")}));
  // The checks below dereference these pointers, hence ASSERT instead of EXPECT.
  ASSERT_TRUE(w->LastLabel && w->LastImage && w->LastShape);
  EXPECT_TRUE(w->LastLabel->isHidden());
  EXPECT_FALSE(w->LastImage->isHidden());
  EXPECT_EQ(w->LastLabel->PopupMenu, w->pmLText);
  EXPECT_EQ(w->LastImage->PopupMenu, w->pmLImage);
  EXPECT_EQ(w->LastShape->PopupMenu, w->pmLShape);
  ASSERT_EQ(w->lbLHidden->count(), 1);
  EXPECT_EQ(w->lbLHidden->item(0)->text(), QStringLiteral("TEXT1_hello"));
  EXPECT_FALSE(w->lbLHidden->isVisibleTo(w));
  EXPECT_TRUE(w->mmLRestore->isEnabled());
  EXPECT_TRUE(w->LastImage->Transparent());
  EXPECT_EQ(w->LastShape->Brush().Style, BrushStyle::Clear);
  EXPECT_EQ(w->LastShape->geometry(), QRect(190, 5, 40, 40));

  // Saved again, the file differs from the first only by the reader's menu references.
  const QString second = Path(QStringLiteral("second.obd"));
  SaveObjects(second);
  const QByteArray again = ReadTestFile(second);
  // The files must differ here. Otherwise the comparison after it would also pass if the reader
  // had set no menus and there was nothing to cut.
  EXPECT_NE(again, written);
  EXPECT_EQ(WithoutMenuReferences(again).toHex(' '), written.toHex(' '));
  EXPECT_TRUE(again.contains("foLBanner.pmLText") && again.contains("foLBanner.pmLImage"));
  // And the banner image is the one saved before.
  EXPECT_EQ(LoadBmpFile(SaveImage(QStringLiteral("after.bmp"))), LoadBmpFile(before));
}

TEST_F(BannerFile, AnObjectBroughtToTheFrontIsWrittenLast)
{
  MakeBanner(QStringLiteral("00FF00"), 5);
  AddObjects();
  QWidget *text = w->paLBanner->findChild<QWidget *>(QStringLiteral("TEXT1_hello"));
  ASSERT_TRUE(text);
  // QWidget::raise() moves the widget to the end of its parent's children even while it is hidden,
  // so the hidden text must now be written after the shape.
  text->raise();
  const QString path = Path(QStringLiteral("front.obd"));
  SaveObjects(path);
  w->mmLCloseClick();
  OpenObjects(path);
  EXPECT_EQ(ObjectNames(), QStringList({QStringLiteral("IMAGE2_logobmp"), QStringLiteral("CIRCLE3_40x40"), QStringLiteral("TEXT1_hello")}));
  // A solid banner's colour becomes the current foreground.
  EXPECT_EQ(ForeColourHex, QStringLiteral("00FF00"));
}

TEST_F(BannerFile, ABannerOfTypeZeroOpensAsTypeZero)
{
  MakeBanner(QStringLiteral("FFFFFF"), 0);
  const QImage spectrum = Shown().copy();
  const QString path = Path(QStringLiteral("zero.obd"));
  SaveObjects(path);
  // A zero Tag is left out of the file, so on reading the type has to come from a default and not
  // from a stored value. The 3 is the length of the property's name.
  EXPECT_FALSE(ReadTestFile(path).contains("\x03Tag"));
  w->mmLCloseClick();
  // A banner of type 5 is made and closed in between. If opening kept the previous type when the
  // file names none, the checks would find 5 instead of 0.
  MakeBanner(QStringLiteral("000080"), 5);
  w->mmLCloseClick();
  OpenObjects(path);
  EXPECT_EQ(w->paLBanner->Tag, 0);
  EXPECT_EQ(d->rgMDisplay->ItemIndex(), 0);
  EXPECT_EQ(Shown(), spectrum);
}

// A file of the panel's record and then `rest`.
QByteArray PanelAnd(const QByteArray &rest)
{
  BannerPanelData panel;
  panel.Tag = 5;
  panel.Hint = QStringLiteral("FF8000*");
  return EncodePanelRecord(panel) + rest;
}

// Builds one object record by hand: signature, class name behind its length 10, object name behind
// its length, properties, then two zero bytes that end the property list and the list of children.
// The length is a single byte, so the name has to stay short.
QByteArray Shape(const char *name, const QByteArray &properties = QByteArray())
{
  return QByteArray("TPF0\x0aTDrawShape") + char(qstrlen(name)) + name + properties + QByteArray(2, '\0');
}

TEST_F(BannerFile, ReadErrorsAreReportedAndKeepWhatWasRead)
{
  // `objects` is the number expected to remain after the error. In the truncated case chopped(1)
  // takes the last zero byte of RECT2_b, and in the unknown property case its Caption fails, yet
  // RECT2_b counts in both: an object exists from the start of its record, not from its end.
  const struct {
    const char *what;
    QByteArray bytes;
    QString error;
    int objects;
  } cases[] = {
      {"empty file", QByteArray(), "Stream read error", 0},
      {"bad signature", "TPF9" + PanelAnd(QByteArray()).mid(4), "Invalid stream format", 0},
      {"truncated record", PanelAnd(Shape("RECT1_a") + Shape("RECT2_b").chopped(1)), "Stream read error", 2},
      {"unknown property", PanelAnd(Shape("RECT1_a") + Shape("RECT2_b", QByteArray("\x07" "Caption\x06\x01" "x"))),
       "Error reading RECT2_b.Caption: Property does not exist", 2},
      {"oversized panel", QByteArray("TPF0\x06TPanel\x09paLBanner\x05Width\x03\xe8\x03") + QByteArray(2, '\0'), "Stream read error", 0},
  };
  // The cases share one window and run in sequence, so each also tests opening after the failure
  // before it.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    svc->Clear();
    const QString path = Path(QStringLiteral("bad.obd"));
    WriteTestFile(path, c.bytes);
    OpenObjects(path);
    ASSERT_EQ(svc->shown.size(), 1u);
    EXPECT_EQ(svc->shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(svc->shown[0].text, c.error);
    // The objects read stay; the banner is not shown and can still be opened.
    EXPECT_EQ(int(w->Objects().size()), c.objects);
    EXPECT_FALSE(w->paLBanner->isVisibleTo(w));
    EXPECT_TRUE(w->mmLOpenObjects->isEnabled());
    EXPECT_FALSE(w->mmLSaveObjects->isEnabled());
  }
  // The next open starts from an empty panel.
  svc->Clear();
  const QString good = Path(QStringLiteral("good.obd"));
  WriteTestFile(good, PanelAnd(Shape("RECT1_a")));
  OpenObjects(good);
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_EQ(ObjectNames(), QStringList({QStringLiteral("RECT1_a")}));
  EXPECT_TRUE(w->paLBanner->isVisibleTo(w));
}

TEST_F(BannerFile, FilesThatCannotBeOpenedOrCreated)
{
  // A folder where the file should be.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.obd")));
  OpenObjects(Path(QStringLiteral("folder.obd")));
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("error"));
  EXPECT_EQ(svc->shown[0].text, QStringLiteral("Cannot open file ") + Path(QStringLiteral("folder.obd")) + QStringLiteral(": Not a regular file"));
  EXPECT_TRUE(w->mmLOpenObjects->isEnabled());
  // The open error is cleared first, so the count of one below belongs to the save alone.
  svc->Clear();
  MakeBanner(QStringLiteral("FFFFFF"), 5);
  SaveObjects(Path(QStringLiteral("missing/none.obd")));
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("error"));
  EXPECT_EQ(svc->shown[0].text, QStringLiteral("Cannot create file ") + Path(QStringLiteral("missing/none.obd")) +
                                    QStringLiteral(": No such file or directory"));
}

TEST_F(BannerFile, ASolidListIsCheckedBeforeItIsPainted)
{
  BannerPanelData panel;
  panel.Tag = 5;
  // G is not a hex digit, so the list fails as a colour although the record itself reads
  // correctly. Unlike a read error, this one is reported and the banner still opens.
  panel.Hint = QStringLiteral("GG0000*");
  const QString path = Path(QStringLiteral("solid.obd"));
  WriteTestFile(path, EncodePanelRecord(panel));
  // A known foreground is set beforehand because the canvas is expected to keep it: 123456 must
  // appear as 0x12, 0x34, 0x56 over all 468 x 60 pixels.
  ForeColourHex = QStringLiteral("123456");
  ForeHexToRGB();
  OpenObjects(path);
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].text, QStringLiteral("Error in single colour hex value"));
  // The banner opens on its unpainted canvas, in the foreground colour it found.
  EXPECT_TRUE(w->paLBanner->isVisibleTo(w));
  EXPECT_EQ(ForeColourHex, QStringLiteral("123456"));
  EXPECT_TRUE(RegionIs(Shown(), {0, 0, 468, 60}, RGBColor(0x12, 0x34, 0x56)));
}

#ifdef QUORLIN_BENCH_PROGRAM
TEST_F(BannerFile, TheBenchSavesTheBannerAsTheWindowDoes)
{
  MakeBanner(QStringLiteral("FF0000 0000FF"), 4);
  AddObjects();
  const QString first = Path(QStringLiteral("bench.obd"));
  SaveObjects(first);
  w->mmLCloseClick();
  // The banner is reopened before its image is saved, so the window and the bench both draw from
  // the same file.
  OpenObjects(first);
  const QString windowBmp = SaveImage(QStringLiteral("window.bmp"));
  const QString benchBmp = Path(QStringLiteral("bench.bmp"));
  QProcess bench;
  bench.start(QStringLiteral(QUORLIN_BENCH_PROGRAM), {QStringLiteral("banner"), first, benchBmp});
  // waitForFinished also returns false when the program does not start, so a wrong path fails here
  // and not at the exit code. The limit is 30 seconds.
  ASSERT_TRUE(bench.waitForFinished(30000));
  ASSERT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().constData();
  // The files are compared byte for byte, headers included, which is stricter than comparing the
  // pictures.
  EXPECT_EQ(ReadTestFile(benchBmp), ReadTestFile(windowBmp));
}
#endif

} // namespace
