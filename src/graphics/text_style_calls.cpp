// The text style calls of <graphics.h>: the later classic fonts 5 to 10 on
// the nearest stroke face, and the user character size.
#include <zorbel/graphics.h>

#include "graphics/call_guard.h"
#include "platform/bgi/bgi.h"

using zorbel::graphics::graphics_on;

namespace {

// The font number a program asked for, which gettextsettings gives back
// while the face drawing it is another.
int asked_font = DEFAULT_FONT;

int face_of(int font) {
  switch (font) {
    case SCRIPT_FONT:
    case SIMPLEX_FONT:
    case EUROPEAN_FONT:
      return bgi::SANS_SERIF_FONT;
    case TRIPLEX_SCR_FONT:
    case COMPLEX_FONT:
    case BOLD_FONT:
      return bgi::TRIPLEX_FONT;
    default:
      return font;
  }
}

}  // namespace

extern "C" {

void settextstyle(int font, int direction, int charsize) {
  if (!graphics_on()) {
    return;
  }
  const int face = face_of(font);
  if (charsize == USER_CHAR_SIZE) {
    bgi::settextstyle_user_size(face, direction);
  } else {
    bgi::settextstyle(face, direction, charsize);
  }
  asked_font = bgi::gettextsettings().font == face ? font : DEFAULT_FONT;
}

void gettextsettings(struct textsettingstype* texttypeinfo) {
  if (!graphics_on() || texttypeinfo == nullptr) {
    return;
  }
  const bgi::TextSettingsInfo t = bgi::gettextsettings();
  const bool same_face = face_of(asked_font) == t.font;
  *texttypeinfo = {same_face ? asked_font : t.font, t.direction, t.charsize, t.horiz, t.vert};
}

void setusercharsize(int multx, int divx, int multy, int divy) {
  if (graphics_on()) {
    bgi::setusercharsize(multx, divx, multy, divy);
  }
}

}  // extern "C"
