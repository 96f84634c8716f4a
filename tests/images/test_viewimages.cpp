/*
 * Checks the HTML page that lists chosen image files: its exact bytes, when it is opened and when
 * it is deleted. The tests queue a file dialog answer, click the start form's button, then look at
 * the page on disk, the shared variables such as TempPageMade, and what the scripted services
 * recorded. The page has one fixed name in the program's temporary folder, so a new use replaces
 * the page of the one before. A failed, cancelled or empty use leaves no page behind and
 * TempPageMade false.
 */
#include "images/viewimages.h"

#include "app/startform.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/imagebuilders_gif_png.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QImage Solid(int width, int height, QRgb colour)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The page ends its last line with CR LF too, so the list closes with an empty element.
QStringList PageLines(const QString &path) { return QString::fromLatin1(ReadTestFile(path)).split(QStringLiteral("\r\n")); }

class ViewImages : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    ASSERT_FALSE(ProgramTempFolder().isEmpty());
    page = ProgramTempFolder() + QStringLiteral("QRLImages.htm");
    // These variables are program globals that outlive a test, so each test must start with no
    // page recorded.
    TempPageMade = false;
    TempPageName.clear();
    ImagePageName.clear();
  }
  void TearDown() override
  {
    // QFile::remove deals with a page file, removeRecursively with the folder that one test puts
    // at the same path.
    QFile::remove(page);
    QDir(page).removeRecursively();
    TempPageMade = false;
    AppFixture::TearDown();
  }

  QString Write(const QString &name, const QByteArray &bytes) { return WriteTestFile(dir, name, bytes); }
  // Runs the action with the dialog answering `files` (nothing: Cancel).
  void Run(std::optional<QStringList> files)
  {
    // nullopt is Cancel, while an empty list is a dialog accepted without a file. The program
    // answers them differently: silence for the first, a message box for the second.
    svc->openAnswers.push_back(std::move(files));
    fo1Start->bu1DisplayJPEG->click();
  }
  QStringList TempFolderEntries() const
  {
    // Hidden and system entries are included so that a leftover with a dot name is seen as well.
    return QDir(ProgramTempFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // The expected page shows this path unescaped, both as heading text and inside the image
  // address, so the prefix holds nothing that either kind of escaping would alter.
  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/qrlview-XXXXXX")};
  QString page;
};

TEST_F(ViewImages, WritesThePageForTheChosenFilesInTheirOrderAndOpensIt)
{
  // A 24-bit row of 3 pixels takes 9 bytes, padded to 12; two rows and 54 header bytes give the 78
  // that the page must show. The JPEG's size depends on the encoder, so the expected text takes it
  // from the bytes.
  const QByteArray bmp = EncodeBmp24(Solid(3, 2, 0xff102030));
  const QByteArray jpeg = EncodeJpeg(Solid(5, 4, 0xff808080), 80);
  // The name is full of characters with a meaning in HTML or in an address. The ampersand becomes
  // an entity in both places; spaces, quotes and # are percent-encoded in the address, while in
  // the text only the quotes change. The name also sorts after a.bmp, which shows that the
  // dialog's order is kept.
  const QString odd = Write(QStringLiteral("R&D \"x\" #1.JPG"), jpeg);
  const QString plain = Write(QStringLiteral("a.bmp"), bmp);
  Run(QStringList{odd, plain});

  ASSERT_EQ(svc->fileDialogs.size(), 1u);
  const FileDialogOptions &o = svc->fileDialogs[0];
  EXPECT_EQ(o.Title, "Select image files to display");
  EXPECT_EQ(o.Filter, "All images (*.bmp,*.gif, *.jpg, *.jpeg, *.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|BMP's (*.bmp)|*.bmp|"
                      "GIF's ( *.gif )|*.gif|JPEG's ( *.jpg, *.jpeg )|*.jpg;*.jpeg|PNG's ( *.png )|*.png");
  EXPECT_EQ(o.DefaultExt, "jpg");
  EXPECT_TRUE(o.MultiSelect);
  EXPECT_TRUE(o.FileMustExist);
  EXPECT_TRUE(o.PathMustExist);

  EXPECT_EQ(ImagePageName, "QRLImages.htm");
  EXPECT_EQ(TempPageName, page);
  EXPECT_TRUE(TempPageMade);
  EXPECT_TRUE(svc->shown.empty());
  ASSERT_EQ(svc->opened, std::vector<QString>{page});

  const QByteArray folder = dir.path().toLatin1() + '/';
  const QByteArray expected = "<HTML>\r\n"
                              "<HEAD>\r\n"
                              "<TITLE>Display images</TITLE>\r\n"
                              "</HEAD>\r\n"
                              "<BODY>\r\n"
                              "<CENTER>\r\n"
                              "<H1>Images from</H1>\r\n"
                              "<H2>" + folder + "</H2>\r\n"
                              "</CENTER>\r\n"
                              "<IMG SRC=\"file://" + folder + "R&amp;D%20%22x%22%20%231.JPG\">\r\n"
                              "<PRE>R&amp;D &quot;x&quot; #1.JPG      Width 5    Height 4    File Size " +
                              QByteArray::number(jpeg.size()) + "</PRE>\r\n"
                              "<IMG SRC=\"file://" + folder + "a.bmp\">\r\n"
                              "<PRE>a.bmp      Width 3    Height 2    File Size 78</PRE>\r\n"
                              "</BODY>\r\n"
                              "</HTML>\r\n";
  EXPECT_EQ(ReadTestFile(page), expected);
  EXPECT_EQ(bmp.size(), 78);
  EXPECT_EQ(TempFolderEntries(), QStringList{"QRLImages.htm"}) << "nothing else is left in the folder";
}

TEST_F(ViewImages, FilesWithoutAReadableSizeAreListedAsZeroByZero)
{
  // None of these raises an error, even where no size can be found. wide.png has just a header and
  // a width beyond 16 bits, SHOUT.JPG an upper-case extension, and Anim.GIF a 1 x 1 screen around
  // a 300 x 200 image, whose own size is the one reported.
  Run(QStringList{Write("notes.txt", "typed by name"), Write("broken.gif", "not a GIF"),
                  Write("wide.png", BuildPngHeaderFile(70000, 3)), Write("SHOUT.JPG", EncodeJpeg(Solid(7, 9, 0xffffffff), 90)),
                  Write("Anim.GIF", GifHeader("GIF89a", 1, 1, 0) + GifImageDescriptor(0, 0, 300, 200) + GifImageData())});
  // Name, width and height are compared; the byte counts, which vary with the encoder, are cut
  // off.
  QStringList pre;
  for (const QString &line : PageLines(page))
    if (line.startsWith("<PRE>")) pre << line.section(QStringLiteral("    File Size"), 0, 0);
  EXPECT_EQ(pre, (QStringList{"<PRE>notes.txt      Width 0    Height 0", "<PRE>broken.gif      Width 0    Height 0",
                              "<PRE>wide.png      Width 70000    Height 3", "<PRE>SHOUT.JPG      Width 7    Height 9",
                              "<PRE>Anim.GIF      Width 300    Height 200"}));
  EXPECT_TRUE(svc->shown.empty());
  EXPECT_EQ(svc->opened.size(), 1u);
}

TEST_F(ViewImages, TheNextUseDeletesThePageEvenWhenItIsCancelledOrEmpty)
{
  // The bitmaps differ in size and name, so a page left over from the first use cannot pass for
  // the second.
  const QString a = Write("a.bmp", EncodeBmp24(Solid(3, 2, 0xff000000)));
  const QString b = Write("b.bmp", EncodeBmp24(Solid(6, 1, 0xff000000)));
  Run(QStringList{a});
  ASSERT_TRUE(QFile::exists(page));

  // Used again, the page is replaced.
  Run(QStringList{b});
  EXPECT_TRUE(ReadTestFile(page).contains("<PRE>b.bmp      Width 6    Height 1"));
  EXPECT_FALSE(ReadTestFile(page).contains("a.bmp"));
  EXPECT_EQ(svc->opened.size(), 2u);

  // Cancelled: the earlier page goes and none is written.
  Run(std::nullopt);
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_FALSE(TempPageMade);
  EXPECT_EQ(svc->opened.size(), 2u);
  EXPECT_TRUE(svc->shown.empty());

  // No file chosen: the earlier page goes too, and the box says so.
  Run(QStringList{a});
  ASSERT_TRUE(QFile::exists(page));
  Run(QStringList{});
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_FALSE(TempPageMade);
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "box");
  EXPECT_EQ(svc->shown[0].text, "No images to display");
  EXPECT_EQ(svc->shown[0].caption, "No images selected");
  EXPECT_EQ(svc->shown[0].owner, fo1Start);
  EXPECT_EQ(svc->opened.size(), 3u);
}

TEST_F(ViewImages, QuitAndTheEndOfTheProgramDeleteThePage)
{
  const QString a = Write("a.bmp", EncodeBmp24(Solid(3, 2, 0xff000000)));
  Run(QStringList{a});
  ASSERT_TRUE(QFile::exists(page));
  DeleteTempPage();
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_FALSE(TempPageMade);
  DeleteTempPage();  // nothing left to delete

  Run(QStringList{a});
  ASSERT_TRUE(QFile::exists(page));
  bool quit = false;
  QObject guard;
  // guard is the connection's context. It is destroyed before quit, and the lambda that refers to
  // quit goes with it.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &guard, [&] { quit = true; });
  fo1Start->bu1Quit->click();
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_FALSE(TempPageMade);
  // The quit is posted: it ends the event loop that runs next.
  QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(99); });
  // If the posted quit never came, exec would block; the timer ends it after two seconds with 99,
  // and this check fails instead of hanging.
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(quit);
}

TEST_F(ViewImages, AFileThatCannotBeReadIsReportedAndLeavesNoPage)
{
  QByteArray halfJpeg = EncodeJpeg(Solid(64, 64, 0xffff0000), 90);
  halfJpeg.truncate(100);
  // The short bitmap keeps its 54 header bytes and 26 of its 768 pixel bytes, so a readable header
  // is not enough for a BMP. For a PNG it is: good.png below consists of little else.
  const struct {
    const char *name;
    QString file;
    QByteArray bytes;  // empty: the file goes before it is read
  } rows[] = {
      {"bitmap that is not one", "corrupt.bmp", "BM this is not a bitmap at all, only text"},
      {"truncated bitmap", "short.BMP", EncodeBmp24(Solid(16, 16, 0xff00ff00)).left(80)},
      {"JPEG cut in its headers", "half.jpg", halfJpeg},
      {"PNG that has gone", "gone.png", QByteArray()},
  };
  const QString good = Write("good.png", BuildPngHeaderFile(4, 4));
  const QString goodJpeg = Write("good.jpeg", EncodeJpeg(Solid(4, 4, 0xff0000ff), 90));
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    // A successful use comes first so that the failing one has an earlier page to remove. Clear
    // then drops what it recorded.
    Run(QStringList{good});
    ASSERT_TRUE(QFile::exists(page));
    svc->Clear();
    // A file that has gone was there when the dialog took it, and went before it was read.
    const QString bad = Write(r.file, r.bytes.isEmpty() ? QByteArray("gone soon") : r.bytes);
    // The hook runs after the dialog has accepted the files and before they are read. It refers to
    // bad and r, so it is reset before they leave scope.
    svc->onDialogClosed = [&] {
      if (r.bytes.isEmpty()) QFile::remove(bad);
    };
    // The bad file stands between two good ones, so one entry is already handled and one is still
    // to come when the error ends the run.
    Run(QStringList{good, bad, goodJpeg});
    svc->onDialogClosed = nullptr;
    ASSERT_EQ(svc->shown.size(), 1u);
    EXPECT_EQ(svc->shown[0].kind, "error");
    EXPECT_TRUE(svc->shown[0].text.startsWith(bad + QStringLiteral(": "))) << svc->shown[0].text.toStdString();
    EXPECT_GT(svc->shown[0].text.size(), bad.size() + 2) << "the reason follows the name";
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_FALSE(TempPageMade);
    EXPECT_TRUE(svc->opened.empty());
    EXPECT_TRUE(TempFolderEntries().isEmpty()) << TempFolderEntries().join(", ").toStdString();
  }
}

TEST_F(ViewImages, APageThatCannotBeCreatedIsReportedAndNothingOpens)
{
  // A folder in the page's place.
  ASSERT_TRUE(QDir().mkpath(page));
  // Creating a file over a folder fails with the system's own text, which follows the path in the
  // message. Unlike an unreadable picture, this is shown as a box owned by the start form.
  Run(QStringList{Write("a.bmp", EncodeBmp24(Solid(3, 2, 0xff000000)))});
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "box");
  EXPECT_EQ(svc->shown[0].text, QStringLiteral("Cannot create temporary file ") + page + QStringLiteral(": Is a directory"));
  EXPECT_EQ(svc->shown[0].caption, "No images selected");
  EXPECT_EQ(svc->shown[0].owner, fo1Start);
  EXPECT_FALSE(TempPageMade);
  EXPECT_TRUE(svc->opened.empty());
  EXPECT_TRUE(QFileInfo(page).isDir()) << "what was there is left alone";
}

} // namespace
