#include <cstdio>

#include "platform/dos/ending_signals.h"
#include "platform/dos/files.h"
#include "platform/host/host.h"
#include "shell/command_line.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  const zorbel::CommandLine line = zorbel::read_command_line(argc, argv);
  switch (line.action) {
    case zorbel::CommandLine::Action::help:
      std::fputs(zorbel::help_text(), stdout);
      return 0;
    case zorbel::CommandLine::Action::version:
      std::fputs(zorbel::version_text(), stdout);
      return 0;
    case zorbel::CommandLine::Action::refuse:
      std::fprintf(stderr, "zorbel: %s\nTry 'zorbel --help'.\n",
                   dos::shown_name(line.problem).c_str());
      return 2;
    case zorbel::CommandLine::Action::run:
      break;
  }
  host::start_from_environment();
  dos::catch_ending_signals();
  return zorbel::zorbel_main(line.drawing);
}
