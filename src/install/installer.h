// zorbel-install: copies the editor, its stroke fonts and the sample drawings
// from the current directory into \zorbel on a drive the user names.
#pragma once

#include <string>

namespace zorbel {

// The whole program once a host runs: title screen, drive screen, the six
// commands, closing screen. Returns the exit status.
int install_main();

// Command line k (0 to 5, in the order they run) for a drive name.
inline constexpr int kInstallCommands = 6;
std::string install_command(int k, const char* drive);

// True when the answer's first word is a drive name that stands for a directory:
// only then do the commands run.
bool usable_drive(const std::string& word);

}  // namespace zorbel
