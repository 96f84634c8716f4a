// Quorlin: start-up creates every window once, the start window first, then runs the one event
// loop until the start window ends the program.
#include "app/startform.h"
#include "app/windows.h"
#include "platform/application.h"
#include "platform/quitsignals.h"
#include "platform/startup.h"
#include "shared/colourstate.h"

#include <QApplication>

int main(int argc, char **argv)
{
  SettleTempFolderVariable();
  QApplication app(argc, argv);
  InitPlatform();
  // A kill, Ctrl+C or the end of the session quits like the Quit buttons. The quit runs from the
  // event loop, by when the start window exists.
  QuitOnSignals([] {
    if (fo1Start) fo1Start->Finish();
    else Application::Instance().Terminate();
  });
  // Folders that runs killed or crashed left behind; this run's own is made now, so that it
  // exists for as long as the program runs.
  RemoveLeftoverTempFolders();
  ProgramTempFolder();
  CreateAllForms();
  fo1Start->Show();
  const int result = app.exec();
  DeleteTempPage();
  DestroyAllForms();
  RemoveProgramTempFolder();
  return result;
}
