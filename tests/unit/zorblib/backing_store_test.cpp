#include "zorblib/backing_store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bgi/bgi.h"
#include "shell/startup.h"
#include "support/app/program_fixture.h"

using namespace zorbel;

namespace {

class BackingStore : public test_support::ProgramFixture {
 protected:
  void SetUp() override { start(); }

  // Every row in its own colour, every column shifted, so that a misplaced
  // band shows.
  static void paint_rows() {
    for (int py = 0; py < 480; ++py) {
      for (int px = 0; px < 640; ++px) {
        bgi::putpixel(px, py, 1 + (py + px / 64) % 15);
      }
    }
  }
};

TEST_F(BackingStore, BandsAreAQuarterOfTheScreenEach) {
  EXPECT_EQ(maxy, 479);
  EXPECT_EQ(midx, 319);
  EXPECT_EQ(midy, 239);
  EXPECT_EQ(band_buffer_size(), bgi::imagesize(0, 0, 639, 120));
  EXPECT_EQ(yincr, 120);
  salva_schermo(ptr);
  EXPECT_EQ(block, 4);
  EXPECT_EQ(ystart, 484);  // after the last band, 363-483
}

TEST_F(BackingStore, RestoreGivesBackTheSavedScreenPixelForPixel) {
  paint_rows();
  const auto saved = screen();
  salva_schermo(ptr);
  bgi::setfillstyle(bgi::SOLID_FILL, 0);
  bgi::bar(0, 0, 639, 479);
  bgi::putpixel(639, 479, 5);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), saved), 0);
}

TEST_F(BackingStore, EachBandHoldsItsOwnRowsOnce) {
  paint_rows();
  const auto painted = screen();
  salva_schermo(ptr);
  const int first_rows[] = {0, 121, 242, 363};
  for (int band = 0; band < kBands; ++band) {
    bgi::cleardevice();
    bgi::putimage(0, first_rows[band], ptr[band], bgi::COPY_PUT);
    const auto shown = screen();
    const int last = std::min(first_rows[band] + 120, 479);
    int wrong = 0;
    for (int py = 0; py < 480; ++py) {
      for (int px = 0; px < 640; ++px) {
        const size_t at = static_cast<size_t>(py * 640 + px);
        const bool in_band = py >= first_rows[band] && py <= last;
        wrong += shown[at] != (in_band ? painted[at] : 0);
      }
    }
    EXPECT_EQ(wrong, 0) << "band " << band;
  }
}

TEST_F(BackingStore, TheTwoStoresAreIndependent) {
  paint_rows();
  const auto painted = screen();
  salva_schermo(ptr);
  bgi::cleardevice();
  bgi::circle(100, 100, 50);
  const auto circle = screen();
  salva_schermo(ptr1);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), painted), 0);
  restore_schermo(ptr1);
  EXPECT_EQ(test_support::differing_pixels(screen(), circle), 0);
}

// The program's viewports (the message port's) keep the corner origin and do
// not clip.
TEST_F(BackingStore, WorksOnTheWholeScreenUnderTheMessagePort) {
  paint_rows();
  const auto painted = screen();
  bgi::setviewport(0, 0, 100, 100, 0);
  salva_schermo(ptr);
  bgi::setviewport(0, 0, 639, 479, 1);
  bgi::cleardevice();
  bgi::setviewport(0, 0, 100, 100, 0);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), painted), 0);
  bgi::setviewport(0, 0, 639, 479, 1);
}

}  // namespace
