// A drawing file rendered to PNG by the model alone: graphics library, DOS
// services and the vector model, no host and no window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"
#include "support/platform/png_read.h"
#include "support/platform/test_support.h"
#include "vector/drawing_pair.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/screen_size.h"

namespace {

using namespace zorbel;
using test_support::file_text;
using test_support::record;

class RenderDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::fresh_scratch_folder("render_");
    int driver = bgi::DETECT;
    int mode = 0;
    bgi::initgraph(&driver, &mode, "");
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
    read_screen_size();
    drawing.gridx = 1;
    drawing.approx = 0;
    free_all_records(drawing);
  }
  void TearDown() override {
    bgi::closegraph();
    std::filesystem::remove_all(folder_);
  }
  std::string path(const char* name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(RenderDrawing, ALoadedFileDrawsItsRecordsIntoThePng) {
  const std::string zbl = path("scene.zbl");
  std::ofstream(zbl, std::ios::binary) << file_text(record("l", {100, 300, 50, 50, 0, 0, 0}))
                                       << file_text(record("c", {400, 0, 300, 0, 0, 0, 40}))
                                       << file_text(record("h", {50, 150, 350, 420, 0, 0, 0}));
  const drawing_files::PairRead pair =
      drawing_files::read_pair(zbl, drawing_files::GridFile::optional, maxx, maxy);
  ASSERT_FALSE(pair.fault().happened()) << pair.fault().why;
  const drawing_files::DrawingRead& read = pair.drawing;
  ASSERT_EQ(read.records.size(), 3u);
  for (size_t k = 0; k < read.records.size(); ++k) {
    drawing.comando[k] = read.records[k];
  }
  drawing.cont = static_cast<int16_t>(read.records.size());

  bgi::cleardevice();
  view();
  const std::string png = path("scene.png");
  std::string error;
  ASSERT_TRUE(bgi::write_png(png, &error)) << error;

  support::IndexedPng image;
  ASSERT_TRUE(support::read_indexed_png(png, &image, &error)) << error;
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  // The DEFAULT grid: grid units are pixels. The line's row, the circle's
  // rightmost point, the bar's corner are drawn in the highest colour.
  const auto top = static_cast<std::uint8_t>(bgi::getmaxcolor());
  EXPECT_EQ(image.at(200, 50), top);
  EXPECT_EQ(image.at(100, 50), top);
  EXPECT_EQ(image.at(300, 50), top);
  EXPECT_EQ(image.at(200, 51), 0u);
  EXPECT_EQ(image.at(440, 300), top);
  EXPECT_EQ(image.at(400, 300), 0u);
  EXPECT_EQ(image.at(50, 350), top);
  EXPECT_EQ(image.at(150, 420), top);
  // The PNG holds the screen as it is.
  for (int py = 0; py < 480; py += 7) {
    for (int px = 0; px < 640; px += 5) {
      ASSERT_EQ(image.at(px, py), static_cast<std::uint8_t>(bgi::getpixel(px, py)))
          << px << "," << py;
    }
  }
}

}  // namespace
