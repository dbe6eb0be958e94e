// What Text, Bezier curve and Hand line share through the dispatcher.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dos/keyboard.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "vector/drawing.h"
#include "vector/object_table.h"

using namespace zorbel;

namespace {

class DrawingExtras : public test_support::ProgramFixture,
                      public ::testing::WithParamInterface<int16_t> {};

// From 90 records on the table counts as full: message 4, and neither the
// pending record nor the keys meant for the command are touched.
TEST_P(DrawingExtras, WriteNoRecordIntoAFullTable) {
  start("type Hello\nkey enter\ntype 1\nkey enter\nkey a\nwait 4000\n");
  for (int16_t k = 0; k < 90; ++k) {
    drawing.comando[k].linea[0] = 'c';
  }
  drawing.cont = 90;
  const comando_rec pending = drawing.comando[90];
  ASSERT_TRUE(run([] { dispatch(GetParam()); }));
  EXPECT_EQ(drawing.cont, 90);
  EXPECT_EQ(std::memcmp(&drawing.comando[90], &pending, sizeof pending), 0);
  EXPECT_EQ(dos::getch(), 'H');
}

INSTANTIATE_TEST_SUITE_P(TextBezierHandLine, DrawingExtras,
                         ::testing::Values(int16_t{8}, int16_t{59}, int16_t{26}));

}  // namespace
