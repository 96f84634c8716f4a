#include "shared/temppage.h"

#include "platform/startup.h"
#include "support/scriptedservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString Name = QStringLiteral("QRLTest.htm");
const QByteArray Page = QByteArrayLiteral("<HTML>\r\n</HTML>\r\n");

// The windows' own tests follow a written page and one that cannot be written; this is the
// path none of them can reach.
TEST(TemporaryPage, WithoutAPrivateFolderGoesNowhereElse)
{
  // With no private folder the page's path is its bare name; written, it would land in whatever
  // the current folder is. /proc takes no new folder, not even from root.
  ScriptedServices &svc = InstallScriptedServices();
  QTemporaryDir current;
  ASSERT_TRUE(current.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  const std::optional<QByteArray> tmpdir =
      qEnvironmentVariableIsSet("TMPDIR") ? std::optional<QByteArray>(qgetenv("TMPDIR")) : std::nullopt;
  RemoveProgramTempFolder();
  qputenv("TMPDIR", "/proc");

  QWidget owner;
  QString path;
  const bool written = WriteTemporaryPage(&owner, Name, Page, QStringLiteral("No text displayed"), path);

  if (tmpdir) qputenv("TMPDIR", *tmpdir);
  else qunsetenv("TMPDIR");
  RemoveProgramTempFolder();
  QDir::setCurrent(before);
  EXPECT_FALSE(written);
  EXPECT_EQ(path, Name);
  EXPECT_FALSE(QFile::exists(current.filePath(Name)));
  ASSERT_EQ(svc.shown.size(), 1u);
  EXPECT_EQ(svc.shown[0].text, QStringLiteral("Cannot create temporary file ") + Name + QStringLiteral(": No temporary folder"));
  EXPECT_EQ(svc.shown[0].caption, "No text displayed");
  EXPECT_FALSE(ProgramTempFolder().isEmpty()) << "the next page gets a private folder again";
}

} // namespace
