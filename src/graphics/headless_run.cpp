#include "graphics/headless_run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/bgi/bgi.h"

namespace zorbel::graphics {

namespace {

constexpr int kBadSetting = 2;

const char* setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

[[noreturn]] void refuse(const std::string& line) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::exit(kBadSetting);
}

std::vector<host::memory::InputEvent> input_from(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    refuse(std::string(path) + ": cannot be read (" + std::strerror(errno) + ")");
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    refuse(std::string(path) + ": cannot be read");
  }
  host::memory::InputScript script = host::memory::parse_input_script(text.str());
  if (script.error_line != 0) {
    refuse(std::string(path) + ":" + std::to_string(script.error_line) + ": " + script.why);
  }
  return std::move(script.events);
}

}  // namespace

void note_no_window() {
  std::fflush(stdout);
  std::fprintf(stderr, "zorbel-graphics: ZORBEL_GRAPHICS=window: %s\n",
               bgi::grapherrormsg(bgi::grNotDetected));
}

bool headless_run_asked() {
  return setting("ZORBEL_GRAPHICS_INPUT") != nullptr || setting("ZORBEL_GRAPHICS_GIF") != nullptr;
}

host::memory::Run headless_run_from_environment() {
  host::memory::Run run;
  if (const char* seconds = setting("ZORBEL_GRAPHICS_SECONDS")) {
    const auto budget = host::memory::milliseconds_of(seconds);
    if (!budget || *budget == 0) {
      refuse(std::string("ZORBEL_GRAPHICS_SECONDS: \"") + seconds +
             "\" is not a number of seconds above 0 (such as 10 or 2.5)");
    }
    run.budget_ms = *budget;
  }
  if (const char* path = setting("ZORBEL_GRAPHICS_INPUT")) {
    run.input = input_from(path);
  }
  if (const char* path = setting("ZORBEL_GRAPHICS_GIF")) {
    std::string error;
    run.gif = host::memory::GifRecording::start(path, &error);
    if (!run.gif) {
      std::fprintf(stderr, "ZORBEL_GRAPHICS_GIF: %s\n", error.c_str());
    }
  }
  return run;
}

}  // namespace zorbel::graphics
