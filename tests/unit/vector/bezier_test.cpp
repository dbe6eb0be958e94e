/*
 * Checks the pixels that bezier_points hands to its callback, first collected in a list without
 * any screen and then drawn through bezier_curv. The expected values pin down how many points a
 * step gives and that coordinates are truncated, not rounded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "vector/renderer.h"

using namespace zorbel;

namespace {

using Points = std::vector<std::pair<int, int>>;

// The eight numbers are four x, y pairs. Taking the array by reference fixes its length, so a
// shorter one does not compile.
Points plotted(const double (&p)[8], double step) {
  Points points;
  bezier_points(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], step,
                [&points](int px, int py) { points.emplace_back(px, py); });
  return points;
}

constexpr double kArch[8] = {219, 239, 269, 139, 369, 139, 419, 239};

TEST(BezierPoints, SinglePrecisionStepsGiveTheirCounts) {
  // Both ends count: 1 / 0.005 is 200 steps, which makes 201 points.
  EXPECT_EQ(plotted(kArch, 0.005).size(), 201u);
  EXPECT_EQ(plotted(kArch, kBezierStep).size(), 641u);
  EXPECT_EQ(plotted(kArch, 0.01).size(), 101u);
}

TEST(BezierPoints, TheArchEndsOnePixelShortOfItsLastPoint) {
  for (const double step : {0.005, kBezierStep}) {
    const Points points = plotted(kArch, step);
    EXPECT_EQ(points.front(), std::make_pair(219, 239)) << step;
    // The last parameter value falls just short of 1, so both coordinates end slightly below 419
    // and 239 and lose their fraction.
    EXPECT_EQ(points.back(), std::make_pair(418, 238)) << step;
  }
}

TEST(BezierPoints, EqualPointsPlotOnePixelEveryStep) {
  const double same[8] = {100, 50, 100, 50, 100, 50, 100, 50};
  const Points points = plotted(same, kBezierStep);
  EXPECT_EQ(points.size(), 641u);
  for (const auto& point : points) {
    ASSERT_EQ(point, std::make_pair(100, 50));
  }
}

// With only the last x nonzero, x is 100 * t * t * t, which stays below 100 and truncates to 99.
TEST(BezierPoints, RightmostPixelIsTruncated) {
  const double flat[8] = {0, 0, 0, 0, 0, 0, 100, 0};
  int rightmost = 0;
  for (const auto& point : plotted(flat, kBezierStep)) {
    rightmost = std::max(rightmost, point.first);
  }
  EXPECT_EQ(rightmost, 99);
}

class BezierCurve : public test_support::ProgramFixture {};

TEST_F(BezierCurve, PlotsInTheGivenColourWithoutJoiningPoints) {
  start();
  bgi::cleardevice();
  bezier_curv(219, 239, 269, 139, 369, 139, 419, 239, 15, 0.005);
  EXPECT_EQ(at(219, 239), 15u);
  EXPECT_EQ(at(418, 238), 15u);
  EXPECT_EQ(at(419, 239), 0u);
  // 201 points over a longer path leave gaps: fewer lit pixels than a joined curve.
  const int lit = test_support::count_colour(0, 0, 639, 479, 15);
  // Each point lights at most one pixel, and points falling on the same pixel lower the count.
  EXPECT_LE(lit, 201);
  EXPECT_GT(lit, 150);
}

}  // namespace
