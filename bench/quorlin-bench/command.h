#pragma once
// What every subcommand of quorlin-bench shares: its arguments, its exit statuses and how it
// reports a failed file.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

class FileError;

namespace quorlin_bench {

enum ExitStatus : int {
  kSuccess = 0,
  kFileFailed = 1,  // some file failed; the others were still handled
  kUsage = 2,       // the command line was wrong: main prints the usage
};

struct Invocation {
  QStringList args;  // the arguments after the subcommand's name
};

// The error on stderr in the program's own words, one line.
void Report(const FileError &error);
void Report(const QString &message);

// Bytes to stdout, buffered; main flushes at the end.
inline void Out(const QByteArray &bytes) { std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout); }

#define QB_COMMAND(name, usage, drawsText) int name(const Invocation &);
#include "commands.def"
#undef QB_COMMAND

} // namespace quorlin_bench
