#include <cstdio>

#include "install/install_command_line.h"
#include "install/installer.h"
#include "platform/dos/ending_signals.h"
#include "platform/host/host.h"

int main(int argc, char** argv) {
  const zorbel::InstallCommandLine line = zorbel::read_install_command_line(argc, argv);
  switch (line.action) {
    case zorbel::InstallCommandLine::Action::help:
      std::fputs(zorbel::install_help_text(), stdout);
      return 0;
    case zorbel::InstallCommandLine::Action::version:
      std::fputs(zorbel::install_version_text(), stdout);
      return 0;
    case zorbel::InstallCommandLine::Action::refuse:
      std::fprintf(stderr, "zorbel-install: %s: %s\nTry 'zorbel-install --help'.\n", line.problem,
                   argv[1]);
      return 2;
    case zorbel::InstallCommandLine::Action::run:
      break;
  }
  host::start_from_environment();
  dos::catch_ending_signals();
  return zorbel::install_main();
}
