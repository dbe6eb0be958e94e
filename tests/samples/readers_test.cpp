// The readers of examples/ against the editor's own reading: the C, Python
// and JavaScript readers print every record as Load reads it, and the C
// drawer draws what zorbel-render draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../render/damaged_drawings.h"
#include "sample_files.h"
#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"
#include "vector/drawing_files.h"

namespace {

using test_support::RunOptions;
using test_support::ZorbelRun;
using zorbel::comando_rec;

// Load's reading of a drawing, one record a line as the readers print it:
// kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv, text.
std::string editors_reading(const std::string& zbl) {
  zorbel::drawing_files::ZblReader reader;
  reader.take(zbl);
  const zorbel::drawing_files::DrawingRead read = reader.finish();
  EXPECT_FALSE(read.fault.happened()) << read.fault.why;
  std::string lines;
  for (const comando_rec& r : read.records) {
    char line[160];
    std::snprintf(line, sizeof line, "%s %d %d %d %d %d %d %d %d %s\n", r.linea, r.x1, r.x2, r.y1,
                  r.y2, r.pangolo, r.fangolo, r.raggio, r.curv, r.text);
    lines += line;
  }
  return lines;
}

// The samples, and two drawings of the tests' own written by the editor's
// writer: one on a grid of 10, one with every kind at the 16-bit limits.
std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> drawings() {
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> all;
  for (const std::string& name : samples::names()) {
    all.emplace_back(name, samples::files_of(name));
  }
  auto record = [](char kind, std::vector<int> numbers, const char* text) {
    comando_rec r{};
    r.linea[0] = kind;
    int16_t* const fields[] = {&r.x1,      &r.x2,      &r.y1,     &r.y2,
                               &r.pangolo, &r.fangolo, &r.raggio, &r.curv};
    for (size_t k = 0; k < numbers.size(); ++k) {
      *fields[k] = static_cast<int16_t>(numbers[k]);
    }
    std::snprintf(r.text, sizeof r.text, "%s", text);
    return r;
  };
  const std::vector<comando_rec> gridded = {
      record('l', {1, 9, 1, 9}, "*"),
      record('c', {5, 0, 5, 0, 0, 0, 2}, "*"),
      record('m', {2, 0, 8}, "*"),
      record('n', {8, 0, 8}, "*"),
      record('h', {6, 8, 1, 3, 1, 9, 2}, "*"),
      record('w', {7, 4, 2, 1}, "*"),
      record('x', {3, 5, 0, 7, 2}, "ten"),
      record('X', {1, 3, 1, 0, 6, 9, 9, 1}, "*"),
  };
  all.push_back({"gridded",
                 {{"gridded.zbl", zorbel::drawing_files::zbl_text(gridded.data(), 8)},
                  {"gridded.grd", zorbel::drawing_files::grd_text(10, 1)}}});
  const std::vector<comando_rec> limits = {
      record('e', {-32768, 32767, -1, 0, 0, 360}, "*"),
      record('x', {2, 100, 0, 100, 4}, "abcdefghijklmnopqrstuvwxyz0123456789ABC"),
      record('g', {300, 12, 200, 15, 350, 10, 80}, "left_from_a_text"),
  };
  all.push_back({"limits", {{"limits.zbl", zorbel::drawing_files::zbl_text(limits.data(), 3)}}});
  return all;
}

struct Reader {
  const char* name;
  std::vector<std::string> command;  // the drawing's name follows
  std::vector<std::string> after{};  // and then these words
};

const Reader kReaders[] = {
    {"C", {ZBL_PRINT_BINARY}},
    {"Python", {"python3", ZORBEL_SOURCE_DIR "/examples/python/zbl_print.py"}},
    {"JavaScript", {"node", ZORBEL_SOURCE_DIR "/examples/js/zbl_print.js"}},
};

// The C drawer, which reads with the graphics library's reader.
const Reader kDrawer = {"C drawer", {ZBL_DRAW_BINARY}, {"drawn.png"}};

ZorbelRun read_with(const Reader& reader, const std::string& drawing, RunOptions options) {
  options.args.assign(reader.command.begin() + 1, reader.command.end());
  options.args.push_back(drawing);
  options.args.insert(options.args.end(), reader.after.begin(), reader.after.end());
  return test_support::run_program({reader.command[0]}, options);
}

// What zorbel-render says of a drawing it refuses, without its own name: the
// line every reader must give.
std::string renderers_refusal(const RunOptions& options, const std::string& drawing) {
  RunOptions render = options;
  render.args = {drawing, "-o", "d.png"};
  const ZorbelRun run = test_support::run_program({ZORBEL_RENDER_BINARY}, render);
  EXPECT_EQ(run.exit_status, 1);
  const std::string prefix = "zorbel-render: ";
  const size_t end = run.err.find('\n');
  EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
  return end == std::string::npos ? run.err
                                  : run.err.substr(prefix.size(), end + 1 - prefix.size());
}

// Every reader, and the C drawer, against zorbel-render on one input: the
// same line on standard error and status 1, in bounded time.
void expect_refused_as_zorbel_render_does(const RunOptions& options, const std::string& name) {
  const std::string said = renderers_refusal(options, "d.zbl");
  std::vector<Reader> readers(std::begin(kReaders), std::end(kReaders));
  readers.push_back(kDrawer);
  for (const Reader& reader : readers) {
    SCOPED_TRACE(name + " read by the " + reader.name + " reader");
    const ZorbelRun run = read_with(reader, "d.zbl", options);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, said);
    EXPECT_FALSE(std::filesystem::exists(run.dir / "drawn.png"));
  }
}

RunOptions bounded() {
  RunOptions options;
  options.timeout = std::chrono::milliseconds(10000);
  return options;
}

TEST(Readers, EveryReaderRefusesADamagedOrMissingDrawingAsZorbelRenderDoes) {
  for (const auto& damaged : damaged_drawings::all()) {
    RunOptions options = bounded();
    options.files = {{"d.zbl", damaged.zbl}};
    if (damaged.grd != nullptr) {
      options.files.emplace_back("d.grd", damaged.grd);
    }
    const std::string said = renderers_refusal(options, "d.zbl");
    EXPECT_EQ(said.rfind(damaged.said, 0), 0u) << said;
    expect_refused_as_zorbel_render_does(options, damaged.name);
  }
  // Missing, under a plain name and under one with control characters (shown
  // escaped, so that no name splits the line or reaches the terminal).
  for (const auto& [name, told] : std::vector<std::pair<std::string, std::string>>{
           {"none.zbl", "none.zbl"}, {"new\nline\x1b[31m.zbl", "new\\x0Aline\\x1B[31m.zbl"}}) {
    const std::string missing = renderers_refusal({}, name);
    EXPECT_EQ(missing, told + ": No such file or directory\n");
    for (const Reader& reader : kReaders) {
      SCOPED_TRACE("a missing " + told + " read by the " + reader.name + " reader");
      const ZorbelRun run = read_with(reader, name, {});
      EXPECT_EQ(run.exit_status, 1);
      EXPECT_EQ(run.err, missing);
    }
  }
}

// A FIFO, a device, a folder, a link to itself as the drawing or as its grid
// file, and a sparse file of two gigabytes (read in one gigabyte of address
// space): every reader refuses each at once as zorbel-render does.
TEST(Readers, EveryReaderRefusesOddFilesAsZorbelRenderDoes) {
  std::vector<std::pair<std::string, void (*)(const std::filesystem::path&)>> odd;
  for (const auto& file : damaged_drawings::odd_files()) {
    odd.emplace_back(file.name, file.make);
  }
  odd.emplace_back("a sparse file of 2 GB", damaged_drawings::make_sparse);
  for (const auto& [name, make] : odd) {
    for (const std::string role : {"d.zbl", "d.grd"}) {
      RunOptions options = bounded();
      if (role == "d.grd") {
        options.files = {{"d.zbl", damaged_drawings::kGoodRecord}};
      }
      options.prepare = [make = make, role](const std::filesystem::path& dir) { make(dir / role); };
      options.command_prefix = damaged_drawings::address_space_limit(1048576);
      expect_refused_as_zorbel_render_does(options, name + " as " + role);
    }
  }
}

TEST(Readers, EveryReaderPrintsTheRecordsTheEditorReads) {
  const auto& readers = kReaders;
  for (const auto& [name, files] : drawings()) {
    const std::string expected = editors_reading(files[0].second);
    ASSERT_FALSE(expected.empty()) << name;
    for (const auto& reader : readers) {
      SCOPED_TRACE(name + " read by the " + reader.name + " reader");
      RunOptions options;
      options.files = files;
      options.args.assign(reader.command.begin() + 1, reader.command.end());
      options.args.push_back(name + ".zbl");
      const ZorbelRun run = test_support::run_program({reader.command[0]}, options);
      ASSERT_EQ(run.exit_status, 0) << run.err;
      EXPECT_EQ(run.out, expected);
    }
  }
}

// A drawing of more blocks than the table holds: the first 100 records, as
// Load keeps them, and a line that says so; a damage past block 101 is not
// read, as Load reads no further.
TEST(Readers, OfMoreRecordsThanTheTableEveryReaderPrintsWhatLoadKeeps) {
  const std::string more = damaged_drawings::table_of_good_records() +
                           damaged_drawings::kGoodRecord + "c 1 2 3 4 0 0 x 0 *\r\n";
  const std::string expected = editors_reading(more);
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(std::string("read by the ") + reader.name + " reader");
    RunOptions options;
    options.files = {{"big.zbl", more}};
    const ZorbelRun run = read_with(reader, "big.zbl", options);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(
        run.err,
        "big.zbl: more than 100 records; the first 100 are printed, as the editor loads them\n");
  }
}

TEST(Readers, TheCDrawerDrawsWhatZorbelRenderDraws) {
  for (const auto& [name, files] : drawings()) {
    SCOPED_TRACE(name);
    RunOptions options;
    options.files = files;
    options.args = {name + ".zbl", "drawn.png"};
    const ZorbelRun drawn = test_support::run_program({ZBL_DRAW_BINARY}, options);
    ASSERT_EQ(drawn.exit_status, 0) << drawn.err;
    options.args = {name + ".zbl", "-o", "rendered.png"};
    const ZorbelRun rendered = test_support::run_program({ZORBEL_RENDER_BINARY}, options);
    ASSERT_EQ(rendered.exit_status, 0) << rendered.err;
    const auto picture = test_support::read_shot(drawn, "drawn.png");
    EXPECT_EQ(
        test_support::differing_pixels(picture, test_support::read_shot(rendered, "rendered.png")),
        0);
    EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), 15), 100);
  }
}

}  // namespace
