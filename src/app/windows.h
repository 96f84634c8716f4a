#pragma once
// The program's windows in the order start-up creates them, each once.
#include <span>

struct StartupWindow {
  // The form's name, which is also its global variable's.
  const char *name;
  void (*create)();
  void (*destroy)();
};

// The table itself; start-up, the test fixture and the start-up benchmark all walk it.
std::span<const StartupWindow> StartupWindows();

// Creates every window once, in table order, the start window first.
void CreateAllForms();
// Frees them again, the last created first (the tests' way to start afresh).
void DestroyAllForms();
