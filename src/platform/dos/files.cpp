#include "platform/dos/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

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

// A folder's entries (other than a replacement's working files) by their
// names in lower case.
using EntriesByFoldedName = std::unordered_map<std::string, std::vector<std::string>>;

std::optional<EntriesByFoldedName> list_folder(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    return std::nullopt;
  }
  EntriesByFoldedName entries;
  while (const dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    if (!candidate.empty() && !is_replacement_file(candidate)) {
      entries[folded_name(candidate)].push_back(std::move(candidate));
    }
  }
  closedir(dir);
  return entries;
}

struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  bool operator==(const FolderStamp& o) const {
    return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

std::optional<FolderStamp> stamp_of(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) {
    return std::nullopt;
  }
  return FolderStamp{info.st_dev, info.st_ino, info.st_mtim};
}

// Whether a listing begun at `listed` can stand for the folder while its time
// stays `modified`: a change after the listing must then show in the time.
// File systems keep times in whole seconds or twos (those show no
// nanoseconds) or in fine steps of a clock tick at most.
bool listing_can_stand(const timespec& modified, const timespec& listed) {
  const std::int64_t margin_ns = modified.tv_nsec == 0 ? 2'000'000'000 : 20'000'000;
  const std::int64_t gap_ns = (std::int64_t{listed.tv_sec} - modified.tv_sec) * 1'000'000'000 +
                              (listed.tv_nsec - modified.tv_nsec);
  return gap_ns >= margin_ns;
}

struct KeptListing {
  FolderStamp stamp;
  EntriesByFoldedName entries;
};

// The listings kept while a FolderListings lives (nullptr otherwise).
std::unordered_map<std::string, KeptListing>* kept_listings = nullptr;
int living_listings = 0;

// The folder's entries whose names equal `leaf` without regard to case.
std::vector<std::string> same_names_in(const std::string& folder, const std::string& leaf) {
  const std::string key = folded_name(leaf);
  auto matching = [&key](const EntriesByFoldedName& entries) {
    const auto found = entries.find(key);
    return found == entries.end() ? std::vector<std::string>() : found->second;
  };
  if (kept_listings == nullptr) {
    const std::optional<EntriesByFoldedName> entries = list_folder(folder);
    return entries ? matching(*entries) : std::vector<std::string>();
  }
  const std::optional<FolderStamp> stamp = stamp_of(folder);
  if (!stamp) {
    kept_listings->erase(folder);
    return {};
  }
  if (const auto kept = kept_listings->find(folder);
      kept != kept_listings->end() && kept->second.stamp == *stamp) {
    return matching(kept->second.entries);
  }
  kept_listings->erase(folder);
  timespec listed{};
  clock_gettime(CLOCK_REALTIME, &listed);
  std::optional<EntriesByFoldedName> entries = list_folder(folder);
  if (!entries) {
    return {};
  }
  std::vector<std::string> found = matching(*entries);
  if (listing_can_stand(stamp->modified, listed) && stamp_of(folder) == stamp) {
    kept_listings->emplace(folder, KeptListing{*stamp, std::move(*entries)});
  }
  return found;
}

}  // namespace

FolderListings::FolderListings() {
  if (living_listings++ == 0) {
    kept_listings = new std::unordered_map<std::string, KeptListing>();
  }
}

FolderListings::~FolderListings() {
  if (--living_listings == 0) {
    delete kept_listings;
    kept_listings = nullptr;
  }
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
  std::vector<std::string> matches = same_names_in(folder.empty() ? "." : folder, leaf);
  std::erase_if(matches,
                [&](const std::string& candidate) { return !wanted(folder + candidate); });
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
