// The flood fill's five scenes, shared by bench_bgi_floodfill and the plain
// timing program the web page runs too:
//   open    an empty screen, solid fill
//   hatch   an empty screen, cross-hatch pattern
//   comb    a line at every even x down to row 439 over an open strip: 320
//           one-pixel runs a row
//   spiral  a square spiral corridor 3 pixels wide, 59 turns
//   circle  the inside of a circle of radius 200
// Every fill paints the same region again in the next colour (never the
// border's), so a scene is drawn once.
#pragma once

#include <algorithm>

#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"

namespace floodfill_scenes {

constexpr int kBorder = bgi::WHITE;

inline void start_screen() {
  bgi::reset_for_tests();
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  bgi::cleardevice();
  bgi::setcolor(kBorder);
}

inline void draw_nothing() {}

inline void draw_comb() {
  for (int x = 0; x < bgi::kScreenWidth; x += 2) {
    bgi::line(x, 0, x, 439);
  }
}

// A wall that winds outwards from the centre in straight pieces 4, 4, 8, 8,
// 12, 12, ... pixels long (right, down, left, up), so neighbouring turns
// stand 4 pixels apart, until a piece runs off the screen; a frame around
// the outer turn closes the corridor's outer end.
inline void draw_spiral() {
  int x = 320, y = 240, left = x, right = x;
  const int dx[4] = {1, 0, -1, 0};
  const int dy[4] = {0, 1, 0, -1};
  for (int piece = 0;; ++piece) {
    const int length = 4 * (piece / 2 + 1);
    const int nx = x + dx[piece % 4] * length, ny = y + dy[piece % 4] * length;
    bgi::line(x, y, nx, ny);
    if (ny < 0 || ny >= bgi::kScreenHeight || nx < 0 || nx >= bgi::kScreenWidth) {
      break;
    }
    x = nx;
    y = ny;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  bgi::rectangle(left, 0, right, bgi::kScreenHeight - 1);
}

inline void draw_circle() {
  bgi::circle(320, 240, 200);
}

struct Scene {
  const char* name;
  void (*draw)();
  int pattern;
  int seed_x, seed_y;
};

inline constexpr Scene kScenes[] = {
    {"open", draw_nothing, bgi::SOLID_FILL, 320, 240},
    {"hatch", draw_nothing, bgi::XHATCH_FILL, 320, 240},
    {"comb", draw_comb, bgi::SOLID_FILL, 321, 460},
    {"spiral", draw_spiral, bgi::SOLID_FILL, 322, 242},
    {"circle", draw_circle, bgi::SOLID_FILL, 320, 240},
};

// Draws the scene on a fresh screen.
inline void draw(const Scene& scene) {
  start_screen();
  scene.draw();
}

// One fill of the scene, in the colour after `colour` (1..14 in turn).
inline void fill_once(const Scene& scene, int& colour) {
  bgi::setfillstyle(scene.pattern, colour);
  bgi::floodfill(scene.seed_x, scene.seed_y, kBorder);
  colour = colour % 14 + 1;
}

}  // namespace floodfill_scenes
