#include "platform/bgi/settings_saver.h"

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_state.h"

namespace bgi {

// The fields are copied and put back as they are: a setting once accepted
// needs no second check, and the setters' side effects (a viewport's call
// moves the pen) are not wanted when nothing new is set. The text style goes
// back through settextstyle, which finds a font in use already loaded and
// loads it again should the fonts have been forgotten meanwhile.
SettingsSaver::SettingsSaver(unsigned groups) : groups_(groups) {
  const detail::Screen& s = detail::screen();
  colour_ = s.colour;
  fill_style_ = s.fill_style;
  fill_colour_ = s.fill_colour;
  user_pattern_ = s.user_pattern;
  font_ = s.text.font;
  direction_ = s.text.direction;
  size_ = s.text.size;
  horiz_ = s.text.horiz;
  vert_ = s.text.vert;
  left_ = s.viewport.left;
  top_ = s.viewport.top;
  right_ = s.viewport.right;
  bottom_ = s.viewport.bottom;
  clip_ = s.viewport.clip;
}

SettingsSaver::~SettingsSaver() {
  detail::Screen& s = detail::screen();
  if ((groups_ & kDrawingColour) != 0) {
    s.colour = colour_;
  }
  if ((groups_ & kFillStyle) != 0) {
    s.fill_style = fill_style_;
    s.fill_colour = fill_colour_;
    s.user_pattern = user_pattern_;
  }
  if ((groups_ & kTextStyle) != 0) {
    settextstyle(font_, direction_, size_);
  }
  if ((groups_ & kJustification) != 0) {
    s.text.horiz = horiz_;
    s.text.vert = vert_;
  }
  if ((groups_ & kViewport) != 0) {
    s.viewport = {left_, top_, right_, bottom_, clip_};
    detail::sync_pixel_window();
  }
}

}  // namespace bgi
