#include "render/record_calls.h"

#include <algorithm>
#include <optional>

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/record_fields.h"
#include "vector/renderer.h"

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

// Follows the renderer's settings along the replay and writes a setting call
// only before a call that depends on it, when the program's setting differs.
// It sees the replay that draws the drawing, so each record's fields are
// read through the one decode the renderer uses.
class Replay : public ViewObserver {
 public:
  std::vector<RecordCalls> take() { return std::move(records_); }

  void before_record(const zorbel::Drawing& d, const comando_rec& r) override {
    records_.push_back(record(d, static_cast<int>(&r - d.comando) + 1, r));
  }

 private:
  RecordCalls record(const zorbel::Drawing& d, int index, const comando_rec& r);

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
  void renderer_sets_fill(const FillFields& f) { renderer_sets_fill(f.pattern, f.colour); }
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

  std::vector<RecordCalls> records_;
  FillStyle renderer_fill_;
  FillStyle program_fill_;
  std::optional<std::pair<int, int>> program_pen_ = std::pair<int, int>{0, 0};
  std::optional<TextStyle> program_text_style_;
  bool program_text_centred_ = false;
};

// The renderer's draw_record written out as calls; `d` holds the pen as the
// record finds it and the grid the conversions use.
RecordCalls Replay::record(const zorbel::Drawing& d, int index, const comando_rec& r) {
  RecordCalls out{index, r.linea[0], "nothing", {}};
  std::vector<Call>& calls = out.calls;
  const auto px = [&d](int16_t gx) { return static_cast<int>(x_pos(d, gx)); };
  const auto py = [&d](int16_t gy) { return static_cast<int>(y_pos(d, gy)); };
  const auto length = [&d](int16_t g) { return static_cast<int>(lung(d, g)); };
  switch (r.linea[0]) {
    case kPointTo:
      out.what = "pen move";
      pen_to(&calls, px(r.x1), py(r.y1));
      break;
    case kLineTo:
      out.what = "line from the pen";
      pen_to(&calls, px(d.x), py(d.y));
      calls.push_back(call("lineto", numbers({px(r.x1), py(r.y1)})));
      program_pen_ = {px(r.x1), py(r.y1)};
      break;
    case kText: {
      out.what = "text";
      const TextFields t = text_of(r);
      // A font the editor does not have is drawn in the default one; the
      // library's later fonts 5 to 10 would draw it otherwise.
      const int font = t.font >= bgi::DEFAULT_FONT && t.font <= bgi::GOTHIC_FONT
                           ? t.font
                           : static_cast<int>(bgi::DEFAULT_FONT);
      const TextStyle style{font, t.direction, t.size};
      if (program_text_style_ != style) {
        calls.push_back(
            call("settextstyle",
                 {named(font, kFontNames), named(t.direction, kDirectionNames), {t.size}}));
        program_text_style_ = style;
      }
      if (!program_text_centred_) {
        calls.push_back(
            call("settextjustify", {{bgi::CENTER_TEXT, "CENTER_TEXT"}, {1, "CENTER_TEXT"}}));
        program_text_centred_ = true;
      }
      Call text = call("outtextxy", numbers({px(t.centre_x), py(t.centre_y)}));
      text.text.assign(r.text, std::find(r.text, r.text + sizeof r.text, '\0'));
      text.has_text = true;
      calls.push_back(std::move(text));
      break;
    }
    case kLine:
      out.what = "line";
      calls.push_back(call("line", numbers({px(r.x1), py(r.y1), px(r.x2), py(r.y2)})));
      break;
    case kCircle:
      out.what = "circle";
      calls.push_back(call("circle", numbers({px(r.x1), py(r.y1), length(r.raggio)})));
      break;
    case kEllipse: {
      out.what = "ellipse";
      const Radii radii = ellipse_radii_of(r);
      calls.push_back(call("ellipse", numbers({px(r.x1), py(r.y1), r.pangolo, r.fangolo,
                                               length(radii.x), length(radii.y)})));
      break;
    }
    case kArc:
      out.what = "arc";
      calls.push_back(
          call("arc", numbers({px(r.x1), py(r.y1), r.pangolo, r.fangolo, length(r.raggio)})));
      break;
    case kPieSlice:
      out.what = "pie slice";
      renderer_sets_fill(fill_of(r));
      fill_for(&calls);
      calls.push_back(
          call("pieslice", numbers({px(r.x1), py(r.y1), r.pangolo, r.fangolo, length(r.raggio)})));
      renderer_sets_fill(bgi::EMPTY_FILL, bgi::WHITE);
      break;
    case kBar:
      out.what = "bar";
      renderer_sets_fill(fill_of(r));
      fill_for(&calls);
      calls.push_back(call(
          "bar3d", numbers({px(r.x1), py(r.y1), px(r.x2), py(r.y2), length(bar_depth_of(r)), 1})));
      break;
    case kFloodFill:
      out.what = "fill";
      renderer_sets_fill(fill_of(r));
      fill_for(&calls);
      calls.push_back(call("floodfill", {{px(r.x1)}, {py(r.y1)}, colour(bgi::WHITE)}));
      break;
    case kBezier:
      out.what = "Bezier curve";
      calls.push_back(
          call("zorbel_bezier", numbers({px(r.x1), py(r.y1), px(r.x2), py(r.y2), px(r.pangolo),
                                         py(r.fangolo), px(r.raggio), py(r.curv)})));
      break;
    default:
      break;
  }
  return out;
}

}  // namespace

std::vector<RecordCalls> record_calls(const Drawing& drawing) {
  zorbel::Drawing replayed = as_drawing(drawing, false);
  clear_page();
  Replay replay;
  view(replayed, &replay);
  return replay.take();
}

}  // namespace zorbel::render
