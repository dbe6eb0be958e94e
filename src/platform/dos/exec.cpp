#include "platform/dos/exec.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern char** environ;

namespace dos {

namespace {

constexpr const char* kFallbackInterpreter = "/bin/sh";

std::string interpreter() {
  const char* shell = std::getenv("SHELL");
  return shell != nullptr && *shell != '\0' ? std::string(shell)
                                            : std::string(kFallbackInterpreter);
}

// While the interpreter has the terminal, Ctrl-C and Ctrl-\ are its own: the
// program ignores them as system() does, and the interpreter starts with the
// dispositions the program had before.
class TerminalKeysToChild {
 public:
  TerminalKeysToChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved_int_);
    sigaction(SIGQUIT, &ignore, &saved_quit_);
  }
  ~TerminalKeysToChild() {
    sigaction(SIGINT, &saved_int_, nullptr);
    sigaction(SIGQUIT, &saved_quit_, nullptr);
  }
  TerminalKeysToChild(const TerminalKeysToChild&) = delete;
  TerminalKeysToChild& operator=(const TerminalKeysToChild&) = delete;

  // The signals the child gets back at their default action.
  sigset_t defaults_for_child() const {
    sigset_t set;
    sigemptyset(&set);
    if (saved_int_.sa_handler != SIG_IGN) {
      sigaddset(&set, SIGINT);
    }
    if (saved_quit_.sa_handler != SIG_IGN) {
      sigaddset(&set, SIGQUIT);
    }
    return set;
  }

 private:
  struct sigaction saved_int_ {};
  struct sigaction saved_quit_ {};
};

}  // namespace

int run_command_interpreter() {
  std::string program = interpreter();
  TerminalKeysToChild keys;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const sigset_t defaults = keys.defaults_for_child();
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  char* argv[] = {program.data(), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    return -1;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      return -1;
    }
  }
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace dos
