// quorlin-bench: the program's heavy paths as whole processes, files in and files out, nothing
// shown, so that their speed can be set beside the tools a user would otherwise run.
#include "command.h"

#include "platform/canvas.h"
#include "platform/fileerror.h"

#include <QFile>
#include <QGuiApplication>

#include <cstring>
#include <memory>

namespace quorlin_bench {

void Report(const QString &message)
{
  std::fprintf(stderr, "quorlin-bench: %s\n", message.toLocal8Bit().constData());
}

void Report(const FileError &error) { Report(error.Message()); }

namespace {

struct Command {
  const char *name;
  const char *usage;
  bool drawsText;
  int (*run)(const Invocation &);
};

constexpr Command kCommands[] = {
#define QB_COMMAND(name, usage, drawsText) {#name, usage, drawsText, &name},
#include "commands.def"
#undef QB_COMMAND
};

int Usage()
{
  std::fputs("usage: quorlin-bench COMMAND ARGUMENTS...\ncommands:\n", stderr);
  for (const Command &command : kCommands) std::fprintf(stderr, "  %s %s\n", command.name, command.usage);
  return kUsage;
}

} // namespace
} // namespace quorlin_bench

int main(int argc, char **argv)
{
  using namespace quorlin_bench;
  if (argc < 2) return Usage();
  const Command *command = nullptr;
  for (const Command &c : kCommands)
    if (std::strcmp(c.name, argv[1]) == 0) command = &c;
  if (!command) return Usage();

  // Only text needs a font database, and so a platform; the rest runs without one, as a
  // converter started from a script would.
  std::unique_ptr<QGuiApplication> app;
  int appArgc = 1;
  if (command->drawsText) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(appArgc, argv);
    InstallFontSubstitutions();
  }

  Invocation invocation;
  for (int i = 2; i < argc; ++i) invocation.args.append(QFile::decodeName(argv[i]));
  const int status = command->run(invocation);
  std::fflush(stdout);
  if (status == kUsage) return Usage();
  return status;
}
