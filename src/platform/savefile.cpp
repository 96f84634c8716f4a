#include "platform/savefile.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString WithCause(const char *reason, const QString &cause)
{
  QString text = QString::fromLatin1(reason);
  if (!cause.isEmpty()) text += QStringLiteral(" (") + cause + QLatin1Char(')');
  return text;
}

} // namespace

void SaveFileAtomically(const QString &path, const QByteArray &bytes)
{
  if (path.isEmpty()) throw FileError(QStringLiteral("Cannot create file (no file name)"), path);
  QSaveFile file(path);
  // Never fall back to writing the target in place: that is what would leave a half-written file.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) throw FileError(WithCause("Cannot create file", file.errorString()), path);
  if (file.write(bytes) != bytes.size()) {
    const QString cause = file.errorString();
    file.cancelWriting();
    throw FileError(WithCause("Cannot write file", cause), path);
  }
  // The data may still sit in buffers; commit flushes, closes and renames, and reports any failure.
  if (!file.commit()) throw FileError(WithCause("Cannot write file", file.errorString()), path);
}

void OpenRegularFile(QFile &file)
{
  const QString path = file.fileName();
  if (path.isEmpty()) throw FileError(QStringLiteral("Cannot open file (no file name)"), path);
  // Embedded resources are regular by construction and have no handle of their own.
  if (path.startsWith(QLatin1Char(':'))) {
    if (!file.open(QIODevice::ReadOnly)) throw FileError(WithCause("Cannot open file", file.errorString()), path);
    return;
  }
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  // A name that does not lead anywhere is left to open(), which says why.
  if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) throw FileError(NotRegularFileReason, path);
  // Non-blocking, so that a name swapped for a pipe after the check still cannot hold us in open().
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw FileError(WithCause("Cannot open file", QString::fromLocal8Bit(std::strerror(errno))), path);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(NotRegularFileReason, path);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw FileError(WithCause("Cannot open file", file.errorString()), path);
  }
}

QByteArray ReadWholeFile(const QString &path)
{
  QFile file(path);
  OpenRegularFile(file);
  if (file.size() > kMaxReadFileSize) throw FileError(QStringLiteral("File is too large"), path);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw FileError(WithCause("Cannot read file", file.errorString()), path);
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
  if (file.error() != QFileDevice::NoError) throw FileError(WithCause("Cannot read file", file.errorString()), path);
  // The file may have grown since it was opened; it cannot be shorter than what was read.
  head.size = std::max<qint64>(file.size(), head.bytes.size());
  return head;
}
