#pragma once
// The one error type of our file readers and writers: what went wrong, and with which file.
#include <QString>
#include <exception>
#include <string>

class FileError : public std::exception {
public:
  explicit FileError(QString reason, QString file = QString())
      : reason_(std::move(reason)), file_(std::move(file)), what_(Message().toStdString())
  {
  }
  const QString &Reason() const { return reason_; }
  const QString &File() const { return file_; }
  // "reason" or "file: reason", for the error report.
  QString Message() const { return file_.isEmpty() ? reason_ : file_ + QStringLiteral(": ") + reason_; }
  const char *what() const noexcept override { return what_.c_str(); }
  FileError WithFile(const QString &file) const { return FileError(reason_, file); }

private:
  QString reason_;
  QString file_;
  std::string what_;
};
