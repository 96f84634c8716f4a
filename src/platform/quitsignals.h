#pragma once
// Signals that ask the program to end (SIGTERM from a kill or a logout, SIGINT from Ctrl+C in a
// terminal, SIGHUP when the terminal or session goes) end it the normal way, so that what the
// program cleans up at exit is cleaned up.
#include <functional>

// From now on each of those signals runs `quit` on the event loop, once per signal, whatever
// event loop (a modal dialog's included) is running then. The signal handler itself only writes
// to a socket that a QSocketNotifier watches: nothing else may run inside a handler. Call once,
// after the application object exists.
void QuitOnSignals(std::function<void()> quit);
