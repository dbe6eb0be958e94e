// Replacing a set of files as one step: after a crash at any point the set is
// found either all old or all new, never mixed.
//
// The new bytes go into working files beside their targets, named after them
// (".NAME.zorbel-new"), and each old file is kept under ".NAME.zorbel-old".
// A journal named after the first target (".NAME.zorbel-set") is put in place
// once every new file is complete: from then on an interrupted replacement is
// finished forward, before it backward. A replacement and every recovery hold
// the folder's lock (folder_lock.h), so two programs in one folder never work
// on the same set at once: a recovery waits for a live replacement to end
// and then finds nothing of it left to finish.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct FileReplacement {
  std::string path;   // the file to write, relative to the current directory or absolute
  std::string bytes;  // its whole new content
  int mode = -1;      // its permission bits; -1: the mode a new file gets
  // When not empty, the new content is this file's, read piece by piece so
  // that a file of any size costs one piece of memory (`bytes` is unused).
  std::string copy_of{};
};

// True when every file now holds its new bytes; false, with every file as it
// was, when any step failed (a full disk, a failed sync, rename or link, a
// target that is not a plain file, a folder whose lock cannot be made). The
// files of a set share one folder. First finishes any replacement of these
// files that a crash interrupted. On false, errno holds the system's reason
// for the step that failed (EISDIR or EEXIST for a target that is a folder
// or another file that is no plain one).
// `source_unread`, when given, is set to whether a `copy_of` file could not be
// read to its end (the set is then left as it was).
bool replace_files(const std::vector<FileReplacement>& files, bool* source_unread = nullptr);

// Finishes any interrupted replacement of a set that takes in one of these
// paths (names compared without regard to case) and removes its working files.
void finish_replacements(const std::vector<std::string>& paths);

// The same for every set with working files in a folder: the current one
// (""), or `dir` ending in '/'.
void finish_all_replacements(const std::string& dir = "");

// True for a name that only a replacement uses (its working files, the
// folder's lock); listings leave such files out.
bool is_replacement_file(std::string_view name);

}  // namespace dos
