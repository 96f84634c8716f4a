// Quorlin: start-up creates every window once, the start window first, then runs the one event
// loop until the start window ends the program.
#include "app/startform.h"
#include "app/windows.h"
#include "platform/startup.h"
#include "shared/colourstate.h"

#include <QApplication>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  InitPlatform();
  CreateAllForms();
  fo1Start->Show();
  const int result = app.exec();
  DeleteTempPage();
  DestroyAllForms();
  RemoveProgramTempFolder();
  return result;
}
