#include "platform/savefile.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
  ~TemporaryFile()
  {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.isEmpty()) ::unlink(name_.constData());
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

} // namespace

void SaveFileAtomically(const QString &path, const QByteArray &bytes)
{
  if (path.isEmpty()) throw Failure("Cannot create file", QStringLiteral("no file name"), path);
  const QString target = SaveTarget(path);
  const QByteArray native = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::stat(native.constData(), &existing) == 0;
  // A pipe, a device or a folder in the file's place is refused, not replaced by a file.
  if (exists && S_ISDIR(existing.st_mode)) throw Failure("Cannot create file", SystemCause(EISDIR), path);
  if (exists && !S_ISREG(existing.st_mode)) throw Failure("Cannot create file", NotRegularFileReason, path);

  TemporaryFile temporary;
  QByteArray pattern = native + ".XXXXXX";
  temporary.fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (temporary.fd_ < 0) throw Failure("Cannot create file", SystemCause(errno), path);
  temporary.name_ = pattern;
  // The new file gets the old one's permissions, or those of any new file of this user.
  const mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());
  ::fchmod(temporary.fd_, mode);

  const char *data = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(temporary.fd_, data, size_t(std::min<qint64>(left, qint64(1) << 30)));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw Failure("Cannot write file", SystemCause(written < 0 ? errno : ENOSPC), path);
    data += written;
    left -= written;
  }
  // A full disk or a lost network share may only show when the data reaches the disk.
  if (::fsync(temporary.fd_) != 0 && errno != EINVAL) throw Failure("Cannot write file", SystemCause(errno), path);
  const int closed = ::close(temporary.fd_);
  temporary.fd_ = -1;
  if (closed != 0) throw Failure("Cannot write file", SystemCause(errno), path);
  if (::rename(temporary.name_.constData(), native.constData()) != 0)
    throw Failure("Cannot write file", SystemCause(errno), path);
  temporary.name_.clear();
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
