/*
 * Checks that saving replaces a file whole or leaves it alone, and that reading refuses what is
 * not a regular file of acceptable size. Most save tests build a temporary folder, take a Snapshot
 * of it, provoke a success or a failure, and compare the folder again, so changed contents and
 * leftover temporary files both show. SaveBatch is driven in two stages: Add prepares the new
 * contents and Commit puts them in place. The resource limits, signal handler and umask that some
 * tests change belong to the whole process, so they are put back before later steps depend on
 * them.
 */
#include "platform/fileerror.h"
#include "platform/savefile.h"
#include "support/nonregular.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Every file below `root` with its content (folders as "<dir>", links by their target), hidden
// ones included, so a leftover temporary file shows.
std::map<QString, QByteArray> Snapshot(const QString &root)
{
  // Keyed by full path, so two snapshots of the same folder can be compared with ==.
  std::map<QString, QByteArray> files;
  const std::function<void(const QString &)> walk = [&](const QString &dir) {
    // System brings in pipes and links that lead nowhere, which a plain listing would leave out.
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
      // Links must be tested first: isDir and isFile look through a link at its target, so a link
      // would otherwise be recorded as the file or folder behind it.
      if (info.isSymLink()) {
        files[info.filePath()] = "<link to " + info.symLinkTarget().toUtf8() + ">";
      } else if (info.isDir()) {
        // The folder gets an entry of its own before its contents, so that even an empty one shows
        // when it appears or vanishes.
        files[info.filePath()] = "<dir>";
        walk(info.filePath());
      } else if (!info.isFile()) {
        files[info.filePath()] = "<not a regular file>";  // reading a pipe would wait for a writer
      } else {
        files[info.filePath()] = ReadTestFile(info.filePath());
      }
    }
  };
  walk(root);
  return files;
}

// Gives the same bytes for the same size in each run, so expected contents can simply be built
// again. The state wraps at 32 bits, and its top byte is used because the low bits of such a
// generator repeat after short cycles.
QByteArray SomeBytes(int size)
{
  QByteArray bytes(size, '\0');
  quint32 state = 12345;
  for (char &c : bytes) {
    state = state * 1103515245u + 12345u;
    c = char(state >> 24);
  }
  return bytes;
}

// Places a save cannot write to, each with the system's reason the save must give.
struct RefusedTarget {
  const char *name;
  std::function<QString(const QTemporaryDir &dir)> prepare;  // returns the path to save to
  // Compared word for word with the error's Cause.
  const char *cause;
};

// The steps run only when a test calls prepare, so each case can be set up in a fresh folder and
// used for both a single save and a batch.
std::vector<RefusedTarget> RefusedTargets()
{
  return {
      {"the path is a folder",
       [](const QTemporaryDir &dir) {
         // The file inside lets the snapshot show that a refused save leaves the folder's contents
         // alone as well.
         QDir(dir.path()).mkdir("target");
         WriteTestFile(dir.path() + "/target/inside.txt", "inside");
         return dir.filePath("target");
       },
       "Is a directory"},
      {"the folder does not exist", [](const QTemporaryDir &dir) { return dir.filePath("missing/out.bin"); },
       "No such file or directory"},
      {"the folder is a file",
       [](const QTemporaryDir &dir) {
         // A plain file stands where the path needs a folder, so the lookup fails with a different
         // reason than for a missing folder.
         WriteTestFile(dir.filePath("plain"), "keep me");
         return dir.filePath("plain/out.bin");
       },
       "Not a directory"},
      {"the name is empty", [](const QTemporaryDir &) { return QString(); }, "no file name"},
      {"a named pipe is there", [](const QTemporaryDir &dir) { return MakeNamedPipe(dir, "pipe.bmp"); }, "Not a regular file"},
      {"a link to a named pipe is there",
       [](const QTemporaryDir &dir) {
         const QString link = dir.filePath("link.bmp");
         // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
         // lambda must return a path.
         EXPECT_TRUE(QFile::link(MakeNamedPipe(dir, "pipe.bmp"), link));
         return link;
       },
       "Not a regular file"},
      {"a link to a device is there",
       [](const QTemporaryDir &dir) {
         const QString link = dir.filePath("null.bmp");
         EXPECT_TRUE(QFile::link("/dev/null", link));
         return link;
       },
       "Not a regular file"},
  };
}

// The save fails before it writes anything, naming the file and giving the system's reason.
void ExpectRefused(const std::function<void()> &save, const QString &path, const char *cause)
{
  try {
    save();
    // Reached only if save returned without throwing. An exception of another type is not caught
    // here and fails the test by itself.
    ADD_FAILURE() << "no error";
  } catch (const FileError &e) {
    // The error must carry the path as the caller gave it; for a link that is the link's own name,
    // not its target's.
    EXPECT_EQ(e.File(), path);
    EXPECT_EQ(e.Cause(), QString(cause));
    // For a folder as target this is "Cannot create file (Is a directory)".
    EXPECT_EQ(e.Reason(), QStringLiteral("Cannot create file (") + cause + QLatin1Char(')'));
  }
}

// The highest file descriptor this process holds open.
int HighestOpenDescriptor()
{
  // Starts at 2, the last of the three standard streams.
  int highest = 2;
  const QStringList entries = QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  // The entries are named by descriptor number. Listing the folder itself needs a descriptor,
  // which may be counted too, so the result can be slightly high but not too low.
  for (const QString &entry : entries) highest = std::max(highest, entry.toInt());
  return highest;
}

// Saves under a file-size limit of a few kilobytes (which binds every account), so that a larger
// file fails half-way through its writing; what `call` threw is handed back.
std::optional<FileError> UnderSmallFileSizeLimit(const std::function<void()> &call)
{
  rlimit saved{};
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error instead, which the save can report as "File too large".
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so an ordinary account can raise the
  // soft one again afterwards.
  small.rlim_cur = 4096;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::optional<FileError> failure;
  try {
    call();
  } catch (const FileError &e) {
    failure = e;
  }
  // The limit goes back before the handler, so there is no moment at which a large write could
  // meet the signal's default action.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  return failure;
}

} // namespace

TEST(SaveFileAtomically, WritesNewFilesAndReplacesOldOnesLeavingNothingElse)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("out.bin");
  // The order matters, since all are saved to one path: the file is created, grows, becomes empty
  // and is filled again. The last value needs its explicit size, as it begins with a zero byte.
  const QByteArray contents[] = {QByteArray("first"), SomeBytes(300000), QByteArray(), QByteArray("\0\1\2", 3)};
  for (const QByteArray &bytes : contents) {
    SCOPED_TRACE(bytes.size());
    SaveFileAtomically(path, bytes);
    const auto files = Snapshot(dir.path());
    // A single entry means that no temporary file was left beside the target.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->first, path);
    EXPECT_EQ(files.begin()->second, bytes);
  }
}

TEST(SaveFileAtomically, FailedSavesSayWhyAndChangeNothingAloneOrInABatch)
{
  for (const RefusedTarget &c : RefusedTargets()) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteTestFile(dir.filePath("other.txt"), "untouched");
    const QString path = c.prepare(dir);
    // Taken after prepare, so the obstacle itself is part of the state that must not change.
    const auto before = Snapshot(dir.path());
    ExpectRefused([&] { SaveFileAtomically(path, "new contents"); }, path, c.cause);
    EXPECT_EQ(Snapshot(dir.path()), before);

    // A batch refuses the same file the same way, and the others in it still save.
    SaveBatch batch;
    batch.Add(dir.filePath("before.txt"), "before");
    // The refusal comes from Add, not from Commit. It must leave the batch usable: the file added
    // before it stays prepared and another can still be added after it.
    ExpectRefused([&] { batch.Add(path, "new contents"); }, path, c.cause);
    batch.Add(dir.filePath("after.txt"), "after");
    batch.Commit();
    // Starting from the earlier snapshot means the obstacle and other.txt must still be there,
    // next to exactly two new files.
    auto expected = before;
    expected[dir.filePath("before.txt")] = "before";
    expected[dir.filePath("after.txt")] = "after";
    EXPECT_EQ(Snapshot(dir.path()), expected);
  }
  // The snapshot records only the link to /dev/null, so it could not tell if the device behind it
  // had been replaced by a file, which an account with enough rights could do.
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device stays";
}

TEST(SaveFileAtomically, ALinkKeepsPointingAtTheSavedFileAndPermissionsStay)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString real = WriteTestFile(dir, "real.htm", "old");
  // 0640 differs both from the 0600 usual for temporary files and from the 0644 a new file gets
  // below, so finding it again shows that the old permissions were carried over.
  ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
  const QString link = dir.filePath("link.htm");
  ASSERT_TRUE(QFile::link(real, link));
  // The save must work on the link's target. Renaming a temporary file onto link.htm itself would
  // replace the link and leave real.htm old.
  SaveFileAtomically(link, "new");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadTestFile(real), QByteArray("new"));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
  // The mask drops the file type bits and keeps the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A new file is made as any other of this user's, not private like a temporary one.
  const mode_t mask = ::umask(022);
  // With umask 022 an ordinary new file gets 0666 less 022, which is 0644. Setting the mask here
  // keeps the result independent of the account's own.
  SaveFileAtomically(dir.filePath("fresh.htm"), "fresh");
  ::umask(mask);
  ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("fresh.htm")).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  // A link that leads nowhere yet names the file to create.
  const QString dangling = dir.filePath("dangling.htm");
  // The target made.htm does not exist yet; creating a link does not need it to.
  ASSERT_TRUE(QFile::link(dir.filePath("made.htm"), dangling));
  SaveFileAtomically(dangling, "made");
  EXPECT_EQ(ReadTestFile(dir.filePath("made.htm")), QByteArray("made"));
  EXPECT_TRUE(QFileInfo(dangling).isSymLink());
}

TEST(SaveFileAtomically, ReadOnlyFolderKeepsTheExistingFile)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("locked");
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  const QString path = folder + "/picture.bmp";
  WriteTestFile(path, "old picture");
  // Without write permission no file can be created or renamed in the folder, while the existing
  // picture can still be reached.
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // Some accounts (root) write into read-only folders anyway; then this case cannot arise.
  {
    QFile probe(folder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
      probe.close();
      probe.remove();
      // Write permission has to return before the skip leaves the test, or the temporary folder
      // could not be cleared away.
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      GTEST_SKIP() << "this account can write into read-only folders";
    }
  }
  // The outcome is only noted here and asserted after the permissions are back, so a failed check
  // cannot leave the folder locked.
  bool failed = false;
  try {
    SaveFileAtomically(path, "new picture");
  } catch (const FileError &e) {
    failed = true;
    EXPECT_EQ(e.File(), path);
    EXPECT_EQ(e.Cause(), QString("Permission denied"));
  }
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(failed);
  const auto files = Snapshot(folder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.begin()->second, QByteArray("old picture"));
}

// A write that fails half-way (here: the file-size limit of the process, which binds every account)
// must leave the old file as it was and no temporary file beside it.
TEST(SaveFileAtomically, WriteFailingHalfWayKeepsTheExistingFile)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("picture.bmp");
  WriteTestFile(path, "old picture");

  // 256 * 1024 = 262144 bytes against a limit of 4096, so the write starts and then fails part of
  // the way through.
  const std::optional<FileError> failure = UnderSmallFileSizeLimit([&] { SaveFileAtomically(path, SomeBytes(256 * 1024)); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->File(), path);
  EXPECT_EQ(failure->Cause(), QString("File too large"));
  const auto files = Snapshot(dir.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.begin()->first, path);
  EXPECT_EQ(files.begin()->second, QByteArray("old picture"));
}

// Covers the kinds of target a batch can mix: an existing file, a new one, a link, the same path
// twice and empty contents.
TEST(SaveBatch, NothingChangesUntilCommitThenEveryFileIsInPlace)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = WriteTestFile(dir, "old.txt", "old");
  ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0640), 0);
  const QString real = WriteTestFile(dir, "real.htm", "real old");
  ASSERT_TRUE(QFile::link(real, dir.filePath("link.htm")));
  const auto before = Snapshot(dir.path());
  const QByteArray big = SomeBytes(300000);

  // The mask is in force only while files are added. The 0644 expected of new.bin after Commit is
  // therefore the one that applied at Add.
  const mode_t mask = ::umask(022);
  SaveBatch batch;
  batch.Add(old, "old replaced");
  batch.Add(dir.filePath("new.bin"), big);
  batch.Add(dir.filePath("link.htm"), "through the link");
  batch.Add(dir.filePath("twice.txt"), "first");
  // Adding a path again replaces the earlier contents; after Commit the file holds "second".
  batch.Add(dir.filePath("twice.txt"), "second");
  batch.Add(dir.filePath("empty.txt"), QByteArray());
  ::umask(mask);
  const auto during = Snapshot(dir.path());
  // The folder may hold extra temporary files at this point, so only the old entries are compared.
  // A vanished entry makes at() throw.
  for (const auto &[path, bytes] : before) EXPECT_EQ(during.at(path), bytes) << "before Commit";
  EXPECT_FALSE(QFile::exists(dir.filePath("new.bin")));
  EXPECT_FALSE(QFile::exists(dir.filePath("twice.txt")));

  batch.Commit();
  // The link's contents land in real.htm while link.htm stays a link, and twice.txt appears once.
  const std::map<QString, QByteArray> after = {
      {old, "old replaced"},
      {dir.filePath("new.bin"), big},
      {real, "through the link"},
      {dir.filePath("link.htm"), "<link to " + real.toUtf8() + ">"},
      {dir.filePath("twice.txt"), "second"},
      {dir.filePath("empty.txt"), ""},
  };
  EXPECT_EQ(Snapshot(dir.path()), after) << "no temporary file left";
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
  ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("new.bin")).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u) << "a new file is made as any other of this user's";

  // The batch takes new files once committed; an empty batch commits nothing.
  batch.Add(dir.filePath("later.txt"), "later");
  batch.Commit();
  // The second Commit has nothing left to do. If the batch still held later.txt, it would look for
  // a temporary file that has already been moved into place.
  batch.Commit();
  EXPECT_EQ(ReadTestFile(dir.filePath("later.txt")), QByteArray("later"));
}

TEST(SaveBatch, WriteFailingHalfWayKeepsTheExistingFileAndAnUncommittedBatchChangesNothing)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = WriteTestFile(dir, "picture.bmp", "old picture");
  const QString page = WriteTestFile(dir, "page.htm", "old page");
  const auto before = Snapshot(dir.path());
  {
    // The inner scope ends the batch's life before the folder is compared, since its destructor
    // has to remove the temporary files of what was never committed.
    SaveBatch batch;
    batch.Add(page, "new page");
    // Only this Add runs under the small limit; the ones around it are unaffected.
    const std::optional<FileError> failure =
        UnderSmallFileSizeLimit([&] { batch.Add(picture, SomeBytes(256 * 1024)); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->File(), picture);
    EXPECT_EQ(failure->Cause(), QString("File too large"));
    batch.Add(dir.filePath("new.bmp"), "new");
    // Left without Commit, as when the action stops on an error.
  }
  EXPECT_EQ(Snapshot(dir.path()), before) << "old files whole, no new file, no temporary file";

  // The same failure again, this time followed by Commit: the file that failed is left out and
  // keeps its old contents, while the page prepared before it is saved.
  SaveBatch batch;
  batch.Add(page, "new page");
  EXPECT_TRUE(UnderSmallFileSizeLimit([&] { batch.Add(picture, SomeBytes(256 * 1024)); }));
  batch.Commit();
  const std::map<QString, QByteArray> after = {{page, "new page"}, {picture, "old picture"}};
  EXPECT_EQ(Snapshot(dir.path()), after);
}

TEST(SaveBatch, ATargetThatStopsBeingARegularFileBeforeCommitStopsTheWholeBatch)
{
  const struct {
    const char *name;
    std::function<void(const QTemporaryDir &dir, const QString &path)> replace;
    const char *cause;
  } cases[] = {
      {"a named pipe", [](const QTemporaryDir &dir, const QString &) { MakeNamedPipe(dir, "b.bmp"); }, "Not a regular file"},
      {"a folder", [](const QTemporaryDir &, const QString &path) { QDir().mkdir(path); }, "Is a directory"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = WriteTestFile(dir, "a.txt", "old a");
    const QString b = WriteTestFile(dir, "b.bmp", "old b");
    SaveBatch batch;
    batch.Add(a, "new a");
    batch.Add(b, "new b");
    batch.Add(dir.filePath("c.txt"), "new c");
    // The swap happens after Add has accepted b as a regular file, so only a second check in
    // Commit can notice it.
    ASSERT_TRUE(QFile::remove(b));
    c.replace(dir, b);
    auto before = Snapshot(dir.path());
    // The entry for b is taken out because the pipe or folder now there is checked separately.
    // What remains is a.txt and the temporary files.
    before.erase(before.find(b));
    const std::map<QString, QByteArray> untouched = {{a, "old a"}};
    // Three added files and one old one: 3 + 1 = 4 entries. This proves that there are temporary
    // files to clean up, so the comparison at the end means something.
    ASSERT_EQ(before.size(), 3u + untouched.size()) << "three temporary files";
    try {
      // Although a comes before b in the batch, it must stay old. Commit therefore has to check
      // the targets before it renames the first file.
      batch.Commit();
      ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
      EXPECT_EQ(e.File(), b);
      EXPECT_EQ(e.Cause(), QString(c.cause));
    }
    auto after = Snapshot(dir.path());
    // The folder case is told from the pipe case by looking at what now stands at b.
    EXPECT_EQ(after[b], QDir(b).exists() ? QByteArray("<dir>") : QByteArray("<not a regular file>")) << "it stays";
    after.erase(b);
    EXPECT_EQ(after, untouched) << "nothing put in place, no temporary file left";
  }
}

// Once renaming has begun, a batch is not undone: files already in place stay, and the failing one
// stops those after it.
TEST(SaveBatch, ARenameFailingLeavesTheFilesBeforeItInPlaceAndRemovesTheRest)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
  const QString a = dir.filePath("kept/a.txt"), b = dir.filePath("gone/b.txt"), c = dir.filePath("kept/c.txt");
  WriteTestFile(c, "old c");
  SaveBatch batch;
  batch.Add(a, "new a");
  batch.Add(b, "new b");
  batch.Add(c, "new c");
  // A missing target is no obstacle in itself, since new files have none, so the failure comes at
  // the rename, after a has been put in place.
  ASSERT_TRUE(QDir(dir.filePath("gone")).removeRecursively());  // b's temporary file goes with it
  try {
    batch.Commit();
    ADD_FAILURE() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), b);
    EXPECT_EQ(e.Cause(), QString("No such file or directory"));
    // A failure this late is worded "Cannot write file", unlike the "Cannot create file" of a
    // target refused at the start.
    EXPECT_EQ(e.Reason(), QString("Cannot write file (No such file or directory)"));
  }
  // a is new, c is still old, and the folder kept holds no temporary file for c.
  const std::map<QString, QByteArray> after = {
      {dir.filePath("kept"), "<dir>"}, {a, "new a"}, {c, "old c"}};
  EXPECT_EQ(Snapshot(dir.path()), after);
}

// Hundreds of pieces must not run the program out of file handles (1024 is a common limit), so
// the batch may hold only so many open; without that, the limit set here stops it.
TEST(SaveBatch, ManyMoreFilesThanItHoldsOpenAllSave)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Three times the batch's own bound and 5 more, so the bound is passed several times and the
  // last group is not a full one.
  const int count = 3 * SaveBatch::kMaxOpenFiles + 5;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit few = saved;
  // The limit is one above the highest descriptor allowed. With 5 as the highest now open, it is 5
  // + 1 + kMaxOpenFiles + 4, which leaves room for the batch's files and four others.
  few.rlim_cur = rlim_t(HighestOpenDescriptor() + 1 + SaveBatch::kMaxOpenFiles + 4);
  // A soft limit above the hard one would be refused by setrlimit.
  ASSERT_LE(few.rlim_cur, saved.rlim_max);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  // Kept until the limit is restored, because reporting a failure and taking the snapshot may need
  // descriptors of their own.
  std::optional<FileError> failure;
  try {
    SaveBatch batch;
    // The number is the content as well as part of the name, so files swapped with one another
    // would show.
    for (int i = 0; i < count; ++i) batch.Add(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), QByteArray::number(i));
    batch.Commit();
  } catch (const FileError &e) {
    failure = e;
  }
  setrlimit(RLIMIT_NOFILE, &saved);
  ASSERT_FALSE(failure) << failure->Message().toStdString();
  const auto files = Snapshot(dir.path());
  ASSERT_EQ(files.size(), size_t(count));
  for (int i = 0; i < count; ++i) EXPECT_EQ(files.at(dir.filePath(QStringLiteral("p%1.jpg").arg(i))), QByteArray::number(i));
}

TEST(ReadWholeFile, ReadsEveryByte)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Zero, 0xff, CR LF and 0x1a are bytes that text handling might change or stop at. The odd 7
  // bytes leave the large size uneven, so a last partial block has to be read too.
  const QByteArray contents[] = {QByteArray(), QByteArray("\0\xff\r\n\x1a", 5), SomeBytes(3 * 1024 * 1024 + 7)};
  for (const QByteArray &bytes : contents) {
    SCOPED_TRACE(bytes.size());
    const QString path = dir.filePath("in.bin");
    WriteTestFile(path, bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
  }
}

TEST(ReadWholeFile, FailuresNameTheFile)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkdir("folder");
  const QString pipe = MakeNamedPipe(dir, "pipe.bmp");
  ASSERT_FALSE(pipe.isEmpty());
  const QString zero = dir.filePath("zero.bmp");
  // /dev/zero never reaches an end, so a reader that went on until the end of the file would not
  // return.
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  const QString dangling = dir.filePath("dangling.bmp");
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dangling));
  const struct {
    QString path;
    QString reason;
  } rows[] = {
      {dir.filePath("missing.bmp"), "Cannot open file (No such file or directory)"},
      {dangling, "Cannot open file (No such file or directory)"},
      {QString(), "Cannot open file (no file name)"},
      {dir.filePath("folder"), "Not a regular file"},
      {pipe, "Not a regular file"},
      {zero, "Not a regular file"},
      {"/dev/null", "Not a regular file"},
  };
  // Header reads follow the same rules.
  const std::function<void(const QString &)> readers[] = {[](const QString &path) { ReadWholeFile(path); },
                                                          [](const QString &path) { ReadFileHead(path, 16); }};
  for (const auto &read : readers) {
    for (const auto &r : rows) {
      SCOPED_TRACE(r.path.toStdString());
      // Stays empty if nothing is thrown, so a read that wrongly succeeds fails the comparison
      // below.
      QString reason;
      // Opening a pipe for reading normally waits for a writer, and there is none here. The read
      // therefore runs under a check that it returns, with its exception caught inside the call.
      EXPECT_TRUE(ReturnsPromptly(
          [&] {
            try {
              read(r.path);
            } catch (const FileError &e) {
              EXPECT_EQ(e.File(), r.path);
              reason = e.Reason();
            }
          },
          pipe));
      EXPECT_EQ(reason, r.reason);
    }
  }
}

TEST(ReadWholeFile, FollowsLinksToRegularFiles)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = WriteTestFile(dir, "real.bin", "linked bytes");
  ASSERT_TRUE(QFile::link(target, dir.filePath("link.bin")));
  // A link to a link, so following just one step would not reach the bytes.
  ASSERT_TRUE(QFile::link(dir.filePath("link.bin"), dir.filePath("link2.bin")));
  EXPECT_EQ(ReadWholeFile(dir.filePath("link.bin")), QByteArray("linked bytes"));
  EXPECT_EQ(ReadWholeFile(dir.filePath("link2.bin")), QByteArray("linked bytes"));
}

TEST(ReadWholeFile, RefusesFilesAboveTheLimitWithoutReadingThem)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("huge.bin");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused.
    ASSERT_TRUE(file.resize(kMaxReadFileSize + 1));  // sparse: costs no disk
  }
  try {
    ReadWholeFile(path);
    ADD_FAILURE() << "no error";
  } catch (const FileError &e) {
    EXPECT_EQ(e.File(), path);
    EXPECT_EQ(e.Reason(), QString("File is too large"));
  }
}

// Whole means that the head holds the entire file: asking for 99 of 100 bytes is not whole, asking
// for exactly 100 is, and asking for 4096 still gives 100.
TEST(ReadFileHead, ReadsAtMostTheBytesAskedForAndTellsTheFileSize)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray bytes = SomeBytes(100);
  const QString path = dir.filePath("in.bin");
  WriteTestFile(path, bytes);
  const struct {
    qint64 asked;
    qsizetype got;
    bool whole;
  } rows[] = {{0, 0, false}, {1, 1, false}, {99, 99, false}, {100, 100, true}, {4096, 100, true}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.asked);
    const FileHead head = ReadFileHead(path, r.asked);
    EXPECT_EQ(head.bytes, bytes.left(r.got));
    EXPECT_EQ(head.size, 100);
    EXPECT_EQ(head.Whole(), r.whole);
  }
  const QString empty = dir.filePath("empty.bin");
  WriteTestFile(empty, QByteArray());
  // An empty file is whole although no bytes come back, unlike a request for 0 bytes of a file
  // that has some.
  EXPECT_TRUE(ReadFileHead(empty, 10).Whole());
}

TEST(ReadFileHead, ReadsTheHeadOfAFileAboveTheWholeReadLimit)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Three times the limit that ReadWholeFile enforces; a head read is bounded by the bytes asked
  // for, not by the file's size.
  const QString path = WriteSparseTestFile(dir.filePath("huge.bin"), "head", kMaxReadFileSize * 3);
  const FileHead head = ReadFileHead(path, 6);
  // Six bytes are asked for: the four of "head" and two zeros from the unwritten part that
  // follows. The explicit length keeps those zeros in the expected value.
  EXPECT_EQ(head.bytes, QByteArray("head\0\0", 6));
  EXPECT_EQ(head.size, kMaxReadFileSize * 3);
  EXPECT_FALSE(head.Whole());
}
