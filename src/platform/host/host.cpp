#include "platform/host/host.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/host/script/script.h"
#include "platform/host/script/script_host.h"
#if ZORBEL_WEB_PAGE
#include "platform/host/web/browser_page.h"
#include "platform/host/web/web_host.h"
#else
#include "platform/host/sdl/sdl_host.h"
#endif

namespace host {

namespace {

[[noreturn]] void bad_script(const std::string& message) {
  std::fprintf(stderr, "ZORBEL_SCRIPT %s\n", message.c_str());
  std::exit(2);
}

std::unique_ptr<Backend> window_host() {
#if ZORBEL_WEB_PAGE
  return std::make_unique<web::WebHost>(web::make_browser_page());
#else
  return std::make_unique<sdl::SdlHost>();
#endif
}

}  // namespace

void start_from_environment() {
  const char* path = std::getenv("ZORBEL_SCRIPT");
  if (path == nullptr || *path == '\0') {
    install_backend(window_host());
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    bad_script(std::string(path) + ": cannot be read");
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    install_backend(std::make_unique<script::ScriptHost>(script::parse_script(text.str()), false));
  } catch (const script::ScriptSyntaxError& error) {
    bad_script(std::string(path) + " " + error.what());
  }
}

void start_script_for_tests(const std::string& script_text) {
  install_backend(std::make_unique<script::ScriptHost>(script::parse_script(script_text), true));
}

}  // namespace host
