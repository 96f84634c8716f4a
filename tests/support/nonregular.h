#pragma once
// Things that are not regular files, for the tests that hand them to a reader, and a guard that
// turns a reader blocking on a named pipe into a failed test rather than a hung one.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

// Makes a named pipe called `name` in the folder and gives its path; empty when the file system
// has no pipes (the caller then skips).
QString MakeNamedPipe(const QTemporaryDir &dir, const QString &name);

// Runs `call` on this thread. When it has not returned after `limitMs`, the guard keeps trying to
// open the pipe's writing end, which succeeds only while a reader waits on the pipe and releases
// one stuck in open() (it then reads an empty file): the result is a failure saying so when that
// happened, and a success otherwise, however long a slow machine took over the call.
::testing::AssertionResult ReturnsPromptly(const std::function<void()> &call, const QString &pipe, int limitMs = 3000);
