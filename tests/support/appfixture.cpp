/*
 * Installs the scripted services before creating the forms, and processes events after destroying
 * them.
 */
#include "support/appfixture.h"

#include "app/windows.h"
#include "platform/runtime.h"

void AppFixture::SetUp()
{
  svc = &InstallScriptedServices();
  ProgramRandom().Reset();
  CreateAllForms();
}

void AppFixture::TearDown()
{
  DestroyAllForms();
  ProcessEvents();
}
