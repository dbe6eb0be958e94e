#include "platform/dos/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/dos/dos_pattern.h"
#include "platform/dos/file_reading.h"
#include "platform/dos/file_replace.h"

namespace dos {

namespace {

bool is_normal_file(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A directory's normal files: regular files, other than the working files of
// an unfinished replacement.
std::vector<std::string> normal_files(const std::string& directory = ".") {
  std::vector<std::string> names;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) {
    return names;
  }
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (!name.empty() && !is_replacement_file(name) && is_normal_file(directory + "/" + name)) {
      names.push_back(std::move(name));
    }
  }
  closedir(dir);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return name_before(a, b); });
  return names;
}

}  // namespace

std::vector<std::string> find_files(const std::string& pattern) {
  return find_files_in(".", pattern);
}

std::vector<std::string> find_files_in(const std::string& directory, const std::string& pattern) {
  std::vector<std::string> found;
  for (std::string& name : normal_files(directory)) {
    if (matches_pattern(pattern, name)) {
      found.push_back(std::move(name));
    }
  }
  return found;
}

namespace {

bool is_entry(const std::string& name) {
  struct stat info {};
  return lstat(name.c_str(), &info) == 0;
}

// The name `wanted` accepts that matches `name` without regard to case.
template <typename Wanted>
std::optional<std::string> matching_name(const std::string& name, Wanted wanted) {
  if (name.empty()) {
    return std::nullopt;
  }
  if (wanted(name)) {
    return name;
  }
  // A path's last part is looked up without case in the folder the path names.
  // Only the entries whose names match are examined further, so a lookup in a
  // folder of many files costs one listing, not a look at every file.
  const size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string leaf = name.substr(folder.size());
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return std::nullopt;
  }
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (!candidate.empty() && !is_replacement_file(candidate) &&
        same_name_ignoring_case(leaf, candidate) && wanted(folder + candidate)) {
      matches.push_back(candidate);
    }
  }
  closedir(dir);
  if (matches.empty()) {
    return std::nullopt;
  }
  return folder + *std::min_element(
                      matches.begin(), matches.end(),
                      [](const std::string& a, const std::string& b) { return name_before(a, b); });
}

}  // namespace

std::optional<std::string> existing_name(const std::string& name) {
  return matching_name(name, is_normal_file);
}

std::optional<std::string> existing_entry(const std::string& name) {
  return matching_name(name, is_entry);
}

std::string shown_name(std::string_view name) {
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown.push_back(c);
    }
  }
  return shown;
}

std::optional<std::string> read_whole_file(const std::string& path, std::string* why) {
  std::string bytes;
  const ReadEnd end = read_file_pieces(
      path,
      [&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
      },
      why);
  if (end != ReadEnd::end_of_file) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace dos
