/*
 * Checks the HTML page that lists image files and the functions that gather its data.
 * MeasureImageFile picks a size reader by the file's extension, DescribeImageFile adds the name,
 * path and byte size, and BuildImagePage turns such records into ASCII text with CR-LF line ends.
 * The first tests give the builder hand-made records and compare the text. The fixture tests
 * measure files in a temporary folder and finish by putting described files on a page.
 */
#include "images/imagepage.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/jpeg.h"
#include "support/imagebuilders.h"
#include "support/imagebuilders_gif_png.h"
#include "support/testfiles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A valid 24-bit bitmap one row of 70000 pixels long: a size the page lists, though no preview
// decodes it.
QByteArray WideBitmap()
{
  // The height stays at BmpSpec's default, which the measuring test expects to be 1. The row's
  // 210000 bytes are already a multiple of four.
  BmpSpec layout;
  layout.width = 70000;
  layout.pixels = PadRows({QByteArray(3 * 70000, '\x22')});
  return BuildBmp(layout);
}

const char kPageStart[] =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Display images</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n"
    "<CENTER>\r\n"
    "<H1>Images from</H1>\r\n";

TEST(ImagePage, TwoFilesByteForByte)
{
  // The second record has neither byte size nor full path. The size is then left blank, and the
  // link is still complete, made from folder and name.
  const QList<ImagePageFile> files = {
      {QStringLiteral("sun & \"moon\" #1.gif"), 300, 200, 1234, QStringLiteral("/tmp/pics/sun & \"moon\" #1.gif")},
      {QStringLiteral("b.png"), 70000, 3, std::nullopt, QString()},
  };
  // In the IMG line the name is percent-encoded and then escaped as HTML: the quote becomes %22,
  // and # becomes %23 because it would otherwise start a fragment, while the ampersand, which the
  // URL step keeps, becomes an entity. The PRE line has only the HTML step, so # stays.
  const QByteArray expected = QByteArray(kPageStart) +
                              "<H2>/tmp/pics/</H2>\r\n"
                              "</CENTER>\r\n"
                              "<IMG SRC=\"file:///tmp/pics/sun%20&amp;%20%22moon%22%20%231.gif\">\r\n"
                              "<PRE>sun &amp; &quot;moon&quot; #1.gif      Width 300    Height 200    File Size 1234</PRE>\r\n"
                              "<IMG SRC=\"file:///tmp/pics/b.png\">\r\n"
                              "<PRE>b.png      Width 70000    Height 3    File Size </PRE>\r\n"
                              "</BODY>\r\n"
                              "</HTML>\r\n";
  EXPECT_EQ(BuildImagePage(QStringLiteral("/tmp/pics/"), files), expected);
  // The folder's trailing "/" is added when the caller leaves it off.
  EXPECT_EQ(BuildImagePage(QStringLiteral("/tmp/pics"), files), expected);
}

TEST(ImagePage, NoFilesGivesTheFrameOnly)
{
  const QByteArray expected = QByteArray(kPageStart) +
                              "<H2>/</H2>\r\n"
                              "</CENTER>\r\n"
                              "</BODY>\r\n"
                              "</HTML>\r\n";
  EXPECT_EQ(BuildImagePage(QStringLiteral("/"), {}), expected);
}

TEST(ImagePage, OutsideTextIsEscapedAndThePageIsAscii)
{
  // Outside ASCII, the link carries the UTF-8 bytes and the text a decimal reference to the code
  // point. The last row's character fills two UTF-16 units in a QString but must give one
  // reference, 128512 (0x1F600), not one for each half.
  struct Row {
    const char *name;
    QString folder;
    QString file;
    QByteArray h2, img, preStart;
  } rows[] = {
      {"non-ASCII names", QStringLiteral("/home/u/Bilder/"), QStringLiteral(u"grüße.jpg"),
       "<H2>/home/u/Bilder/</H2>", "<IMG SRC=\"file:///home/u/Bilder/gr%C3%BC%C3%9Fe.jpg\">",
       "<PRE>gr&#252;&#223;e.jpg      Width"},
      {"markup in the folder and the name", QStringLiteral("/a<b>/"), QStringLiteral("x>y.png"), "<H2>/a&lt;b&gt;/</H2>",
       "<IMG SRC=\"file:///a%3Cb%3E/x%3Ey.png\">", "<PRE>x&gt;y.png      Width"},
      {"query and escape characters", QStringLiteral("/p/"), QStringLiteral("a?b%c.gif"), "<H2>/p/</H2>",
       "<IMG SRC=\"file:///p/a%3Fb%25c.gif\">", "<PRE>a?b%c.gif      Width"},
      {"a character beyond the 16-bit range", QStringLiteral("/p/"), QStringLiteral(u"\U0001F600.png"),
       "<H2>/p/</H2>", "<IMG SRC=\"file:///p/%F0%9F%98%80.png\">", "<PRE>&#128512;.png      Width"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QByteArray page = BuildImagePage(r.folder, {{r.file, 1, 2, 3, QString()}});
    // Where char is signed, a byte such as 0xC3 is negative and would pass the comparison without
    // the cast.
    for (const char c : page) ASSERT_LT(quint8(c), 0x80u);
    const QList<QByteArray> lines = page.split('\n');
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[7], r.h2 + '\r');
    EXPECT_EQ(lines[9], r.img + '\r');
    EXPECT_TRUE(lines[10].startsWith(r.preStart)) << lines[10].toStdString();
  }
}

class ImagePageFilesTest : public ::testing::Test {
protected:
  QString Write(const QString &name, const QByteArray &bytes) { return WriteTestFile(dir_, name, bytes); }
  static QImage Filled(int width, int height)
  {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xff4080c0);
    return image;
  }
  QTemporaryDir dir_;
};

TEST_F(ImagePageFilesTest, MeasuredByExtensionInLowerCase)
{
  const QByteArray gif = GifHeader("GIF89a", 1, 1, 0) + GifImageDescriptor(0, 0, 30, 20) + GifImageData();
  // The extension chooses the reader, in either letter case, and the content isn't used to guess.
  // The same GIF bytes give 30 x 20 as f.Gif but 0 x 0 as i.tif, as a name without a dot, and as
  // j.png, where the PNG signature is absent.
  struct Row {
    const char *name;
    QString file;
    QByteArray bytes;
    quint32 width, height;
  } rows[] = {
      {".bmp", QStringLiteral("a.bmp"), EncodeBmp24(Filled(64, 48)), 64, 48},
      {".BMP", QStringLiteral("b.BMP"), EncodeBmp24(Filled(64, 48)), 64, 48},
      {".bmp wider than the decoder takes", QStringLiteral("wide.bmp"), WideBitmap(), 70000, 1},
      {".jpg", QStringLiteral("c.jpg"), EncodeJpeg(Filled(33, 17), 80), 33, 17},
      {".JPG", QStringLiteral("d.JPG"), EncodeJpeg(Filled(33, 17), 80), 33, 17},
      {".jpeg", QStringLiteral("e.jpeg"), EncodeJpeg(Filled(9, 5), 80), 9, 5},
      {".Gif", QStringLiteral("f.Gif"), gif, 30, 20},
      {".png", QStringLiteral("g.png"), BuildPngHeaderFile(800, 600), 800, 600},
      {".PNG", QStringLiteral("h.PNG"), BuildPngHeaderFile(800, 600), 800, 600},
      {"no reader for .tif", QStringLiteral("i.tif"), gif, 0, 0},
      {"no extension", QStringLiteral("gif"), gif, 0, 0},
      {"a GIF named .png", QStringLiteral("j.png"), gif, 0, 0},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = Write(r.file, r.bytes);
    // Starting from 99 shows that files without a reader get their outputs set to 0, not just left
    // alone.
    quint32 width = 99, height = 99;
    ASSERT_NO_THROW(MeasureImageFile(path, width, height));
    EXPECT_EQ(width, r.width);
    EXPECT_EQ(height, r.height);
  }
}

TEST_F(ImagePageFilesTest, ReaderErrorsPassToTheCaller)
{
  struct Row {
    const char *name;
    QString file;
    std::optional<QByteArray> bytes;
    bool throws;
  } rows[] = {
      {"corrupt bmp", QStringLiteral("bad.bmp"), QByteArray("BMgarbage"), true},
      {"corrupt jpeg", QStringLiteral("bad.jpeg"), QByteArray("\xFF\xD8garbage", 9), true},
      {"missing png", QStringLiteral("none.png"), std::nullopt, true},
      {"missing gif: the GIF reader never throws", QStringLiteral("none.gif"), std::nullopt, false},
      {"corrupt gif", QStringLiteral("bad.gif"), QByteArray("GIF"), false},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = r.bytes ? Write(r.file, *r.bytes) : dir_.filePath(r.file);
    quint32 width = 0, height = 0;
    if (r.throws) {
      EXPECT_THROW(MeasureImageFile(path, width, height), FileError);
      EXPECT_THROW(DescribeImageFile(path), FileError);
    } else {
      EXPECT_NO_THROW(MeasureImageFile(path, width, height));
    }
  }
}

TEST_F(ImagePageFilesTest, DescribedFilesMakeThePage)
{
  const QByteArray gif = GifHeader("GIF89a", 1, 1, 0) + GifImageDescriptor(0, 0, 300, 200) + GifImageData();
  const QString gifPath = Write(QStringLiteral("one.gif"), gif);
  const ImagePageFile one = DescribeImageFile(gifPath);
  EXPECT_EQ(one.name, QStringLiteral("one.gif"));
  EXPECT_EQ(one.fullPath, gifPath);
  EXPECT_EQ(one.width, 300u);
  EXPECT_EQ(one.height, 200u);
  ASSERT_TRUE(one.size.has_value());
  EXPECT_EQ(*one.size, gif.size());

  // A missing GIF measures as 0 x 0 without an exception, so the description succeeds and the
  // absent byte size is what marks the file as gone. A missing PNG would throw here.
  const ImagePageFile gone = DescribeImageFile(dir_.filePath(QStringLiteral("gone.gif")));
  EXPECT_FALSE(gone.size.has_value());
  EXPECT_EQ(gone.width, 0u);

  const QByteArray page = BuildImagePage(dir_.path(), {one, gone});
  // The temporary folder's path changes from run to run, so the expected link takes its encoding
  // from QUrl.
  const QByteArray folderUrl = QUrl::fromLocalFile(dir_.path()).toEncoded();
  EXPECT_TRUE(page.contains("<PRE>one.gif      Width 300    Height 200    File Size " +
                            QByteArray::number(gif.size()) + "</PRE>\r\n"));
  EXPECT_TRUE(page.contains("<IMG SRC=\"" + folderUrl + "/one.gif\">\r\n"));
  EXPECT_TRUE(page.contains("<PRE>gone.gif      Width 0    Height 0    File Size </PRE>\r\n"));
}

} // namespace
