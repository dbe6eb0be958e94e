// Runs the real zorbel binary on a script, in a fresh working directory.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct ZorbelRun {
  int exit_status = -1;  // the process's exit code; -1 when it was killed or ended by a signal
  bool timed_out = false;
  std::string out;            // standard output
  std::string err;            // standard error
  std::filesystem::path dir;  // the working directory: files written, screenshots
};

struct RunOptions {
  std::chrono::milliseconds timeout{20000};
  // Files put into the working directory before the run: {name, contents}.
  std::vector<std::pair<std::string, std::string>> files;
};

// Writes `script` to script.txt in a new temporary directory, runs `binary`
// there with ZORBEL_SCRIPT pointing at it, and waits (killing it after the
// timeout). Standard input is /dev/null.
ZorbelRun run_zorbel(const std::string& binary, const std::string& script,
                     const RunOptions& options = {});

}  // namespace test_support
