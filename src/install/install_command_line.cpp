#include "install/install_command_line.h"

#include <cstring>

#ifndef ZORBEL_VERSION
#define ZORBEL_VERSION "0"
#endif
#ifndef ZORBEL_DATA_DIR
#define ZORBEL_DATA_DIR "share/zorbel"
#endif

namespace zorbel {

InstallCommandLine read_install_command_line(int argc, const char* const* argv) {
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--help") == 0) {
      return {InstallCommandLine::Action::help, ""};
    }
    if (std::strcmp(argv[k], "--version") == 0) {
      return {InstallCommandLine::Action::version, ""};
    }
  }
  if (argc > 1) {
    return {InstallCommandLine::Action::refuse,
            argv[1][0] == '-' ? "unknown option" : "no arguments are taken"};
  }
  return {};
}

const char* install_help_text() {
  return "Usage: zorbel-install\n"
         "       zorbel-install --help | --version\n"
         "\n"
         "Copies the ZORBEL editor and its files from the current directory into the\n"
         "folder zorbel of a drive you name (C: is your home), in a window as the\n"
         "editor's. Run it in the installed data folder,\n" ZORBEL_DATA_DIR
         ".\n"
         "\n"
         "Settings:\n"
         "  ZORBEL_SCRIPT=FILE     run without a window, taking the user's actions from FILE\n"
         "  ZORBEL_DRIVE_<L>=DIR   the folder that drive L: stands for\n"
         "\n"
         "See zorbel-install(1).\n";
}

const char* install_version_text() {
  return "zorbel-install " ZORBEL_VERSION "\n";
}

}  // namespace zorbel
