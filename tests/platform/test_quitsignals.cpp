// Quit signals reach the event loop as calls, even while a modal run is going on, and the quit
// they lead to ends that run rather than leaving it to spin; temporary files never go to a
// folder that does not exist.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/quitsignals.h"
#include "platform/startup.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace {

int quits = 0;

void InstallOnce()
{
  static bool installed = false;
  if (installed) return;
  installed = true;
  QuitOnSignals([] {
    ++quits;
    Application::Instance().Terminate();
  });
}

TEST(QuitSignals, EachSignalEndsTheMainLoopThroughTheQuitCall)
{
  InstallOnce();
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const int before = quits;
    QTimer::singleShot(0, [signal] { ::raise(signal); });
    // A loop that nothing else ends: the quit is what returns it.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(quits, before + 1);
    EXPECT_FALSE(Application::Instance().Terminating()) << "the loop has ended: nothing is on its way";
  }
}

TEST(QuitSignals, ASignalDuringAModalRunEndsItAsCancelled)
{
  InstallOnce();
  // A run that spins without end takes no events, so no timer could stop it: the alarm's default
  // action ends the test program instead.
  ::alarm(60);
  Form dialog(QStringLiteral("foDialog"));
  const int before = quits;
  int first = mrNone, second = mrNone;
  bool visibleAfter = true;
  // The run goes on inside the main loop, as in the program.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // Were the run to wait for a result that never comes, this would end it with mrOk instead.
    QTimer::singleShot(5000, [&] { dialog.SetModalResult(mrOk); });
    first = dialog.ShowModal();
    visibleAfter = dialog.Visible();
    // Another run started before the quit has reached the main loop returns at once.
    second = dialog.ShowModal();
  });
  QTimer::singleShot(8000, qApp, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(first, mrCancel);
  EXPECT_EQ(second, mrCancel);
  EXPECT_EQ(quits, before + 1);
  EXPECT_FALSE(visibleAfter);
  ::alarm(0);
}

TEST(TempFolderBase, ATmpdirThatLeadsNowhereGivesTmp)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = WriteTestFile(dir, "file", "x");
  const std::optional<QByteArray> saved =
      qEnvironmentVariableIsSet("TMPDIR") ? std::optional<QByteArray>(qgetenv("TMPDIR")) : std::nullopt;
  const struct {
    const char *name;
    std::optional<QString> tmpdir;
    QString base;
    std::optional<QString> settled;  // TMPDIR afterwards; nullopt: still unset
  } rows[] = {
      {"unset", std::nullopt, "/tmp", std::nullopt},
      {"empty", QString(), "/tmp", QString()},
      {"an existing folder", dir.path(), dir.path(), dir.path()},
      {"with a trailing slash", dir.path() + "/", dir.path(), dir.path() + "/"},
      {"a folder that does not exist", "/nonexistent-quorlin-tmp", "/tmp", "/tmp"},
      {"a relative name", "relative/tmp", "/tmp", "/tmp"},
      {"a file", file, "/tmp", "/tmp"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    if (r.tmpdir) qputenv("TMPDIR", QFile::encodeName(*r.tmpdir));
    else qunsetenv("TMPDIR");
    EXPECT_EQ(TempFolderBase(), r.base);
    SettleTempFolderVariable();
    EXPECT_EQ(qEnvironmentVariableIsSet("TMPDIR"), r.settled.has_value());
    if (r.settled) {
      EXPECT_EQ(qEnvironmentVariable("TMPDIR"), *r.settled);
    }
  }
  if (saved) qputenv("TMPDIR", *saved);
  else qunsetenv("TMPDIR");
}

} // namespace
