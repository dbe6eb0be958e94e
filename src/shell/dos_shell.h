// Dos-Shell: the user's command interpreter in the terminal, and back to the
// drawing exactly as it was.
#pragma once

namespace zorbel {

// Leaves graphics, runs the command interpreter until it ends, starts graphics
// again in the same mode and puts the clean screen back. Both screen stores,
// the table, the grid and every setting stay as they were. When graphics
// cannot start again the program ends as a failed start-up does. Where the
// host can run no interpreter (a web page), the message port says so for
// three seconds and the graphics stay on.
void dos_shell();

}  // namespace zorbel
