#pragma once
// Whole-file reads and atomic writes for the user's files.
#include <QByteArray>
#include <QString>

// ReadWholeFile refuses anything larger, before reading a byte of it.
inline constexpr qint64 kMaxReadFileSize = qint64(512) * 1024 * 1024;

// Writes the bytes to path through a temporary file beside it that is renamed into place
// (QSaveFile), so a failed save leaves an existing file whole and no temporary file behind.
// Throws FileError naming the file.
void SaveFileAtomically(const QString &path, const QByteArray &bytes);

// The whole content of a file. Throws FileError naming the file when it cannot be opened or
// read, or when it is larger than kMaxReadFileSize.
QByteArray ReadWholeFile(const QString &path);
