#include "platform/host/host.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/host/script/script.h"
#include "platform/host/script/script_host.h"
#include "platform/host/sdl/sdl_host.h"

namespace host {

namespace {

[[noreturn]] void bad_script(const std::string& message) {
  std::fprintf(stderr, "ZORBEL_SCRIPT %s\n", message.c_str());
  std::exit(2);
}

}  // namespace

void start_from_environment() {
  const char* path = std::getenv("ZORBEL_SCRIPT");
  if (path == nullptr || *path == '\0') {
    install_backend(std::make_unique<sdl::SdlHost>());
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
