#include "platform/dos/exec.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/platform/test_support.h"

namespace {

namespace fs = std::filesystem;

using test_support::contents;

using test_support::ShellVariable;

// Standard input from /dev/null while it lives, as when no terminal started the program.
class InputFromNothing {
 public:
  InputFromNothing() : saved_(dup(STDIN_FILENO)) {
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    close(nothing);
  }
  ~InputFromNothing() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  InputFromNothing(const InputFromNothing&) = delete;
  InputFromNothing& operator=(const InputFromNothing&) = delete;

 private:
  int saved_;
};

// An interpreter that writes down its arguments, one variable and what it read.
fs::path recording_interpreter(const std::string& name, int status) {
  const fs::path script = test_support::scratch_path(name);
  const fs::path record = test_support::scratch_path(name + ".record");
  std::ofstream(script) << "#!/bin/sh\n"
                        << "{ echo \"args:$#\"; echo \"mark:$ZORBEL_EXEC_MARK\"; cat; } > '"
                        << record.string() << "'\nexit " << status << "\n";
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

TEST(DosExec, RunsShellWithNoArgumentsTheEnvironmentAndItsInput) {
  const fs::path interpreter = recording_interpreter("recording_shell", 0);
  const ShellVariable shell(interpreter.c_str());
  setenv("ZORBEL_EXEC_MARK", "inherited", 1);
  const InputFromNothing no_terminal;
  EXPECT_EQ(dos::run_command_interpreter(), 0);
  unsetenv("ZORBEL_EXEC_MARK");
  EXPECT_EQ(contents(interpreter.string() + ".record"), "args:0\nmark:inherited\n")
      << "no arguments, the environment, and at once the end of its input";
}

TEST(DosExec, GivesTheInterpretersStatus) {
  const fs::path interpreter = recording_interpreter("failing_shell", 7);
  const ShellVariable shell(interpreter.c_str());
  const InputFromNothing no_terminal;
  EXPECT_EQ(dos::run_command_interpreter(), 7);
}

TEST(DosExec, AMissingInterpreterIsReportedAtOnce) {
  const ShellVariable shell(test_support::scratch_path("no_such_shell").c_str());
  EXPECT_EQ(dos::run_command_interpreter(), -1);
}

TEST(DosExec, WithoutShellTheSystemInterpreterRuns) {
  for (const char* unset_or_empty : {static_cast<const char*>(nullptr), ""}) {
    const ShellVariable shell(unset_or_empty);
    const InputFromNothing no_terminal;
    EXPECT_EQ(dos::run_command_interpreter(), 0) << "/bin/sh ends at the end of its input";
  }
}

TEST(DosExec, InterruptAndQuitKeysAreTheInterpretersAlone) {
  // The keys reach the interpreter and the program alike; only the interpreter
  // may end on them.
  const fs::path script = test_support::scratch_path("interrupting_shell");
  std::ofstream(script) << "#!/bin/sh\nkill -INT $PPID\nkill -QUIT $PPID\nkill -INT $$\nexit 0\n";
  fs::permissions(script, fs::perms::owner_all);
  const ShellVariable shell(script.c_str());
  const InputFromNothing no_terminal;
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  if (before.sa_handler == SIG_IGN) {
    GTEST_SKIP() << "started with the interrupt key ignored, so the interpreter ignores it too";
  }
  EXPECT_EQ(dos::run_command_interpreter(), 128 + SIGINT);

  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler) << "the program's own handling is back";
}

}  // namespace
