#include "shell/command_line.h"

#include <cstring>

#ifndef ZORBEL_VERSION
#define ZORBEL_VERSION "0"
#endif

namespace zorbel {

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine line;
  bool options_ended = false;
  for (int k = 1; k < argc; ++k) {
    const char* arg = argv[k];
    if (!options_ended && std::strcmp(arg, "--") == 0) {
      options_ended = true;
      continue;
    }
    if (!options_ended && std::strcmp(arg, "--help") == 0) {
      return {CommandLine::Action::help, {}, {}};
    }
    if (!options_ended && std::strcmp(arg, "--version") == 0) {
      return {CommandLine::Action::version, {}, {}};
    }
    if (!options_ended && arg[0] == '-' && arg[1] != '\0') {
      return {CommandLine::Action::refuse, {}, std::string("unknown option ") + arg};
    }
    if (!line.drawing.empty()) {
      return {CommandLine::Action::refuse, {}, "only one drawing can be opened"};
    }
    if (*arg == '\0') {
      return {CommandLine::Action::refuse, {}, "an empty drawing name"};
    }
    line.drawing = arg;
  }
  return line;
}

const char* help_text() {
  return "Usage: zorbel [DRAWING.zbl]\n"
         "       zorbel --help | --version\n"
         "\n"
         "ZORBEL, a mouse-driven graphics editor for 640 x 480 screens in 16 colours.\n"
         "With DRAWING.zbl, the drawing and its grid file (DRAWING.grd beside it) are\n"
         "loaded after the title screen, as Project -> Load loads them.\n"
         "\n"
         "Settings:\n"
         "  ZORBEL_SCRIPT=FILE     run without a window, taking the user's actions from FILE\n"
         "  ZORBEL_LPT1=PATH       where Print sends its stream (default: lpt1.prn here)\n"
         "  ZORBEL_DRIVE_<L>=DIR   the folder that drive L: stands for (C: is your home)\n"
         "\n"
         "See zorbel(1) for the menus and the script language.\n";
}

const char* version_text() {
  return "zorbel " ZORBEL_VERSION "\n";
}

}  // namespace zorbel
