// What the editor does when a signal (SIGTERM, SIGINT, SIGHUP) ends it: work
// that leaving would lose is written under a fresh name first, as text editors
// do when they are killed.
#pragma once

#include <string>

namespace zorbel {

// The first zsaveN (N from 1) with neither a drawing nor a grid file of that
// name in the working folder, in any letter case; empty when all are taken.
std::string fresh_rescue_name();

// With work at stake: the table and the grid written as a fresh pair through
// Save as..'s replacement, and a line on standard error that says where they
// went (or why they could not be written). Nothing with nothing at stake.
void save_before_signal_end(int signal);

}  // namespace zorbel
