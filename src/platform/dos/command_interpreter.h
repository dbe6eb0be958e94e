// A command interpreter of our own for DOS command lines: `md` and `copy`, run
// by the program itself, never by a system shell, so a command line can only
// ever make a directory or copy files.
//
// Paths are DOS paths: an optional drive name (drives.h), then names separated
// by backslashes; without a drive they are relative to the current directory.
// The messages go to the terminal as DOS words them.
#pragma once

#include <string_view>

namespace dos {

// Runs one command line; 0 when it did everything it was asked, else 1.
//   md PATH                 makes one directory ("Unable to create directory")
//   copy SOURCE DIRECTORY   copies the files SOURCE names into an existing
//                           directory; '*' and '?' in SOURCE's last part match
//                           names without regard to case. A file of the same
//                           name in any case is replaced whole: the copy is
//                           written beside it and renamed over it. Ends with
//                           "N file(s) copied".
// Anything else: "Bad command or file name".
int run_command_line(std::string_view line);

}  // namespace dos
