// The program as a process: a kill, Ctrl+C or a hang-up ends it the way Quit does, so its private
// temporary folder goes with it; a folder left by a run that was killed outright goes at the next
// start. Runs the real program under Xvfb (offscreen where xvfb-run is missing), with TMPDIR
// pointing at a folder of the test's own.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process id that was in use a moment ago and is gone now.
pid_t DeadProcess()
{
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Whether `id` is `ancestor` or runs under it (the program runs under xvfb-run).
bool Descends(pid_t id, qint64 ancestor)
{
  for (int depth = 0; id > 1 && depth < 16; ++depth) {
    if (id == ancestor) return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    // "id (name) state parent ...": the name may hold blanks, so read after its closing bracket.
    const QByteArray line = stat.readAll();
    id = line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt();
  }
  return false;
}

QStringList ProgramFolders(const QString &base)
{
  return QDir(base).entryList({QStringLiteral("quorlin-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

class Program {
public:
  explicit Program(const QString &tmpdir)
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the program gets the test's TMPDIR (xvfb-run needs a usable one of its own), through
    // env, which becomes the program without a process of its own.
    const QStringList command = {QStringLiteral("/usr/bin/env"), QStringLiteral("TMPDIR=") + tmpdir, QStringLiteral(QUORLIN_EXE)};
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (!xvfb.isEmpty()) {
      env.remove(QStringLiteral("QT_QPA_PLATFORM"));
      process.setProgram(xvfb);
      process.setArguments(QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24")} + command);
    } else {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      process.setProgram(command.first());
      process.setArguments(command.mid(1));
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
  }
  ~Program()
  {
    if (process.state() == QProcess::NotRunning) return;
    if (pid > 0) ::kill(pid, SIGKILL);
    process.kill();
    process.waitForFinished(10000);
  }

  // Waits until the program's own folder appears in `base` (one that is not in `before`), and
  // takes the program's process id from its name.
  QString WaitForFolder(const QString &base, const QStringList &before)
  {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
      for (const QString &name : ProgramFolders(base)) {
        const pid_t id = name.section(QLatin1Char('-'), 1, 1).toInt();
        // Other programs may make folders of this name in a shared /tmp meanwhile.
        if (before.contains(name) || !Descends(id, process.processId())) continue;
        pid = id;
        return base + QLatin1Char('/') + name;
      }
      QTest::qWait(50);
    }
    return {};
  }

  // Sends the signal to the program itself and waits for it (and Xvfb) to end; the exit status.
  int Signal(int signal)
  {
    EXPECT_GT(pid, 0);
    if (pid > 0) ::kill(pid, signal);
    EXPECT_TRUE(process.waitForFinished(30000)) << "the program did not end";
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  QProcess process;
  pid_t pid = 0;
};

TEST(Signals, EachQuitSignalEndsTheProgramAndRemovesItsFolder)
{
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    Program program(base.path());
    const QString folder = program.WaitForFolder(base.path(), {});
    ASSERT_FALSE(folder.isEmpty()) << "the program made no folder";
    // A page the program wrote there.
    {
      QFile page(folder + QStringLiteral("/QRLImages.htm"));
      ASSERT_TRUE(page.open(QIODevice::WriteOnly));
      page.write("<HTML>\r\n");
    }
    // Quit runs its course: the exit status is the normal one, not death by the signal.
    EXPECT_EQ(program.Signal(signal), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(ProgramFolders(base.path()).isEmpty()) << ProgramFolders(base.path()).join(QLatin1Char(' ')).toStdString();
  }
}

TEST(Signals, AFolderLeftByAKilledRunGoesAtTheNextStart)
{
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  // Whatever is not a leftover of a dead run stays: a running process's folder, names that are
  // not ours, and a link in a leftover's name (removing it would reach into another folder).
  const QString live = QStringLiteral("quorlin-%1-abcdef").arg(::getpid());
  const QString dead = QStringLiteral("quorlin-%1-ghijkl").arg(DeadProcess());
  const QString deadLink = QStringLiteral("quorlin-%1-mnopqr").arg(DeadProcess());
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QFile(elsewhere.filePath("keep.txt")).open(QIODevice::WriteOnly));
  for (const QString &name : {live, dead, QStringLiteral("quorlin-notes"), QStringLiteral("quorlin-x-123456")}) {
    ASSERT_TRUE(QDir(base.path()).mkpath(name + QStringLiteral("/sub")));
    ASSERT_TRUE(QFile(base.filePath(name + QStringLiteral("/sub/page.htm"))).open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link(elsewhere.path(), base.filePath(deadLink)));

  QString killedFolder;
  {
    Program first(base.path());
    killedFolder = first.WaitForFolder(base.path(), ProgramFolders(base.path()));
    ASSERT_FALSE(killedFolder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(base.filePath(dead))) << "the dead run's folder went at this start";
    first.Signal(SIGKILL);
    ASSERT_TRUE(QFileInfo::exists(killedFolder)) << "a killed program cannot clean up";
  }
  Program second(base.path());
  const QString folder = second.WaitForFolder(base.path(), ProgramFolders(base.path()));
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(killedFolder)) << "the killed run's folder went at the next start";
  EXPECT_EQ(second.Signal(SIGTERM), 0);
  QStringList stayed = {deadLink, live, QStringLiteral("quorlin-notes"), QStringLiteral("quorlin-x-123456")};
  stayed.sort();
  EXPECT_EQ(ProgramFolders(base.path()), stayed);
  EXPECT_TRUE(QFileInfo(base.filePath(deadLink)).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("keep.txt")));
}

TEST(Signals, ATemporaryFolderThatDoesNotExistFallsBackToTmp)
{
  const QString missing = QStringLiteral("/nonexistent-quorlin-tmp");
  ASSERT_FALSE(QFileInfo::exists(missing));
  const QStringList before = ProgramFolders(QStringLiteral("/tmp"));
  Program program(missing);
  const QString folder = program.WaitForFolder(QStringLiteral("/tmp"), before);
  ASSERT_FALSE(folder.isEmpty()) << "no folder in /tmp";
  EXPECT_EQ(program.Signal(SIGTERM), 0);
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
