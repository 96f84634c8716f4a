#pragma once
// A fixture with every window of the program created in the order of start-up, the scripted
// services in place and the shared colour state at its start values.
#include "support/scriptedservices.h"

#include <gtest/gtest.h>

class AppFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  ScriptedServices *svc = nullptr;
};
