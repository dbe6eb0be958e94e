// Start-up and shutdown of the graphics system, and its error reports.
#include <string>

#include "platform/bgi/host_hooks.h"
#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

void set_display_hooks(DisplayHooks hooks) {
  screen().hooks = std::move(hooks);
}

bool graphics_active() {
  return screen().active;
}

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver) {
  detail::Screen& s = screen();
  int driver = graphdriver ? *graphdriver : DETECT;
  int mode = graphmode ? *graphmode : VGAHI;
  int code = detail::driver_refusal(driver, mode);
  if (driver == DETECT) {
    detectgraph(&driver, &mode);
  }
  if (code == grOk && s.hooks.open) {
    code = s.hooks.open();
    s.display_error = code;
    s.display_detail = (code != grOk && s.hooks.detail) ? s.hooks.detail() : std::string();
  }
  if (code != grOk) {
    s.result = code;
    if (graphdriver) {
      *graphdriver = code;
    }
    return;
  }
  if (graphdriver) {
    *graphdriver = driver;
  }
  if (graphmode) {
    *graphmode = mode;
  }
  s.driver_path = pathtodriver ? pathtodriver : "";
  s.active = true;
  s.text_mode = false;
  s.result = grOk;
  detail::set_mode(driver, mode);
  detail::reset_settings();
  cleardevice();
}

int graphresult() {
  const int code = screen().result;
  screen().result = grOk;
  return code;
}

const char* grapherrormsg(int errorcode) {
  const char* text = "Unknown error";
  switch (errorcode) {
    case grOk:
      text = "No error";
      break;
    case grNoInitGraph:
      text = "(BGI) graphics not installed (use initgraph)";
      break;
    case grNotDetected:
      text = "Graphics hardware not detected";
      break;
    case grFileNotFound:
      text = "Device driver file not found";
      break;
    case grInvalidDriver:
      text = "Invalid device driver file";
      break;
    case grNoLoadMem:
      text = "Not enough memory to load driver";
      break;
    case grNoScanMem:
      text = "Out of memory in scan fill";
      break;
    case grNoFloodMem:
      text = "Out of memory in flood fill";
      break;
    case grFontNotFound:
      text = "Font file not found";
      break;
    case grNoFontMem:
      text = "Not enough memory to load font";
      break;
    case grInvalidMode:
      text = "Invalid graphics mode for selected driver";
      break;
    case grError:
      text = "Graphics error";
      break;
    case grIOerror:
      text = "Graphics I/O error";
      break;
    case grInvalidFont:
      text = "Invalid font file";
      break;
    case grInvalidFontNum:
      text = "Invalid font number";
      break;
    case grInvalidDeviceNum:
      text = "Invalid device number";
      break;
    case grInvalidVersion:
      text = "Invalid File Version Number";
      break;
    default:
      break;
  }
  const detail::Screen& s = screen();
  if (errorcode != grOk && errorcode == s.display_error && !s.display_detail.empty()) {
    static std::string with_detail;
    with_detail = std::string(text) + " (" + s.display_detail + ")";
    return with_detail.c_str();
  }
  return text;
}

void closegraph() {
  detail::Screen& s = screen();
  if (s.active && !s.text_mode && s.hooks.close) {
    s.hooks.close();
  }
  s.active = false;
  s.text_mode = false;
}

// The display closes; the pixels and the settings stay until setgraphmode
// (or initgraph) clears them.
void restorecrtmode() {
  detail::Screen& s = screen();
  if (!s.active || s.text_mode) {
    return;
  }
  if (s.hooks.close) {
    s.hooks.close();
  }
  s.text_mode = true;
}

}  // namespace bgi
