#include "platform/dos/ending_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <utility>

#include "platform/bgi/bgi.h"
#include "platform/dos/folder_lock.h"

namespace dos {

namespace {

volatile std::sig_atomic_t caught_signal = 0;
// The pipe the handler writes to: [0] is read by whoever waits.
int wake_pipe[2] = {-1, -1};

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void note_signal(int signal) {
  caught_signal = signal;
  if (wake_pipe[1] >= 0) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already wakes every wait: the byte may be dropped.
    [[maybe_unused]] const ssize_t wrote = ::write(wake_pipe[1], &byte, 1);
    errno = saved;
  }
}

std::function<void(int)>& last_words_slot() {
  static std::function<void(int)> last_words;
  return last_words;
}

}  // namespace

void catch_ending_signals() {
  if (wake_pipe[0] < 0 && ::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    wake_pipe[0] = wake_pipe[1] = -1;
  }
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking read of the terminal returns, so the signal is
  // seen at once.
  action.sa_flags = 0;
  for (const int signal : kEndingSignals) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    // A signal ignored by whoever started the program (nohup) stays ignored.
    if (before.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

void set_last_words(std::function<void(int signal)> last_words) {
  last_words_slot() = std::move(last_words);
}

int ending_signal() {
  return caught_signal;
}

void note_ending_signal(int signal) {
  note_signal(signal);
}

int ending_signal_descriptor() {
  return wake_pipe[0];
}

bool wait_for_ending_signal(unsigned milliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (caught_signal == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      break;
    }
    pollfd wake{wake_pipe[0], POLLIN, 0};
    // Without the pipe (it could not be made) the wait is a plain sleep.
    ::poll(&wake, wake.fd >= 0 ? 1 : 0, static_cast<int>(left));
  }
  return caught_signal != 0;
}

void end_if_signalled() {
  const int signal = caught_signal;
  if (signal == 0) {
    return;
  }
  static bool ending = false;
  if (ending) {
    return;  // a poll made by the last words themselves
  }
  ending = true;
  if (const auto& last_words = last_words_slot()) {
    last_words(signal);
  }
  // A lock held across several replacements (the installer's copies) goes
  // with its file, so that nothing of it is left in the folder.
  let_go_of_folder_locks();
  bgi::closegraph();
  std::fflush(stdout);
  std::fflush(stderr);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace dos
