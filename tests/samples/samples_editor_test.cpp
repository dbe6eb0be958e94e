// The samples in the editor itself, opened from its command line, against
// zorbel-render: the same pixels after Grid Off and Refresh, the same main
// screen area with the grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sample_files.h"
#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"

namespace {

using test_support::read_shot;
using test_support::RunOptions;
using test_support::ZorbelRun;

const std::string kStart = "wait 100\nclick 320 400\nwait 300\n";

std::string pick(int title_x, int k) {
  return "click " + std::to_string(title_x) + " 8\nwait 300\nclick " + std::to_string(title_x) +
         " " + std::to_string(37 + 15 * k) + "\nwait 300\n";
}
const std::string kLoadFirstFile = pick(100, 1) + "click 319 50\nwait 300\n";
const std::string kGridOff = pick(300, 10);
const std::string kRefresh = pick(300, 5);
const std::string kView = pick(400, 2);
const std::string kQuit = pick(100, 7) + "click 125 115\nwait 100\n";

// The editor's main screen area: between the menu bar and the status bar.
constexpr int kMainTop = 16;
constexpr int kMainBottom = 459;

int differing_rows(const support::IndexedPng& a, const support::IndexedPng& b, int top,
                   int bottom) {
  if (a.width != 640 || b.width != 640 || a.height != 480 || b.height != 480) {
    return 640 * 480;
  }
  int found = 0;
  for (int py = top; py <= bottom; ++py) {
    for (int px = 0; px < 640; ++px) {
      found += a.at(px, py) != b.at(px, py) ? 1 : 0;
    }
  }
  return found;
}

ZorbelRun run_editor(const std::string& script, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& files) {
  RunOptions options;
  options.args = args;
  options.files = files;
  return test_support::run_zorbel(ZORBEL_BINARY, script, options);
}

support::IndexedPng rendered(const std::string& name, const std::vector<std::string>& extra) {
  RunOptions options;
  options.files = samples::files_of(name);
  options.args = {name + ".zbl", "-o", "out.png"};
  options.args.insert(options.args.end(), extra.begin(), extra.end());
  const ZorbelRun run = test_support::run_program({ZORBEL_RENDER_BINARY}, options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  return read_shot(run, "out.png");
}

TEST(SamplesInTheEditor, EverySampleIsWhatZorbelRenderDraws) {
  const std::vector<std::string> names = samples::names();
  ASSERT_GE(names.size(), 5u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ZorbelRun run =
        run_editor(kStart + "shot opened.png\n" + kGridOff + kRefresh + "shot refreshed.png\n" +
                       kView + "shot view.png\n" + "click 320 240\nwait 300\n" + kQuit,
                   {name + ".zbl"}, samples::files_of(name));
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const auto with_grid = rendered(name, {"--grid"});
    const auto plain = rendered(name, {});
    // Opened from the command line: the grid and the drawing.
    EXPECT_EQ(differing_rows(read_shot(run, "opened.png"), with_grid, kMainTop, kMainBottom), 0);
    EXPECT_EQ(differing_rows(read_shot(run, "refreshed.png"), plain, kMainTop, kMainBottom), 0);
    // View shows the drawing alone on the whole screen.
    EXPECT_EQ(test_support::differing_pixels(read_shot(run, "view.png"), plain), 0);
  }
}

TEST(SamplesInTheEditor, EverySamplePrintedDecodesBackToItsPixels) {
  for (const std::string& name : samples::names()) {
    SCOPED_TRACE(name);
    const ZorbelRun printed = run_editor(kStart + pick(100, 3) + "wait 500\n" + kQuit,
                                         {name + ".zbl"}, samples::files_of(name));
    ASSERT_EQ(printed.exit_status, 0) << printed.err;
    ASSERT_EQ(std::filesystem::file_size(printed.dir / "lpt1.prn"), 38822u);
    RunOptions options;
    options.args = {"--print", (printed.dir / "lpt1.prn").string(), "-o", "page.png"};
    const ZorbelRun decoded = test_support::run_program({ZORBEL_RENDER_BINARY}, options);
    ASSERT_EQ(decoded.exit_status, 0) << decoded.err;
    const auto page = read_shot(decoded, "page.png");
    const auto plain = rendered(name, {});
    ASSERT_EQ(page.width, 640);
    ASSERT_EQ(page.height, 480);
    int differ = 0;
    for (int py = 0; py < 480; ++py) {
      for (int px = 0; px < 640; ++px) {
        differ += (page.at(px, py) == 1) != (plain.at(px, py) != 0) ? 1 : 0;
      }
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(SamplesInTheEditor, OpeningFromTheCommandLineIsLoad) {
  const auto files = samples::files_of("poster");
  const ZorbelRun opened = run_editor(kStart + "shot screen.png\n" + kQuit, {"poster.zbl"}, files);
  const ZorbelRun loaded =
      run_editor(kStart + kLoadFirstFile + "shot screen.png\n" + kQuit, {}, files);
  ASSERT_EQ(opened.exit_status, 0) << opened.err;
  ASSERT_EQ(loaded.exit_status, 0) << loaded.err;
  EXPECT_EQ(test_support::differing_pixels(read_shot(opened, "screen.png"),
                                           read_shot(loaded, "screen.png")),
            0);
}

TEST(SamplesInTheEditor, ADamagedDrawingOnTheCommandLineGetsLoadsMessage) {
  const std::vector<std::pair<std::string, std::string>> cases[] = {
      {{"bad.zbl", "c 10 0 8 zero 0 0 3 0 *\r\n"}},                            // message 2
      {{"bad.zbl", "c 10 0 8 0 0 0 3 0 *\r\n"}, {"bad.grd", "300\r\n0\r\n"}},  // message 8
  };
  for (const auto& files : cases) {
    SCOPED_TRACE(files.back().first);
    const std::string during = "wait 700\nshot message.png\nwait 3500\nshot after.png\n";
    const ZorbelRun opened = run_editor("wait 100\nclick 320 400\n" + during, {"bad.zbl"}, files);
    const ZorbelRun loaded =
        run_editor(kStart + pick(100, 1) + "click 319 50\n" + during, {}, files);
    EXPECT_EQ(opened.exit_status, 3) << opened.err;
    EXPECT_EQ(loaded.exit_status, 3) << loaded.err;
    const auto message = read_shot(opened, "message.png");
    EXPECT_EQ(differing_rows(message, read_shot(loaded, "message.png"), kMainTop, kMainBottom), 0);
    EXPECT_EQ(message.at(100, 250), 3u) << "the message box is shown";
    // Afterwards the editor runs on with nothing loaded.
    EXPECT_EQ(test_support::differing_pixels(read_shot(opened, "after.png"),
                                             read_shot(loaded, "after.png")),
              0);
  }
}

TEST(SamplesInTheEditor, HelpVersionAndWrongArguments) {
  RunOptions options;
  options.args = {"--help"};
  const ZorbelRun help = test_support::run_program({ZORBEL_BINARY}, options);
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("Usage: zorbel [DRAWING.zbl]", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("ZORBEL_SCRIPT"), std::string::npos);
  options.args = {"--version"};
  const ZorbelRun version = test_support::run_program({ZORBEL_BINARY}, options);
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out.rfind("zorbel ", 0), 0u) << version.out;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"a.zbl", "b.zbl"}, std::vector<std::string>{"--grid"},
        std::vector<std::string>{""}}) {
    options.args = args;
    const ZorbelRun run = test_support::run_program({ZORBEL_BINARY}, options);
    EXPECT_EQ(run.exit_status, 2) << testing::PrintToString(args);
    EXPECT_NE(run.err.find("Try 'zorbel --help'"), std::string::npos) << run.err;
  }
}

}  // namespace
