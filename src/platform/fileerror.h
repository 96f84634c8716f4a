#pragma once
// The one error type of our file readers and writers: what went wrong, and with which file.
#include <QString>
#include <exception>
#include <string>

class FileError : public std::exception {
public:
  // `cause` is the system's own words for what failed, when it gave any.
  explicit FileError(QString reason, QString file = QString(), QString cause = QString())
      : reason_(std::move(reason)), file_(std::move(file)), cause_(std::move(cause)), what_(Message().toStdString())
  {
  }
  const QString &Reason() const { return reason_; }
  const QString &File() const { return file_; }
  // Why it failed, in the system's words ("Permission denied", "No space left on device"), or the
  // reason itself where the system said nothing ("Not a regular file").
  const QString &Cause() const { return cause_.isEmpty() ? reason_ : cause_; }
  // "reason" or "file: reason", for the error report.
  QString Message() const { return file_.isEmpty() ? reason_ : file_ + QStringLiteral(": ") + reason_; }
  const char *what() const noexcept override { return what_.c_str(); }
  FileError WithFile(const QString &file) const { return FileError(reason_, file, cause_); }

private:
  QString reason_;
  QString file_;
  QString cause_;
  std::string what_;
};

// A window's own message about a failed file, then why: "Cannot create HTML file /x/y.htm:
// Permission denied". Every report of a failed save is built this way.
inline QString WithCause(const QString &message, const FileError &error) { return message + QStringLiteral(": ") + error.Cause(); }
