// Every test program starts one QApplication on the offscreen platform, so forms and canvases
// work without a display. A test that must meet a real display (the screen grab under Xvfb)
// names its platform in QUORLIN_TEST_PLATFORM.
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
  const QByteArray platform = qgetenv("QUORLIN_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  QApplication app(argc, argv);
  // The tests draw with the program's own style, palette and font substitutions.
  InitPlatform();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
