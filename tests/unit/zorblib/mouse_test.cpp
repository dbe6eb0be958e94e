#include "zorblib/mouse.h"

#include <gtest/gtest.h>

#include "support/app/program_fixture.h"
#include "zorblib/pres_key.h"

using namespace zorbel;

namespace {

class MouseLayer : public test_support::ProgramFixture {};

TEST_F(MouseLayer, ButtonsReportTheirOwnValues) {
  start("move 100 120\npress right\nwait 20\npress left\nwait 20\nrelease right\nwait 20\n");
  P_Open_Mouse();
  while (F_Right_Button() != 2) {
  }
  EXPECT_EQ(F_Left_Button(), 0);
  EXPECT_EQ(F_Buttons(), 2);
  while (F_Left_Button() != 1) {
  }
  EXPECT_EQ(F_Right_Button(), 2);
  EXPECT_EQ(F_Buttons(), 3);
  while (F_Right_Button() != 0) {
  }
  EXPECT_EQ(F_Buttons(), 1);
  EXPECT_EQ(F_X_Mouse(), 100);
  EXPECT_EQ(F_Y_Mouse(), 120);
}

TEST_F(MouseLayer, CloseCentresAndPositionMoves) {
  start("move 10 10\nwait 5\n");
  P_Open_Mouse();
  while (F_X_Mouse() != 10) {
  }
  P_Close_Mouse();
  P_Open_Mouse();
  EXPECT_EQ(F_X_Mouse(), 320);
  EXPECT_EQ(F_Y_Mouse(), 240);
  P_Pos_Mouse(500, 400);
  EXPECT_EQ(F_X_Mouse(), 500);
  EXPECT_EQ(F_Y_Mouse(), 400);
  P_Window_Mouse(0, 0, 100, 50);
  EXPECT_EQ(F_X_Mouse(), 100);
  EXPECT_EQ(F_Y_Mouse(), 50);
  P_Reset_Mouse();
  EXPECT_EQ(F_X_Mouse(), 320);
}

TEST_F(MouseLayer, PresKeyWaitsForTheLeftButtonOnly) {
  start("key a\nrclick 10 10\nwait 100\nclick 20 20\nwait 100\n");
  EXPECT_TRUE(run(Pres_Key));
  EXPECT_EQ(F_X_Mouse(), 320);  // closed: centred
}

TEST_F(MouseLayer, PresKeyNeverEndsWithoutAClick) {
  start("key a\nrclick 10 10\n");
  EXPECT_FALSE(run(Pres_Key));
}

}  // namespace
