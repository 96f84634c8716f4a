#pragma once
// Whole-file reads and atomic writes for the user's files.
#include "platform/fileerror.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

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

// Saves many files as one action (a chopped picture's pieces and their page, a folder of
// thumbnails). Each file is written as SaveFileAtomically writes it: to a temporary file beside
// its target, renamed into place only when whole, links followed, anything but a regular file
// refused, permissions kept, errors with the system's reason. But the files reach the disk
// together at Commit instead of each waiting for a flush of its own, which on a journalling file
// system costs a journal commit per file: Commit starts the writing of all of them, then waits
// for each. The action reports success only after Commit. Temporary files of a batch that ends
// without Commit are removed and their targets stay as they were.
class SaveBatch {
public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch &) = delete;
  SaveBatch &operator=(const SaveBatch &) = delete;

  // Writes the bytes to a temporary file beside path's target. Throws the FileError that
  // SaveFileAtomically would throw when the file cannot be written; nothing of that file stays
  // then, and the files added before stay in the batch.
  void Add(const QString &path, const QByteArray &bytes);

  // Flushes every file added to the disk, renames each into place in the order added, then
  // flushes the folders that hold them, so the whole batch is on the disk when Commit returns.
  // Throws FileError naming the first file that fails. When its data cannot be flushed, or its
  // target has meanwhile become something other than a regular file, no file is put in place.
  // When its rename fails, the files before it stay in place and the others are removed. The
  // batch is empty afterwards, and may take new files.
  void Commit();

  // A batch holds at most this many files open (well below the usual limit of 1024 a process);
  // the files added beyond are flushed a group at a time.
  static constexpr int kMaxOpenFiles = 256;

private:
  struct Pending;
  void FlushOpenFiles();
  void Discard();

  std::vector<Pending> pending_;
  int open_ = 0;
  std::optional<FileError> failure_;  // the first flush that failed before Commit
};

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
