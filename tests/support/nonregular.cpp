#include "support/nonregular.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

QString MakeNamedPipe(const QTemporaryDir &dir, const QString &name)
{
  const QString path = dir.filePath(name);
  if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return {};
  return path;
}

::testing::AssertionResult ReturnsPromptly(const std::function<void()> &call, const QString &pipe, int limitMs)
{
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::atomic<bool> released{false};
  const QByteArray native = QFile::encodeName(pipe);
  std::thread guard([&] {
    std::unique_lock lock(mutex);
    if (finished.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return done; })) return;
    // Opening the writing end succeeds only while a reader waits on the other. So a call that is
    // merely slow (a loaded machine) is left to finish and passes; one that sits on the pipe is
    // released, and fails. Keep trying until the call has returned.
    while (!done) {
      lock.unlock();
      const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        released = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      lock.lock();
    }
  });
  call();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  finished.notify_all();
  guard.join();
  if (released) return ::testing::AssertionFailure() << "the call was still waiting on the named pipe after " << limitMs << " ms";
  return ::testing::AssertionSuccess();
}
