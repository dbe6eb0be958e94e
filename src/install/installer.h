// zorbel-install: copies the editor, its stroke fonts and the sample drawings
// from the current directory into \zorbel on a drive the user names.
#pragma once

namespace zorbel {

// The whole program once a host runs: title screen, drive screen, the six
// commands, closing screen. Returns the exit status.
int install_main();

}  // namespace zorbel
