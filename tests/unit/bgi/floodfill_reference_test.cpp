// The flood fill against a plain 4-connected queue fill: on random scenes
// (noise, outlines, combs, walled corridors, open screens) with every fill
// style, a user pattern, any background colour, clipping and non-clipping
// viewports, seeds anywhere and fills one after another on the same screen;
// and on chosen scenes where rows of many runs meet open rows.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;

// The eight rows of each standard pattern, the high bit leftmost.
constexpr std::uint8_t kPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
};

struct Fill {
  int left, top, right, bottom;  // the clip, screen coordinates
  int seed_x, seed_y;            // screen coordinates
  std::uint8_t border;
  std::array<std::uint8_t, 8> pattern;
  std::uint8_t colour, background;
};

// What the fill must leave: the pixels 4-connected to the seed inside the
// clip that are not the border colour, each in its pattern's colour.
std::vector<std::uint8_t> reference_fill(std::vector<std::uint8_t> pixels, const Fill& f) {
  auto inside = [&](int x, int y) {
    return x >= f.left && x <= f.right && y >= f.top && y <= f.bottom;
  };
  auto index = [](int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; };
  if (!inside(f.seed_x, f.seed_y) || pixels[index(f.seed_x, f.seed_y)] == f.border) {
    return pixels;
  }
  std::vector<std::uint8_t> seen(pixels.size());
  std::vector<std::pair<int, int>> queue{{f.seed_x, f.seed_y}};  // also the region, in order
  seen[index(f.seed_x, f.seed_y)] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto [x, y] = queue[head];
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : next) {
      if (inside(nx, ny) && !seen[index(nx, ny)] && pixels[index(nx, ny)] != f.border) {
        seen[index(nx, ny)] = 1;
        queue.push_back({nx, ny});
      }
    }
  }
  for (const auto& [x, y] : queue) {
    const bool set = (f.pattern[y % 8] >> (7 - x % 8)) & 1;
    pixels[index(x, y)] = set ? f.colour : f.background;
  }
  return pixels;
}

class Scenes {
 public:
  explicit Scenes(unsigned seed) : rng_(seed) {}

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // Draws one random scene with `border` walls over a random background.
  void draw(int border) {
    setviewport(0, 0, kWidth - 1, kHeight - 1, 1);
    setfillstyle(SOLID_FILL, (border + pick(1, 15)) % 16);
    bar(0, 0, kWidth - 1, kHeight - 1);
    setcolor(border);
    switch (pick(0, 6)) {
      case 0:
        noise(border);
        break;
      case 1:
        outlines();
        break;
      case 2:
        comb();
        break;
      case 3:
        corridors();
        break;
      case 4:
        comb();
        outlines();
        break;
      case 5:
        // Mostly open rows, a few obstacles.
        for (int k = pick(0, 6); k > 0; --k) {
          putpixel(pick(0, kWidth - 1), pick(0, kHeight - 1), border);
        }
        break;
      default:
        noise(border);
        outlines();
        break;
    }
  }

  // A fill of a random style, colours and viewport, seeded anywhere.
  Fill apply_random_fill(int border) {
    Fill f{};
    f.border = static_cast<std::uint8_t>(border);
    const int left = chance(0.5) ? 0 : pick(0, kWidth - 1);
    const int top = chance(0.5) ? 0 : pick(0, kHeight - 1);
    const int right = chance(0.5) ? kWidth - 1 : pick(left, kWidth - 1);
    const int bottom = chance(0.5) ? kHeight - 1 : pick(top, kHeight - 1);
    const bool clip = chance(0.7);
    setviewport(left, top, right, bottom, clip);
    if (clip) {
      f.left = left, f.top = top, f.right = right, f.bottom = bottom;
    } else {
      f.left = 0, f.top = 0, f.right = kWidth - 1, f.bottom = kHeight - 1;
    }
    // The clear bits write number 0 whatever colour the background shows.
    f.background = 0;
    setbkcolor(pick(0, 15));
    f.colour = static_cast<std::uint8_t>(pick(0, 15));
    const int style = pick(0, 12);
    if (style == USER_FILL) {
      for (std::uint8_t& b : f.pattern) {
        b = static_cast<std::uint8_t>(pick(0, 255));
      }
      setfillpattern(f.pattern, f.colour);
    } else {
      std::copy(std::begin(kPatterns[style]), std::end(kPatterns[style]), f.pattern.begin());
      setfillstyle(style, f.colour);
    }
    // Viewport coordinates: mostly inside the clip, sometimes beyond it.
    const int vx = chance(0.9) ? pick(0, f.right - left) : pick(-20, kWidth);
    const int vy = chance(0.9) ? pick(0, f.bottom - top) : pick(-20, kHeight);
    f.seed_x = left + vx;
    f.seed_y = top + vy;
    floodfill(vx, vy, border);
    return f;
  }

 private:
  void noise(int border) {
    const double density = std::uniform_real_distribution<double>(0.02, 0.6)(rng_);
    const auto threshold = static_cast<std::uint32_t>(density * 4294967295.0);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (rng_() < threshold) {
          const std::uint32_t which = rng_();
          putpixel(x, y, which % 5 != 0 ? border : static_cast<int>(which >> 28));
        }
      }
    }
  }

  void outlines() {
    for (int k = pick(1, 40); k > 0; --k) {
      const int x = pick(-50, kWidth + 50), y = pick(-50, kHeight + 50);
      switch (pick(0, 3)) {
        case 0:
          circle(x, y, pick(0, 300));
          break;
        case 1:
          rectangle(x, y, pick(-50, kWidth + 50), pick(-50, kHeight + 50));
          break;
        case 2:
          line(x, y, pick(-50, kWidth + 50), pick(-50, kHeight + 50));
          break;
        default:
          ellipse(x, y, 0, 360, pick(0, 300), pick(0, 300));
          break;
      }
    }
  }

  // Patches of vertical lines at a random spacing, each line stopping at
  // random rows, some with a gap.
  void comb() {
    for (int patch = pick(1, 4); patch > 0; --patch) {
      const int step = pick(2, 5);
      const int from = pick(-10, kWidth - 1), to = pick(from, kWidth + 10);
      const int top = pick(-10, kHeight - 1), bottom = pick(top, kHeight + 10);
      for (int x = from; x <= to; x += step) {
        line(x, chance(0.8) ? top : pick(top, bottom), x, chance(0.8) ? bottom : pick(top, bottom));
        if (chance(0.05)) {
          putpixel(x, pick(top, bottom), getbkcolor());
        }
      }
    }
  }

  // Rectilinear walls: a square spiral or a random maze of wall pieces.
  void corridors() {
    if (chance(0.5)) {
      int x = pick(100, 540), y = pick(100, 380);
      const int pitch = pick(2, 6);
      const int dx[4] = {1, 0, -1, 0};
      const int dy[4] = {0, 1, 0, -1};
      for (int piece = 0; piece < 400; ++piece) {
        const int length = pitch * (piece / 2 + 1);
        const int nx = x + dx[piece % 4] * length, ny = y + dy[piece % 4] * length;
        line(x, y, nx, ny);
        x = nx;
        y = ny;
        if (x < -100 || x > kWidth + 100 || y < -100 || y > kHeight + 100) {
          break;
        }
      }
      return;
    }
    const int cell = pick(4, 24);
    for (int y = 0; y < kHeight; y += cell) {
      for (int x = 0; x < kWidth; x += cell) {
        if (chance(0.5)) {
          line(x, y, x + cell, y);
        } else {
          line(x, y, x, y + cell);
        }
      }
    }
  }

  std::mt19937 rng_;
};

std::vector<std::uint8_t> screen_copy() {
  return {screen_pixels(), screen_pixels() + kWidth * kHeight};
}

}  // namespace

class FloodfillReferenceTest : public ScreenTest {
 protected:
  // Fills from (x, y) in screen coordinates, with the viewport given, and
  // compares with the queue fill.
  static void expect_like_reference(int x, int y, int pattern, Box clip = {0, 0, 639, 479}) {
    const std::vector<std::uint8_t> before = screen_copy();
    setviewport(clip.left, clip.top, clip.right, clip.bottom, 1);
    setfillstyle(pattern, 4);
    floodfill(x - clip.left, y - clip.top, 15);
    Fill f{clip.left, clip.top, clip.right, clip.bottom, x, y, 15, {}, 4, 0};
    std::copy(std::begin(kPatterns[pattern]), std::end(kPatterns[pattern]), f.pattern.begin());
    EXPECT_TRUE(screen_copy() == reference_fill(before, f)) << "from " << x << ", " << y;
  }

  // Vertical lines x = from, from + step, ... <= to over rows top..bottom.
  static void teeth(int from, int to, int step, int top, int bottom) {
    setcolor(15);
    for (int x = from; x <= to; x += step) {
      line(x, top, x, bottom);
    }
  }
};

// Rows of many runs are taken as bits; these scenes make those runs meet
// open rows that reach over words holding no seed, on either side, and runs
// that cross from one 64-pixel word into the next.
TEST_F(FloodfillReferenceTest, ManyRunsMeetingOpenRows) {
  struct Case {
    int from, to, step, seed_x;
    Box clip;
  } cases[] = {
      {0, 127, 2, 1, {0, 0, 639, 479}},      // open rows run on to the right
      {500, 639, 2, 501, {0, 0, 639, 479}},  // and back to the left
      {2, 637, 3, 3, {0, 0, 639, 479}},      // runs across word boundaries
      {0, 639, 2, 321, {37, 50, 602, 300}},  // clip edges inside words
      {130, 400, 4, 133, {0, 0, 639, 479}},  // wider teeth in the middle
  };
  for (const Case& c : cases) {
    for (const int pattern : {SOLID_FILL, XHATCH_FILL}) {
      reset_for_tests();
      teeth(c.from, c.to, c.step, 100, 200);
      expect_like_reference(c.seed_x, 150, pattern, c.clip);
      reset_for_tests();
      teeth(c.from, c.to, c.step, 100, 200);
      expect_like_reference(c.seed_x, 400, pattern, c.clip);  // from the open part
    }
  }
}

// Teeth below a walled pocket lead into open pixels: the teeth's bits seed
// only the words at one end of a run that reaches over whole words. In the
// first scene the first teeth are closed, so their runs (followed one by one)
// do not reach the open row first; in the second the last tooth opens into a
// corridor one row high that nothing else reaches. Each scene also mirrored left to right.
TEST_F(FloodfillReferenceTest, TeethLeadingIntoOpenPixels) {
  auto mirror = [](bool mirrored, int x) { return mirrored ? 639 - x : x; };
  for (const bool mirrored : {false, true}) {
    for (const int pattern : {SOLID_FILL, LTSLASH_FILL}) {
      reset_for_tests();
      setcolor(15);
      for (int x = 0; x <= 126; x += 2) {
        line(mirror(mirrored, x), 100, mirror(mirrored, x), 200);
      }
      line(mirror(mirrored, 128), 0, mirror(mirrored, 128), 200);
      line(mirror(mirrored, 128), 200, mirror(mirrored, 639), 200);
      line(mirror(mirrored, 0), 200, mirror(mirrored, 8), 200);  // the first teeth closed
      expect_like_reference(mirror(mirrored, 60), 50, pattern);

      reset_for_tests();
      setcolor(15);
      for (int x = 0; x <= 118; x += 2) {
        line(mirror(mirrored, x), 100, mirror(mirrored, x), 200);
      }
      line(mirror(mirrored, 121), 0, mirror(mirrored, 121), 99);
      line(mirror(mirrored, 121), 99, mirror(mirrored, 639), 99);
      line(mirror(mirrored, 121), 101, mirror(mirrored, 639), 101);  // a corridor one row high
      expect_like_reference(mirror(mirrored, 60), 50, pattern);

      // Below the closed first teeth, the teeth's bits meet two runs, and
      // under the gap between them a pocket that touches them only at its
      // corners, so it stays out.
      reset_for_tests();
      setcolor(15);
      for (int x = 0; x <= 126; x += 2) {
        line(mirror(mirrored, x), 100, mirror(mirrored, x), 200);
      }
      line(mirror(mirrored, 128), 0, mirror(mirrored, 128), 200);
      line(mirror(mirrored, 0), 200, mirror(mirrored, 8), 200);
      for (const int y : {201, 202, 203}) {
        line(0, y, 639, y);
      }
      setcolor(0);
      line(mirror(mirrored, 1), 201, mirror(mirrored, 50), 201);
      line(mirror(mirrored, 60), 201, mirror(mirrored, 120), 201);
      line(mirror(mirrored, 51), 202, mirror(mirrored, 59), 202);
      expect_like_reference(mirror(mirrored, 60), 50, pattern);
    }
  }
}

// Each row's run starts left of the one before and ends right of it, and
// the other way round, so runs reach back past the run they were found from.
TEST_F(FloodfillReferenceTest, StaircasesBothWays) {
  setcolor(15);
  for (int k = 0; k < 100; ++k) {
    putpixel(300 - 2 * k, 100 + k, 15);
    putpixel(340 + 3 * k, 100 + k, 15);
    putpixel(200 + k, 300 + k, 15);
    putpixel(500 - k, 300 + k, 15);
  }
  for (const int y : {150, 350, 5, 470}) {
    expect_like_reference(320, y, SOLID_FILL);
  }
}

TEST_F(FloodfillReferenceTest, MatchesAQueueFillOnRandomScenes) {
  Scenes scenes(20240611);
  for (int scene = 0; scene < 300; ++scene) {
    const int border = scenes.pick(0, 15);
    scenes.draw(border);
    // Later fills on the same screen see what earlier ones painted.
    for (int round = 0; round < 3; ++round) {
      const std::vector<std::uint8_t> before = screen_copy();
      const int edge = scenes.chance(0.8) ? border : scenes.pick(0, 15);
      const Fill f = scenes.apply_random_fill(edge);
      const std::vector<std::uint8_t> expected = reference_fill(before, f);
      const std::vector<std::uint8_t> actual = screen_copy();
      if (actual != expected) {
        std::size_t first = 0;
        while (actual[first] == expected[first]) {
          ++first;
        }
        FAIL() << "scene " << scene << " fill " << round << ": first difference at ("
               << first % kWidth << ", " << first / kWidth << "), got " << int{actual[first]}
               << ", expected " << int{expected[first]};
      }
    }
  }
}
