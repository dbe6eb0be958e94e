#include "zorblib/input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "zorblib/box.h"

using namespace zorbel;

namespace {

class Input : public test_support::ProgramFixture {
 protected:
  std::string read(const std::string& script) {
    start(script);
    bgi::cleardevice();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    return input(200, 100);
  }
  // Echo pixels in colour 3 around (200, 100).
  int echo_ink() { return test_support::count_colour(190, 100, 280, 108, 3); }
  int echo_ink(int left, int right) { return test_support::count_colour(left, 100, right, 108, 3); }
};

TEST_F(Input, BackspaceRemovesTheCharacterBefore) {
  EXPECT_EQ(read("type 12\nkey backspace\ntype 3\nkey enter\n"), "13\r");
  EXPECT_GT(echo_ink(200, 215), 0);  // "13": two characters
  EXPECT_EQ(echo_ink(216, 280), 0);
}

TEST_F(Input, BackspaceAtTheStartLeavesTheFieldEmpty) {
  EXPECT_EQ(read("key backspace\nkey enter\n"), "\r");
  EXPECT_EQ(echo_ink(), 0);
}

TEST_F(Input, OnlyTheFirstWordIsEchoed) {
  EXPECT_EQ(read("type ab cd\nkey enter\n"), "ab cd\r");
  EXPECT_GT(echo_ink(200, 215), 0);
  EXPECT_EQ(echo_ink(216, 280), 0);
}

TEST_F(Input, OtherKeysAreStoredAsTheyCome) {
  start("key esc\nkey left\nkey a\nkey enter\n");
  const char* entry = input(10, 10);
  EXPECT_EQ(std::string(entry, 6), std::string("\x1b\0Ka\r\0", 6));
}

TEST_F(Input, TheEchoAreaIsClearedBeforeEachEcho) {
  start("type abcdefghij\nkey enter\n");
  bgi::setfillstyle(bgi::SOLID_FILL, 3);
  bgi::bar(150, 90, 300, 120);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  input(200, 100);
  EXPECT_EQ(at(190, 100), 0u);  // x - 10 is cleared
  EXPECT_EQ(at(280, 106), 0u);  // x + 80, y + 6
  EXPECT_EQ(at(281, 106), 3u);
  EXPECT_EQ(at(200, 107), 3u);  // below the cleared rows
  EXPECT_EQ(bgi::getcolor(), 3);
  EXPECT_EQ(bgi::getfillpattern_style(), bgi::EMPTY_FILL);
}

TEST_F(Input, AFullEntryIgnoresFurtherKeysUntilEnter) {
  const std::string typed(150, '7');
  const std::string entry = read("type " + typed + "\nkey backspace\ntype 8\nkey enter\n");
  EXPECT_EQ(entry.size(), 98u + 1u);
  EXPECT_EQ(entry, std::string(97, '7') + "8\r");
}

TEST_F(Input, EveryCallStartsEmpty) {
  start("type 5\nkey enter\ntype 6\nkey enter\n");
  EXPECT_STREQ(input(10, 10), "5\r");
  EXPECT_STREQ(input(10, 10), "6\r");
}

TEST_F(Input, WaitingPastTheScriptEnds) {
  start("type 5\n");
  EXPECT_FALSE(run([] { input(10, 10); }));
}

TEST(FirstWord, IsTheWordAPercentSScanTakes) {
  EXPECT_EQ(first_word_of("  pic2 and more\r"), "pic2");
  EXPECT_EQ(first_word_of("c:;rm -rf x\r"), "c:;rm");
  EXPECT_EQ(first_word_of("\t\r"), "");
  EXPECT_EQ(first_word_of(""), "");
  EXPECT_EQ(first_word_of(nullptr), "");
  const std::string longest(kInputCapacity - 2, 'n');
  EXPECT_EQ(first_word_of((longest + "\r").c_str()), longest);
}

}  // namespace
