// The drivers' modes and the pages: a mode is the screen's height and its
// count of pages; the active page is drawn on in place, the others wait in
// the page store.
#include <cstring>

#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

namespace {

struct ModeInfo {
  int rows, pages;
  const char* name;
};

constexpr ModeInfo kVgaModes[] = {
    {200, 4, "640 x 200 VGA"}, {350, 2, "640 x 350 VGA"}, {480, 2, "640 x 480 VGA"}};
constexpr ModeInfo kEgaModes[] = {{200, 4, "640 x 200 EGA"}, {350, 2, "640 x 350 EGA"}};

// Each driver's classic range of modes.
struct ModeRange {
  int low, high;
};
constexpr ModeRange kRanges[] = {
    {-1, -1}, {0, 4}, {0, 5}, {0, 1}, {0, 1}, {3, 3}, {0, 1}, {0, 0}, {0, 5}, {0, 2}, {0, 0},
};

bool drawn_here(int driver) {
  return driver == VGA || driver == EGA || driver == EGA64;
}

const ModeInfo* mode_info(int driver, int mode) {
  if (driver == VGA && mode >= VGALO && mode <= VGAHI) {
    return &kVgaModes[mode];
  }
  if ((driver == EGA || driver == EGA64) && mode >= EGALO && mode <= EGAHI) {
    return &kEgaModes[mode];
  }
  return nullptr;
}

}  // namespace

namespace detail {

int driver_refusal(int driver, int mode) {
  if (driver == DETECT) {
    return grOk;
  }
  if (driver < CGA || driver > PC3270) {
    return grInvalidDriver;
  }
  if (!drawn_here(driver)) {
    return grNotDetected;
  }
  return mode_info(driver, mode) != nullptr ? grOk : grInvalidMode;
}

void set_mode(int driver, int mode) {
  Screen& s = screen();
  const ModeInfo* info = mode_info(driver, mode);
  s.driver = driver;
  s.mode = mode;
  s.rows = info->rows;
  s.pages = info->pages;
  s.active_page = 0;
  s.visual_page = 0;
  // Only the pages a program switched between hold anything to clear.
  for (int p = 0; p < kMaxPages; ++p) {
    if ((s.stored_pages >> p) & 1u) {
      s.page_store[static_cast<std::size_t>(p)].fill(Pixel{});
    }
  }
  s.stored_pages = 0;
  mark_changed();
}

}  // namespace detail

void detectgraph(int* graphdriver, int* graphmode) {
  if (graphdriver != nullptr) {
    *graphdriver = VGA;
  }
  if (graphmode != nullptr) {
    *graphmode = VGAHI;
  }
}

int getgraphmode() {
  return screen().mode;
}

void setgraphmode(int mode) {
  detail::Screen& s = screen();
  if (mode_info(s.driver, mode) == nullptr) {
    detail::set_result(grInvalidMode);
    return;
  }
  if (s.text_mode && s.hooks.open) {
    const int code = s.hooks.open();
    if (code != grOk) {
      detail::set_result(code);
      return;
    }
  }
  s.text_mode = false;
  detail::set_mode(s.driver, mode);
  graphdefaults();
  cleardevice();
}

int getmaxmode() {
  return kRanges[screen().driver].high;
}

void getmoderange(int graphdriver, int* lomode, int* himode) {
  const int driver = graphdriver == -1 ? screen().driver : graphdriver;
  ModeRange range = {-1, -1};
  if (driver >= CGA && driver <= PC3270) {
    range = kRanges[driver];
  } else {
    detail::set_result(grInvalidDriver);
  }
  if (lomode != nullptr) {
    *lomode = range.low;
  }
  if (himode != nullptr) {
    *himode = range.high;
  }
}

const char* getdrivername() {
  return "EGAVGA";
}

const char* getmodename(int mode_number) {
  const ModeInfo* info = mode_info(screen().driver, mode_number);
  return info != nullptr ? info->name : "Invalid mode";
}

void graphdefaults() {
  detail::reset_settings();
}

void setactivepage(int page) {
  detail::Screen& s = screen();
  if (page < 0 || page >= s.pages || page == s.active_page) {
    return;
  }
  std::memcpy(s.page_store[static_cast<std::size_t>(s.active_page)].data(), s.pixels.data(),
              sizeof s.pixels);
  s.stored_pages |= 1u << s.active_page;
  std::memcpy(s.pixels.data(), s.page_store[static_cast<std::size_t>(page)].data(),
              sizeof s.pixels);
  s.active_page = page;
  detail::mark_changed();
}

void setvisualpage(int page) {
  detail::Screen& s = screen();
  if (page < 0 || page >= s.pages) {
    return;
  }
  s.visual_page = page;
  detail::mark_changed();
}

}  // namespace bgi
