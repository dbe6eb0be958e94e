// Union: the drawing in memory becomes two stored drawings, the first file's
// objects followed by the second file's, when both were made on the same grid.
#pragma once

namespace zorbel {

// Asks for the two base names, reads both drawings and both grid files with
// Load's reader and checks, and only then replaces the table and the grid.
// Refused, with nothing changed: a name over 8 characters or not a plain file
// name (its message), a file missing, unreadable or damaged, or different grid
// levels (message 8), more than the table holds together (message 4).
void unione();

}  // namespace zorbel
