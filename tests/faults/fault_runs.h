// Runs under the fault shim: its environment, its call log, and the state of
// a folder after a run.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform/run_zorbel.h"
#include "support/platform/scratch.h"

namespace fault_runs {

namespace fs = std::filesystem;

// The environment that preloads the shim with these settings ("NAME=value").
inline std::vector<std::pair<std::string, std::string>> shim_environment(
    const std::vector<std::string>& settings) {
  std::vector<std::pair<std::string, std::string>> env = {{"LD_PRELOAD", ZORBEL_FAULT_SHIM}};
  // A sanitized program wants its runtime first among the loaded libraries.
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.emplace_back("ASAN_OPTIONS", (asan != nullptr ? std::string(asan) + ":" : std::string()) +
                                       "verify_asan_link_order=0");
  for (const std::string& setting : settings) {
    const size_t equals = setting.find('=');
    env.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
  }
  return env;
}

struct LoggedCall {
  long number = 0;
  std::string call;
  std::string path;
};

inline std::vector<LoggedCall> read_log(const std::string& path) {
  std::vector<LoggedCall> calls;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    LoggedCall call;
    words >> call.number >> call.call;
    std::getline(words >> std::ws, call.path);
    calls.push_back(call);
  }
  return calls;
}

// A fresh log file outside every run's folder.
inline std::string fresh_log() {
  static int counter = 0;
  const std::string path =
      test_support::scratch_path("calls_" + std::to_string(counter++) + ".log");
  fs::remove(path);
  return path;
}

// Every file of a folder with its bytes, leaving out the names given.
inline std::map<std::string, std::string> folder(const fs::path& dir,
                                                 const std::vector<std::string>& leave_out = {}) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    bool left_out = false;
    for (const std::string& other : leave_out) {
      left_out = left_out || other == name;
    }
    if (left_out) {
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[name] = entry.is_regular_file() ? bytes.str() : "<not a file>";
  }
  return files;
}

inline void put_files(const fs::path& dir, const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
}

inline fs::path fresh_folder() {
  return test_support::fresh_scratch_folder("folder_");
}

}  // namespace fault_runs
