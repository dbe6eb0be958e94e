#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "render/render_options.h"
#include "render/render_run.h"

#ifndef ZORBEL_VERSION
#define ZORBEL_VERSION "0"
#endif

int main(int argc, char** argv) {
  using zorbel::render::RenderOptions;
  const RenderOptions options =
      zorbel::render::read_render_options(std::vector<std::string>(argv + 1, argv + argc));
  switch (options.action) {
    case RenderOptions::Action::help:
      std::fputs(zorbel::render::render_help_text(), stdout);
      return 0;
    case RenderOptions::Action::version:
      std::puts("zorbel-render " ZORBEL_VERSION);
      return 0;
    case RenderOptions::Action::refuse:
      std::fprintf(stderr, "zorbel-render: %s\nTry 'zorbel-render --help'.\n",
                   dos::shown_name(options.problem).c_str());
      return 2;
    default:
      return zorbel::render::run_render(options);
  }
}
