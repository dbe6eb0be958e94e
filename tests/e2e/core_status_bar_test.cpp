// The status bar's values read true whatever was shown before them: each
// value's cells hold exactly what the 8 x 8 font draws for that value.
#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

struct Field {
  const char* name;
  int left, right;  // the value's cells, from its x to the end of its field
};
constexpr Field kObjectNumber{"object number", 270, 297};
constexpr Field kX{"X", 332, 369};
constexpr Field kY{"Y", 390, 419};

// Every pixel of the field's eight rows: lit exactly where the font lights
// `value` written at the field's x, black elsewhere.
void expect_field_shows(const support::IndexedPng& shot, const Field& field,
                        const std::string& value) {
  bgi::reset_for_tests();
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setcolor(15);
  bgi::outtextxy(field.left, 469, value.c_str());
  int wrong = 0;
  for (int py = 469; py <= 476; ++py) {
    for (int px = field.left; px <= field.right; ++px) {
      const unsigned want = bgi::screen_pixels()[py * bgi::kScreenWidth + px];
      wrong += shot.at(px, py) != want ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0) << field.name << " does not show exactly " << value;
}

std::string record_block(int x1) {
  return "l\n" + std::to_string(x1) + "\n" + std::to_string(x1 + 20) +
         "\n100\n200\n0\n0\n0\n0\n*\n";
}

TEST(CoreStatusBar, PenPositionsLongAndShortAfterLineTo) {
  // Line to from (0, 0) to the centre, then a second one dragged to (5, 16),
  // as high as its handle goes.
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + primitives(2) + kKey + "shot centre.png\n" +
                                                 primitives(2) + drag(319, 239, move(5, 16)) +
                                                 kKey + "shot corner.png\n" + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto centre = read_shot(run, "centre.png");
  expect_field_shows(centre, kX, "319");
  expect_field_shows(centre, kY, "239");
  expect_field_shows(centre, kObjectNumber, "1");
  const auto corner = read_shot(run, "corner.png");
  expect_field_shows(corner, kX, "5");
  expect_field_shows(corner, kY, "16");
  expect_field_shows(corner, kObjectNumber, "2");
}

// A drawing whose one record moves the pen ("m", Point to...) to (5, 5),
// loaded after Line to has left the pen at (319, 239).
TEST(CoreStatusBar, PenMovedByALoadedDrawing) {
  test_support::RunOptions options;
  options.files = {{"pen.zbl", "m\n5\n0\n5\n0\n0\n0\n0\n0\n*\n"}};
  const auto run = run_zorbel(ZORBEL_BINARY,
                              kStart + primitives(2) + kKey + project(1) +
                                  "click 319 50\nwait 200\nshot moved.png\n" + kQuitWithObjects,
                              options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto moved = read_shot(run, "moved.png");
  expect_field_shows(moved, kX, "5");
  expect_field_shows(moved, kY, "5");
  expect_field_shows(moved, kObjectNumber, "1");
}

TEST(CoreStatusBar, ObjectNumberAfterLoadOfASmallerDrawing) {
  std::string twelve;
  for (int k = 0; k < 12; ++k) {
    twelve += record_block(20 * k);
  }
  test_support::RunOptions options;
  options.files = {{"big.zbl", twelve}, {"one.zbl", record_block(300)}};
  const std::string load_row0 = project(1) + "click 319 50\nwait 200\n";
  const std::string load_row1 = project(1) + "click 319 65\nwait 200\n";
  const auto run = run_zorbel(
      ZORBEL_BINARY,
      kStart + load_row0 + "shot big.png\n" + load_row1 + "shot one.png\n" + kQuitWithObjects,
      options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  expect_field_shows(read_shot(run, "big.png"), kObjectNumber, "12");
  expect_field_shows(read_shot(run, "one.png"), kObjectNumber, "1");
}

}  // namespace
