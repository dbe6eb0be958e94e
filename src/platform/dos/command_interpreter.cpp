#include "platform/dos/command_interpreter.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_pattern.h"
#include "platform/dos/drives.h"
#include "platform/dos/ending_signals.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"
#include "platform/dos/text_screen.h"

namespace dos {

namespace {

constexpr const char* kBadCommand = "Bad command or file name";
constexpr const char* kInvalidDrive = "Invalid drive";
constexpr const char* kInvalidPath = "Invalid path";

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
      ++at;
    }
    const size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
      ++at;
    }
    if (at > start) {
      out.push_back(line.substr(start, at - start));
    }
  }
  return out;
}

bool has_wildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

// A DOS path as a path of this machine, or the message that refuses it.
struct HostPath {
  std::string path;
  const char* error = nullptr;
};

HostPath host_path(std::string_view dos_path) {
  std::string root;
  const bool has_drive = dos_path.size() >= 2 && dos_path[1] == ':';
  if (has_drive) {
    const std::optional<std::string> directory =
        is_drive_name(dos_path.substr(0, 2)) ? drive_directory(dos_path[0]) : std::nullopt;
    if (!directory) {
      return {{}, kInvalidDrive};
    }
    root = *directory;
    while (root.size() > 1 && root.back() == '/') {
      root.pop_back();
    }
    dos_path.remove_prefix(2);
  }
  std::string rest;
  for (const char c : dos_path) {
    // Forward slashes, colons and control characters have no place in a DOS name.
    if (c == '/' || c == ':' || static_cast<unsigned char>(c) < ' ') {
      return {{}, kInvalidPath};
    }
    rest.push_back(c == '\\' ? '/' : c);
  }
  if (!has_drive) {
    // Without a drive there is only the current directory to start from.
    if (rest.empty() || rest.front() == '/') {
      return {{}, kInvalidPath};
    }
    return {rest, nullptr};
  }
  if (rest.empty()) {
    return {root, nullptr};
  }
  if (rest.front() != '/') {
    rest.insert(rest.begin(), '/');
  }
  return {root == "/" ? rest : root + rest, nullptr};
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int too_few_or_many(const std::vector<std::string_view>& args, size_t wanted) {
  if (args.size() <= wanted) {
    cprintf("Required parameter missing\n");
  } else {
    const std::string extra(args[wanted + 1]);
    cprintf("Too many parameters - %s\n", extra.c_str());
  }
  return 1;
}

int make_directory(const std::vector<std::string_view>& args) {
  if (args.size() != 2) {
    return too_few_or_many(args, 1);
  }
  const HostPath target = host_path(args[1]);
  if (target.error != nullptr) {
    cprintf("%s\n", target.error);
    return 1;
  }
  if (has_wildcard(args[1]) || ::mkdir(target.path.c_str(), 0777) != 0) {
    cprintf("Unable to create directory\n");
    return 1;
  }
  return 0;
}

// The file of `directory` that `name` stands for without regard to case, else `name`.
std::string name_in(const std::string& directory, const std::string& name) {
  for (const std::string& candidate : find_files_in(directory, "*")) {
    if (same_name_ignoring_case(candidate, name)) {
      return candidate;
    }
  }
  return name;
}

// Copies one file into the directory; false (its message shown) when it cannot.
bool copy_one(const std::string& from, const std::string& name, const std::string& directory) {
  const std::string to = directory + "/" + name_in(directory, name);
  if (same_file(from, to)) {
    cprintf("File cannot be copied onto itself\n");
    return false;
  }
  struct stat source {};
  if (stat(from.c_str(), &source) != 0) {
    cprintf("Read fault - %s\n", name.c_str());
    return false;
  }
  // The copy keeps the source's permissions, so a copied program still runs;
  // it is read and written piece by piece, however large the file.
  FileReplacement copy{to, {}, static_cast<int>(source.st_mode & 07777)};
  copy.copy_of = from;
  bool unread = false;
  if (!replace_files({copy}, &unread)) {
    if (ending_signal() != 0) {
      return false;  // stopped between two pieces: the program ends, nothing to say
    }
    cprintf(unread ? "Read fault - %s\n" : "File creation error - %s\n", name.c_str());
    return false;
  }
  return true;
}

int copy_files(const std::vector<std::string_view>& args) {
  if (args.size() != 3) {
    return too_few_or_many(args, 2);
  }
  const std::string_view source = args[1];
  const size_t cut = source.find_last_of("\\:");
  const std::string_view folder = cut == std::string_view::npos ? "" : source.substr(0, cut + 1);
  const std::string pattern(cut == std::string_view::npos ? source : source.substr(cut + 1));

  HostPath from{".", nullptr};
  if (!folder.empty()) {
    // "sub\" names the folder "sub"; "\" alone and "c:" keep their root.
    const bool root_only = folder == "\\" || folder.back() == ':';
    from = host_path(root_only ? folder : folder.substr(0, folder.size() - 1));
  }
  const HostPath to = host_path(args[2]);
  for (const HostPath* path : {static_cast<const HostPath*>(&from), &to}) {
    if (path->error != nullptr) {
      cprintf("%s\n", path->error);
      cprintf("%9d file(s) copied\n", 0);
      return 1;
    }
  }
  if (!is_directory(to.path)) {
    cprintf("Invalid directory\n");
    cprintf("%9d file(s) copied\n", 0);
    return 1;
  }
  const std::vector<std::string> names =
      pattern.empty() ? std::vector<std::string>() : find_files_in(from.path, pattern);
  if (names.empty()) {
    const std::string typed(source);
    cprintf("File not found - %s\n", typed.c_str());
    cprintf("%9d file(s) copied\n", 0);
    return 1;
  }
  int copied = 0;
  for (const std::string& name : names) {
    if (ending_signal() != 0) {
      break;
    }
    if (has_wildcard(pattern)) {
      cprintf("%s\n", name.c_str());
    }
    copied += copy_one(from.path + "/" + name, name, to.path) ? 1 : 0;
  }
  cprintf("%9d file(s) copied\n", copied);
  return copied == static_cast<int>(names.size()) ? 0 : 1;
}

}  // namespace

int run_command_line(std::string_view line) {
  const std::vector<std::string_view> args = words(line);
  if (args.empty()) {
    return 0;
  }
  if (same_name_ignoring_case(args[0], "md")) {
    return make_directory(args);
  }
  if (same_name_ignoring_case(args[0], "copy")) {
    return copy_files(args);
  }
  cprintf("%s\n", kBadCommand);
  return 1;
}

}  // namespace dos
