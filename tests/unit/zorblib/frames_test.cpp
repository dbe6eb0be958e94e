#include <gtest/gtest.h>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "zorblib/box.h"

using namespace zorbel;

namespace {

class Frames : public test_support::ProgramFixture {
 protected:
  void SetUp() override {
    start();
    bgi::setfillstyle(bgi::SOLID_FILL, 9);
    bgi::bar(0, 0, 639, 479);
  }
};

TEST_F(Frames, BoxDrawsFourSidesAndKeepsItsColour) {
  box(10, 20, 50, 60, 6);
  EXPECT_EQ(bgi::getcolor(), 6);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 6), 2 * 41 + 2 * 39);
  for (const auto& [px, py] :
       {std::pair{10, 20}, {50, 20}, {10, 60}, {50, 60}, {30, 20}, {10, 40}}) {
    EXPECT_EQ(at(px, py), 6u) << px << "," << py;
  }
  EXPECT_EQ(at(30, 40), 9u);
}

TEST_F(Frames, PortaClearsTheCornerPanelAndFramesItInRed) {
  porta(100, 50);
  EXPECT_EQ(at(0, 0), 4u);
  EXPECT_EQ(at(100, 50), 4u);
  EXPECT_EQ(at(50, 25), 0u);
  EXPECT_EQ(at(101, 25), 9u);
  EXPECT_EQ(at(50, 51), 9u);
  // The viewport keeps its origin at the corner and does not clip.
  bgi::putpixel(300, 300, 1);
  EXPECT_EQ(at(300, 300), 1u);
  bgi::setviewport(0, 0, 639, 479, 1);
}

}  // namespace
