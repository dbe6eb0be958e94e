// The command interpreter's copy under a kill at each of its file calls, and
// a copy far larger than the memory the program may use: the copy streams
// through the safe replacement and keeps the source's permissions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fault_runs.h"
#include "support/platform/run_zorbel.h"

namespace {

namespace fs = fault_runs::fs;
using Files = std::map<std::string, std::string>;

// Three pieces and a bit of a read, so the copy takes several reads and writes.
std::string source_bytes() {
  std::string bytes;
  for (int k = 0; bytes.size() < 50000; ++k) {
    bytes += "new line " + std::to_string(k) + "\n";
  }
  return bytes;
}

const Files kOldCopy = {{"prog.bin", "old program\n"}};

test_support::ZorbelRun probe(const fs::path& dir, const std::vector<std::string>& words,
                              const std::vector<std::string>& shim_settings = {},
                              const std::vector<std::string>& prefix = {}) {
  test_support::RunOptions options;
  options.directory = dir;
  options.timeout = std::chrono::milliseconds(120000);
  options.command_prefix = prefix;
  if (!shim_settings.empty()) {
    options.env = fault_runs::shim_environment(shim_settings);
  }
  std::vector<std::string> argv = {ZORBEL_REPLACE_PROBE};
  argv.insert(argv.end(), words.begin(), words.end());
  return test_support::run_program(argv, options);
}

const std::vector<std::string> kCopy = {"command", "copy PROG.BIN DEST"};

// A folder with the source PROG.BIN (mode 750) and DEST holding the old copy.
fs::path folder_for_copy() {
  const fs::path dir = fault_runs::fresh_folder();
  std::ofstream(dir / "PROG.BIN", std::ios::binary) << source_bytes();
  fs::permissions(dir / "PROG.BIN", fs::perms(0750));
  fs::create_directory(dir / "DEST");
  fault_runs::put_files(dir / "DEST", kOldCopy);
  return dir;
}

unsigned mode_of(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(CopyFaults, AKillAtEachFileCallLeavesTheOldCopyOrTheNewOneWithTheSourcesMode) {
  const Files new_copy = {{"prog.bin", source_bytes()}};
  const std::string log = fault_runs::fresh_log();
  {
    const fs::path dir = folder_for_copy();
    const auto run = probe(dir, kCopy, {"ZORBEL_FAULT_LOG=" + log});
    ASSERT_EQ(run.out, "        1 file(s) copied\nstatus 0\n") << run.err;
    ASSERT_EQ(fault_runs::folder(dir / "DEST"), new_copy);
    EXPECT_EQ(mode_of(dir / "DEST" / "prog.bin"), 0750u);
  }
  const auto calls = fault_runs::read_log(log);
  ASSERT_GT(calls.size(), 10u);
  bool new_seen = false;
  for (size_t k = 1; k <= calls.size(); ++k) {
    const std::string at = std::to_string(k) + " " + calls[k - 1].call + " " + calls[k - 1].path;
    const fs::path dir = folder_for_copy();
    ASSERT_EQ(probe(dir, kCopy, {"ZORBEL_FAULT_KILL_AT=" + std::to_string(k)}).end_signal, SIGKILL)
        << at;
    ASSERT_EQ(probe(dir, {"finish", "DEST/prog.bin"}).out, "done\n");
    const Files after = fault_runs::folder(dir / "DEST");
    EXPECT_TRUE(after == kOldCopy || after == new_copy) << "killed before " << at;
    EXPECT_FALSE(new_seen && after == kOldCopy) << "the old copy again after " << at;
    if (after == new_copy) {
      EXPECT_EQ(mode_of(dir / "DEST" / "prog.bin"), 0750u) << "killed before " << at;
      new_seen = true;
    }
  }
  EXPECT_TRUE(new_seen);
}

TEST(CopyHugeFiles, ACopyOfTwoGigabytesRunsUnderAQuarterGigabyteOfAddressSpace) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#else
  // A sparse source: a head, a hole, a tail.
  constexpr std::uintmax_t kSize = 2ull << 30;
  const fs::path dir = fault_runs::fresh_folder();
  {
    std::ofstream source(dir / "BIG.DAT", std::ios::binary);
    source << "head";
    source.seekp(static_cast<std::streamoff>(kSize - 4));
    source << "tail";
  }
  ASSERT_EQ(fs::file_size(dir / "BIG.DAT"), kSize);
  fs::create_directory(dir / "DEST");
  const auto run = probe(dir, {"command", "copy BIG.DAT DEST"}, {},
                         {"/bin/sh", "-c", "ulimit -v 262144 && exec \"$0\" \"$@\""});
  EXPECT_EQ(run.out, "        1 file(s) copied\nstatus 0\n") << run.err;
  const fs::path copy = dir / "DEST" / "BIG.DAT";
  ASSERT_EQ(fs::file_size(copy), kSize);
  std::ifstream in(copy, std::ios::binary);
  char head[4] = {};
  char tail[4] = {};
  in.read(head, 4);
  in.seekg(static_cast<std::streamoff>(kSize - 4));
  in.read(tail, 4);
  EXPECT_EQ(std::string(head, 4), "head");
  EXPECT_EQ(std::string(tail, 4), "tail");
  fs::remove_all(dir);
#endif
}

}  // namespace
