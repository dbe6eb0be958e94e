// The Python package zorbel (from the build tree) against the editor: its
// read_drawing gives the records and grid Load reads, a damaged file's error
// names the file and line read_pair names, and render and its Pillow image
// give zorbel-render's pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../render/damaged_drawings.h"
#include "../samples/sample_files.h"
#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"
#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;
using test_support::RunOptions;
using test_support::ZorbelRun;

std::vector<std::pair<std::string, Files>> drawings() {
  std::vector<std::pair<std::string, Files>> all;
  for (const std::string& name : samples::names()) {
    all.emplace_back(name, samples::files_of(name));
  }
  const std::filesystem::path here = std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/graphics";
  all.push_back({"every_kind",
                 {{"every_kind.zbl", samples::file_text(here / "every_kind.zbl")},
                  {"every_kind.grd", samples::file_text(here / "every_kind.grd")}}});
  return all;
}

// Load's reading, as python_drawing.py prints it.
std::string editors_reading(const Files& files) {
  namespace drawing_files = zorbel::drawing_files;
  drawing_files::ZblReader drawing_scanner;
  drawing_scanner.take(files[0].second);
  const drawing_files::DrawingRead read = drawing_scanner.finish();
  EXPECT_FALSE(read.fault.happened()) << read.fault.why;
  drawing_files::GridRead grid;
  if (files.size() > 1) {
    drawing_files::GrdReader grid_scanner(639, 479);
    grid_scanner.take(files[1].second);
    grid = grid_scanner.finish();
  }
  std::string lines =
      "grid " + std::to_string(grid.range) + " " + std::to_string(grid.approximation) + "\n";
  for (const zorbel::comando_rec& r : read.records) {
    char line[160];
    std::snprintf(line, sizeof line, "%.10s %d %d %d %d %d %d %d %d %.40s\n", r.linea, r.x1, r.x2,
                  r.y1, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv, r.text);
    lines += line;
  }
  return lines;
}

ZorbelRun run_python(RunOptions options, const std::string& drawing) {
  options.env = {{"PYTHONPATH", ZORBEL_PYTHON_PACKAGE_DIR}, {"ZORBEL_GRAPHICS", "headless"}};
  if (std::string preload = ZORBEL_PYTHON_PRELOAD; !preload.empty()) {
    options.env.push_back({"LD_PRELOAD", preload});
    options.env.push_back({"ASAN_OPTIONS", "detect_leaks=0"});
  }
  options.args = {ZORBEL_SOURCE_DIR "/tests/graphics/python_drawing.py", drawing};
  return test_support::run_program({ZORBEL_PYTHON}, options);
}

ZorbelRun run_python(const Files& files, const std::string& drawing) {
  RunOptions options;
  options.files = files;
  return run_python(options, drawing);
}

TEST(PythonPackage, ReadsAndDrawsEveryDrawingAsTheEditorAndZorbelRender) {
  for (const auto& [name, files] : drawings()) {
    SCOPED_TRACE(name);
    const ZorbelRun python = run_python(files, name + ".zbl");
    ASSERT_EQ(python.exit_status, 0) << python.err;
    EXPECT_EQ(python.out, editors_reading(files));

    RunOptions options;
    options.files = files;
    options.args = {name + ".zbl", "-o", "rendered.png"};
    const ZorbelRun rendered = test_support::run_program({ZORBEL_RENDER_BINARY}, options);
    ASSERT_EQ(rendered.exit_status, 0) << rendered.err;
    const auto expected = test_support::read_shot(rendered, "rendered.png");
    const std::string raw = samples::file_text(python.dir / "pixels.raw");
    ASSERT_EQ(raw.size(), expected.pixels.size());
    EXPECT_TRUE(std::equal(raw.begin(), raw.end(), expected.pixels.begin()))
        << "render() differs from zorbel-render";
    EXPECT_EQ(
        test_support::differing_pixels(test_support::read_shot(python, "image.png"), expected), 0)
        << "the Pillow image differs from zorbel-render";
  }
}

TEST(PythonPackage, ADamagedFileIsNamedWithItsLine) {
  const std::string good_record = "l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";
  const struct {
    const char* name;
    Files files;
  } cases[] = {
      {"a word where a number belongs",
       {{"bad.zbl", good_record + "c\r\n1\r\nten\r\n3\r\n4\r\n0\r\n0\r\n5\r\n0\r\n*\r\n"}}},
      {"a record cut short", {{"bad.zbl", good_record + "c\r\n1\r\n2\r\n"}}},
      {"a damaged grid", {{"bad.zbl", good_record}, {"bad.grd", "10\r\nx\r\n"}}},
      {"a grid the conversions cannot use", {{"bad.zbl", good_record}, {"bad.grd", "0\r\n0\r\n"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ZorbelRun python = run_python(c.files, "bad.zbl");
    ASSERT_EQ(python.exit_status, 1) << python.err;
    namespace drawing_files = zorbel::drawing_files;
    const drawing_files::PairRead pair = drawing_files::read_pair(
        (python.dir / "bad.zbl").string(), drawing_files::GridFile::optional, 639, 479);
    const drawing_files::ReadFault& fault = pair.fault();
    ASSERT_TRUE(fault.happened());
    EXPECT_EQ(python.out, "error " + std::filesystem::path(fault.file).filename().string() + " " +
                              std::to_string(fault.line) + "\n");
  }
  const ZorbelRun missing = run_python(Files{}, "missing.zbl");
  EXPECT_EQ(missing.out, "error missing.zbl 0\n");
}

// What is no regular file is refused at once for the drawing and its grid,
// and a message is never cut: a long path and a name with control
// characters are named whole, the characters escaped.
TEST(PythonPackage, OddFilesAreRefusedAtOnceAndMessagesNameTheWholeFile) {
  const std::string good = damaged_drawings::kGoodRecord;
  for (const auto& odd : damaged_drawings::odd_files()) {
    for (const std::string role : {"d.zbl", "d.grd"}) {
      SCOPED_TRACE(std::string(odd.name) + " as " + role);
      RunOptions options;
      options.files = role == "d.grd" ? Files{{"d.zbl", good}} : Files{};
      options.prepare = [&odd, role](const std::filesystem::path& dir) { odd.make(dir / role); };
      const ZorbelRun python = run_python(options, "d.zbl");
      EXPECT_FALSE(python.timed_out);
      EXPECT_EQ(python.exit_status, 1);
      EXPECT_EQ(python.out, "error " + role + " 0\n");
      EXPECT_EQ(python.err, role + ": " + odd.why + "\n");
    }
  }
  std::string deep;
  for (int level = 0; level < 6; ++level) {
    deep += std::string(200, static_cast<char>('a' + level)) + "/";
  }
  RunOptions in_deep_folder;
  in_deep_folder.prepare = [&deep](const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / deep);
  };
  const ZorbelRun long_path = run_python(in_deep_folder, deep + "missing.zbl");
  EXPECT_EQ(long_path.out, "error " + deep + "missing.zbl 0\n");
  EXPECT_EQ(long_path.err, deep + "missing.zbl: No such file or directory\n");

  const ZorbelRun control = run_python(Files{}, "new\nline\x1b[31m.zbl");
  EXPECT_EQ(control.err, "new\\x0Aline\\x1B[31m.zbl: No such file or directory\n");
}

}  // namespace
