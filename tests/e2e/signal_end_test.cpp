// SIGTERM, SIGINT and SIGHUP end the editor (the script's `signal` line raises
// one as `kill` would send it): unsaved work goes to a fresh zsaveN pair first.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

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

}  // namespace
