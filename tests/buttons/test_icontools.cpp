/*
 * Checks the icon tools by what they return: grid and button sizes, an icon painted on a colour,
 * the save format chosen from a name, and the search of a folder for files with icons. No window
 * is opened. Most tests walk a table of inputs and wanted results and name the failing case in a
 * trace or message. The folder search runs on a real temporary directory and takes its counting
 * function from the test, so the files need no icon data and the calls can be recorded.
 */
#include "buttons/icontools.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(IconGridSize, FiveIconsShowWholeAndSixScroll)
{
  struct Case {
    int icons;
    IconGridSize want;
  };
  // The width is 4 + 32 per icon up to five, so 2 icons give 68 and 5 give 164. From six on it
  // stays at 164 and the height goes from 36 to 52 for the scroll bar.
  const Case cases[] = {
      {1, {36, 36, false}},   {2, {68, 36, false}},   {5, {164, 36, false}},
      {6, {164, 52, true}},   {34, {164, 52, true}},  {131070, {164, 52, true}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.icons);
    const IconGridSize got = IconGridSizeFor(c.icons);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
    EXPECT_EQ(got.scrollBar, c.want.scrollBar);
  }
}

TEST(IconButtonGeometry, TwoBevelsTwoBordersAndTheFace)
{
  struct Case {
    int bevel, border, size, offset;
  };
  // The size is 32 + 4 * bevel + 2 * border and the offset 2 * bevel + border: bevel 4 with border
  // 3 gives 32 + 16 + 6 = 54 and 8 + 3 = 11.
  const Case cases[] = {
      {1, 0, 36, 2}, {4, 3, 54, 11}, {2, 1, 42, 5}, {1, 3, 42, 5}, {4, 0, 48, 8}, {3, 2, 48, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.bevel) + " " + std::to_string(c.border));
    const IconButtonGeometry g = IconButtonGeometryFor(c.bevel, c.border);
    EXPECT_EQ(g.size, c.size);
    EXPECT_EQ(g.iconOffset, c.offset);
  }
}

TEST(IconOnColour, TheColourShowsWhereTheIconIsClear)
{
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(qRgba(10, 20, 30, 255));
  icon.setPixel(0, 0, qRgba(200, 0, 0, 0));      // masked: the colour under it does not show
  icon.setPixel(31, 31, qRgba(0, 0, 0, 0));
  icon.setPixel(5, 6, qRgba(255, 255, 255, 255));
  const QImage face = IconOnColour(icon, RGBColor(0xEE, 0x88, 0xEE));
  ASSERT_EQ(face.size(), QSize(32, 32));
  EXPECT_EQ(face.format(), QImage::Format_RGB32);
  EXPECT_EQ(face.pixel(0, 0), qRgb(0xEE, 0x88, 0xEE));
  EXPECT_EQ(face.pixel(31, 31), qRgb(0xEE, 0x88, 0xEE));
  EXPECT_EQ(face.pixel(5, 6), qRgb(255, 255, 255));
  EXPECT_EQ(face.pixel(16, 16), qRgb(10, 20, 30));
  // A placeholder gives the plain colour.
  const QImage plain = IconOnColour(QImage(), colours::White);
  EXPECT_TRUE(RegionIs(plain, TRect(0, 0, 32, 32), colours::White));
}

TEST(IconSaveNames, TheExtensionChoosesTheFormat)
{
  struct Case {
    const char *path;
    IconSaveKind kind;
  };
  // Case is ignored, and both slashes end a folder name, so my.ico/a has no extension. A trailing
  // dot leaves an empty one, which is refused.
  const Case cases[] = {
      {"/home/ann/a.ico", IconSaveKind::Ico},      {"/home/ann/a.ICO", IconSaveKind::Ico},
      {"C:\\pics\\a.Bmp", IconSaveKind::Bmp},      {"/tmp/a.tar.ico", IconSaveKind::Ico},
      {"/tmp/a.png", IconSaveKind::Refused},       {"/tmp/a", IconSaveKind::Refused},
      {"/tmp/my.ico/a", IconSaveKind::Refused},    {"C:\\my.ico\\a", IconSaveKind::Refused},
      {"/tmp/a.icon", IconSaveKind::Refused},      {"/tmp/a.ico.", IconSaveKind::Refused},
  };
  for (const Case &c : cases) EXPECT_EQ(IconSaveKindOf(QString::fromLatin1(c.path)), c.kind) << c.path;
}

TEST(FoundList, ItemsAndTheEndingsThatMayHoldIcons)
{
  EXPECT_EQ(FoundListItem(2, "a.DLL"), "   2  a.DLL");
  EXPECT_EQ(FoundListItem(7, "shell.dll"), "   7  shell.dll");
  EXPECT_EQ(FoundListItem(1234, "x.exe"), "1234  x.exe");
  EXPECT_EQ(FoundListItem(12345, "x.exe"), "12345  x.exe");  // wider than four: nothing is cut
  // The name starts at the seventh character, as the list reads it back.
  EXPECT_EQ(FoundListItem(99, "my file.ico").mid(6), "my file.ico");

  // The last three characters decide, with no dot asked for: dll and a.xdll pass, while a.dllx
  // ends in llx and ll is too short.
  for (const char *yes : {"a.DLL", "x.Exe", "lib.icl", "i.ico", "c.CPL", "a.xdll", "dll", "a b.exe"})
    EXPECT_TRUE(HasIconFileEnding(QString::fromLatin1(yes))) << yes;
  for (const char *no : {"a.dl", "a.txt", "a.ico.bak", "", "ll", "a.dllx"})
    EXPECT_FALSE(HasIconFileEnding(QString::fromLatin1(no))) << no;
}

TEST(FindIconFiles, OrdinaryFilesOfOneFolderThatHoldIcons)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char *name : {"b.DLL", "a.exe", "C.ico", "empty.cpl", "notes.txt", ".hidden.ico", "lib.icl"})
    WriteTestFile(dir, QString::fromLatin1(name), "x");
  ASSERT_TRUE(QDir(dir.path()).mkpath("folder.dll/inner"));
  WriteTestFile(dir, "folder.dll/inner.ico", "x");
  // The pipe's name has a wanted ending, so its file type has to rule it out; opening a pipe for
  // reading can block until a writer comes.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.exe")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(dir.filePath("a.exe"), dir.filePath("link.exe")));

  std::vector<QString> asked;
  const auto count = [&](const QString &path) {
    asked.push_back(QFileInfo(path).fileName());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    // The length of the name serves as the icon count, so a.exe gives 5. The 0 for empty.cpl marks
    // a file that is asked about and then dropped.
    return QFileInfo(path).fileName() == "empty.cpl" ? 0 : int(QFileInfo(path).fileName().size());
  };
  const std::vector<FoundIconFile> found = FindIconFiles(dir.path(), count);
  std::vector<QString> names;
  for (const FoundIconFile &f : found) names.push_back(f.name + "=" + QString::number(f.iconCount));
  // Name order without regard to case; the hidden file, the folder, what is in it, the pipe and
  // the text file are never counted; a file without icons is left out.
  EXPECT_EQ(names, (std::vector<QString>{"a.exe=5", "b.DLL=5", "C.ico=5", "lib.icl=7", "link.exe=8"}));
  EXPECT_EQ(asked, (std::vector<QString>{"a.exe", "b.DLL", "C.ico", "empty.cpl", "lib.icl", "link.exe"}));

  EXPECT_TRUE(FindIconFiles(dir.filePath("missing"), count).empty());
}
