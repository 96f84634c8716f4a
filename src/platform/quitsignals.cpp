#include "platform/quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSocket[2] = {-1, -1};

void Forward(int signal)
{
  const int saved = errno;
  const char byte = char(signal);
  // A full socket means a quit is already on its way.
  [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
  errno = saved;
}

} // namespace

void QuitOnSignals(std::function<void()> quit)
{
  if (signalSocket[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) return;
  ::fcntl(signalSocket[0], F_SETFL, ::fcntl(signalSocket[0], F_GETFL) | O_NONBLOCK);
  ::fcntl(signalSocket[1], F_SETFL, ::fcntl(signalSocket[1], F_GETFL) | O_NONBLOCK);

  auto *notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
    char bytes[16];
    const ssize_t got = ::read(signalSocket[1], bytes, sizeof bytes);
    for (ssize_t i = 0; i < got; ++i) quit();
  });

  struct sigaction action {};
  action.sa_handler = Forward;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls go on as if nothing happened; the quit comes from the event loop.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}
