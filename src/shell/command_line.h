// The editor's command line: one optional drawing to open, --help, --version.
#pragma once

#include <string>

namespace zorbel {

struct CommandLine {
  enum class Action { run, help, version, refuse };
  Action action = Action::run;
  std::string drawing;  // run: the drawing to open after the title screen ("" for none)
  std::string problem;  // refuse: what is wrong with the arguments
};

CommandLine read_command_line(int argc, const char* const* argv);

// The text --help prints; --version prints version_text().
const char* help_text();
const char* version_text();

}  // namespace zorbel
