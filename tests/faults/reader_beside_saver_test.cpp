// A drawing read while another program saves it is one save's pair, whole:
// never its records with the grid of another save. The writer saves the pair
// D.zbl, D.grd in a loop (save N: N mod 100 + 1 records on a grid of that
// range), or stops between its two renames, when the drawing file is new and
// the grid file still old.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "fault_runs.h"
#include "lock_waiters.h"
#include "save_bytes.h"
#include "vector/drawing_pair.h"

extern char** environ;

namespace {

namespace files = zorbel::drawing_files;

// replace_probe started in `dir` with these settings added to the environment.
pid_t start_probe(const fault_runs::fs::path& dir, std::vector<std::string> args,
                  const std::vector<std::pair<std::string, std::string>>& settings = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    env.emplace_back(*e);
  }
  for (const auto& [name, value] : settings) {
    env.push_back(name + "=" + value);
  }
  args.insert(args.begin(), ZORBEL_REPLACE_PROBE);
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : env) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, ZORBEL_REPLACE_PROBE, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

int wait_for_end(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

files::PairRead read_d(const fault_runs::fs::path& dir) {
  return files::read_pair((dir / "D.zbl").string(), files::GridFile::optional, 639, 479);
}

TEST(ReaderBesideSaver, EveryReadingIsOneWholeSave) {
  const fault_runs::fs::path dir = fault_runs::fresh_folder();
  ASSERT_EQ(wait_for_end(start_probe(dir, {"pairs", "0", "1"})), 0);
  const pid_t writer = start_probe(dir, {"pairs", "1", "100000000"});
  ASSERT_GT(writer, 0);
  constexpr int kReadings = 3000;
  int mixed = 0;
  std::vector<size_t> seen;
  for (int k = 0; k < kReadings; ++k) {
    const files::PairRead pair = read_d(dir);
    ASSERT_FALSE(pair.fault().happened()) << pair.fault().why;
    mixed += pair.drawing.records.size() != static_cast<size_t>(pair.grid.range);
    if (seen.empty() || seen.back() != pair.drawing.records.size()) {
      seen.push_back(pair.drawing.records.size());
    }
  }
  kill(writer, SIGKILL);
  wait_for_end(writer);
  EXPECT_EQ(mixed, 0) << "of " << kReadings << " readings";
  EXPECT_GT(seen.size(), 2u) << "the writer saved too little to be beside the reader";
}

// The writer stops before the second of its renames: a reader must not take
// the new drawing with the old grid. It reads the pair once the writer is let
// go (or the old pair, where it read before the save began).
TEST(ReaderBesideSaver, AReaderBetweenTheTwoRenamesOfASaveGetsOneWholeSave) {
  const fault_runs::fs::path dir = fault_runs::fresh_folder();
  ASSERT_EQ(wait_for_end(start_probe(dir, {"pairs", "0", "1"})), 0);
  const std::string log = fault_runs::fresh_log();
  ASSERT_EQ(wait_for_end(start_probe(dir, {"pairs", "1", "1"},
                                     fault_runs::shim_environment({"ZORBEL_FAULT_LOG=" + log}))),
            0);
  long grid_rename = 0;
  for (const fault_runs::LoggedCall& call : fault_runs::read_log(log)) {
    if (call.call == "rename" && call.path.find(".D.grd.zorbel-new") != std::string::npos) {
      grid_rename = call.number;
    }
  }
  ASSERT_GT(grid_rename, 0);

  // Save 2 the same way, stopped there.
  const pid_t writer = start_probe(
      dir, {"pairs", "2", "1"},
      fault_runs::shim_environment({"ZORBEL_FAULT_STOP_AT=" + std::to_string(grid_rename)}));
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, WUNTRACED), writer);
  ASSERT_TRUE(WIFSTOPPED(status));
  struct stat lock {};
  ASSERT_EQ(stat((dir / ".zorbel-lock").c_str(), &lock), 0) << "the writer holds the lock";

  // Let the writer go on once the reader waits for it, or once it has read.
  std::atomic<bool> read{false};
  std::thread release([&read, writer, inode = lock.st_ino] {
    lock_waiters::wait_for(inode, 1, [&read] { return read.load(); });
    kill(writer, SIGCONT);
  });
  const files::PairRead pair = read_d(dir);
  read = true;
  release.join();
  EXPECT_EQ(wait_for_end(writer), 0);
  ASSERT_FALSE(pair.fault().happened()) << pair.fault().why;
  EXPECT_EQ(pair.drawing.records.size(), static_cast<size_t>(pair.grid.range));
  EXPECT_EQ(pair.grid.range, save_bytes::pair_number(2));
}

}  // namespace
