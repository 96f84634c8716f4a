// The image dialog: fitting a new picture into the banner, its source and sample, the size
// fields with their live checks and limits, the proportion box, closing, and a picture that
// cannot be read.
#include "objecttesting.h"

#include "banner/imagefields.h"

#include <QLocale>

namespace {

using ImageDialog = ObjectsFixture;

// The dialog's messages appear in panel 2 of the main window's status line, not in the dialog
// itself.
QString Status()
{
  return foLBanner->sbLStatus->PanelText(2);
}

} // namespace

TEST_F(ImageDialog, ANewPictureIsFittedIntoTheBanner)
{
  struct Row {
    int width, height;
    const char *fittedW, *fittedH, *ratio;
    QSize sample;
  };
  // The banner is 468 x 60. 936 x 120 is halved to fit, 200 x 300 is limited by its height and
  // becomes 40 x 60, and 30 x 20 fits already and is not enlarged. The sample is held to 60 x 60
  // in the same way: 936 x 120 gives 60 wide and 60 * 120 / 936 = 7.69, rounded to 8, high.
  const Row rows[] = {
      {936, 120, "468", "60", "   7.80", {60, 8}},
      {100, 50, "100", "50", "   2.00", {60, 30}},
      {200, 300, "40", "60", "   0.67", {40, 60}},
      {30, 20, "30", "20", "   1.50", {30, 20}},
  };
  for (const Row &r : rows) {
    const std::string name = std::to_string(r.width) + "x" + std::to_string(r.height);
    const QString path = PictureFile(QStringLiteral("p.bmp"), r.width, r.height, colours::Blue, colours::Blue);
    // The callback runs while the dialog is open, so its fields are checked there; the finished
    // image is checked after MakeImage returns.
    TDrawImage *image = MakeImage(path, {0, 0}, [&] {
      TfoPBannerImage *p = foPBannerImage;
      EXPECT_EQ(p->edPSourceWidth->Text(), QString::number(r.width)) << name;
      EXPECT_EQ(p->edPSourceHEight->Text(), QString::number(r.height)) << name;
      EXPECT_EQ(p->edPSourceRatio->Text(), QString::fromLatin1(r.ratio)) << name;
      EXPECT_EQ(p->edPActualWidth->Text(), QString::fromLatin1(r.fittedW)) << name;
      EXPECT_EQ(p->edPActualHeight->Text(), QString::fromLatin1(r.fittedH)) << name;
      EXPECT_EQ(p->edPActualRatio->Text(), QString::fromLatin1(r.ratio)) << name;
      EXPECT_EQ(p->paPThumbnail->size(), r.sample) << name;
      // The sample is centred in the outer width, frame included, not in the client width alone.
      // The division drops an odd half pixel.
      EXPECT_EQ(p->paPThumbnail->x(), (p->width() + Form::FrameExtent(BorderStyle::Dialog).width() - r.sample.width()) / 2) << name;
      EXPECT_EQ(p->imPThumbnail->Picture().size(), r.sample) << name;
      EXPECT_TRUE(p->cbPKeepRatio->Checked()) << name;
      EXPECT_FALSE(p->cbPTransparent->Checked()) << name;
      EXPECT_EQ(p->laPActualWidth->Caption(), QStringLiteral("  Width\r\n(max. 468 )"));
      EXPECT_EQ(p->laPActualHeight->Caption(), QStringLiteral("  Height\r\n(max. 60 )"));
      EXPECT_EQ(ImageExt, QStringLiteral(".bmp"));
    });
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(QString::number(image->width()), QString::fromLatin1(r.fittedW)) << name;
    EXPECT_FALSE(AddingImage) << name;
    // The image is deleted again so that the next row starts without it.
    ChooseFromMenu(image, "pmLDeleteImage");
  }
}

TEST_F(ImageDialog, TheProportionShowsAPointInEveryLocale)
{
  // A default-constructed QLocale holds the current default, so it has to be taken before
  // setDefault. The default applies to the whole process and would otherwise carry over into later
  // tests. The callback uses EXPECT, which does not return early, and the last line puts the old
  // locale back.
  const QLocale kept;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  const QString path = PictureFile(QStringLiteral("p.bmp"), 936, 120, colours::Blue, colours::Blue);
  MakeImage(path, {0, 0}, [&] {
    // French writes 7,80 with a comma. The field must keep the point and its padding to seven
    // characters.
    EXPECT_EQ(foPBannerImage->edPSourceRatio->Text(), QStringLiteral("   7.80"));
    EXPECT_EQ(foPBannerImage->edPActualRatio->Text(), QStringLiteral("   7.80"));
  });
  QLocale::setDefault(kept);
}

TEST_F(ImageDialog, TypingASizeFollowsTheProportionAndReportsAtOnce)
{
  // A proportion of 10 to 1 makes 25 wide give exactly 2.5 high, the tie that separates rounding
  // to even (2) from rounding up (3).
  const QString path = PictureFile(QStringLiteral("ten.bmp"), 100, 10, colours::Blue, colours::Blue);
  MakeImage(path, {0, 0}, [&] {
    TfoPBannerImage *p = foPBannerImage;
    ASSERT_TRUE(p->cbPKeepRatio->Checked());
    Retype(p->edPActualWidth, QStringLiteral("25"));
    EXPECT_EQ(p->edPActualHeight->Text(), QStringLiteral("2")) << "2.5 goes to the even neighbour";
    // 500 passes the limit of 468. While typing this is just reported; the value is corrected when
    // the field is left.
    Retype(p->edPActualWidth, QStringLiteral("500"));
    EXPECT_EQ(Status(), QStringLiteral("Image wider than banner"));
    // Leaving it clamps it, with its message, and keeps the focus there.
    const int beeps = svc->beeps;
    MoveFocus(p->edPActualHeight);
    EXPECT_EQ(p->edPActualWidth->Text(), QStringLiteral("468"));
    EXPECT_EQ(Status(), QStringLiteral("Invalid Width entered - default substituted"));
    EXPECT_EQ(svc->beeps, beeps + 1);
    // The focus was sent to the height, but the correction brings it back to the width.
    EXPECT_EQ(p->focusWidget(), p->edPActualWidth);
    EXPECT_EQ(ActualWidth, 468.0f);
    EXPECT_TRUE(p->paPThumbnail->isVisible());
    // Enter moves between the two sizes.
    QTest::keyClick(p->edPActualWidth, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(p->focusWidget(), p->edPActualHeight);
    QTest::keyClick(p->edPActualHeight, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(p->focusWidget(), p->edPActualWidth);
    Retype(p->edPActualWidth, QStringLiteral("1a"));
    EXPECT_EQ(Status(), QStringLiteral("Invalid character \" a \""));
    // A valid width replaces the bad text before the callback ends, so the dialog can close
    // normally.
    Retype(p->edPActualWidth, QStringLiteral("100"));
    MoveFocus(p->edPActualHeight);
  });
}

TEST_F(ImageDialog, AKeptProportionPastTheBannerKeepsTheDialogOpen)
{
  const QString path = PictureFile(QStringLiteral("square.bmp"), 50, 50, colours::Blue, colours::Blue);
  // Set inside the callback and checked after it, so the test also fails if the callback never got
  // as far as Cancel.
  bool refused = false;
  MakeImage(path, {0, 0}, [&] {
    TfoPBannerImage *p = foPBannerImage;
    // 100 is well within the width of 468, but the 1 to 1 proportion makes the height 100 too,
    // past the limit of 60. A valid width can thus lead to a height that is not.
    Retype(p->edPActualWidth, QStringLiteral("100"));
    EXPECT_EQ(p->edPActualHeight->Text(), QStringLiteral("100"));
    EXPECT_EQ(Status(), QStringLiteral("Image higher than banner"));
    // The typing message is wiped first, so the next one can come only from the OK button.
    foLBanner->sbLStatus->SetPanelText(2, QString());
    // OK and Cancel are both refused while the height passes the banner.
    p->buPOKClick();
    EXPECT_EQ(p->ModalResult(), mrNone);
    EXPECT_EQ(Status(), QStringLiteral("Image height > banner height"));
    EXPECT_EQ(p->focusWidget(), p->edPActualHeight);
    p->buPCancelClick();
    refused = p->ModalResult() == mrNone && Status() == QStringLiteral("Image height > banner height");
    EXPECT_FALSE(AddingImage);
    // 40 is within the 60 allowed. Without it the dialog would go on refusing to close.
    Retype(p->edPActualHeight, QStringLiteral("40"));
  });
  EXPECT_TRUE(refused);
}

TEST_F(ImageDialog, OkHoldsTheSizesToTheirLowerLimitToo)
{
  const QString path = PictureFile(QStringLiteral("p.bmp"), 50, 50, colours::Blue, colours::Blue);
  TDrawImage *image = MakeImage(path, {0, 0}, [&] {
    TfoPBannerImage *p = foPBannerImage;
    // As a size can stand before its field is left: 5 x 0.
    p->edPActualWidth->SetTextQuietly(QStringLiteral("5"));
    p->edPActualHeight->SetTextQuietly(QStringLiteral("0"));
    // OK raises the 0 to the lower limit of 5 but does not close in the same step, so the user
    // sees the substituted value first. The width of 5 is on the limit and passes. Closing
    // afterwards gives the 5 x 5 image checked below.
    p->buPOKClick();
    EXPECT_EQ(p->ModalResult(), mrNone);
    EXPECT_EQ(Status(), QStringLiteral("Invalid Height entered - default substituted"));
    EXPECT_EQ(p->edPActualHeight->Text(), QStringLiteral("5"));
    EXPECT_EQ(p->focusWidget(), p->edPActualHeight);
  });
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(5, 5));
}

TEST_F(ImageDialog, LeavingAnEmptyHeightGivesFive)
{
  const QString path = PictureFile(QStringLiteral("p.bmp"), 50, 50, colours::Blue, colours::Blue);
  MakeImage(path, {0, 0}, [&] {
    TfoPBannerImage *p = foPBannerImage;
    // An empty field counts as invalid and gets the lower limit of 5, not the earlier height of
    // 50.
    Retype(p->edPActualHeight, QString());
    MoveFocus(p->edPActualWidth);
    EXPECT_EQ(p->edPActualHeight->Text(), QStringLiteral("5"));
    EXPECT_EQ(Status(), QStringLiteral("Invalid Height entered - default substituted"));
    EXPECT_EQ(p->focusWidget(), p->edPActualHeight);
  });
}

TEST_F(ImageDialog, AFreeProportionFollowsTheSizes)
{
  const QString path = PictureFile(QStringLiteral("p.bmp"), 40, 20, colours::Blue, colours::Blue);
  MakeImage(path, {0, 0}, [&] {
    TfoPBannerImage *p = foPBannerImage;
    // With the box unticked, typing one size leaves the other alone and the proportion is width /
    // height: an empty width counts as 0, so 0 / 20 shows 0.00, and 60 / 20 shows 3.00.
    p->cbPKeepRatio->SetChecked(false);
    Retype(p->edPActualWidth, QString());
    EXPECT_EQ(p->edPActualRatio->Text(), QStringLiteral("   0.00"));
    EXPECT_EQ(p->edPActualHeight->Text(), QStringLiteral("20")) << "the height stays";
    Retype(p->edPActualWidth, QStringLiteral("60"));
    EXPECT_EQ(p->edPActualRatio->Text(), QStringLiteral("   3.00"));
    MoveFocus(p->edPActualHeight);
    EXPECT_EQ(ActualRatio, 3.0f);
    EXPECT_EQ(p->paPThumbnail->size(), QSize(60, 20));
    // Tabbing into the unticked box fits the picture again and drops the typed sizes.
    QTest::keyClick(p->edPActualHeight, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_EQ(p->focusWidget(), p->cbPKeepRatio);
    EXPECT_EQ(p->edPActualWidth->Text(), QStringLiteral("40"));
    EXPECT_EQ(p->edPActualRatio->Text(), QStringLiteral("   2.00"));
    EXPECT_EQ(ActualRatio, 2.0f);
    // Resize image fits it again as well.
    p->edPActualWidth->SetTextQuietly(QStringLiteral("7"));
    Click(p->buPReScale);
    EXPECT_EQ(p->edPActualWidth->Text(), QStringLiteral("40"));
  });
}

TEST_F(ImageDialog, AJpegIsReadWhateverItsName)
{
  JpegSpec spec;
  spec.width = 24;
  spec.height = 16;
  spec.colour = JpegColour::Grey;
  // A grey picture has one sample per pixel, so 24 * 16 = 384 bytes, all of value 90.
  spec.samples = QByteArray(24 * 16, char(90));
  // The content is a JPEG under a .BMP name. It must be read by its content, while ImageExt and
  // the object's name still follow the file name, in lower case and, for the object, without the
  // point.
  const QString path = WriteTestFile(files, QStringLiteral("Photo.BMP"), BuildJpeg(spec));
  TDrawImage *image = MakeImage(path, {3, 4}, [&] {
    EXPECT_EQ(foPBannerImage->edPSourceWidth->Text(), QStringLiteral("24"));
    EXPECT_EQ(ImageExt, QStringLiteral(".bmp"));
  });
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->objectName(), QStringLiteral("IMAGE1_photobmp"));
  // JPEG is lossy, hence the tolerance of 2. In a grey picture the three channels are equal, so
  // checking red is enough.
  EXPECT_NEAR(qRed(image->Picture().pixel(5, 5)), 90, 2);
}

TEST_F(ImageDialog, FramesAreEtchedRoundTheirGroups)
{
  const QString path = PictureFile(QStringLiteral("p.bmp"), 40, 20, colours::Blue, colours::Blue);
  MakeImage(path, {0, 0}, [&] {
    TfoPBannerImage *p = foPBannerImage;
    EXPECT_EQ(p->size(), QSize(259, 302));
    EXPECT_EQ(p->Color(), colours::Silver);
    // The right edge is counted from the outer width, frame included, as for the centred sample.
    const int right = p->width() + Form::FrameExtent(BorderStyle::Dialog).width() - 15;
    // The frames' tops are worked out from the controls next to them, so moving a control moves
    // the expected frame with it.
    ExpectFrame(p, 10, right, BottomOf(p->edPSourceWidth) + 5, p->laPActualSize);
    ExpectFrame(p, 10, right, p->buPReScale->y() + 20, p->laPBannerImage);
    EXPECT_EQ(p->buPReScale->toolTip(), QStringLiteral("Rescale image to fit on banner"));
  });
}
