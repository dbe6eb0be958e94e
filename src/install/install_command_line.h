// The installer's command line: no arguments runs it; --help and --version
// print and end, as the editor's own options do.
#pragma once

namespace zorbel {

struct InstallCommandLine {
  enum class Action { run, help, version, refuse };
  Action action = Action::run;
  const char* problem = "";  // refuse: what is wrong with the arguments
};

InstallCommandLine read_install_command_line(int argc, const char* const* argv);

const char* install_help_text();
const char* install_version_text();

}  // namespace zorbel
