// The small font at the sizes the program writes it in (the histogram's colour
// numbers at 2, the title screen's credits at 4) and below: every digit must
// be told from every other, letters the credits need told apart differ by
// two pixels at least, and numbers set 10 pixels apart must not run
// together.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

namespace {

class SmallFontLegibility : public ScreenTest {
 protected:
  // The ink of `text` drawn alone at (x, y), centred both ways.
  static Box draw_alone(const std::string& text, int size, int x, int y) {
    reset_for_tests();
    setcolor(15);
    settextstyle(SMALL_FONT, HORIZ_DIR, size);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(x, y, text.c_str());
    return ink_box();
  }

  // The most blank columns side by side inside an ink box.
  static int widest_blank_run(const Box& b) {
    int widest = 0, run = 0;
    for (int x = b.left; x <= b.right; ++x) {
      bool blank = true;
      for (int y = b.top; y <= b.bottom; ++y) {
        blank = blank && at(x, y) == 0;
      }
      run = blank ? run + 1 : 0;
      widest = std::max(widest, run);
    }
    return widest;
  }

  // The pixels inside an ink box, one text row per screen row.
  static std::string pattern(const Box& b) {
    std::string rows;
    for (int y = b.top; y <= b.bottom; ++y) {
      for (int x = b.left; x <= b.right; ++x) {
        rows += at(x, y) != 0 ? '#' : '.';
      }
      rows += '\n';
    }
    return rows;
  }
};

constexpr int kLargestSmallSize = 4;

TEST_F(SmallFontLegibility, NoTwoDigitsLookAlike) {
  for (int size = 1; size <= kLargestSmallSize; ++size) {
    std::set<std::string> seen;
    for (char digit = '0'; digit <= '9'; ++digit) {
      const Box ink = draw_alone(std::string(1, digit), size, 100, 100);
      ASSERT_GE(ink.left, 0) << "size " << size << " digit " << digit;
      EXPECT_GE(ink.bottom - ink.top + 1, 5) << "size " << size << " digit " << digit;
      EXPECT_GE(ink.right - ink.left + 1, 3) << "size " << size << " digit " << digit;
      const std::string shape = pattern(ink);
      EXPECT_TRUE(seen.insert(shape).second)
          << "size " << size << ": digit " << digit << " looks like another:\n"
          << shape;
    }
  }
}

// As the histogram writes them: 0 to 15 centred on x 120, 130, ..., 270. A
// blank column at least between two numbers, and more blank columns than
// between the two digits of one, so that 10 to 15 read as six numbers.
TEST_F(SmallFontLegibility, NeighbouringNumbersKeepAGap) {
  for (int size = 1; size <= kLargestSmallSize; ++size) {
    std::vector<Box> labels;
    std::vector<int> inner_gaps;
    for (int c = 0; c <= 15; ++c) {
      labels.push_back(draw_alone(std::to_string(c), size, 120 + 10 * c, 470));
      ASSERT_GE(labels.back().left, 0) << "size " << size << " number " << c;
      inner_gaps.push_back(widest_blank_run(labels.back()));
    }
    for (int c = 0; c + 1 <= 15; ++c) {
      const int gap = labels[c + 1].left - labels[c].right - 1;
      EXPECT_GE(gap, 1) << "size " << size << ": " << c << " " << labels[c] << " touches " << c + 1
                        << " " << labels[c + 1];
      EXPECT_GT(gap, std::max(inner_gaps[c], inner_gaps[c + 1]))
          << "size " << size << ": " << c << " and " << c + 1 << " run together";
    }
  }
}

// The digits of a two-digit number stay apart too: "11" is two strokes.
TEST_F(SmallFontLegibility, TheDigitsOfANumberStayApart) {
  for (int size = 1; size <= kLargestSmallSize; ++size) {
    const Box ink = draw_alone("11", size, 100, 100);
    EXPECT_GE(widest_blank_run(ink), 1) << "size " << size << "\n" << pattern(ink);
  }
}

// The pixels by which two characters drawn alone differ, their ink boxes
// laid over each other by their top left corners.
int pixels_apart(const std::string& a, const std::string& b) {
  const auto lines = [](const std::string& shape) {
    std::vector<std::string> rows;
    std::string row;
    for (char c : shape) {
      if (c == '\n') {
        rows.push_back(row);
        row.clear();
      } else {
        row += c;
      }
    }
    return rows;
  };
  const std::vector<std::string> ra = lines(a);
  const std::vector<std::string> rb = lines(b);
  int apart = 0;
  for (size_t y = 0; y < std::max(ra.size(), rb.size()); ++y) {
    const std::string row_a = y < ra.size() ? ra[y] : "";
    const std::string row_b = y < rb.size() ? rb[y] : "";
    for (size_t x = 0; x < std::max(row_a.size(), row_b.size()); ++x) {
      const bool ink_a = x < row_a.size() && row_a[x] == '#';
      const bool ink_b = x < row_b.size() && row_b[x] == '#';
      apart += ink_a != ink_b ? 1 : 0;
    }
  }
  return apart;
}

// Pairs a reader of the title screen ("Made by", "Ciao!", "issue tracker")
// took one for the other where the strokes were scaled down.
TEST_F(SmallFontLegibility, LettersOfTheCreditsAreToldApart) {
  const struct {
    char a;
    char b;
  } pairs[] = {{'a', 'o'}, {'!', 'l'}, {'!', 'i'}, {'s', 'a'}, {'e', 'c'}, {'e', 'o'},
               {'c', 'o'}, {'u', 'v'}, {'n', 'h'}, {'r', 'c'}, {'M', 'N'}, {'B', 'E'}};
  for (int size = 1; size <= kLargestSmallSize; ++size) {
    for (const auto& pair : pairs) {
      const std::string a = pattern(draw_alone(std::string(1, pair.a), size, 100, 100));
      const std::string b = pattern(draw_alone(std::string(1, pair.b), size, 100, 100));
      EXPECT_GE(pixels_apart(a, b), 2)
          << "size " << size << ": " << pair.a << " and " << pair.b << " look alike:\n"
          << a << "\n"
          << b;
    }
  }
}

}  // namespace
