#include "platform/dos/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>

#include "platform/dos/dos_pattern.h"
#include "platform/dos/ending_signals.h"
#include "platform/dos/file_reading.h"
#include "platform/dos/files.h"
#include "platform/dos/folder_lock.h"

namespace dos {

namespace {

enum class Role { fresh, kept, journal, backing_out, journal_part };

struct RoleWord {
  Role role;
  std::string_view word;
};
constexpr RoleWord kRoleWords[] = {{Role::fresh, "new"},
                                   {Role::kept, "old"},
                                   {Role::journal, "set"},
                                   {Role::backing_out, "back"},
                                   {Role::journal_part, "part"}};
constexpr std::string_view kMarker = ".zorbel-";
constexpr std::string_view kJournalHeading = "zorbel replacement";
constexpr std::string_view kJournalEnd = "end";

std::string_view word_of(Role role) {
  for (const RoleWord& entry : kRoleWords) {
    if (entry.role == role) {
      return entry.word;
    }
  }
  return {};
}

// A set lives in one directory: `dir` is "" for the current one, else it ends in '/'.
struct Place {
  std::string dir;
  std::string name;
};

Place place_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return {"", path};
  }
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string working_name(const std::string& target, Role role) {
  std::string name = ".";
  name += target;
  name += kMarker;
  name += word_of(role);
  return name;
}

struct WorkingFile {
  std::string name;         // the working file's own name
  std::string target_name;  // the name of the file it works for
  Role role;
};

std::optional<WorkingFile> parse_working(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') {
    return std::nullopt;
  }
  for (const RoleWord& entry : kRoleWords) {
    const std::size_t suffix = kMarker.size() + entry.word.size();
    if (name.size() <= suffix + 1) {
      continue;
    }
    const std::string_view tail = name.substr(name.size() - suffix);
    if (tail.substr(0, kMarker.size()) == kMarker && tail.substr(kMarker.size()) == entry.word) {
      return WorkingFile{std::string(name), std::string(name.substr(1, name.size() - suffix - 1)),
                         entry.role};
    }
  }
  return std::nullopt;
}

std::vector<WorkingFile> working_files_in(const std::string& dir) {
  std::vector<WorkingFile> found;
  DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
  if (listing == nullptr) {
    return found;
  }
  while (const dirent* entry = readdir(listing)) {
    if (std::optional<WorkingFile> file = parse_working(entry->d_name)) {
      found.push_back(std::move(*file));
    }
  }
  closedir(listing);
  return found;
}

bool exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool is_plain_file(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void remove_file(const std::string& path) {
  ::unlink(path.c_str());
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// A new file of that name holding exactly `bytes`, on the disk; or no file.
// `fill` writes the bytes into the open file.
template <typename Fill>
bool write_complete_with(const std::string& path, Fill fill) {
  remove_file(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return false;
  }
  bool good = fill(fd) && ::fsync(fd) == 0;
  good = ::close(fd) == 0 && good;
  if (!good) {
    remove_file(path);
  }
  return good;
}

// `mode` as in FileReplacement.
bool write_complete(const std::string& path, std::string_view bytes, int mode = -1) {
  return write_complete_with(path, [bytes, mode](int fd) {
    return (mode < 0 || ::fchmod(fd, static_cast<mode_t>(mode)) == 0) && write_all(fd, bytes);
  });
}

// The working file of `file`'s new content; `unread` is set when its
// `copy_of` source could not be read to its end.
bool write_fresh(const std::string& path, const FileReplacement& file, bool& unread) {
  if (file.copy_of.empty()) {
    return write_complete(path, file.bytes, file.mode);
  }
  return write_complete_with(path, [&file, &unread](int fd) {
    if (file.mode >= 0 && ::fchmod(fd, static_cast<mode_t>(file.mode)) != 0) {
      return false;
    }
    bool written = true;
    // A signal that ends the program stops a long copy between two pieces.
    const ReadEnd end = read_file_pieces(file.copy_of, [fd, &written](std::string_view piece) {
      written = write_all(fd, piece);
      return written && ending_signal() == 0;
    });
    unread = written && end != ReadEnd::end_of_file && end != ReadEnd::stopped;
    return written && end == ReadEnd::end_of_file;
  });
}

// The old file under its kept name: a hard link, or a copy where the file
// system has no links (FAT drives).
bool keep_old(const std::string& path, const std::string& kept) {
  remove_file(kept);
  if (::link(path.c_str(), kept.c_str()) == 0) {
    return true;
  }
  return write_complete_with(kept, [&path](int fd) {
    bool written = true;
    const ReadEnd end = read_file_pieces(path, [fd, &written](std::string_view piece) {
      written = write_all(fd, piece);
      return written;
    });
    return written && end == ReadEnd::end_of_file;
  });
}

// Renames are on the disk once the directory is.
void sync_directory(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

struct Entry {
  std::string name;
  bool had_old;
};

struct Set {
  std::string dir;
  std::vector<Entry> entries;

  std::string target(const Entry& e) const { return dir + e.name; }
  std::string working(const Entry& e, Role role) const { return dir + working_name(e.name, role); }
  std::string journal(Role role) const { return working(entries.front(), role); }
};

std::string journal_text(const Set& set) {
  std::string text(kJournalHeading);
  text += '\n';
  for (const Entry& e : set.entries) {
    text += e.had_old ? "old " : "none ";
    text += e.name;
    text += '\n';
  }
  text += kJournalEnd;
  text += '\n';
  return text;
}

std::optional<std::vector<Entry>> parse_journal(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kJournalHeading) {
    return std::nullopt;
  }
  std::vector<Entry> entries;
  while (std::getline(lines, line)) {
    if (line == kJournalEnd) {
      return entries.empty() ? std::nullopt : std::optional(entries);
    }
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) {
      return std::nullopt;
    }
    const std::string kind = line.substr(0, blank);
    if (kind != "old" && kind != "none") {
      return std::nullopt;
    }
    entries.push_back(Entry{line.substr(blank + 1), kind == "old"});
  }
  return std::nullopt;
}

// Back to the old set. The journal is already under its backing-out name, so
// a crash in here comes back here.
void roll_back(const Set& set) {
  for (const Entry& e : set.entries) {
    const std::string fresh = set.working(e, Role::fresh);
    if (e.had_old) {
      const std::string kept = set.working(e, Role::kept);
      if (exists(kept)) {
        std::rename(kept.c_str(), set.target(e).c_str());
      }
      remove_file(kept);  // still there when it was a link to the target itself
    } else if (!exists(fresh)) {
      remove_file(set.target(e));  // the new file went in where there was none
    }
    remove_file(fresh);
  }
  sync_directory(set.dir);
  remove_file(set.journal(Role::backing_out));
}

// Turns the journal to backing out, then takes the set back.
void back_out(const Set& set) {
  if (std::rename(set.journal(Role::journal).c_str(), set.journal(Role::backing_out).c_str()) !=
      0) {
    // The journal cannot be turned: without it a crash in here leaves working
    // files that a later finish removes, and the targets as far as this got.
    remove_file(set.journal(Role::journal));
  }
  roll_back(set);
}

// Every new file is complete: each one not yet in place goes in. Should one
// not go in, the whole set goes back. True when the new set is in place.
bool roll_forward(const Set& set) {
  for (const Entry& e : set.entries) {
    const std::string fresh = set.working(e, Role::fresh);
    if (exists(fresh) && std::rename(fresh.c_str(), set.target(e).c_str()) != 0) {
      const int reason = errno;
      back_out(set);
      errno = reason;
      return false;
    }
  }
  sync_directory(set.dir);
  for (const Entry& e : set.entries) {
    remove_file(set.working(e, Role::kept));
  }
  remove_file(set.journal(Role::journal));
  return true;
}

// No journal was put in place: the targets were never touched.
void discard(const Set& set) {
  for (const Entry& e : set.entries) {
    remove_file(set.working(e, Role::fresh));
    remove_file(set.working(e, Role::kept));
  }
  remove_file(set.journal(Role::journal_part));
}

// The set a journal names; nothing for a file that is not a journal as this
// program writes them, whose set cannot be known (it is left alone).
std::optional<Set> set_of_journal(const std::string& dir, const WorkingFile& journal) {
  const std::optional<std::string> text = read_whole_file(dir + journal.name);
  std::optional<std::vector<Entry>> entries = text ? parse_journal(*text) : std::nullopt;
  if (!entries) {
    return std::nullopt;
  }
  return Set{dir, std::move(*entries)};
}

bool is_journal(const WorkingFile& file) {
  return file.role == Role::journal || file.role == Role::backing_out;
}

// Finishes the journals in `dir` that `wanted` picks out, then removes the
// working files it picks out that no journal holds any more.
template <typename Wanted>
void finish_in(const std::string& dir, Wanted wanted) {
  for (const WorkingFile& file : working_files_in(dir)) {
    if (!is_journal(file)) {
      continue;
    }
    const std::optional<Set> set = set_of_journal(dir, file);
    bool picked = false;
    for (const Entry& e : set ? set->entries : std::vector<Entry>{}) {
      picked = picked || wanted(e.name);
    }
    if (!picked) {
      continue;
    }
    if (file.role == Role::journal) {
      roll_forward(*set);
    } else {
      roll_back(*set);
    }
  }
  for (const WorkingFile& file : working_files_in(dir)) {
    if (!is_journal(file) && wanted(file.target_name)) {
      remove_file(dir + file.name);
    }
  }
}

// finish_in for the sets that take in one of these names (compared without
// regard to case). The caller holds the folder's lock.
void finish_named_in(const std::string& dir, const std::vector<Entry>& named) {
  finish_in(dir, [&named](const std::string& name) {
    for (const Entry& e : named) {
      if (same_name_ignoring_case(e.name, name)) {
        return true;
      }
    }
    return false;
  });
}

}  // namespace

namespace {

// Nothing of the set is left; errno is given back the failed step's reason.
bool given_up(const Set& set, int reason) {
  discard(set);
  errno = reason;
  return false;
}

// The reason an existing target cannot be kept to be put back.
int unkept_because(const std::string& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) {
    return errno;
  }
  return S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? errno : EEXIST;
}

}  // namespace

bool replace_files(const std::vector<FileReplacement>& files, bool* source_unread) {
  bool unread = false;
  if (source_unread != nullptr) {
    *source_unread = false;
  }
  if (files.empty()) {
    return true;
  }
  Set set;
  set.dir = place_of(files.front().path).dir;
  for (const FileReplacement& file : files) {
    const Place place = place_of(file.path);
    if (place.dir != set.dir || place.name.empty() || place.name.find('\n') != std::string::npos) {
      errno = EINVAL;
      return false;
    }
    set.entries.push_back(Entry{place.name, false});
  }
  // Another program's replacement in this folder ends before this one starts,
  // and no program's recovery takes this set while it is being written.
  const FolderLock lock(set.dir);
  if (!lock.held()) {
    return false;
  }
  finish_named_in(set.dir, set.entries);

  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!write_fresh(set.working(set.entries[k], Role::fresh), files[k], unread)) {
      if (source_unread != nullptr) {
        *source_unread = unread;
      }
      return given_up(set, errno);
    }
  }
  for (Entry& e : set.entries) {
    const std::string target = set.target(e);
    if (!exists(target)) {
      continue;
    }
    // An old file that cannot be kept could not be put back.
    if (!is_plain_file(target) || !keep_old(target, set.working(e, Role::kept))) {
      return given_up(set, unkept_because(target));
    }
    e.had_old = true;
  }
  const std::string part = set.journal(Role::journal_part);
  if (!write_complete(part, journal_text(set)) ||
      std::rename(part.c_str(), set.journal(Role::journal).c_str()) != 0) {
    return given_up(set, errno);
  }
  sync_directory(set.dir);

  return roll_forward(set);
}

void finish_replacements(const std::vector<std::string>& paths) {
  std::vector<Place> places;
  for (const std::string& path : paths) {
    places.push_back(place_of(path));
  }
  for (std::size_t k = 0; k < places.size(); ++k) {
    bool seen = false;
    for (std::size_t j = 0; j < k; ++j) {
      seen = seen || places[j].dir == places[k].dir;
    }
    if (seen) {
      continue;
    }
    const std::string dir = places[k].dir;
    std::vector<Entry> named;
    for (const Place& place : places) {
      if (place.dir == dir) {
        named.push_back(Entry{place.name, false});
      }
    }
    const FolderLock lock(dir);
    if (lock.held()) {
      finish_named_in(dir, named);
    }
  }
}

void finish_all_replacements(const std::string& dir) {
  const FolderLock lock(dir);
  if (lock.held()) {
    finish_in(dir, [](const std::string&) { return true; });
  }
}

bool is_replacement_file(std::string_view name) {
  return name == kFolderLockName || parse_working(name).has_value();
}

}  // namespace dos
