// The installer program, zorbel-install, driven through the script host: its
// screens, the six commands it runs and the answers that must run none.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"
#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_reference;
using test_support::read_shot;
using test_support::run_zorbel;

using test_support::contents;

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    found.push_back(entry.path().filename().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

int differing_in(const support::IndexedPng& a, const support::IndexedPng& b, int left, int top,
                 int right, int bottom) {
  if (a.width != b.width || a.height != b.height) {
    return -1;
  }
  int found = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      found += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
  }
  return found;
}

// A fresh, empty folder to stand for a drive.
fs::path fresh_drive() {
  static std::atomic<int> counter{0};
  const fs::path dir = test_support::scratch_dir() / ("drive_" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Title screen, drive screen with the answer typed, closing screen.
std::string install_script(const std::string& answer) {
  return "wait 100\nshot title.png\nkey x\nwait 100\n" +
         (answer.empty() ? std::string() : "type " + answer + "\n") +
         "wait 50\nshot drive.png\nkey enter\nwait 100\nshot closing.png\nkey x\n";
}

// The editor's files as a user has them, names in every case, beside others.
// The font files are stand-ins under names of faces the installer itself does
// not draw with (it looks for its small font in the current directory first).
test_support::RunOptions editor_folder(const fs::path& drive_c) {
  test_support::RunOptions options;
  options.files = {{"zorbel", "#!/bin/sh\necho editor\n"},
                   {"ROWMANT.JHF", "triplex"},
                   {"Gothiceng.jhf", "gothic"},
                   {"demo.zbl", "l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n"},
                   {"Other.Zbl", ""},
                   {"DEMO.GRD", "1\r\n0\r\n"},
                   {"notes.txt", "not installed"},
                   {"x", "must stay"}};
  options.prepare = [](const fs::path& dir) {
    fs::permissions(dir / "zorbel", fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    fs::create_directory(dir / "folder.zbl");
  };
  options.env = {{"ZORBEL_DRIVE_C", drive_c.string()}, {"ZORBEL_DRIVE_Q", ""}};
  return options;
}

const char kCopyOutput[] =
    "        1 file(s) copied\n"
    "File not found - *.bgi\n"
    "        0 file(s) copied\n"
    "Gothiceng.jhf\n"
    "ROWMANT.JHF\n"
    "        2 file(s) copied\n"
    "demo.zbl\n"
    "Other.Zbl\n"
    "        2 file(s) copied\n"
    "DEMO.GRD\n"
    "        1 file(s) copied\n";

TEST(Install, CopiesEveryFileOfThePatternsIntoZorbelOnTheDrive) {
  const fs::path drive = fresh_drive();
  const auto run = run_zorbel(ZORBEL_INSTALL_BINARY, install_script("c:"), editor_folder(drive));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, kCopyOutput);
  const fs::path target = drive / "zorbel";
  EXPECT_EQ(names(target), (std::vector<std::string>{"DEMO.GRD", "Gothiceng.jhf", "Other.Zbl",
                                                     "ROWMANT.JHF", "demo.zbl", "zorbel"}));
  for (const std::string& name : names(target)) {
    EXPECT_EQ(contents(target / name), contents(run.dir / name)) << name;
  }
  EXPECT_EQ(fs::status(target / "zorbel").permissions(),
            fs::status(run.dir / "zorbel").permissions())
      << "the installed editor can still be run";

  const auto title = read_shot(run, "title.png");
  const auto asking = read_shot(run, "drive.png");
  const auto closing = read_shot(run, "closing.png");
  EXPECT_EQ(test_support::differing_pixels(title, read_reference("install_title.png")), 0);
  EXPECT_EQ(test_support::differing_pixels(asking, read_reference("install_drive.png")), 0);
  EXPECT_EQ(test_support::differing_pixels(closing, read_reference("install_closing.png")), 0);
}

TEST(Install, ASecondRunReplacesTheCopiesAfterMdFails) {
  const fs::path drive = fresh_drive();
  ASSERT_EQ(
      run_zorbel(ZORBEL_INSTALL_BINARY, install_script("C:"), editor_folder(drive)).exit_status, 0);
  test_support::RunOptions options = editor_folder(drive);
  for (auto& [name, bytes] : options.files) {
    if (name == "demo.zbl") {
      bytes = "";  // the sample drawing emptied since the first installation
    }
  }
  const auto again = run_zorbel(ZORBEL_INSTALL_BINARY, install_script("C:"), options);
  ASSERT_EQ(again.exit_status, 0) << again.err;
  EXPECT_EQ(again.out, std::string("Unable to create directory\n") + kCopyOutput);
  EXPECT_EQ(contents(drive / "zorbel" / "demo.zbl"), "");
  EXPECT_EQ(names(drive / "zorbel").size(), 6u) << "no temporary file left beside the copies";
}

TEST(Install, HomeIsDriveCWhenNoVariableNamesIt) {
  const fs::path home = fresh_drive();
  test_support::RunOptions options = editor_folder(home);
  options.env = {{"ZORBEL_DRIVE_C", ""}, {"HOME", home.string()}};
  const auto run = run_zorbel(ZORBEL_INSTALL_BINARY, install_script("c:"), options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(fs::exists(home / "zorbel" / "DEMO.GRD"));
}

TEST(Install, AnswersThatAreNoDriveReachNoCommand) {
  for (const std::string answer : {"c:;rm -rf x", "cc:", "../", "$(id)", "", "q:", "c", "c:\\x"}) {
    SCOPED_TRACE(answer);
    const fs::path drive = fresh_drive();
    const auto run =
        run_zorbel(ZORBEL_INSTALL_BINARY, install_script(answer), editor_folder(drive));
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out, "") << "no command ran";
    EXPECT_TRUE(names(drive).empty());
    EXPECT_EQ(names(run.dir),
              (std::vector<std::string>{"DEMO.GRD", "Gothiceng.jhf", "Other.Zbl", "ROWMANT.JHF",
                                        "closing.png", "demo.zbl", "drive.png", "folder.zbl",
                                        "notes.txt", "script.txt", "title.png", "x", "zorbel"}));
    EXPECT_EQ(contents(run.dir / "x"), "must stay");
    // The same closing panel; only the echo of the answer differs.
    EXPECT_EQ(differing_in(read_shot(run, "closing.png"), read_reference("install_closing.png"),
                           400, 0, 639, 479),
              0);
  }
}

TEST(Install, WithoutGraphicsItEndsBeforeAnyCommand) {
  const fs::path drive = fresh_drive();
  const auto run = run_zorbel(ZORBEL_INSTALL_BINARY, "nographics\n" + install_script("c:"),
                              editor_folder(drive));
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.out.rfind("graphic error ", 0), 0u) << run.out;
  EXPECT_TRUE(names(drive).empty());
}

}  // namespace
