// A scratch folder of this test process's own, so tests that ctest runs side
// by side never share a file; it is removed when the process ends (set
// ZORBEL_KEEP_RUNS to keep it for a look after a failure).
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// The folder itself, created on first use.
const std::filesystem::path& scratch_dir();

// A path for `name` inside it (nothing is created).
std::string scratch_path(const std::string& name);

// A new empty folder inside it, named `prefix` and a number no other call of
// this process gave (safe from several threads).
std::filesystem::path fresh_scratch_folder(const std::string& prefix);

}  // namespace test_support
