// Replacing a set of files as one step: either every file holds its new bytes
// or every file is as it was.
#pragma once

#include <string>
#include <vector>

namespace dos {

struct FileReplacement {
  std::string path;   // the file to write, relative to the current directory or absolute
  std::string bytes;  // its whole new content
  int mode = -1;      // its permission bits; -1: the mode a new file gets
};

// Writes each file's bytes to a temporary file beside it (synced to disk,
// with its mode), keeps each old file but the last under a
// temporary name (a hard link, or a copy where links are not available), then
// renames the new files over the old ones in order. When a rename fails, the
// files already renamed get their old content back (or are removed where
// there was none) and false is returned; false too, with nothing changed,
// when a temporary file cannot be made complete or an existing old file
// cannot be kept. No temporary file is left behind.
bool replace_files(const std::vector<FileReplacement>& files);

}  // namespace dos
