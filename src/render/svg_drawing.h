// A drawing as SVG: every object as the shape it is, in table order.
#pragma once

#include <string>

#include "render/drawing_render.h"

namespace zorbel::render {

// The drawing as an SVG 1.1 document in a 640 x 480 view box (its width and
// height `scale` times that): lines, circles, ellipses, arcs, pie slices and
// bars as paths, their fill patterns as SVG patterns, texts as the strokes of
// their fonts (the 8 x 8 font as its pixels), Bezier curves as cubic paths;
// flood fills, which have no shape, as pictures of the pixels they filled;
// with_grid puts the grid under them as a picture of its pixels. The screen
// is left showing what render_drawing draws.
std::string svg_drawing(const Drawing& file_drawing, bool with_grid, int scale);

}  // namespace zorbel::render
