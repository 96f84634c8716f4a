#include "platform/savefile.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QSaveFile>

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

QByteArray ReadWholeFile(const QString &path)
{
  if (path.isEmpty()) throw FileError(QStringLiteral("Cannot open file (no file name)"), path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError(WithCause("Cannot open file", file.errorString()), path);
  if (file.size() > kMaxReadFileSize) throw FileError(QStringLiteral("File is too large"), path);
  QByteArray bytes;
  if (!file.isSequential()) {
    bytes = file.readAll();
  } else {
    // A pipe or device has no size to check in advance (and may never end), so read it in pieces.
    constexpr qint64 kPiece = 1 << 20;
    for (;;) {
      const QByteArray piece = file.read(kPiece);
      if (piece.isEmpty()) break;
      bytes += piece;
      if (bytes.size() > kMaxReadFileSize) throw FileError(QStringLiteral("File is too large"), path);
    }
  }
  if (file.error() != QFileDevice::NoError) throw FileError(WithCause("Cannot read file", file.errorString()), path);
  if (bytes.size() > kMaxReadFileSize) throw FileError(QStringLiteral("File is too large"), path);
  return bytes;
}
