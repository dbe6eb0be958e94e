// SIGTERM, SIGINT and SIGHUP end the editor (the script's `signal` line raises
// one as `kill` would send it): unsaved work goes to a fresh zsaveN pair first.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../faults/lock_waiters.h"
#include "script_steps.h"
#include "support/platform/run_zorbel.h"
#include "support/platform/scratch.h"

namespace {

using namespace script_steps;
using test_support::differing_pixels;
using test_support::read_shot;
using test_support::run_zorbel;
using test_support::RunOptions;

const std::string kSaveAs = project(2);
const std::string kSobel = edit(10) + bitmap_op(12) + "wait 300\n";  // grid off first
const std::string kAfterSignal = "wait 100\nshot never.png\n";

using test_support::contents;

struct EndingSignal {
  const char* name;
  const char* line;
  int number;
};

class SignalEnd : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(SignalEnd, UnsavedObjectsGoToAFreshPairThatLoadOpens) {
  const EndingSignal& sent = GetParam();
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot drawn.png\n" + kSaveAs +
                                                 "type mine\nkey enter\nwait 200\n" + "signal " +
                                                 sent.line + "\n" + kAfterSignal);
  EXPECT_EQ(run.end_signal, sent.number) << run.err;
  EXPECT_FALSE(std::filesystem::exists(run.dir / "never.png"));
  const std::string where = (std::filesystem::canonical(run.dir) / "zsave1.zbl").string();
  EXPECT_EQ(run.err, std::string("ZORBEL: ended by ") + sent.name +
                         "; the unsaved drawing was saved as " + where + " (grid zsave1.grd)\n");
  EXPECT_EQ(contents(run.dir / "zsave1.zbl"), contents(run.dir / "mine.zbl"));
  EXPECT_EQ(contents(run.dir / "zsave1.grd"), contents(run.dir / "mine.grd"));

  RunOptions again;
  again.directory = run.dir;
  again.args = {"zsave1.zbl"};
  const auto loaded = run_zorbel(ZORBEL_BINARY, kStart + "shot loaded.png\nsignal term\n", again);
  EXPECT_EQ(differing_pixels(read_shot(loaded, "loaded.png"), read_shot(run, "drawn.png")), 0);
}

TEST_P(SignalEnd, WithNothingAtStakeNothingIsWritten) {
  const EndingSignal& sent = GetParam();
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + "signal " + std::string(sent.line) + "\n" + kAfterSignal);
  EXPECT_EQ(run.end_signal, sent.number) << run.err;
  EXPECT_EQ(run.err, "");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(run.dir)) {
    EXPECT_EQ(entry.path().filename(), "script.txt");
    ++files;
  }
  EXPECT_EQ(files, 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnd,
                         ::testing::Values(EndingSignal{"SIGTERM", "term", SIGTERM},
                                           EndingSignal{"SIGINT", "int", SIGINT},
                                           EndingSignal{"SIGHUP", "hup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.line); });

TEST(SignalEndRescue, NeverOverAnExistingDrawingOrGrid) {
  RunOptions options;
  options.files = {{"ZSAVE1.ZBL", "kept"}, {"zsave2.grd", "kept too"}};
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "signal term\n" + kAfterSignal, options);
  EXPECT_EQ(run.end_signal, SIGTERM) << run.err;
  EXPECT_EQ(contents(run.dir / "ZSAVE1.ZBL"), "kept");
  EXPECT_EQ(contents(run.dir / "zsave2.grd"), "kept too");
  EXPECT_FALSE(std::filesystem::exists(run.dir / "zsave1.grd"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "zsave2.zbl"));
  EXPECT_EQ(saved_records(run, "zsave3").size(), 1u);
  EXPECT_NE(run.err.find("zsave3.zbl"), std::string::npos) << run.err;
}

TEST(SignalEndRescue, RasterChangesAloneAreAtStake) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kSobel + "signal term\n" + kAfterSignal);
  EXPECT_EQ(run.end_signal, SIGTERM) << run.err;
  EXPECT_TRUE(std::filesystem::exists(run.dir / "zsave1.zbl"));
  EXPECT_TRUE(std::filesystem::exists(run.dir / "zsave1.grd"));
}

TEST(SignalEndRescue, ASignalDuringTextEntryEndsAtOnce) {
  const auto run = run_zorbel(
      ZORBEL_BINARY, kStart + kOneLine + kSaveAs + "type par\n" + "signal int\n" + kAfterSignal);
  EXPECT_EQ(run.end_signal, SIGINT) << run.err;
  EXPECT_EQ(saved_records(run, "zsave1").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(run.dir / "par.zbl"));
}

// Editors ended together in one folder, as when the terminal they all run in
// closes. Each has a drawing of its own (editor k draws k lines). The test
// holds the folder's lock until every editor waits on it at its start, so that
// all of them start, draw and reach their rescue at about the same moment.
TEST(SignalEndRescue, EditorsEndedTogetherEachSaveTheirOwnDrawingUnderTheirOwnName) {
  constexpr int kEditors = 8;
  constexpr int kRounds = 3;
  const std::filesystem::path dir = std::filesystem::path(test_support::scratch_path("together"));
  std::filesystem::create_directories(dir);
  const std::string folder = std::filesystem::canonical(dir).string();
  std::set<int> taken;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    const std::string lock_path = (dir / ".zorbel-lock").string();
    const int lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    struct stat lock_file {};
    ASSERT_EQ(::fstat(lock, &lock_file), 0);
    std::vector<std::future<test_support::ZorbelRun>> runs;
    for (int k = 1; k <= kEditors; ++k) {
      std::string script = kStart;
      for (int line = 0; line < k; ++line) {
        script += kOneLine;
      }
      script += "signal hup\n" + kAfterSignal;
      std::string script_name = "script";
      script_name += std::to_string(k);
      script_name += ".txt";
      std::ofstream(dir / script_name) << script;
      RunOptions options;
      options.directory = dir;
      options.env = {{"ZORBEL_SCRIPT", (dir / script_name).string()}};
      runs.push_back(std::async(std::launch::async, [options] {
        return test_support::run_program({ZORBEL_BINARY}, options);
      }));
    }
    const bool all_waiting =
        lock_waiters::wait_for(lock_file.st_ino, kEditors, [] { return false; });
    ::unlink(lock_path.c_str());
    ::close(lock);
    ASSERT_TRUE(all_waiting);
    for (int k = 1; k <= kEditors; ++k) {
      const test_support::ZorbelRun run = runs[static_cast<size_t>(k - 1)].get();
      SCOPED_TRACE("editor " + std::to_string(k) + ": " + run.err);
      EXPECT_EQ(run.end_signal, SIGHUP);
      // "... saved as FOLDER/zsaveN.zbl (grid zsaveN.grd)": N read, the line rebuilt.
      std::string start = "ZORBEL: ended by SIGHUP; the unsaved drawing was saved as ";
      start += folder;
      start += "/zsave";
      ASSERT_EQ(run.err.rfind(start, 0), 0u);
      const int number = std::atoi(run.err.c_str() + start.size());
      std::string whole = start + std::to_string(number);
      whole += ".zbl (grid zsave" + std::to_string(number) + ".grd)\n";
      EXPECT_EQ(run.err, whole);
      EXPECT_TRUE(taken.insert(number).second) << "zsave" << number << " said twice";
      const std::string base = "zsave" + std::to_string(number);
      EXPECT_EQ(saved_records(run, base).size(), static_cast<size_t>(k));
      EXPECT_EQ(contents(dir / (base + ".grd")), "1\r\n0\r\n");
    }
  }
  int pairs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    pairs += name.rfind("zsave", 0) == 0 && entry.path().extension() == ".zbl";
    EXPECT_TRUE(name.rfind("zsave", 0) == 0 || name.rfind("script", 0) == 0) << name;
  }
  EXPECT_EQ(pairs, kEditors * kRounds);
}

}  // namespace
