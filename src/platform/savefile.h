#pragma once
// Whole-file reads and atomic writes for the user's files.
#include <QByteArray>
#include <QString>

class QFile;

// ReadWholeFile refuses anything larger, before reading a byte of it. Header reads have no such
// limit: they never read more than the few bytes they ask for.
inline constexpr qint64 kMaxReadFileSize = qint64(512) * 1024 * 1024;

// Writes the bytes to path through a temporary file beside it that is flushed to the disk and
// then renamed into place, so a failed save leaves an existing file whole and no temporary file
// behind. A link is followed: the file it leads to is replaced and the link stays. A folder, a
// named pipe, a device or a socket at the path is refused, never replaced. A replaced file keeps
// its permissions. Throws FileError naming the file, whose Cause() is the system's reason ("No
// space left on device", "Permission denied") or NotRegularFileReason.
void SaveFileAtomically(const QString &path, const QByteArray &bytes);

// The reason every reader gives for a name that leads to a folder, a named pipe, a device or a
// socket rather than to a file.
inline const QString NotRegularFileReason = QStringLiteral("Not a regular file");

// Opens `file` (whose name is set) for reading, but only when it is a regular file; a symbolic
// link to one is followed. Anything else is refused before it is opened, so that a named pipe
// cannot block the program in open() and a device cannot be read without end; the check is made
// again on the opened handle, so a name swapped meanwhile gains nothing. Throws FileError naming
// the file: NotRegularFileReason, or "Cannot open file (<the system's reason>)".
// Every reader of outside files opens them through this (or through ReadWholeFile).
void OpenRegularFile(QFile &file);

// The whole content of a regular file, opened by OpenRegularFile. Throws FileError naming the
// file when it cannot be opened or read, or when it is larger than kMaxReadFileSize.
QByteArray ReadWholeFile(const QString &path);

// The first bytes of a file and the file's size, for readers that need only a header.
struct FileHead {
  QByteArray bytes;  // at most the bytes asked for; fewer when the file is shorter
  qint64 size = 0;   // of the whole file
  // Every byte of the file is in `bytes`.
  bool Whole() const { return bytes.size() >= size; }
};

// At most maxBytes from the start of a regular file (opened by OpenRegularFile), with the file's
// size; nothing much past them is read. Throws FileError naming the file when it cannot be opened
// or read, as ReadWholeFile does.
FileHead ReadFileHead(const QString &path, qint64 maxBytes);
