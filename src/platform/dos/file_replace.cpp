#include "platform/dos/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/dos/files.h"

namespace dos {

namespace {

constexpr const char* kTempName = ".zorbel-XXXXXX";

// The temporary name pattern in the folder of `path`.
std::string temp_pattern_beside(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string(kTempName)
                                    : path.substr(0, slash + 1) + kTempName;
}

mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// A new temporary file beside `path` holding `text`; its name, or nothing (and
// no file left) when it cannot be made complete.
std::optional<std::string> temporary_copy(const std::string& path, const std::string& text,
                                          int mode = -1) {
  std::string name = temp_pattern_beside(path);
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    return std::nullopt;
  }
  const mode_t wanted = mode < 0 ? new_file_mode() : static_cast<mode_t>(mode);
  bool good = fchmod(fd, wanted) == 0 && write_all(fd, text) && fsync(fd) == 0;
  good = ::close(fd) == 0 && good;
  if (!good) {
    ::unlink(name.c_str());
    return std::nullopt;
  }
  return name;
}

// The file under a fresh temporary name, so it can be put back: a hard link,
// or a copy where the file system has no links (FAT drives).
std::optional<std::string> keep_old(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::string name = temp_pattern_beside(path);
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    return std::nullopt;
  }
  ::close(fd);
  ::unlink(name.c_str());
  if (::link(path.c_str(), name.c_str()) == 0) {
    return name;
  }
  const std::optional<std::string> bytes = read_whole_file(path);
  return bytes ? temporary_copy(path, *bytes) : std::nullopt;
}

void remove_all(const std::vector<std::optional<std::string>>& names) {
  for (const std::optional<std::string>& name : names) {
    if (name) {
      ::unlink(name->c_str());
    }
  }
}

}  // namespace

bool replace_files(const std::vector<FileReplacement>& files) {
  const size_t count = files.size();
  std::vector<std::optional<std::string>> fresh(count);
  for (size_t k = 0; k < count; ++k) {
    fresh[k] = temporary_copy(files[k].path, files[k].bytes, files[k].mode);
    if (!fresh[k]) {
      remove_all(fresh);
      return false;
    }
  }
  // Every file but the last can still be undone after its rename, so its old
  // content is kept; once the last rename succeeds there is nothing to undo.
  std::vector<std::optional<std::string>> kept(count);
  for (size_t k = 0; k + 1 < count; ++k) {
    kept[k] = keep_old(files[k].path);
    if (!kept[k] && existing_name(files[k].path)) {
      // Without a way back the old file could be lost if a later one failed.
      remove_all(fresh);
      remove_all(kept);
      return false;
    }
  }
  bool done = true;
  for (size_t k = 0; k < count && done; ++k) {
    if (std::rename(fresh[k]->c_str(), files[k].path.c_str()) == 0) {
      fresh[k].reset();
      continue;
    }
    done = false;
    for (size_t back = 0; back < k; ++back) {
      if (kept[back]) {
        std::rename(kept[back]->c_str(), files[back].path.c_str());
        kept[back].reset();
      } else {
        ::unlink(files[back].path.c_str());
      }
    }
  }
  remove_all(fresh);
  remove_all(kept);
  return done;
}

}  // namespace dos
