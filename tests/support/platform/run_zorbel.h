// Runs the real zorbel binary on a script, in a fresh working directory.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/platform/png_read.h"

namespace test_support {

struct ZorbelRun {
  int exit_status = -1;  // the process's exit code; -1 when it was killed or ended by a signal
  int end_signal = 0;    // the signal that ended it, 0 when it exited
  bool timed_out = false;
  std::string out;            // standard output
  std::string err;            // standard error
  std::filesystem::path dir;  // the working directory: files written, screenshots
};

struct RunOptions {
  std::chrono::milliseconds timeout{20000};
  // Files put into the working directory before the run: {name, contents}.
  std::vector<std::pair<std::string, std::string>> files;
  // Environment variables set for the run, over the test's own: {name, value}.
  std::vector<std::pair<std::string, std::string>> env;
  // Runs on the working directory after the files are written, before the start.
  std::function<void(const std::filesystem::path&)> prepare;
  // Run in this existing directory, whose files stay, instead of a new one.
  std::filesystem::path directory;
  // Words run before the program, which they are given as their last word: a
  // shell that sets a limit, for instance.
  std::vector<std::string> command_prefix;
  // Arguments after the program's own words.
  std::vector<std::string> args;
};

// Writes `script` to script.txt in a new temporary directory, runs `binary`
// there with ZORBEL_SCRIPT pointing at it, and waits (killing it after the
// timeout). Standard input is /dev/null.
ZorbelRun run_zorbel(const std::string& binary, const std::string& script,
                     const RunOptions& options = {});

// Runs any program the same way, without a script: argv[0] is the program.
ZorbelRun run_program(const std::vector<std::string>& argv, const RunOptions& options = {});

// Reads a screenshot the run wrote (a `shot` line) or a reference image under
// tests/e2e/reference; fails the current test and returns an empty image when
// it cannot be read.
support::IndexedPng read_png_file(const std::string& path);
support::IndexedPng read_shot(const ZorbelRun& run, const std::string& name);
#ifdef ZORBEL_SOURCE_DIR
inline support::IndexedPng read_reference(const std::string& name) {
  return read_png_file(std::string(ZORBEL_SOURCE_DIR) + "/tests/e2e/reference/" + name);
}
#endif

// Pixels that differ (a size mismatch counts every pixel of the larger image).
int differing_pixels(const support::IndexedPng& a, const support::IndexedPng& b);

}  // namespace test_support
