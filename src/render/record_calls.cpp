#include "render/record_calls.h"

#include <algorithm>
#include <optional>

#include "platform/bgi/bgi.h"
#include "vector/grid.h"

namespace zorbel::render {

namespace {

constexpr const char* kColourNames[] = {"BLACK",    "BLUE",         "GREEN",      "CYAN",
                                        "RED",      "MAGENTA",      "BROWN",      "LIGHTGRAY",
                                        "DARKGRAY", "LIGHTBLUE",    "LIGHTGREEN", "LIGHTCYAN",
                                        "LIGHTRED", "LIGHTMAGENTA", "YELLOW",     "WHITE"};
constexpr const char* kPatternNames[] = {
    "EMPTY_FILL",    "SOLID_FILL",     "LINE_FILL",  "LTSLASH_FILL", "SLASH_FILL",
    "BKSLASH_FILL",  "LTBKSLASH_FILL", "HATCH_FILL", "XHATCH_FILL",  "INTERLEAVE_FILL",
    "WIDE_DOT_FILL", "CLOSE_DOT_FILL", "USER_FILL"};
constexpr const char* kFontNames[] = {"DEFAULT_FONT", "TRIPLEX_FONT", "SMALL_FONT",
                                      "SANS_SERIF_FONT", "GOTHIC_FONT"};
constexpr const char* kDirectionNames[] = {"HORIZ_DIR", "VERT_DIR"};

template <std::size_t N>
Argument named(int value, const char* const (&names)[N]) {
  if (value >= 0 && static_cast<std::size_t>(value) < N) {
    return {value, names[value]};
  }
  return {value};
}

Argument colour(int value) {
  return named(value, kColourNames);
}

// The fill style as the library holds it: setfillstyle refuses a pattern
// outside its range and keeps the style it had.
struct FillStyle {
  int pattern = bgi::SOLID_FILL;
  int colour = bgi::WHITE;
  bool operator==(const FillStyle&) const = default;
};

FillStyle after_setfillstyle(FillStyle style, int pattern, int colour) {
  if (pattern < bgi::EMPTY_FILL || pattern > bgi::USER_FILL) {
    return style;
  }
  return {pattern, colour & 15};
}

struct TextStyle {
  int font, direction, size;
  bool operator==(const TextStyle&) const = default;
};

// Follows the renderer's settings along the table and writes a setting call
// only before a call that depends on it, when the program's setting differs.
class Replay {
 public:
  RecordCalls record(int index, const comando_rec& r);

 private:
  Call call(std::string function, std::vector<Argument> arguments) {
    return {std::move(function), std::move(arguments), {}, false};
  }
  static std::vector<Argument> numbers(std::initializer_list<int> values) {
    std::vector<Argument> arguments;
    for (int v : values) {
      arguments.push_back({v});
    }
    return arguments;
  }
  // The renderer's setfillstyle: the program sets the style only when a fill
  // is drawn with it.
  void renderer_sets_fill(int pattern, int colour) {
    renderer_fill_ = after_setfillstyle(renderer_fill_, pattern, colour);
  }
  void fill_for(std::vector<Call>* calls) {
    if (program_fill_ != renderer_fill_) {
      calls->push_back(call("setfillstyle", {named(renderer_fill_.pattern, kPatternNames),
                                             colour(renderer_fill_.colour)}));
      program_fill_ = renderer_fill_;
    }
  }
  void pen_to(std::vector<Call>* calls, int px, int py) {
    if (!program_pen_ || program_pen_->first != px || program_pen_->second != py) {
      calls->push_back(call("moveto", numbers({px, py})));
    }
    program_pen_ = {px, py};
  }

  FillStyle renderer_fill_;
  FillStyle program_fill_;
  std::optional<std::pair<int, int>> program_pen_ = std::pair<int, int>{0, 0};
  std::optional<TextStyle> program_text_style_;
  bool program_text_centred_ = false;
  int16_t pen_x_ = 0, pen_y_ = 0;  // the renderer's pen, in grid units
};

// The one switch on the record's kind: the renderer's draw_record, written
// out as calls.
RecordCalls Replay::record(int index, const comando_rec& r) {
  RecordCalls out{index, r.linea[0], "nothing", {}};
  std::vector<Call>& calls = out.calls;
  switch (r.linea[0]) {
    case 'm':
      out.what = "pen move";
      pen_to(&calls, x_pos(r.x1), y_pos(r.y1));
      pen_x_ = r.x1;
      pen_y_ = r.y1;
      break;
    case 'n':
      out.what = "line from the pen";
      pen_to(&calls, x_pos(pen_x_), y_pos(pen_y_));
      calls.push_back(call("lineto", numbers({x_pos(r.x1), y_pos(r.y1)})));
      program_pen_ = {x_pos(r.x1), y_pos(r.y1)};
      pen_x_ = r.x1;
      pen_y_ = r.y1;
      break;
    case 'x': {
      out.what = "text";
      const TextStyle style{r.x1, r.y1, r.pangolo};
      if (program_text_style_ != style) {
        calls.push_back(call("settextstyle",
                             {named(r.x1, kFontNames), named(r.y1, kDirectionNames), {r.pangolo}}));
        program_text_style_ = style;
      }
      if (!program_text_centred_) {
        calls.push_back(
            call("settextjustify", {{bgi::CENTER_TEXT, "CENTER_TEXT"}, {1, "CENTER_TEXT"}}));
        program_text_centred_ = true;
      }
      Call text = call("outtextxy", numbers({x_pos(r.x2), y_pos(r.y2)}));
      text.text.assign(r.text, std::find(r.text, r.text + sizeof r.text, '\0'));
      text.has_text = true;
      calls.push_back(std::move(text));
      break;
    }
    case 'l':
      out.what = "line";
      calls.push_back(call("line", numbers({x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2)})));
      break;
    case 'c':
      out.what = "circle";
      calls.push_back(call("circle", numbers({x_pos(r.x1), y_pos(r.y1), lung(r.raggio)})));
      break;
    case 'e':
      out.what = "ellipse";
      calls.push_back(call("ellipse", numbers({x_pos(r.x1), y_pos(r.y1), r.pangolo, r.fangolo,
                                               lung(r.x2), lung(r.y2)})));
      break;
    case 'a':
      out.what = "arc";
      calls.push_back(
          call("arc", numbers({x_pos(r.x1), y_pos(r.y1), r.pangolo, r.fangolo, lung(r.raggio)})));
      break;
    case 'g':
      out.what = "pie slice";
      renderer_sets_fill(r.x2, r.y2);
      fill_for(&calls);
      calls.push_back(call(
          "pieslice", numbers({x_pos(r.x1), y_pos(r.y1), r.pangolo, r.fangolo, lung(r.raggio)})));
      renderer_sets_fill(bgi::EMPTY_FILL, bgi::WHITE);
      break;
    case 'h':
      out.what = "bar";
      renderer_sets_fill(r.fangolo, r.raggio);
      fill_for(&calls);
      calls.push_back(call("bar3d", numbers({x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2),
                                             lung(r.pangolo), 1})));
      break;
    case 'w':
      out.what = "fill";
      renderer_sets_fill(r.y2, r.x2);
      fill_for(&calls);
      calls.push_back(call("floodfill", {{x_pos(r.x1)}, {y_pos(r.y1)}, colour(bgi::WHITE)}));
      break;
    case 'X':
      out.what = "Bezier curve";
      calls.push_back(
          call("zorbel_bezier",
               numbers({x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2), x_pos(r.pangolo),
                        y_pos(r.fangolo), x_pos(r.raggio), y_pos(r.curv)})));
      break;
    default:
      break;
  }
  return out;
}

}  // namespace

std::vector<RecordCalls> record_calls(const Drawing& drawing) {
  // The grid conversions read the grid settings the drawing brings.
  const int16_t saved_range = gridx, saved_approximation = approx;
  gridx = drawing.range;
  approx = drawing.approximation;
  Replay replay;
  std::vector<RecordCalls> all;
  const std::size_t count =
      std::min(drawing.records.size(), static_cast<std::size_t>(kRecordCount));
  for (std::size_t k = 0; k < count; ++k) {
    all.push_back(replay.record(static_cast<int>(k) + 1, drawing.records[k]));
  }
  gridx = saved_range;
  approx = saved_approximation;
  return all;
}

}  // namespace zorbel::render
