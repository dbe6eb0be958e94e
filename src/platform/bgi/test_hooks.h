// What tests and benchmarks set in the graphics library between cases (not part
// of the classic interface).
#pragma once

#include <string>
#include <vector>

namespace bgi {

// Puts every setting back to its state before initgraph and clears the
// screen (tests use it between cases). Also forgets the loaded stroke fonts
// and restores the usual font directories.
void reset_for_tests();

// The directories searched for stroke font files after the initgraph path:
// by default the installed data directory, then the Hershey package's own.
void set_font_directories(const std::vector<std::string>& directories);

}  // namespace bgi
