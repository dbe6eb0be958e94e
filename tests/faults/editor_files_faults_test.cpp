// The real editor on a bad disk, a huge file and crashes: a read that fails,
// a drawing file far larger than the memory it may use, and a kill at each
// file call of a save followed by a restart.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/script_steps.h"
#include "fault_runs.h"
#include "support/app/program_fixture.h"
#include "support/platform/run_zorbel.h"
#include "unit/editing/files_test_support.h"

namespace {

using test_support::file_text;
using test_support::record;

using namespace script_steps;
using fault_runs::folder;
using Files = std::map<std::string, std::string>;
using test_support::run_zorbel;

const std::string kNew = project(0);
const std::string kLoad = project(1);
const std::string kSaveAs = project(2);
const std::string kRow0 = "click 319 50\nwait 200\n";
const std::string kRow1 = "click 319 65\nwait 200\n";
const std::string kDuringMessage = "wait 1500\nshot message.png\nwait 3000\n";

std::string save_as(const std::string& name) {
  return kSaveAs + "type " + name + "\nkey enter\nwait 200\n";
}

// The pair a save replaces (a circle on a grid of 4) and the pair it writes
// (the one line of kOneLine on the DEFAULT grid).
const Files kOldPair = {{"T.zbl", file_text(record("c", {5, 0, 5, 0, 0, 0, 1, 0}))},
                        {"T.grd", "4\r\n0\r\n"}};
const Files kNewPair = {{"T.zbl", file_text(record("l", {100, 200, 100, 200, 0, 0, 0, 0}))},
                        {"T.grd", "1\r\n0\r\n"}};
const std::string kSaveOverT = kStart + kOneLine + save_as("T") + kQuitWithObjects;

test_support::RunOptions in_folder(const fault_runs::fs::path& dir,
                                   const std::vector<std::string>& shim_settings = {}) {
  test_support::RunOptions options;
  options.directory = dir;
  if (!shim_settings.empty()) {
    options.env = fault_runs::shim_environment(shim_settings);
  }
  return options;
}

// The folder's drawing files: everything but the script and the screenshots.
Files drawing_files_in(const fault_runs::fs::path& dir) {
  Files files = folder(dir, {"script.txt"});
  std::erase_if(files, [](const auto& file) { return file.first.ends_with(".png"); });
  return files;
}

class EditorFaults : public test_support::ProgramFixture {};

TEST_F(EditorFaults, AFailedReadOfADrawingShowsMessageSixAndKeepsTheDrawingInMemory) {
  std::string fifty;
  for (int k = 0; k < 50; ++k) {
    fifty += file_text(record("c", {300, 0, 200, 0, 0, 0, k + 1, 0}));
  }
  const auto dir = fault_runs::fresh_folder();
  fault_runs::put_files(dir, {{"A.zbl", kNewPair.at("T.zbl")}, {"B.zbl", fifty}});
  // B.zbl reads as far as its fourth block, then the disk fails.
  const auto run =
      run_zorbel(ZORBEL_BINARY,
                 kStart + kLoad + kRow0 + "shot loaded.png\n" + kLoad + kRow1 + kDuringMessage +
                     "shot after.png\n" + save_as("CHK") + kQuitWithObjects,
                 in_folder(dir, {"ZORBEL_FAULT_READ_FAIL=B.zbl:100"}));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  start();  // the screen that the message is drawn on for comparison
  EXPECT_TRUE(
      files_test::shot_shows_message((dir / "message.png").string(), "File not found", nullptr));
  EXPECT_EQ(fault_runs::folder(dir).at("CHK.zbl"), kNewPair.at("T.zbl"));
  EXPECT_EQ(test_support::differing_pixels(test_support::read_shot(run, "loaded.png"),
                                           test_support::read_shot(run, "after.png")),
            0);
}

TEST_F(EditorFaults, AFailedReadOfAGridShowsMessageEightAndKeepsTheDrawingInMemory) {
  const auto dir = fault_runs::fresh_folder();
  fault_runs::put_files(
      dir,
      {{"A.zbl", kNewPair.at("T.zbl")}, {"B.zbl", kOldPair.at("T.zbl")}, {"B.grd", "4\r\n0\r\n"}});
  const auto run = run_zorbel(
      ZORBEL_BINARY,
      kStart + kLoad + kRow0 + kLoad + kRow1 + kDuringMessage + save_as("CHK") + kQuitWithObjects,
      in_folder(dir, {"ZORBEL_FAULT_READ_FAIL=B.grd:0"}));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  start();
  EXPECT_TRUE(files_test::shot_shows_message((dir / "message.png").string(),
                                             "File not found or grid", "is not alowed"));
  EXPECT_EQ(fault_runs::folder(dir).at("CHK.zbl"), kNewPair.at("T.zbl"));
  EXPECT_EQ(fault_runs::folder(dir).at("CHK.grd"), "1\r\n0\r\n");
}

TEST_F(EditorFaults, AFailedReadOfABitmapShowsMessageSixAndLeavesTheScreen) {
  const auto dir = fault_runs::fresh_folder();
  fault_runs::put_files(dir, {{"PIC.bmp", std::string(640 * 480, '\x09')}});
  const std::string grid_off = edit(10);
  const auto run = run_zorbel(ZORBEL_BINARY,
                              kStart + kOneLine + grid_off + "shot before.png\n" + bitmap_op(1) +
                                  kRow0 + kDuringMessage + "shot after.png\n" + kQuitWithObjects,
                              in_folder(dir, {"ZORBEL_FAULT_READ_FAIL=PIC.bmp:100000"}));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  start();
  EXPECT_TRUE(
      files_test::shot_shows_message((dir / "message.png").string(), "File not found", nullptr));
  EXPECT_EQ(test_support::differing_pixels(test_support::read_shot(run, "before.png"),
                                           test_support::read_shot(run, "after.png")),
            0);
}

TEST(EditorHugeFiles, ADrawingFileFarBeyondTheMemoryLimitLoadsItsFirstHundredRecords) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#else
  // 101 valid blocks, then a hole up to 400 MB; the editor may use 256 MB.
  const auto dir = fault_runs::fresh_folder();
  std::string head;
  for (int k = 0; k < 101; ++k) {
    head += file_text(record("c", {300, 0, 200, 0, 0, 0, k + 1, 0}));
  }
  { std::ofstream(dir / "HUGE.zbl", std::ios::binary) << head; }
  fault_runs::fs::resize_file(dir / "HUGE.zbl", 400ull << 20);
  test_support::RunOptions options = in_folder(dir);
  options.command_prefix = {"/bin/sh", "-c", "ulimit -v 262144 && exec \"$0\""};
  const auto run = run_zorbel(
      ZORBEL_BINARY, kStart + kLoad + kRow0 + "wait 4000\n" + save_as("CHK") + kQuitWithObjects,
      options);
  ASSERT_EQ(run.exit_status, 0) << "signal " << run.end_signal << "\n" << run.err;
  const std::vector<std::vector<std::string> > records = saved_records(run, "CHK");
  ASSERT_EQ(records.size(), 100u);
  EXPECT_EQ(records.back()[7], "100");
#endif
}

// The file calls of the save in kSaveOverT, as the shim counts them: the first
// and the last one that touch a working file, and all between.
struct SaveCalls {
  std::vector<fault_runs::LoggedCall> calls;
  size_t first = 0;
  size_t last = 0;
};

SaveCalls save_calls() {
  const auto dir = fault_runs::fresh_folder();
  fault_runs::put_files(dir, kOldPair);
  const std::string log = fault_runs::fresh_log();
  const auto run =
      run_zorbel(ZORBEL_BINARY, kSaveOverT, in_folder(dir, {"ZORBEL_FAULT_LOG=" + log}));
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(drawing_files_in(dir), kNewPair);
  SaveCalls save;
  save.calls = fault_runs::read_log(log);
  bool found = false;
  for (size_t k = 0; k < save.calls.size(); ++k) {
    if (save.calls[k].path.find(".zorbel-") != std::string::npos) {
      save.first = found ? save.first : k;
      save.last = k;
      found = true;
    }
  }
  EXPECT_TRUE(found);
  return save;
}

std::string describe(const fault_runs::LoggedCall& call) {
  return std::to_string(call.number) + " " + call.call + " " + call.path;
}

// Runs the save killed before call `number`, in a folder holding the old pair.
fault_runs::fs::path killed_save(long number) {
  const auto dir = fault_runs::fresh_folder();
  fault_runs::put_files(dir, kOldPair);
  const auto run = run_zorbel(ZORBEL_BINARY, kSaveOverT,
                              in_folder(dir, {"ZORBEL_FAULT_KILL_AT=" + std::to_string(number)}));
  EXPECT_EQ(run.end_signal, SIGKILL);
  return dir;
}

TEST(EditorCrashes, AKillAtEachFileCallOfASaveThenARestartLeavesTheOldPairOrTheNewPair) {
  const SaveCalls save = save_calls();
  ASSERT_GT(save.last, save.first);
  bool new_seen = false;
  for (size_t k = save.first; k <= save.last; ++k) {
    const std::string at = describe(save.calls[k]);
    const auto dir = killed_save(save.calls[k].number);
    const auto restart = run_zorbel(ZORBEL_BINARY, kStart + kQuit, in_folder(dir));
    ASSERT_EQ(restart.exit_status, 0) << restart.err;
    const Files after = drawing_files_in(dir);
    EXPECT_TRUE(after == kOldPair || after == kNewPair) << "killed before " << at;
    EXPECT_FALSE(new_seen && after == kOldPair) << "the old pair again after " << at;
    new_seen = new_seen || after == kNewPair;
  }
  EXPECT_TRUE(new_seen);
}

TEST(EditorCrashes, ACrashBeforeARenameThenLoadAtTheNextStartLoadsOnePairWhole) {
  // The first rename puts the journal in place; the second puts the first new
  // file in. A kill before either leaves two complete new files beside the
  // old pair.
  const SaveCalls save = save_calls();
  std::vector<size_t> renames;
  for (size_t k = save.first; k <= save.last && renames.size() < 2; ++k) {
    if (save.calls[k].call == "rename") {
      renames.push_back(k);
    }
  }
  ASSERT_EQ(renames.size(), 2u);
  const Files expected[] = {kOldPair, kNewPair};
  for (size_t r = 0; r < renames.size(); ++r) {
    const std::string at = describe(save.calls[renames[r]]);
    const auto dir = killed_save(save.calls[renames[r]].number);
    const auto next = run_zorbel(ZORBEL_BINARY,
                                 kStart + kLoad + kRow0 + "wait 4000\n" + save_as("CHK") + kQuit +
                                     "wait 100\nclick 125 115\nwait 100\n",
                                 in_folder(dir));
    ASSERT_EQ(next.exit_status, 0) << next.err;
    Files pair = drawing_files_in(dir);
    EXPECT_EQ(pair.at("CHK.zbl"), expected[r].at("T.zbl")) << "killed before " << at;
    EXPECT_EQ(pair.at("CHK.grd"), expected[r].at("T.grd")) << "killed before " << at;
    pair.erase("CHK.zbl");
    pair.erase("CHK.grd");
    EXPECT_EQ(pair, expected[r]) << "killed before " << at;
  }
}

}  // namespace
