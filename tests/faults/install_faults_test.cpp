// The installer under a signal or a kill in the middle of its copies, and a
// drawing read from its folder while it copies: a signal stops a copy between
// two pieces and leaves nothing of it; what a killed run left half copied its
// next run removes; a reader never takes the new drawing with the old grid.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "fault_runs.h"
#include "lock_waiters.h"
#include "save_bytes.h"
#include "support/platform/run_zorbel.h"
#include "vector/drawing_pair.h"

namespace {

namespace fs = fault_runs::fs;

// Past the title screen, the answer typed, past the closing screen.
const char kInstallScript[] = "wait 100\nkey x\nwait 100\ntype c:\nkey enter\nwait 100\nkey x\n";

// A folder to install from, with an editor of many pieces and the drawing
// pair save_bytes::pair_drawing(2) / pair_grid(2), and a drive folder C:.
struct Installation {
  fs::path from = fault_runs::fresh_folder();
  fs::path drive = fault_runs::fresh_folder();

  Installation() {
    {
      std::ofstream editor(from / "zorbel", std::ios::binary);
      editor << std::string(200 * 16 * 1024, 'z');
    }
    std::ofstream(from / "D.zbl", std::ios::binary) << save_bytes::pair_drawing(2);
    std::ofstream(from / "D.grd", std::ios::binary) << save_bytes::pair_grid(2);
    std::ofstream(from / "script.txt") << kInstallScript;
  }

  fs::path installed() const { return drive / "zorbel"; }

  std::vector<std::pair<std::string, std::string>> env(
      const std::vector<std::string>& shim = {}) const {
    std::vector<std::pair<std::string, std::string>> all =
        shim.empty() ? std::vector<std::pair<std::string, std::string>>{}
                     : fault_runs::shim_environment(shim);
    all.emplace_back("ZORBEL_SCRIPT", (from / "script.txt").string());
    all.emplace_back("ZORBEL_DRIVE_C", drive.string());
    return all;
  }

  test_support::ZorbelRun run(const std::vector<std::string>& shim = {}) const {
    test_support::RunOptions options;
    options.directory = from;
    options.env = env(shim);
    return test_support::run_program({ZORBEL_INSTALL_BINARY}, options);
  }

  // The installer started with the shim stopping it at call `stop_at`
  // (logging its calls to `log` when given), returned once it is stopped.
  pid_t start_stopped_at(long stop_at, const std::string& log = {}) const {
    std::vector<std::string> shim = {"ZORBEL_FAULT_STOP_AT=" + std::to_string(stop_at)};
    if (!log.empty()) {
      shim.push_back("ZORBEL_FAULT_LOG=" + log);
    }
    const auto settings = env(shim);
    const pid_t pid = fork();
    if (pid == 0) {
      if (::chdir(from.c_str()) == 0) {
        for (const auto& [name, value] : settings) {
          ::setenv(name.c_str(), value.c_str(), 1);
        }
        const int quiet = ::open("/dev/null", O_RDWR);
        ::dup2(quiet, 0);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(ZORBEL_INSTALL_BINARY, ZORBEL_INSTALL_BINARY, static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    EXPECT_TRUE(WIFSTOPPED(status));
    return pid;
  }

  // Save 1 of the pair, as an earlier installation left it.
  void put_old_pair() const {
    fs::create_directories(installed());
    std::ofstream(installed() / "D.zbl", std::ios::binary) << save_bytes::pair_drawing(1);
    std::ofstream(installed() / "D.grd", std::ios::binary) << save_bytes::pair_grid(1);
  }
};

// The logged calls of a whole run, and the number of the k-th call (from 1)
// that matches; 0 when there is none.
long nth_call(const std::vector<fault_runs::LoggedCall>& calls, const std::string& call,
              const std::string& path_end, int k) {
  for (const fault_runs::LoggedCall& logged : calls) {
    const bool ends =
        logged.path.size() >= path_end.size() &&
        logged.path.compare(logged.path.size() - path_end.size(), path_end.size(), path_end) == 0;
    if (logged.call == call && ends && --k == 0) {
      return logged.number;
    }
  }
  return 0;
}

std::vector<fault_runs::LoggedCall> logged_run(const Installation& installation) {
  const std::string log = fault_runs::fresh_log();
  EXPECT_EQ(installation.run({"ZORBEL_FAULT_LOG=" + log}).exit_status, 0);
  fs::remove_all(installation.installed());
  return fault_runs::read_log(log);
}

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The signal comes while the editor's copy is stopped before its tenth
// write: the copy ends there, the process ends by the signal, and neither the
// copy nor its working file nor the folder's lock is left.
TEST(InstallSignals, ASignalStopsACopyBetweenTwoPiecesAndLeavesNothingOfIt) {
  const Installation installation;
  const auto calls = logged_run(installation);
  const long tenth_write = nth_call(calls, "write", ".zorbel.zorbel-new", 10);
  ASSERT_GT(tenth_write, 0);
  const std::string log = fault_runs::fresh_log();
  const pid_t pid = installation.start_stopped_at(tenth_write, log);
  ::kill(pid, SIGTERM);
  ::kill(pid, SIGCONT);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(nth_call(fault_runs::read_log(log), "write", ".zorbel.zorbel-new", 11), 0)
      << "a piece was written after the signal";
  EXPECT_EQ(names_in(installation.installed()), std::vector<std::string>{})
      << "no copy, no working file, no lock";
}

TEST(InstallSignals, WhatAKilledRunLeftHalfCopiedItsNextRunRemoves) {
  Installation installation;
  const auto calls = logged_run(installation);
  const long tenth_write = nth_call(calls, "write", ".zorbel.zorbel-new", 10);
  ASSERT_GT(tenth_write, 0);
  const auto killed = installation.run({"ZORBEL_FAULT_KILL_AT=" + std::to_string(tenth_write)});
  EXPECT_EQ(killed.end_signal, SIGKILL);
  EXPECT_NE(names_in(installation.installed()), std::vector<std::string>{})
      << "the kill left its working file";
  // The next run copies no editor, so only its own clean-up can remove it.
  fs::remove(installation.from / "zorbel");
  const auto again = installation.run();
  EXPECT_EQ(again.exit_status, 0) << again.err;
  EXPECT_EQ(names_in(installation.installed()), (std::vector<std::string>{"D.grd", "D.zbl"}));
}

// Save 1 of the pair is installed; the run that installs save 2 stops once
// it has copied the drawing file, before its copy of the grid file begins.
TEST(InstallReaders, ADrawingReadWhileThePairIsCopiedIsOneWholePair) {
  const Installation installation;
  installation.put_old_pair();
  const auto calls = logged_run(installation);
  // Stopped where the grid file's copy begins: at its look at the lock.
  const long drawing_in = nth_call(calls, "rename", ".D.zbl.zorbel-new", 1);
  long grid_begins = 0;
  for (const fault_runs::LoggedCall& call : calls) {
    if (grid_begins == 0 && call.number > drawing_in && call.call == "open" &&
        call.path.find(".zorbel-lock") != std::string::npos) {
      grid_begins = call.number;
    }
  }
  ASSERT_GT(drawing_in, 0);
  ASSERT_GT(grid_begins, 0);
  installation.put_old_pair();
  const pid_t installer = installation.start_stopped_at(grid_begins);
  struct stat lock {};
  const bool locked = ::stat((installation.installed() / ".zorbel-lock").c_str(), &lock) == 0;

  std::atomic<bool> read{false};
  std::thread release([&read, installer, inode = lock.st_ino] {
    lock_waiters::wait_for(inode, 1, [&read] { return read.load(); });
    ::kill(installer, SIGCONT);
  });
  namespace files = zorbel::drawing_files;
  const files::PairRead pair = files::read_pair((installation.installed() / "D.zbl").string(),
                                                files::GridFile::optional, 639, 479);
  read = true;
  release.join();
  int status = 0;
  ::waitpid(installer, &status, 0);
  EXPECT_TRUE(locked) << "the installer holds the folder's lock between its copies";
  ASSERT_FALSE(pair.fault().happened()) << pair.fault().why;
  EXPECT_EQ(pair.drawing.records.size(), static_cast<size_t>(pair.grid.range));
  EXPECT_EQ(pair.grid.range, save_bytes::pair_number(2));
}

}  // namespace
