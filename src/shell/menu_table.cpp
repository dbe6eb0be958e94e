#include "shell/menu_table.h"

#include "shell/menus.h"
#include "vector/grid.h"
#include "vector/settings.h"

namespace zorbel {

namespace {

const char* grid_label() {
  return drawing.flag == 1 ? "Grid Off" : "Grid On";
}
const char* fast_menu_label() {
  return command_loop.velox == 1 ? "Fast Menu off" : "Fast Menu on";
}
const char* fast_design_label() {
  return settings.fast == 1 ? "fast design off" : "fast design on";
}

constexpr MenuItem kProject[] = {
    {"New", 12},       {"Load", 14}, {"Save as..", 13}, {"Print", 15},
    {"Dos-Shell", 19}, {"Grid", 23}, {"Info", 30},      {"Quit", 21},
};

constexpr MenuItem kPrimitives[] = {
    {"Arc", 1},      {"Pointed Line", 3}, {"Line to", 4}, {"Circle", 5},     {"Ellipse", 6},
    {"Pieslice", 7}, {"Text", 8},         {"Bar3d", 10},  {"Hand line", 26}, {"Bezier curve", 59},
};

const MenuItem kEdit[] = {
    {"Stuff", 11},
    {"Fill", 22},
    {"DEFAULT", kNoHit},
    {"Coordinates", 24},
    {"Delete", 57},
    {"Refresh", 28},
    {"DEFAULT", kNoHit},
    {"Point to...", 18},
    {"Undo", 20},
    {"Color", 31},
    {"Grid Off", 32, grid_label},
    {"Fast Menu off", 58, fast_menu_label},
    {"fast design off", 60, fast_design_label},
    {"Dinamic editing", 62},
};

constexpr MenuItem kEffects[] = {
    {"Axis", 2},
    {"Style", 9},
    {"View", 16},
    {"Union", 25},
};

constexpr MenuItem kBitmap[] = {
    {"Save Bitmap on disk", 29},
    {"Load Bitmap from disk", 33},
    {"Easy Binary", 34},
    {"Level Binary", 35},
    {"Global Sliding", 36},
    {"Partial Sliding", 37},
    {"Complementation", 38},
    {"Level Compl.", 39},
    {"Kernel high band", 40},
    {"Picture Hystogram", 41},
    {"Median Filter", 42},
    {"Outline of Prewitt", 43},
    {"Outline of Sobel", 44},
    {"Outline of Kirsh", 45},
    {"Outline of Compasso", 46},
    {"Vertical Edge", 47},
    {"Horizontal Edge", 48},
    {"Vert. e Horiz. edge", 49},
    {"Filter of Laplace N\xF8"
     "1",
     50},
    {"Filter of Laplace N\xF8"
     "2",
     51},
    {"Filter of Laplace N\xF8"
     "3",
     52},
    {"Verticale Segmentation", 53},
    {"Horizontal segmentation", 54},
    {"Seg. Left - Right", 55},
    {"Seg. Right - Left", 56},
};

template <int N>
constexpr int count(const MenuItem (&)[N]) {
  return N;
}

}  // namespace

const MenuTitle menu_titles[kMenuCount] = {
    {"Project", 100, 0, 150, 50, 150, 150, 60, 150, kProject, count(kProject)},
    {"Primitives", 200, 150, 250, 150, 300, 190, 160, 250, kPrimitives, count(kPrimitives)},
    {"Edit", 300, 250, 350, 250, 400, 250, 260, 350, kEdit, count(kEdit)},
    {"Effects", 400, 350, 450, 350, 450, 100, 360, 450, kEffects, count(kEffects)},
    {"Bitmap Op.", 500, 450, 550, 430, 639, 410, 440, 600, kBitmap, count(kBitmap)},
};

}  // namespace zorbel
