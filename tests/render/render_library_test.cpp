// The pieces of zorbel-render in the process: the SVG replay against the
// renderer's own, the SVG's shapes, the print-stream decoder, the options.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "render/drawing_render.h"
#include "render/print_page.h"
#include "render/program_code.h"
#include "render/render_options.h"
#include "render/screen_picture.h"
#include "render/svg_drawing.h"
#include "support/app/value_printers.h"
#include "vector/drawing.h"
#include "vector/settings.h"
#include "vector/undo_point.h"
#include "zorblib/screen_size.h"

namespace {

using namespace zorbel;
using render::Drawing;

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

class RenderLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    bgi::reset_for_tests();
    ASSERT_TRUE(render::start_graphics());
    read_screen_size();
  }
  void TearDown() override { bgi::closegraph(); }

  static std::vector<uint8_t> screen() {
    return {bgi::screen_pixels(), bgi::screen_pixels() + bgi::kScreenWidth * bgi::kScreenHeight};
  }
};

// Fields in file order: x1, x2, y1, y2, pangolo, fangolo, raggio, curv.
Drawing every_kind(int16_t range = 1) {
  Drawing d;
  d.range = range;
  d.records = {
      make('n', {200, 0, 100}),  // from the pen's home
      make('l', {100, 300, 50, 50}),
      make('c', {400, 0, 300, 0, 0, 0, 40}),
      make('h', {50, 150, 350, 420, 10, 7, 4}),
      make('g', {200, 2, 200, 12, 30, 120, 60}),
      make('g', {300, 99, 300, 5, 0, 90, 30}),  // a pattern the library refuses
      make('e', {500, 60, 100, 30, 0, 360}),
      make('a', {500, 0, 200, 0, 45, 300, 50}),
      make('x', {1, 320, 0, 120, 3}, "Triplex"),
      make('x', {0, 320, 0, 150, 2}, "Bitmap"),
      make('x', {4, 600, 1, 300, 2}, "Upwards"),
      make('X', {10, 100, 400, 300, 150, 470, 300, 400}),
      make('m', {300, 0, 400}),
      make('n', {350, 0, 450}),
      make('w', {400, 4, 300, 9}),
      make('w', {100, 2, 385, 1}),
      make('?', {1, 2, 3, 4}),
  };
  return d;
}

TEST_F(RenderLibrary, TheSvgReplayLeavesTheScreenTheRendererDraws) {
  for (const int16_t range : {1, 10}) {
    for (const bool grid : {false, true}) {
      SCOPED_TRACE(std::to_string(range) + (grid ? " with the grid" : ""));
      const Drawing d = every_kind(range);
      render::render_drawing(d, grid);
      const std::vector<uint8_t> rendered = screen();
      render::svg_drawing(d, grid, 1);
      EXPECT_EQ(screen(), rendered);
    }
  }
}

// The editor's drawing, its settings and its undo point, set to values no
// render would leave, are the same whole after a PNG and an SVG of a drawing
// with every kind of record, on both grids, with the grid and without.
TEST_F(RenderLibrary, RenderingADrawingTouchesNoEditorState) {
  reset(zorbel::drawing);
  zorbel::drawing.comando[0] = make('c', {10, 0, 20, 0, 0, 0, 5});
  zorbel::drawing.comando[1] = make('n', {30, 0, 40});
  zorbel::drawing.cont = 2;
  zorbel::drawing.x = 11;
  zorbel::drawing.y = 12;
  zorbel::drawing.gridx = 7;
  zorbel::drawing.approx = 3;
  zorbel::drawing.passox = 5;
  zorbel::drawing.passoy = 6;
  zorbel::drawing.flag = 0;
  std::snprintf(zorbel::drawing.griglie, sizeof zorbel::drawing.griglie, "%s", "7*7");
  zorbel::drawing.bitwork = 2;
  settings = {4, 9, 0};
  const zorbel::Drawing editor_drawing = zorbel::drawing;
  const Settings editor_settings = settings;
  const std::optional<zorbel::Drawing> kept = undo_kept_drawing();
  for (const int16_t range : {1, 10}) {
    for (const bool grid : {false, true}) {
      const Drawing d = every_kind(range);
      render::render_drawing(d, grid);
      render::svg_drawing(d, grid, 1);
    }
  }
  EXPECT_EQ(zorbel::drawing, editor_drawing);
  EXPECT_EQ(settings, editor_settings);
  EXPECT_EQ(undo_kept_drawing(), kept);
}

// A fill pattern the library refuses keeps the fill in force: the editor's
// command loop leaves an empty fill in colour 0, so a bar drawn first with such
// a pattern has an empty face, in the PNG and in the SVG alike.
TEST_F(RenderLibrary, ARefusedPatternDrawsWithTheCommandLoopsEmptyFill) {
  Drawing d;
  d.records = {make('h', {100, 300, 100, 300, 5, 99, 3})};
  render::render_drawing(d, false);
  EXPECT_EQ(bgi::getpixel(200, 200), 0);
  EXPECT_EQ(bgi::getpixel(100, 100), 15);
  const std::vector<uint8_t> rendered = screen();
  render::svg_drawing(d, false, 1);
  EXPECT_EQ(screen(), rendered);
}

TEST_F(RenderLibrary, TheSvgHoldsShapesPatternsAndPicturesOfTheFills) {
  Drawing d;
  d.records = {make('h', {50, 150, 50, 150, 0, bgi::HATCH_FILL, bgi::RED}),
               make('c', {400, 0, 300, 0, 0, 0, 40}), make('w', {400, 14, 300, bgi::SOLID_FILL}),
               make('x', {2, 300, 0, 400, 4}, "word"), make('X', {0, 10, 0, 20, 30, 0, 40, 10})};
  const std::string svg = render::svg_drawing(d, false, 2);
  EXPECT_NE(svg.find("width=\"1280\" height=\"960\" viewBox=\"0 0 640 480\""), std::string::npos);
  // The hatch as a tile of 8 x 8 anchored at the screen's corner, in red on black.
  EXPECT_NE(svg.find("<pattern id=\"fill-ff888888ff888888-4-0\" patternUnits=\"userSpaceOnUse\" "
                     "x=\"0\" y=\"0\" width=\"8\" height=\"8\">"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("fill=\"url(#fill-ff888888ff888888-4-0)\""), std::string::npos);
  // One picture, for the flood fill: the circle's inside, 79 pixels across.
  const size_t image = svg.find("<image x=\"361\" y=\"261\" width=\"79\" height=\"79\"");
  EXPECT_NE(image, std::string::npos) << svg;
  EXPECT_EQ(svg.find("<image", image + 1), std::string::npos);
  EXPECT_EQ(svg.find("<text"), std::string::npos);
  EXPECT_NE(svg.find(" C10.5 20.5 30.5 0.5 40.5 10.5\""), std::string::npos) << svg;
}

std::string band(const std::string& columns) {
  const size_t n = columns.size();
  return std::string("\x1b*\x04", 3) + static_cast<char>(n % 256) + static_cast<char>(n / 256) +
         columns + "\r\n";
}

TEST(PrintPage, BandsOfAnyWidthLieOneUnderTheOther) {
  // Bit 7 is the band's top pin; 10 and 13 are column bytes like any other.
  const std::string stream = std::string(
                                 "\x1b"
                                 "1") +
                             band(std::string("\x80\x01\x0a\x0d", 4)) +
                             band(std::string("\xff", 1));
  const render::PrintedPage printed = render::decode_print_stream(stream);
  ASSERT_TRUE(printed.ok) << printed.why;
  ASSERT_EQ(printed.page.width, 4);
  ASSERT_EQ(printed.page.height, 16);
  auto dot = [&](int x, int y) { return printed.page.pixels[static_cast<size_t>(y * 4 + x)]; };
  EXPECT_EQ(dot(0, 0), 1);
  EXPECT_EQ(dot(0, 1), 0);
  EXPECT_EQ(dot(1, 7), 1);
  EXPECT_EQ(dot(1, 6), 0);
  // 0x0a: pins 4 and 6; 0x0d: pins 4, 5 and 7.
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(dot(2, y), y == 4 || y == 6 ? 1 : 0) << y;
    EXPECT_EQ(dot(3, y), y == 4 || y == 5 || y == 7 ? 1 : 0) << y;
  }
  for (int y = 8; y < 16; ++y) {
    EXPECT_EQ(dot(0, y), 1);
    EXPECT_EQ(dot(1, y), 0) << "the narrower band leaves paper";
  }
}

TEST(PrintPage, AZeroWidthBandIsRefused) {
  const render::PrintedPage printed =
      render::decode_print_stream(std::string("\x1b"
                                              "1\x1b*\x04\x00\x00\r\n",
                                              9));
  EXPECT_FALSE(printed.ok);
  EXPECT_NE(printed.why.find("announces no columns at byte 2"), std::string::npos) << printed.why;
}

TEST(PrintPage, APageOutOfProportionToAnyScreenIsRefused) {
  // One band as wide as a band may be and 4095 narrow ones: 100 KB of stream
  // for 2 GB of page.
  std::string stream = std::string(
                           "\x1b"
                           "1") +
                       band(std::string(65535, '\x01'));
  for (int k = 0; k < 4095; ++k) {
    stream += band(std::string(1, '\x01'));
  }
  const render::PrintedPage printed = render::decode_print_stream(stream);
  EXPECT_FALSE(printed.ok);
  EXPECT_NE(printed.why.find("would hold more than"), std::string::npos) << printed.why;
  // The editor's own page goes through.
  std::string screen =
      "\x1b"
      "1";
  for (int k = 0; k < 60; ++k) {
    screen += band(std::string(640, '\x80'));
  }
  EXPECT_TRUE(render::decode_print_stream(screen).ok);
}

TEST(RenderOptions, OutputNamesAndDefaults) {
  EXPECT_EQ(render::output_name("samples/house.zbl", ".png"), "house.png");
  EXPECT_EQ(render::output_name("house", ".png"), "house.png");
  EXPECT_EQ(render::output_name("a.b/.zbl", ".png"), ".zbl.png");
  const auto one = render::read_render_options({"dir/house.zbl"});
  EXPECT_EQ(one.action, render::RenderOptions::Action::drawings);
  EXPECT_EQ(one.png, "house.png");
  EXPECT_EQ(one.svg, "");
  const auto svg_only = render::read_render_options({"house.zbl", "--svg=h.svg", "--scale=4"});
  EXPECT_EQ(svg_only.png, "");
  EXPECT_EQ(svg_only.svg, "h.svg");
  EXPECT_EQ(svg_only.scale, 4);
  const auto print = render::read_render_options({"--print", "lpt1.prn"});
  EXPECT_EQ(print.action, render::RenderOptions::Action::print);
  EXPECT_EQ(print.png, "lpt1.png");
  const auto dashed = render::read_render_options({"--", "-odd.zbl"});
  ASSERT_EQ(dashed.drawings.size(), 1u);
  EXPECT_EQ(dashed.drawings[0], "-odd.zbl");
}

TEST(RenderOptions, CodeTakesALanguageAndOneDrawing) {
  const auto c = render::read_render_options({"--code", "c", "house.zbl"});
  EXPECT_EQ(c.action, render::RenderOptions::Action::drawings);
  EXPECT_EQ(c.code, "c");
  EXPECT_EQ(c.png, "") << "without -o the program goes to standard output";
  EXPECT_EQ(render::read_render_options({"--code=js", "house.zbl", "-o", "h.mjs"}).png, "h.mjs");
  const std::vector<std::vector<std::string>> refused = {
      {"--code", "basic", "house.zbl"},        {"house.zbl", "--code"},
      {"--code", "c", "a.zbl", "b.zbl"},       {"--code", "c", "a.zbl", "--svg", "a.svg"},
      {"--code", "python", "a.zbl", "--grid"}, {"--code", "c", "a.zbl", "--scale", "2"},
      {"--code", "c", "a.zbl", "-d", "out"},
  };
  for (const auto& args : refused) {
    EXPECT_EQ(render::read_render_options(args).action, render::RenderOptions::Action::refuse)
        << args[0] << " " << args[1];
  }
}

// The program of a drawing: a block per record in table order, each under a
// comment naming its record, its calls in the language's own spelling.
TEST(ProgramCode, OneBlockPerRecordUnderItsName) {
  Drawing drawing;
  drawing.records = {make('l', {1, 2, 3, 4}), make('q', {}), make('x', {1, 50, 0, 60, 2}, "a\"b")};
  const std::string c = render::program_code(drawing, render::CodeLanguage::c, "d.zbl");
  EXPECT_NE(c.find("  /* record 1: line (l) */\n  line(1, 3, 2, 4);\n"), std::string::npos) << c;
  EXPECT_NE(c.find("  /* record 2: nothing (q) */\n\n"), std::string::npos) << c;
  EXPECT_NE(c.find("  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);\n"
                   "  settextjustify(CENTER_TEXT, CENTER_TEXT);\n"
                   "  outtextxy(50, 60, \"a\\\"b\");\n"),
            std::string::npos)
      << c;
  const std::string python = render::program_code(drawing, render::CodeLanguage::python, "d.zbl");
  EXPECT_NE(python.find("# record 1: line (l)\nline(1, 3, 2, 4)\n"), std::string::npos) << python;
  EXPECT_NE(python.find("outtextxy(50, 60, b\"a\\\"b\")\n"), std::string::npos) << python;
  const std::string js = render::program_code(drawing, render::CodeLanguage::js, "d.zbl");
  EXPECT_NE(js.find("import { loadGraphics } from \"./zorbel-graphics.mjs\";"), std::string::npos);
  EXPECT_NE(js.find("// record 3: text (x)\ng.settextstyle(g.TRIPLEX_FONT, g.HORIZ_DIR, 2);"),
            std::string::npos)
      << js;
}

TEST(ScreenPicture, ScalingRepeatsPixelsAndKeepsThePalette) {
  bgi::IndexedImage image;
  image.width = 2;
  image.height = 1;
  image.pixels = {3, 5};
  image.palette = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  const bgi::IndexedImage big = render::scaled(image, 3);
  EXPECT_EQ(big.width, 6);
  EXPECT_EQ(big.height, 3);
  EXPECT_EQ(big.pixels,
            (std::vector<uint8_t>{3, 3, 3, 5, 5, 5, 3, 3, 3, 5, 5, 5, 3, 3, 3, 5, 5, 5}));
  EXPECT_EQ(big.palette.size(), 6u);
}

}  // namespace
