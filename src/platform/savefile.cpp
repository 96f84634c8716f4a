#include "platform/savefile.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "what (cause)" as the reason, and the cause kept apart for the messages that show it alone.
FileError Failure(const char *what, const QString &cause, const QString &path)
{
  QString reason = QString::fromLatin1(what);
  if (!cause.isEmpty()) reason += QStringLiteral(" (") + cause + QLatin1Char(')');
  return FileError(reason, path, cause);
}

QString SystemCause(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a save lands in: links are followed to their end (a link that leads nowhere yet names
// the file to create), so saving through a link replaces what it points at and keeps the link.
QString SaveTarget(const QString &path)
{
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.filePath();
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
  TemporaryFile() = default;
  TemporaryFile(TemporaryFile &&other) noexcept
      : name_(std::exchange(other.name_, QByteArray())), fd_(std::exchange(other.fd_, -1))
  {
  }
  TemporaryFile &operator=(TemporaryFile &&) = delete;
  ~TemporaryFile()
  {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.isEmpty()) ::unlink(name_.constData());
  }
  // The system's error number when closing fails, else 0.
  int Close()
  {
    const int closed = ::close(fd_);
    fd_ = -1;
    return closed == 0 ? 0 : errno;
  }
  QByteArray name_;
  int fd_ = -1;
};

mode_t CurrentUmask()
{
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Refuses a folder, a pipe or a device in the file's place: those are never replaced by a file.
void RefuseNonRegular(bool exists, const struct stat &existing, const QString &path)
{
  if (exists && S_ISDIR(existing.st_mode)) throw Failure("Cannot create file", SystemCause(EISDIR), path);
  if (exists && !S_ISREG(existing.st_mode)) throw Failure("Cannot create file", NotRegularFileReason, path);
}

// Whether the save's target exists, refusing anything but a regular file.
bool CheckTarget(const QByteArray &native, const QString &path, struct stat &existing)
{
  const bool exists = ::stat(native.constData(), &existing) == 0;
  RefuseNonRegular(exists, existing, path);
  return exists;
}

// The bytes written to a temporary file beside the save's target, not yet flushed, still open.
struct WrittenFile {
  QByteArray target;  // the name it is renamed to
  TemporaryFile temporary;
};

WrittenFile WriteBeside(const QString &path, const QByteArray &bytes)
{
  if (path.isEmpty()) throw Failure("Cannot create file", QStringLiteral("no file name"), path);
  WrittenFile file;
  file.target = QFile::encodeName(path);
  struct stat existing {};
  // One look at the name tells most targets (a file, or nothing yet); only a link is followed.
  bool exists = ::lstat(file.target.constData(), &existing) == 0;
  if (exists && S_ISLNK(existing.st_mode)) {
    file.target = QFile::encodeName(SaveTarget(path));
    exists = ::stat(file.target.constData(), &existing) == 0;
  }
  RefuseNonRegular(exists, existing, path);

  QByteArray pattern = file.target + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) throw Failure("Cannot create file", SystemCause(errno), path);
  file.temporary.fd_ = fd;
  file.temporary.name_ = pattern;
  // The new file gets the old one's permissions, or those of any new file of this user.
  const mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());
  ::fchmod(fd, mode);

  const char *data = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, size_t(std::min<qint64>(left, qint64(1) << 30)));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw Failure("Cannot write file", SystemCause(written < 0 ? errno : ENOSPC), path);
    data += written;
    left -= written;
  }
  return file;
}

// A full disk or a lost network share may only show when the data reaches the disk. Files that
// cannot be flushed at all (EINVAL) have nowhere further to go.
bool Flushed(int result) { return result == 0 || errno == EINVAL; }

// Threads that flush a batch's files side by side.
constexpr size_t kFlushThreads = 8;

// How many times this thread has given up the processor to wait (for the disk, say); -1 unknown.
long WaitsSoFar()
{
  rusage usage {};
  return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_nvcsw : -1;
}

} // namespace

void SaveFileAtomically(const QString &path, const QByteArray &bytes)
{
  WrittenFile file = WriteBeside(path, bytes);
  if (!Flushed(::fsync(file.temporary.fd_))) throw Failure("Cannot write file", SystemCause(errno), path);
  if (const int error = file.temporary.Close()) throw Failure("Cannot write file", SystemCause(error), path);
  if (::rename(file.temporary.name_.constData(), file.target.constData()) != 0)
    throw Failure("Cannot write file", SystemCause(errno), path);
  file.temporary.name_.clear();
}

struct SaveBatch::Pending {
  QString path;  // as the caller named it, for its errors
  WrittenFile file;
};

SaveBatch::SaveBatch() = default;
SaveBatch::~SaveBatch() = default;

void SaveBatch::Add(const QString &path, const QByteArray &bytes)
{
  if (open_ >= kMaxOpenFiles) FlushOpenFiles();
  pending_.push_back({path, WriteBeside(path, bytes)});
  ++open_;
}

void SaveBatch::FlushOpenFiles()
{
  // Every file's writing is started before the first flush waits, so the disk gets them in one
  // stream and the first flush's journal commit takes in all of their blocks; the flushes after it
  // find their files already on the disk. Starting each file's writing as it is added measured
  // slower (the disk then gets one small write at a time), and so did flushing on a thread of its
  // own while the next files are made (the flushes hold up the making of those files). One flush
  // of the whole file system (syncfs) would wait for every other program's unwritten data as well,
  // and could not say which file failed.
  std::vector<Pending *> open;
  for (Pending &p : pending_)
    if (p.file.temporary.fd_ >= 0) open.push_back(&p);
  for (const Pending *p : open) ::sync_file_range(p->file.temporary.fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  // Each flush waits for the disk to empty its write cache, even when an earlier flush has already
  // taken the file's data there: one after another that cost most of a chopped picture's save,
  // several times more while other programs write. Flushes waiting side by side share an emptying,
  // so a few threads make them at once; each file still gets a flush of its own and its own error.
  std::vector<int> errors(open.size(), 0);
  std::atomic<size_t> next{0};
  const auto flush = [&]() noexcept {
    for (size_t i; (i = next.fetch_add(1)) < open.size();)
      errors[i] = Flushed(::fdatasync(open[i]->file.temporary.fd_)) ? 0 : errno;
  };
  // The first flush shows whether there is a disk to wait for: a file system held in memory has
  // none, and threads would only cost their start (most while other programs keep the processors
  // busy).
  const long waits = WaitsSoFar();
  if (!open.empty()) {
    next = 1;
    errors[0] = Flushed(::fdatasync(open[0]->file.temporary.fd_)) ? 0 : errno;
  }
  std::vector<std::thread> helpers;
  helpers.reserve(kFlushThreads);
  if (open.size() > 2 && (waits < 0 || WaitsSoFar() != waits)) {
    try {
      for (size_t t = 1; t < std::min<size_t>(kFlushThreads, open.size() - 1); ++t) helpers.emplace_back(flush);
    } catch (const std::system_error &) {
      // Without more threads this one makes the remaining flushes alone.
    }
  }
  flush();
  for (std::thread &helper : helpers) helper.join();
  for (size_t i = 0; i < open.size(); ++i) {
    int error = errors[i];
    if (const int closed = open[i]->file.temporary.Close(); error == 0) error = closed;
    if (error != 0 && !failure_) failure_ = Failure("Cannot write file", SystemCause(error), open[i]->path);
  }
  open_ = 0;
}

void SaveBatch::Discard()
{
  pending_.clear();
  open_ = 0;
  failure_.reset();
}

void SaveBatch::Commit()
{
  FlushOpenFiles();
  if (failure_) {
    const FileError failure = *failure_;
    Discard();
    throw failure;
  }
  // Each folder a file was put into, with the last such file, which names the folder's failure.
  std::vector<std::pair<QByteArray, QString>> folders;
  try {
    // The targets were checked when added; a pipe or a folder put there since is refused all the same.
    for (const Pending &p : pending_) {
      struct stat existing {};
      CheckTarget(p.file.target, p.path, existing);
    }
    for (Pending &p : pending_) {
      if (::rename(p.file.temporary.name_.constData(), p.file.target.constData()) != 0)
        throw Failure("Cannot write file", SystemCause(errno), p.path);
      p.file.temporary.name_.clear();
      const qsizetype slash = p.file.target.lastIndexOf('/');
      const QByteArray folder = slash < 0 ? QByteArray(".") : p.file.target.left(std::max<qsizetype>(slash, 1));
      const auto known = std::find_if(folders.begin(), folders.end(), [&](const auto &f) { return f.first == folder; });
      if (known == folders.end()) folders.emplace_back(folder, p.path);
      else known->second = p.path;
    }
  } catch (const FileError &) {
    Discard();
    throw;
  }
  Discard();
  // The new names reach the disk too before the save counts as done. A folder this user cannot
  // read cannot be flushed by it; its files are in place all the same.
  for (const auto &[folder, last] : folders) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    const int error = Flushed(::fsync(fd)) ? 0 : errno;
    ::close(fd);
    if (error != 0) throw Failure("Cannot write file", SystemCause(error), last);
  }
}

void OpenRegularFile(QFile &file)
{
  const QString path = file.fileName();
  if (path.isEmpty()) throw Failure("Cannot open file", QStringLiteral("no file name"), path);
  // Embedded resources are regular by construction and have no handle of their own.
  if (path.startsWith(QLatin1Char(':'))) {
    if (!file.open(QIODevice::ReadOnly)) throw Failure("Cannot open file", file.errorString(), path);
    return;
  }
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  // A name that does not lead anywhere is left to open(), which says why.
  if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) throw FileError(NotRegularFileReason, path);
  // Non-blocking, so that a name swapped for a pipe after the check still cannot hold us in open().
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw Failure("Cannot open file", SystemCause(errno), path);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(NotRegularFileReason, path);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw Failure("Cannot open file", file.errorString(), path);
  }
}

QByteArray ReadWholeFile(const QString &path)
{
  QFile file(path);
  OpenRegularFile(file);
  if (file.size() > kMaxReadFileSize) throw FileError(QStringLiteral("File is too large"), path);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw Failure("Cannot read file", file.errorString(), path);
  // The file may have grown since its size was checked.
  if (bytes.size() > kMaxReadFileSize) throw FileError(QStringLiteral("File is too large"), path);
  return bytes;
}

FileHead ReadFileHead(const QString &path, qint64 maxBytes)
{
  QFile file(path);
  OpenRegularFile(file);
  FileHead head;
  head.bytes = file.read(std::max<qint64>(0, maxBytes));
  if (file.error() != QFileDevice::NoError) throw Failure("Cannot read file", file.errorString(), path);
  // The file may have grown since it was opened; it cannot be shorter than what was read.
  head.size = std::max<qint64>(file.size(), head.bytes.size());
  return head;
}
