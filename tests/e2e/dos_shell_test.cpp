// Dos-Shell through the menu of the real program: the user's interpreter runs
// on the program's terminal, and the drawing comes back as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"
#include "support/platform/scratch.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kDosShell = project(4) + "wait 100\n";
const std::string kSentence = "\n\nWrite EXIT to return to ZORBEL\n\n";
// Primitives -> Circle, stored as shown.
const std::string kCircle = primitives(3) + "key enter\nwait 100\n";

using test_support::contents;

std::string save_as(const std::string& name) {
  return project(2) + "type " + name + "\nkey enter\nwait 200\n";
}

// An interpreter that notes in the working directory that it ran, with how
// many arguments, one inherited variable and whatever its input held.
const std::string& recording_interpreter() {
  static const std::string path = [] {
    const std::string script = test_support::scratch_path("recording_interpreter");
    std::ofstream(script) << "#!/bin/sh\n"
                             "{ echo ran; echo \"args:$#\"; echo \"mark:$ZORBEL_SHELL_MARK\";"
                             " cat; echo end; } > shell.record\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
  }();
  return path;
}

test_support::RunOptions with_shell(const std::string& shell) {
  test_support::RunOptions options;
  options.env = {{"SHELL", shell}, {"ZORBEL_SHELL_MARK", "inherited"}};
  return options;
}

TEST(DosShell, RunsTheInterpreterAndComesBackToTheSameDrawing) {
  const auto run = run_zorbel(ZORBEL_BINARY,
                              kStart + kOneLine + "shot before.png\n" + kDosShell +
                                  "shot after.png\n" + save_as("AFTER") + kQuitWithObjects,
                              with_shell(recording_interpreter()));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, kSentence);
  EXPECT_EQ(contents(run.dir / "shell.record"), "ran\nargs:0\nmark:inherited\nend\n")
      << "no arguments, the environment inherited, and no terminal: its input ends at once";
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "before.png"), read_shot(run, "after.png")), 0);
  EXPECT_EQ(contents(run.dir / "AFTER.zbl"),
            "l\r\n100\r\n200\r\n100\r\n200\r\n0\r\n0\r\n0\r\n0\r\n*\r\n");
}

TEST(DosShell, DrawingGoesOnAsIfTheShellHadNotBeen) {
  const std::string end = kCircle + "shot end.png\n" + save_as("END") + kQuitWithObjects;
  const auto plain = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + end);
  const auto shelled = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + kDosShell + end,
                                  with_shell(recording_interpreter()));
  ASSERT_EQ(plain.exit_status, 0) << plain.err;
  ASSERT_EQ(shelled.exit_status, 0) << shelled.err;
  EXPECT_TRUE(std::filesystem::exists(shelled.dir / "shell.record"));
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(plain, "end.png"), read_shot(shelled, "end.png")),
      0);
  EXPECT_EQ(contents(shelled.dir / "END.zbl"), contents(plain.dir / "END.zbl"));
}

TEST(DosShell, AnInterpreterThatCannotStartShowsTheSentenceAndTheEditorGoesOn) {
  const auto run = run_zorbel(
      ZORBEL_BINARY,
      kStart + kOneLine + "shot before.png\n" + kDosShell + "shot after.png\n" + kQuitWithObjects,
      with_shell(test_support::scratch_path("no_such_interpreter")));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, kSentence);
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "before.png"), read_shot(run, "after.png")), 0);
}

}  // namespace
