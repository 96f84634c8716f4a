// Every reader of outside files, given a name that leads to something other than a regular file
// (a named pipe, a folder, a link to a device), refuses it at once with its own way of saying so;
// a link to a regular file still reads. A reader that blocked in open() would hang the program,
// so each call runs under a guard that fails the test instead.
#include "shared/colourstate.h"
#include "app/startform.h"
#include "images/imagefiles.h"
#include "images/picturefiles.h"
#include "images/wmf.h"
#include "platform/bmp.h"
#include "platform/controls.h"
#include "platform/fileerror.h"
#include "platform/ico.h"
#include "platform/jpeg.h"
#include "platform/startup.h"
#include "support/appfixture.h"
#include "support/imagebuilders.h"
#include "support/imagebuilders_gif_png.h"
#include "support/nonregular.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

QImage Solid(int width, int height, QRgb colour)
{
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QString Size(qint64 width, qint64 height) { return QStringLiteral("%1x%2").arg(width).arg(height); }

// A reader's outcome as one text: the size it gives, or "error " and the error's text.
QString Outcome(const std::function<QString()> &read)
{
  try {
    return read();
  } catch (const FileError &e) {
    return QStringLiteral("error ") + e.Message();
  }
}

class NonRegularFiles : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    ASSERT_FALSE(ProgramTempFolder().isEmpty());
    page = ProgramTempFolder() + QStringLiteral("QRLImages.htm");
    TempPageMade = false;
    GIFShown = false;
    PNGShown = false;
  }
  void TearDown() override
  {
    QFile::remove(page);
    TempPageMade = false;
    AppFixture::TearDown();
  }

  // The viewing page made for one file: the size its line gives, or the error reported.
  QString ViewingPage(const QString &path)
  {
    svc->Clear();
    svc->openAnswers.push_back(QStringList{path});
    fo1Start->bu1DisplayJPEG->click();
    if (!svc->shown.empty()) return QStringLiteral("error ") + svc->shown.front().text;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Width (\\d+)    Height (\\d+)")).match(QString::fromLatin1(ReadTestFile(page)));
    return m.hasMatch() ? m.captured(1) + QLatin1Char('x') + m.captured(2) : QStringLiteral("no page");
  }

  // The image-size dialog with the file highlighted: its size label.
  QString SizeDialog(const QString &path)
  {
    TOpenImages dialog(fo1Start);
    dialog.DoSelectionChange(path);
    return dialog.PictureLabel->text();
  }

  struct Reader {
    const char *name;
    QString ext;
    std::function<QString(const QString &path)> read;
  };

  std::vector<Reader> Readers()
  {
    std::vector<Reader> readers = {
        {"BMP picture", "bmp", [](const QString &p) { return Outcome([&] { const QImage i = LoadBmpFile(p); return Size(i.width(), i.height()); }); }},
        {"BMP size", "bmp", [](const QString &p) { return Outcome([&] { quint32 w = 0, h = 0; GetBMPSize(p, w, h); return Size(w, h); }); }},
        {"JPEG picture", "jpg", [](const QString &p) { return Outcome([&] { const QImage i = LoadJpegFile(p); return Size(i.width(), i.height()); }); }},
        {"JPEG size", "jpg", [](const QString &p) { return Outcome([&] { quint32 w = 0, h = 0; GetJPEGSize(p, w, h); return Size(w, h); }); }},
        {"GIF size", "gif", [](const QString &p) { return Outcome([&] { quint32 w = 7, h = 7; GetGIFSize(p, w, h); return Size(w, h); }); }},
        {"PNG size", "png", [](const QString &p) { return Outcome([&] { quint32 w = 7, h = 7; GetPNGSize(p, w, h); return Size(w, h); }); }},
        {"icon", "ico", [](const QString &p) { return Outcome([&] { const QImage i = LoadIcoFile(p); return Size(i.width(), i.height()); }); }},
        {"metafile", "wmf", [](const QString &p) { return Outcome([&] { const QSize s = ReadWmfFile(p).PixelSize(); return Size(s.width(), s.height()); }); }},
    };
    for (const char *ext : {"bmp", "jpg", "gif", "png", "ico", "wmf"}) {
      readers.push_back({"viewing page", ext, [this](const QString &p) { return ViewingPage(p); }});
      readers.push_back({"image-size dialog", ext, [this](const QString &p) { return SizeDialog(p); }});
    }
    return readers;
  }

  // What a reader gives for something that is not a regular file.
  static QString Refused(const Reader &r, const QString &path)
  {
    const QString name(r.name);
    if (name == "GIF size") return QStringLiteral("0x0");  // this reader reports nothing
    if (name == "image-size dialog") return QStringLiteral("    Image size :");  // browsing shows no message
    return QStringLiteral("error ") + path + QStringLiteral(": Not a regular file");
  }

  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/qrlnonregular-XXXXXX")};
  QString page;
};

TEST_F(NonRegularFiles, PipesFoldersAndDevicesAreRefusedAtOnce)
{
  for (const Reader &r : Readers()) {
    const QString pipe = MakeNamedPipe(dir, QStringLiteral("pipe.") + r.ext);
    if (pipe.isEmpty()) GTEST_SKIP() << "no named pipes here";
    const QString folder = dir.filePath(QStringLiteral("folder.") + r.ext);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString device = dir.filePath(QStringLiteral("zero.") + r.ext);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString pipeLink = dir.filePath(QStringLiteral("pipelink.") + r.ext);
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    for (const QString &path : {pipe, folder, device, pipeLink}) {
      SCOPED_TRACE(std::string(r.name) + " on " + QFileInfo(path).fileName().toStdString());
      QString got;
      EXPECT_TRUE(ReturnsPromptly([&] { got = r.read(path); }, pipe));
      EXPECT_EQ(got, Refused(r, path));
    }
    EXPECT_FALSE(QFile::exists(page)) << "no page lists them";
    EXPECT_FALSE(TempPageMade);
    EXPECT_TRUE(svc->opened.empty());
    for (const QString &path : {pipe, folder, device, pipeLink}) QFile::remove(path);
    QDir(folder).removeRecursively();
  }
}

TEST_F(NonRegularFiles, LinksToRegularFilesStillRead)
{
  WmfBuilder wmf(0, 0, 96, 64, 96);
  wmf.Pen(0, 0, 0, 0, 0).SolidBrush(255, 0, 0).Select(0).Select(1).Rectangle(0, 0, 96, 64);
  const std::map<QString, QByteArray> files = {
      {"bmp", EncodeBmp24(Solid(3, 2, 0xff102030))},
      {"jpg", EncodeJpeg(Solid(5, 4, 0xff808080), 80)},
      {"gif", GifHeader("GIF89a", 1, 1, 0) + GifImageDescriptor(0, 0, 30, 20) + GifImageData()},
      {"png", BuildPngHeaderFile(800, 600)},
      {"ico", BuildIco({{BuildIconDib(Solid(32, 32, 0xff0000ff), 32), 32, 32}})},
      {"wmf", wmf.Build()},
  };
  const std::map<QString, QString> sizes = {{"bmp", "3x2"}, {"jpg", "5x4"}, {"gif", "30x20"},
                                            {"png", "800x600"}, {"ico", "32x32"}, {"wmf", "96x64"}};
  for (const Reader &r : Readers()) {
    SCOPED_TRACE(std::string(r.name) + " on a link to a ." + r.ext.toStdString());
    const QString target = WriteTestFile(dir, QStringLiteral("real.") + r.ext, files.at(r.ext));
    const QString link = dir.filePath(QStringLiteral("link.") + r.ext);
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(target, link));
    QString want = sizes.at(r.ext);
    if (QString(r.name) == "image-size dialog") want = QStringLiteral("    Image size : (") + want + QLatin1Char(')');
    // The viewing page measures only the kinds it lists; the others are named with 0 x 0.
    if (QString(r.name) == "viewing page" && (r.ext == "ico" || r.ext == "wmf")) want = QStringLiteral("0x0");
    EXPECT_EQ(r.read(link), want);
  }
}

// The guard itself: a call stuck in open() on the pipe fails, however it is released; a call that
// only takes longer than the limit, as on a loaded machine, passes.
TEST_F(NonRegularFiles, TheGuardFailsABlockedReaderAndPassesASlowOne)
{
  const QString pipe = MakeNamedPipe(dir, QStringLiteral("guarded"));
  if (pipe.isEmpty()) GTEST_SKIP() << "no named pipes here";
  const QByteArray native = QFile::encodeName(pipe);
  EXPECT_FALSE(ReturnsPromptly(
      [&] {
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
      },
      pipe, 100));
  EXPECT_TRUE(ReturnsPromptly([] { QTest::qWait(300); }, pipe, 100));
}

// The dialog as a user works it: the list shows no pipes, so the name is typed and taken with
// Enter. Neither the dialog nor the folder reader behind it may wait on the pipe.
TEST_F(NonRegularFiles, APipeNamedInTheSizeDialogIsNotWaitedOn)
{
  for (const char *name : {"pipe.gif", "pipe.png", "pipe.bmp"}) {
    const QString pipe = MakeNamedPipe(dir, name);
    if (pipe.isEmpty()) GTEST_SKIP() << "no named pipes here";
    SCOPED_TRACE(name);
    TOpenImages dialog(fo1Start);
    dialog.setDirectory(dir.path());
    EXPECT_TRUE(ReturnsPromptly(
        [&] {
          dialog.show();
          auto *edit = dialog.findChild<QLineEdit *>("fileNameEdit");
          ASSERT_NE(edit, nullptr);
          QTest::keyClicks(edit, name);
          QTest::qWait(50);
          QTest::keyClick(edit, Qt::Key_Return);
          QTest::qWait(50);
          EXPECT_NE(dialog.PictureLabel->text(), "    Image size : (0x0)") << "the pipe was not measured";
          dialog.reject();
        },
        pipe));
    EXPECT_FALSE(PNGShown);
    EXPECT_FALSE(GIFShown);
  }
  EXPECT_TRUE(svc->shown.empty());
}

} // namespace
