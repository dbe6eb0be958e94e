// zorbel-render as a program: its outputs, its refusals and its SVG as a real
// SVG renderer (rsvg-convert) draws it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "damaged_drawings.h"
#include "platform/bgi/screen_access.h"
#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"
#include "vector/drawing_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::run_program;
using test_support::RunOptions;
using test_support::ZorbelRun;
using zorbel::comando_rec;

comando_rec make(char kind, std::vector<int> numbers, const char* text = "*") {
  comando_rec r{};
  r.linea[0] = kind;
  int16_t* const fields[] = {&r.x1,      &r.x2,      &r.y1,     &r.y2,
                             &r.pangolo, &r.fangolo, &r.raggio, &r.curv};
  for (size_t k = 0; k < numbers.size(); ++k) {
    *fields[k] = static_cast<int16_t>(numbers[k]);
  }
  std::snprintf(r.text, sizeof r.text, "%s", text);
  return r;
}

// Fields in file order: x1, x2, y1, y2, pangolo, fangolo, raggio, curv.
std::string drawing(const std::vector<comando_rec>& records) {
  return zorbel::drawing_files::zbl_text(records.data(), static_cast<int>(records.size()));
}

// One record of every kind, with patterns, a text in each kind of font and a
// flood fill bounded by earlier records.
std::string every_kind() {
  return drawing({
      make('l', {100, 300, 50, 50}),
      make('c', {400, 0, 300, 0, 0, 0, 40}),
      make('h', {50, 150, 350, 420, 10, 7, 4}),
      make('g', {200, 2, 200, 12, 30, 120, 60}),
      make('e', {500, 60, 100, 30, 0, 360}),
      make('a', {500, 0, 200, 0, 45, 300, 50}),
      make('x', {1, 320, 0, 120, 3}, "Triplex"),
      make('x', {0, 320, 0, 150, 2}, "Bitmap"),
      make('x', {4, 600, 1, 300, 2}, "Upwards"),
      make('x', {2, 200, 0, 465, 2}, "small_pixel_face"),
      make('X', {10, 100, 400, 300, 150, 470, 300, 400}),
      make('m', {300, 0, 400}),
      make('n', {350, 0, 450}),
      make('w', {400, 4, 300, 9}),
      make('w', {100, 2, 385, 1}),
  });
}

ZorbelRun render(const std::vector<std::string>& args, const RunOptions& base = {}) {
  RunOptions options = base;
  options.args = args;
  return run_program({ZORBEL_RENDER_BINARY}, options);
}

support::IndexedPng read_output(const ZorbelRun& run, const std::string& name) {
  return test_support::read_png_file((run.dir / name).string());
}

std::vector<std::string> files_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RenderTool, DamagedFilesAreNamedWithTheirLineAndNothingIsWritten) {
  for (const auto& c : damaged_drawings::all()) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.files = {{"d.zbl", c.zbl}};
    if (c.grd != nullptr) {
      options.files.emplace_back("d.grd", c.grd);
    }
    const ZorbelRun run = render({"d.zbl", "-o", "d.png", "--svg", "d.svg"}, options);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
    std::vector<std::string> expected{"d.zbl"};
    if (c.grd != nullptr) {
      expected.insert(expected.begin(), "d.grd");
    }
    EXPECT_EQ(files_in(run.dir), expected);
  }
}

// A drawing or grid file that is no regular file is refused at once, named
// with what it is; a sparse file of two gigabytes costs no time.
TEST(RenderTool, WhatIsNoRegularFileIsRefusedAtOnceForTheDrawingAndTheGrid) {
  const std::string good = drawing({make('l', {1, 2, 3, 4})});
  for (const auto& odd : damaged_drawings::odd_files()) {
    for (const char* role : {"d.zbl", "d.grd"}) {
      SCOPED_TRACE(std::string(odd.name) + " as " + role);
      RunOptions options;
      options.timeout = std::chrono::milliseconds(5000);
      if (std::string(role) == "d.grd") {
        options.files = {{"d.zbl", good}};
      }
      options.prepare = [&odd, role](const fs::path& dir) { odd.make(dir / role); };
      const ZorbelRun run = render({"d.zbl", "-o", "d.png"}, options);
      EXPECT_FALSE(run.timed_out);
      EXPECT_EQ(run.exit_status, 1);
      EXPECT_EQ(run.err, "zorbel-render: " + std::string(role) + ": " + odd.why +
                             "\nzorbel-render: nothing written\n");
    }
  }
  for (const char* role : {"d.zbl", "d.grd"}) {
    SCOPED_TRACE(std::string("a sparse file of 2 GB as ") + role);
    RunOptions options;
    options.timeout = std::chrono::milliseconds(5000);
    if (std::string(role) == "d.grd") {
      options.files = {{"d.zbl", good}};
    }
    options.prepare = [role](const fs::path& dir) { damaged_drawings::make_sparse(dir / role); };
    options.command_prefix = damaged_drawings::address_space_limit(262144);
    const ZorbelRun run = render({"d.zbl", "-o", "d.png"}, options);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.err, "zorbel-render: " +
                           (std::string(role) == "d.zbl" ? damaged_drawings::kSparseDrawingSaid
                                                         : damaged_drawings::kSparseGridSaid) +
                           "\nzorbel-render: nothing written\n");
  }
}

TEST(RenderTool, AMissingDrawingIsNamedAndOneBadDrawingStopsTheWholeCall) {
  RunOptions options;
  options.files = {{"good.zbl", every_kind()}, {"bad.zbl", "l 1 2 3"}};
  const ZorbelRun missing = render({"none.zbl"}, options);
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_NE(missing.err.find("none.zbl: No such file or directory"), std::string::npos)
      << missing.err;

  const ZorbelRun both = render({"good.zbl", "bad.zbl", "-d", "out"}, options);
  EXPECT_EQ(both.exit_status, 1);
  EXPECT_NE(both.err.find("bad.zbl:1:"), std::string::npos) << both.err;
  EXPECT_FALSE(fs::exists(both.dir / "out"));
}

TEST(RenderTool, TheGridFileGivesTheGridAndItsAbsenceTheDefaultOne) {
  // A line from grid point (1, 1) to (5, 1): pixels on the DEFAULT grid,
  // (86, 85)-(262, 85) on a grid of 10 (steps 44 and 43, origin 42).
  const std::string line = drawing({make('l', {1, 5, 1, 1})});
  RunOptions options;
  options.files = {{"plain.zbl", line}, {"ten.zbl", line}, {"TEN.GRD", "10\r\n0\r\n"}};
  const ZorbelRun plain = render({"plain.zbl"}, options);
  ASSERT_EQ(plain.exit_status, 0) << plain.err;
  const auto plain_png = read_output(plain, "plain.png");
  EXPECT_EQ(plain_png.at(1, 1), 15u);
  EXPECT_EQ(plain_png.at(5, 1), 15u);
  EXPECT_EQ(plain_png.at(86, 85), 0u);

  const ZorbelRun ten = render({"ten.zbl", "-o", "ten.png"}, options);
  ASSERT_EQ(ten.exit_status, 0) << ten.err;
  const auto ten_png = read_output(ten, "ten.png");
  EXPECT_EQ(ten_png.at(86, 85), 15u);
  EXPECT_EQ(ten_png.at(262, 85), 15u);
  EXPECT_EQ(ten_png.at(263, 85), 0u);
  EXPECT_EQ(ten_png.at(1, 1), 0u);
}

TEST(RenderTool, ScaleRepeatsEveryPixel) {
  RunOptions options;
  options.files = {{"k.zbl", every_kind()}};
  const ZorbelRun run = render({"k.zbl", "-o", "one.png"}, options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const ZorbelRun scaled = render({"k.zbl", "-o", "three.png", "--scale", "3"}, options);
  ASSERT_EQ(scaled.exit_status, 0) << scaled.err;
  const auto one = read_output(run, "one.png");
  const auto three = read_output(scaled, "three.png");
  ASSERT_EQ(three.width, 1920);
  ASSERT_EQ(three.height, 1440);
  int differ = 0;
  for (int py = 0; py < three.height; ++py) {
    for (int px = 0; px < three.width; ++px) {
      differ += three.at(px, py) != one.at(px / 3, py / 3) ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0);
}

TEST(RenderTool, SeveralDrawingsInOneCallGiveWhatOneCallGivesEach) {
  const std::string second =
      drawing({make('c', {320, 0, 240, 0, 0, 0, 100}), make('w', {320, 15, 240, 1})});
  RunOptions options;
  options.files = {{"a.zbl", every_kind()}, {"b.zbl", second}};
  const ZorbelRun batch = render({"a.zbl", "b.zbl", "-d", "out"}, options);
  ASSERT_EQ(batch.exit_status, 0) << batch.err;
  EXPECT_EQ(files_in(batch.dir / "out"), (std::vector<std::string>{"a.png", "b.png"}));
  for (const char* name : {"a", "b"}) {
    SCOPED_TRACE(name);
    const ZorbelRun single = render({std::string(name) + ".zbl"}, options);
    ASSERT_EQ(single.exit_status, 0) << single.err;
    EXPECT_EQ(
        test_support::differing_pixels(read_output(batch, std::string("out/") + name + ".png"),
                                       read_output(single, std::string(name) + ".png")),
        0);
  }
  // The fill of b.zbl stays inside its circle: nothing of a.zbl's settings
  // leaks into the next drawing.
  const auto b = read_output(batch, "out/b.png");
  EXPECT_EQ(b.at(320, 240), 15u);
  EXPECT_EQ(b.at(10, 10), 0u);
}

TEST(RenderTool, TwoDrawingsOfOneNameForOneFolderAreRefused) {
  RunOptions options;
  options.files = {{"x.zbl", every_kind()}};
  const ZorbelRun run = render({"x.zbl", "./x.zbl", "-d", "out"}, options);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.err.find("both be written to out/x.png"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(run.dir / "out" / "x.png"));
}

TEST(RenderTool, HelpVersionAndWrongArguments) {
  const ZorbelRun help = render({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("Usage: zorbel-render DRAWING.zbl", 0), 0u) << help.out;
  const ZorbelRun version = render({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out.rfind("zorbel-render ", 0), 0u) << version.out;
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"a.zbl", "b.zbl"},
      {"a.zbl", "--scale", "0"},
      {"a.zbl", "--scale", "17"},
      {"a.zbl", "--scale", "2x"},
      {"a.zbl", "-o"},
      {"a.zbl", "--frobnicate"},
      {"a.zbl", "b.zbl", "-d", "out", "-o", "x.png"},
      {"--print", "s.prn", "a.zbl"},
      {"--print", "s.prn", "--grid"},
  };
  for (const auto& args : wrong) {
    const ZorbelRun run = render(args);
    EXPECT_EQ(run.exit_status, 2) << testing::PrintToString(args);
    EXPECT_NE(run.err.find("Try 'zorbel-render --help'"), std::string::npos) << run.err;
  }
}

// The editor's print stream of a screen: ESC "1", then for each band of 8
// rows ESC "*" 4 128 2, 640 column bytes (bit 7 the band's top row, a dot for
// every colour but 0) and CR LF.
std::string print_stream_of(const support::IndexedPng& screen) {
  std::string stream =
      "\x1b"
      "1";
  for (int top = 0; top < 480; top += 8) {
    stream += std::string("\x1b*\x04\x80\x02", 5);
    for (int px = 0; px < 640; ++px) {
      unsigned char column = 0;
      for (int k = 0; k < 8; ++k) {
        if (screen.at(px, top + k) != 0) {
          column = static_cast<unsigned char>(column | (0x80 >> k));
        }
      }
      stream += static_cast<char>(column);
    }
    stream += "\r\n";
  }
  return stream;
}

TEST(RenderTool, APrintStreamIsDecodedIntoThePageItPrints) {
  RunOptions options;
  options.files = {{"k.zbl", every_kind()}};
  const ZorbelRun drawn = render({"k.zbl"}, options);
  ASSERT_EQ(drawn.exit_status, 0) << drawn.err;
  const auto screen = read_output(drawn, "k.png");
  const std::string stream = print_stream_of(screen);
  ASSERT_EQ(stream.size(), 38822u);

  RunOptions with_stream;
  with_stream.files = {{"lpt1.prn", stream}};
  const ZorbelRun decoded = render({"--print", "lpt1.prn", "-o", "page.png"}, with_stream);
  ASSERT_EQ(decoded.exit_status, 0) << decoded.err;
  const auto page = read_output(decoded, "page.png");
  ASSERT_EQ(page.width, 640);
  ASSERT_EQ(page.height, 480);
  ASSERT_GE(page.palette.size(), 2u);
  EXPECT_EQ(page.palette[0].r, 255);  // white paper
  EXPECT_EQ(page.palette[1].r, 0);    // black dots
  int differ = 0;
  int dots = 0;
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      const bool dot = page.at(px, py) == 1;
      dots += dot ? 1 : 0;
      differ += dot != (screen.at(px, py) != 0) ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(dots, 1000);
}

TEST(RenderTool, APrintStreamThatCannotBeReadIsNamedWithTheReason) {
  const ZorbelRun missing = render({"--print", "missing.prn", "-o", "page.png"});
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.err, "zorbel-render: cannot read missing.prn: No such file or directory\n");
  RunOptions options;
  options.prepare = [](const fs::path& dir) { ::mkfifo((dir / "fifo.prn").c_str(), 0666); };
  options.timeout = std::chrono::milliseconds(5000);
  const ZorbelRun fifo = render({"--print", "fifo.prn", "-o", "page.png"}, options);
  EXPECT_EQ(fifo.err, "zorbel-render: cannot read fifo.prn: it is a FIFO, not a regular file\n");
}

TEST(RenderTool, StreamsThatAreNotWholePrintStreamsAreRefused) {
  support::IndexedPng blank;
  blank.width = 640;
  blank.height = 480;
  blank.pixels.assign(640 * 480, 0);
  const std::string stream = print_stream_of(blank);
  const struct {
    const char* name;
    std::string bytes;
    const char* said;
  } cases[] = {
      {"cut inside a band", stream.substr(0, 2 + 647 * 30 + 300), "ends inside band 31"},
      {"cut inside a header", stream.substr(0, 2 + 647 * 59 + 3), "inside the header of band 60"},
      {"cut before its CR LF", stream.substr(0, stream.size() - 1), "ends inside band 60"},
      {"not a print stream", "P6\n640 480\n255\n", "does not begin with ESC \"1\""},
      {"an empty file", "", "does not begin with ESC \"1\""},
      {"no band at all",
       "\x1b"
       "1",
       "holds no band"},
      {"a band without its line end", stream.substr(0, 2 + 645) + "xx", "not followed by CR LF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.files = {{"s.prn", c.bytes}};
    const ZorbelRun run = render({"--print", "s.prn", "-o", "page.png"}, options);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(run.dir / "page.png"));
  }
}

// Pixels where the SVG as rsvg-convert draws it shows another colour than the
// PNG's colour number.
struct SvgComparison {
  int differing = 0;
  int total = 0;
};

SvgComparison compare_svg_with_png(const ZorbelRun& run, const std::string& svg,
                                   const std::string& png) {
  RunOptions options;
  options.args = {"--background-color=black", "-o", (run.dir / "rsvg.png").string(),
                  (run.dir / svg).string()};
  const ZorbelRun rsvg = run_program({"rsvg-convert"}, options);
  EXPECT_EQ(rsvg.exit_status, 0) << rsvg.err;
  SvgComparison result;
  support::RgbPng drawn;
  std::string error;
  if (!support::read_rgb_png((run.dir / "rsvg.png").string(), &drawn, &error)) {
    ADD_FAILURE() << error;
    return result;
  }
  const auto indexed = read_output(run, png);
  EXPECT_EQ(drawn.width, indexed.width);
  EXPECT_EQ(drawn.height, indexed.height);
  if (drawn.width != indexed.width || drawn.height != indexed.height) {
    return result;
  }
  for (int py = 0; py < drawn.height; ++py) {
    for (int px = 0; px < drawn.width; ++px) {
      const bgi::Rgb want = indexed.palette[indexed.at(px, py)];
      const bgi::Rgb got = drawn.at(px, py);
      result.differing += want.r != got.r || want.g != got.g || want.b != got.b ? 1 : 0;
    }
  }
  result.total = drawn.width * drawn.height;
  return result;
}

std::vector<std::string> sample_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(std::string(ZORBEL_SOURCE_DIR) + "/samples")) {
    if (entry.path().extension() == ".zbl") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RenderTool, TheSvgOfEveryDrawingMatchesItsPngUnderARealSvgRenderer) {
  std::vector<std::pair<std::string, std::string>> drawings = {{"kinds", every_kind()}};
  for (const std::string& name : sample_names()) {
    const fs::path base = fs::path(ZORBEL_SOURCE_DIR) / "samples" / name;
    drawings.emplace_back(name, file_text(base.string() + ".zbl"));
  }
  ASSERT_GE(drawings.size(), 5u);
  for (const auto& [name, zbl] : drawings) {
    for (const bool grid : {false, true}) {
      SCOPED_TRACE(name + (grid ? " with the grid" : ""));
      RunOptions options;
      options.files = {{name + ".zbl", zbl}};
      std::vector<std::string> args = {name + ".zbl", "-o", "d.png", "--svg", "d.svg"};
      if (grid) {
        args.push_back("--grid");
      }
      const ZorbelRun run = render(args, options);
      ASSERT_EQ(run.exit_status, 0) << run.err;
      const std::string svg = file_text(run.dir / "d.svg");
      EXPECT_EQ(svg.find("<text"), std::string::npos) << "texts are paths";
      const SvgComparison c = compare_svg_with_png(run, "d.svg", "d.png");
      ASSERT_GT(c.total, 0);
      EXPECT_LE(c.differing * 100, c.total) << c.differing << " of " << c.total;
    }
  }
}

}  // namespace
