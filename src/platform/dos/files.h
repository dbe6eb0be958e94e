// DOS-style file services: names compare without regard to letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// The normal files of the current directory whose names match a DOS pattern
// such as "*.zbl" (case-insensitive), in case-insensitive name order. A name
// that starts with a dot is a name like any other (".zbl" matches "*.zbl");
// the working files of a replacement are never listed.
std::vector<std::string> find_files(const std::string& pattern);
// The same for the normal files of another directory.
std::vector<std::string> find_files_in(const std::string& directory, const std::string& pattern);

// The whole content of a file, for files known to be small (a reader that
// needs only the start of a file it does not know reads it with
// read_file_pieces); nothing when it cannot be opened or a read fails, with
// the reason in `why` when given.
std::optional<std::string> read_whole_file(const std::string& path, std::string* why = nullptr);

// The name of the existing file that matches `name` without regard to case
// (the exact name when it exists as typed); nothing when there is none. A
// plain name is looked up in the current directory; for a path, its last part
// is looked up in the folder the rest names.
std::optional<std::string> existing_name(const std::string& name);

// The same for an entry of any kind (a folder, a FIFO, a link that leads
// nowhere): what a name is taken by, whether or not it can be read.
std::optional<std::string> existing_entry(const std::string& name);

// A file name as a message shows it: control characters as \xNN, so that no
// name can break a message's line or reach the terminal as a command.
std::string shown_name(std::string_view name);

// While one lives, existing_name lists a folder once and answers from that
// listing for as long as the folder stays as it was listed (the same folder,
// the same modification time), so a run that looks up the files of many
// drawings in one folder, most of them missing, costs one listing and not one
// a drawing. A folder changed just before its listing (within its file
// system's timestamp granularity) is listed afresh at every lookup, so no
// change can hide behind an unchanged time. Without one, every lookup lists.
class FolderListings {
 public:
  FolderListings();
  ~FolderListings();
  FolderListings(const FolderListings&) = delete;
  FolderListings& operator=(const FolderListings&) = delete;
};

}  // namespace dos
