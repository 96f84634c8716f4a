/*
 * Checks the drive lookup, the case-blind path search and the folder list against real folders and
 * links made in temporary directories. The drive test depends on the WINEPREFIX environment
 * variable, which the whole process shares, so a scoped guard sets it and puts it back. The other
 * two tests hand their temporary folder straight to the code under test.
 */
#include "platform/drives.h"
#include "platform/folderlist.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Points WINEPREFIX somewhere for one test and puts it back.
class Prefix {
public:
  // The old value is read in the initializers, before the body overwrites the variable.
  explicit Prefix(const QString &path) : had_(qEnvironmentVariableIsSet("WINEPREFIX")), old_(qgetenv("WINEPREFIX"))
  {
    qputenv("WINEPREFIX", QFile::encodeName(path));
  }
  ~Prefix()
  {
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so had_
    // decides between restoring and removing.
    if (had_)
      qputenv("WINEPREFIX", old_);
    else
      qunsetenv("WINEPREFIX");
  }

private:
  bool had_;
  QByteArray old_;
};

} // namespace

TEST(WindowsDrive, TheWinePrefixDriveCOrTheRoot)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // This folder is never made, so the lookup falls back to the root. The inner block ends this
    // guard before the second one below saves the variable.
    const Prefix none(dir.filePath("no-prefix-here"));
    EXPECT_EQ(WindowsDriveRoot(), "/");
    const std::vector<DriveEntry> drives = WindowsDrives();
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(drives[0].label, "/");
    EXPECT_EQ(drives[0].path, "/");
  }
  ASSERT_TRUE(QDir(dir.path()).mkpath("prefix/drive_c"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("prefix/dosdevices"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("elsewhere"));
  // A relative link target counts from the folder that holds the link, so this leads to
  // prefix/drive_c.
  ASSERT_TRUE(QFile::link("../drive_c", dir.filePath("prefix/dosdevices/c:")));
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("prefix/dosdevices/d:")));
  ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("prefix/dosdevices/e:")));  // leads nowhere
  ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("prefix/dosdevices/com1")));
  const Prefix wine(dir.filePath("prefix"));
  const QString driveC = QDir(dir.filePath("prefix/drive_c")).canonicalPath() + "/";
  EXPECT_EQ(QDir(WindowsDriveRoot()).canonicalPath() + "/", driveC);
  EXPECT_TRUE(WindowsDriveRoot().endsWith('/'));
  const std::vector<DriveEntry> drives = WindowsDrives();
  // Of the four links two count: e: has no target, and com1 leads to a device, not a folder.
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].label, "c:");
  EXPECT_EQ(drives[0].path, driveC);
  EXPECT_EQ(drives[1].label, "d:");
  EXPECT_EQ(drives[1].path, QDir(dir.filePath("elsewhere")).canonicalPath() + "/");
}

TEST(WindowsDrive, PathsResolveWithoutRegardToCase)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath("windows/system32"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("Program Files/Accessories"));
  WriteTestFile(dir, "windows/system32/Shell32.DLL", "x");
  WriteTestFile(dir, "Program Files/Accessories/mspaint.exe", "x");
  const QString root = dir.path() + "/";
  struct Case {
    const char *windows;
    QString want;
  };
  const Case cases[] = {
      {"Windows\\System32\\Shell32.dll", root + "windows/system32/Shell32.DLL"},
      {"WINDOWS\\SYSTEM32\\SHELL32.DLL", root + "windows/system32/Shell32.DLL"},
      {"Program Files\\Accessories\\Mspaint.exe", root + "Program Files/Accessories/mspaint.exe"},
      // From the first part that is not there on, the parts stay as written.
      {"Windows\\System\\Shell32.dll", root + "windows/System/Shell32.dll"},
      {"Nowhere\\Windows\\a.dll", root + "Nowhere/Windows/a.dll"},
      {"windows/system32/shell32.dll", root + "windows/system32/Shell32.DLL"},
  };
  for (const Case &c : cases) EXPECT_EQ(ResolveWindowsPath(dir.path(), QString::fromLatin1(c.windows)), c.want) << c.windows;
  // An exact match wins over another spelling of the same name.
  WriteTestFile(dir, "windows/system32/shell32.dll", "y");
  // Here the root has its closing slash, while the loop above passed it without one.
  EXPECT_EQ(ResolveWindowsPath(root, "windows\\system32\\shell32.dll"), root + "windows/system32/shell32.dll");
}

TEST(DirectoryListBox, ShowsThePathDownToTheFolderThenItsVisibleSubfolders)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char *sub : {"beta", "Alpha", ".hidden", "gamma/deeper"}) ASSERT_TRUE(QDir(dir.path()).mkpath(sub));
  WriteTestFile(dir, "file.dll", "x");
  DirectoryListBox list(nullptr, "dlTest");
  int changes = 0;
  list.OnChange = [&] { ++changes; };
  list.SetDirectory(dir.path());
  EXPECT_EQ(changes, 1);
  const QString clean = QDir::cleanPath(dir.path());
  EXPECT_EQ(list.Directory(), clean);
  const QStringList parts = clean.split('/', Qt::SkipEmptyParts);
  // For a folder such as /tmp/x, parts holds 2 names and the list 6 rows: the root in row 0, the
  // path in rows 1 and 2, then Alpha, beta and gamma. The hidden folder, the file and gamma/deeper
  // get no row.
  ASSERT_EQ(list.count(), 1 + parts.size() + 3);
  EXPECT_EQ(list.FolderOf(0), "/");
  EXPECT_EQ(list.FolderOf(int(parts.size())), clean);
  EXPECT_EQ(list.currentRow(), int(parts.size())) << "the current folder is the chosen row";
  QStringList subs;
  for (int row = int(parts.size()) + 1; row < list.count(); ++row) subs << QDir(list.FolderOf(row)).dirName();
  EXPECT_EQ(subs, (QStringList{"Alpha", "beta", "gamma"}));
  // Each level sits deeper than the one above it.
  EXPECT_LT(list.item(1)->text().indexOf(QRegularExpression("\\S")), list.item(2)->text().indexOf(QRegularExpression("\\S")));

  // Opening a row makes it the folder; Enter does the same for the current row.
  emit list.itemDoubleClicked(list.item(list.count() - 1));
  EXPECT_EQ(list.Directory(), clean + "/gamma");
  EXPECT_EQ(changes, 2);
  // The path down to gamma still runs through the temporary folder, so that folder keeps its row
  // number.
  list.setCurrentRow(int(parts.size()));
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(list.Directory(), clean);
  list.SetDirectory(clean);
  EXPECT_EQ(changes, 3) << "setting the same folder again is no change";
}
