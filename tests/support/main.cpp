// Every test program starts one QApplication on the offscreen platform, so forms and canvases
// work without a display.
#include "platform/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
// The offscreen platform says so whenever a window is raised; nothing to see for a test.
void QuietHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
  if (msg.contains(QLatin1String("does not support raise")) || msg.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
      msg.contains(QLatin1String("does not support grabbing")) || msg.contains(QLatin1String("does not support propagateSizeHints")))
    return;
  fprintf(stderr, "%s\n", qPrintable(msg));
  if (type == QtFatalMsg) abort();
}
} // namespace

int main(int argc, char **argv)
{
  qInstallMessageHandler(QuietHandler);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The tests draw with the program's own style, palette and font substitutions.
  InitPlatform();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
