// A drawing's replay as plain graphics calls: what Refresh does for each
// record, with the grid already turned into pixels, so that a program of the
// user's can make the same calls and draw the same pixels.
#pragma once

#include <string>
#include <vector>

#include "render/drawing_render.h"

namespace zorbel::render {

// One call of the graphics library. An argument is a number, or the name of
// a constant when it has one (a colour, a fill pattern, a font).
struct Argument {
  int value;
  const char* name = nullptr;  // the constant's name, or none
};

struct Call {
  std::string function;  // the call's C name (initgraph's names, zorbel_bezier)
  std::vector<Argument> arguments;
  std::string text;  // outtextxy's text (its bytes as the record holds them)
  bool has_text = false;
};

// The calls of one record, in order, with the name of what it draws
// ("line", "circle", ... "nothing" for a kind the renderer does not draw).
struct RecordCalls {
  int index;  // from 1, the record's place in the table
  char kind;
  const char* what;
  std::vector<Call> calls;
};

// The calls that draw the drawing without its grid on a screen fresh from
// initgraph (cleared, the colour WHITE): exactly the pixels render_drawing
// gives. Each call is written only where it changes what the next drawing
// call sees (a fill style already set is not set again). The calls are read
// off the renderer's own replay, which draws the drawing on the screen.
std::vector<RecordCalls> record_calls(const Drawing& drawing);

}  // namespace zorbel::render
