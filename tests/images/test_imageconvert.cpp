/*
 * Drives the image converter window through its menu handlers, with scripted answers in place of
 * the file dialogs, and checks the files written and the messages shown. Each test queues an open
 * answer and a save answer before calling a handler; a missing answer counts as Cancel. The
 * quality dialog is a real one, so a timer queued beforehand answers it while the handler is still
 * running. The services object records the dialogs and messages in order, which lets the tests
 * check titles, filters and error texts afterwards.
 */
#include "images/imageconvert.h"

#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "shared/jpegselect.h"
#include "support/appfixture.h"
#include "support/imagebuilders.h"
#include "support/scriptedservices.h"
#include "support/testfiles.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QImage Pattern(int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 9) & 255, (y * 4) & 255, 128));
  return image;
}

// The first byte of the luminance table: 16 scaled by the quality (32 at 25, 10 at 70, 3 at 90).
int FirstQuantiser(const QByteArray &jpeg)
{
  // The table's bytes start 5 past the marker, after FF DB, the length and the table id. A file
  // without the marker gives -1, which no stored byte can equal.
  const qsizetype at = FindJpegMarker(jpeg, 0xDB);
  return at < 0 ? -1 : quint8(jpeg[at + 5]);
}

class ImageConverter : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The helper returns the full path, which the tests later hand to the scripted open dialog.
    bmp = WriteTestFile(dir, "in.bmp", EncodeBmp24(Pattern(100, 50)));
    jpeg = WriteTestFile(dir, "in.jpg", EncodeJpeg(Pattern(100, 50), 90));
  }
  // Answers the quality dialog once it runs.
  void AnswerQuality(int position, bool ok)
  {
    // Call this before the handler: the dialog holds the handler until it closes, so the answer
    // has to be waiting in the event queue already. The timer fires once, so each conversion needs
    // its own call.
    QTimer::singleShot(0, [this, position, ok] {
      asked = true;
      // The position is set even when Cancel follows, so a test can tell a discarded choice from
      // an accepted one.
      foRJPEG->sbRCompression->SetPosition(position);
      (ok ? foRJPEG->buROK : foRJPEG->buRCancel)->click();
    });
  }
  QTemporaryDir dir;
  QString bmp, jpeg;
  bool asked = false;
};

TEST_F(ImageConverter, IsAStayOnTopWindowWithItsMenuAndHints)
{
  EXPECT_EQ(foBConvertImage->windowTitle(), "Image file converter");
  EXPECT_TRUE(foBConvertImage->StaysOnTop());
  EXPECT_EQ(foBConvertImage->mbBFile->title(), "&File");
  EXPECT_EQ(foBConvertImage->mbBFile->defaultAction(), foBConvertImage->mbBExit);
  EXPECT_EQ(foBConvertImage->sbBStatus->PanelCount(), 1);
  foBConvertImage->MakeVisible();
  // Called directly, so the test does not depend on the window system to activate the window
  // before the hint is shown.
  foBConvertImage->FormActivate();
  // Fires the action's hover signal without opening the menu; the hint must then appear in the
  // status bar's only panel.
  foBConvertImage->mbBBMPtoJPEG->hover();
  EXPECT_EQ(foBConvertImage->sbBStatus->PanelText(0), "Convert BMP file to JPEG file");
  foBConvertImage->mbBExit->trigger();
  EXPECT_FALSE(foBConvertImage->Visible());
}

TEST_F(ImageConverter, BmpToJpegAsksTheQualityAfterLoadingAndWritesEvenOnCancel)
{
  // The cancelled row moves to 95 but expects 10, the value for quality 70. Had 95 been used, the
  // scale would be 10 and the first entry (16 * 10 + 50) / 100 = 2.
  const struct {
    int position;
    bool ok;
    int firstQuantiser;
  } rows[] = {{25, true, 32}, {95, false, 10}, {70, true, 10}};
  int n = 0;
  for (const auto &r : rows) {
    SCOPED_TRACE(n);
    // A new name each round, so the bytes read back cannot be left over from the round before.
    const QString out = dir.filePath(QStringLiteral("out%1.jpg").arg(n++));
    svc->openAnswers.push_back(QStringList{bmp});
    svc->saveAnswers.push_back(out);
    asked = false;
    AnswerQuality(r.position, r.ok);
    foBConvertImage->mbBBMPtoJPEGClick();
    EXPECT_TRUE(asked);
    const QByteArray written = ReadTestFile(out);
    EXPECT_EQ(ReadJpegSize(written), QSize(100, 50));
    EXPECT_EQ(FirstQuantiser(written), r.firstQuantiser);
  }
  // The recorded dialogs pile up over the rounds; entries 0 and 1 are the open and save dialogs of
  // the first.
  ASSERT_GE(svc->fileDialogs.size(), 2u);
  EXPECT_EQ(svc->fileDialogs[0].Title, "Open input bitmap BMP file");
  EXPECT_EQ(svc->fileDialogs[0].Filter, "Bitmap (*.bmp)|*.bmp");
  EXPECT_TRUE(svc->fileDialogs[0].FileMustExist);
  EXPECT_EQ(svc->fileDialogs[1].Title, "File for created JPEG image");
  EXPECT_EQ(svc->fileDialogs[1].Filter, "JPG (*.jpg)|*.jpg");
  EXPECT_TRUE(svc->fileDialogs[1].OverwritePrompt);
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(ImageConverter, JpegToBmpWritesA24BitBitmapWithoutAsking)
{
  const QString out = dir.filePath("out.bmp");
  // The output exists beforehand, and the size check below shows that it was replaced as a whole.
  // This direction's save dialog does not ask before overwriting, unlike the one for JPEG output.
  WriteTestFile(out, "an older file");
  svc->openAnswers.push_back(QStringList{jpeg});
  svc->saveAnswers.push_back(out);
  foBConvertImage->mbBJPEGtoBMPClick();
  const QByteArray written = ReadTestFile(out);
  // 54 header bytes and 50 rows of 100 * 3 = 300 bytes, which need no padding.
  EXPECT_EQ(written.size(), 15054);
  EXPECT_EQ(ReadBmpInfo(written).bitCount, 24);
  EXPECT_EQ(DecodeBmp(written).size(), QSize(100, 50));
  ASSERT_EQ(svc->fileDialogs.size(), 2u);
  EXPECT_EQ(svc->fileDialogs[0].Title, "Open input JPEG file");
  EXPECT_EQ(svc->fileDialogs[0].Filter, "JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg");
  EXPECT_EQ(svc->fileDialogs[1].Title, "File for created bitmap BMP image");
  EXPECT_FALSE(svc->fileDialogs[1].OverwritePrompt);
}

// The steps run on one window and one set of recorded messages, so the messages and leftover
// answers are cleared between them.
TEST_F(ImageConverter, RefusedNamesCancelsAndFailuresEndTheAction)
{
  ASSERT_TRUE(QDir(dir.path()).mkdir("my.pics"));
  const QString inDottedFolder = dir.filePath("my.pics/out.jpg");
  const QString twoDots = dir.filePath("out.old.jpg");
  const QString broken = WriteTestFile(dir, "broken.jpg", "not a JPEG");

  // A dot in a folder is fine: the file is written.
  svc->openAnswers.push_back(QStringList{bmp});
  svc->saveAnswers.push_back(inDottedFolder);
  AnswerQuality(70, true);
  foBConvertImage->mbBBMPtoJPEGClick();
  EXPECT_EQ(ReadJpegSize(ReadTestFile(inDottedFolder)), QSize(100, 50));
  EXPECT_TRUE(svc->shown.empty());

  // Two dots in the file's name: the message, nothing read or written, no quality asked.
  svc->openAnswers.push_back(QStringList{bmp});
  svc->saveAnswers.push_back(twoDots);
  asked = false;
  foBConvertImage->mbBBMPtoJPEGClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "box");
  EXPECT_EQ(svc->shown[0].text, twoDots);
  EXPECT_EQ(svc->shown[0].caption, "Invalid file name");
  // The message belongs to the converter window, which stays on top of others.
  EXPECT_EQ(svc->shown[0].owner, foBConvertImage);
  EXPECT_FALSE(QFile::exists(twoDots));
  svc->shown.clear();

  // Cancel in either file dialog ends quietly.
  foBConvertImage->mbBJPEGtoBMPClick();
  // The call above had no open answer, so it ended at the first dialog. This one gets an input
  // file but no save answer, so it ends at the second.
  svc->openAnswers.push_back(QStringList{jpeg});
  foBConvertImage->mbBJPEGtoBMPClick();
  EXPECT_TRUE(svc->shown.empty());
  // An answer left in either queue would be taken by the next step in place of its own.
  svc->openAnswers.clear();
  svc->saveAnswers.clear();

  // A file that does not load: the error report names it, and nothing is written.
  svc->openAnswers.push_back(QStringList{broken});
  svc->saveAnswers.push_back(dir.filePath("never.bmp"));
  foBConvertImage->mbBJPEGtoBMPClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "error");
  // The report starts with the full path of the input, so the user can tell which of the two files
  // failed.
  EXPECT_TRUE(svc->shown[0].text.startsWith(broken)) << svc->shown[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("never.bmp")));
  EXPECT_FALSE(asked);
}

} // namespace
