#pragma once
// Included once by a fuzz target whose input ends in drawn text: text needs the font database,
// which needs an application object, started here before the first input on the offscreen
// platform, with the program's own font substitutions.
#include "platform/canvas.h"

#include <QGuiApplication>

// The font library keeps caches that it never frees before the process ends; they are not ours.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  InstallFontSubstitutions();
  return 0;
}
