#include "support/platform/scratch.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace test_support {

const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir = [] {
    auto path =
        std::filesystem::temp_directory_path() / ("zorbel_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  // Registered after `dir` is built, so it runs before `dir` is destroyed.
  static const bool cleanup_registered = [] {
    if (std::getenv("ZORBEL_KEEP_RUNS") != nullptr) {
      return false;
    }
    return std::atexit([] {
             std::error_code ignored;
             std::filesystem::remove_all(dir, ignored);
           }) == 0;
  }();
  (void)cleanup_registered;
  return dir;
}

std::string scratch_path(const std::string& name) {
  return (scratch_dir() / name).string();
}

std::filesystem::path fresh_scratch_folder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  for (;;) {
    auto dir = scratch_dir() / (prefix + std::to_string(counter.fetch_add(1)));
    std::error_code error;
    if (std::filesystem::create_directory(dir, error)) {
      return dir;
    }
    if (error) {
      throw std::runtime_error("cannot create " + dir.string() + ": " + error.message());
    }
  }
}

}  // namespace test_support
