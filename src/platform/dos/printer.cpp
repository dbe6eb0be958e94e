#include "platform/dos/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"

namespace dos {

namespace {

constexpr const char* kDefaultTarget = "lpt1.prn";

bool refuse(const std::string& target, int error) {
  std::fprintf(stderr, "ZORBEL: printer lpt1: cannot open %s: %s\n", shown_name(target).c_str(),
               std::strerror(error));
  return false;
}

std::string directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A device node or a pipe. Opened without waiting, so a pipe nobody reads or
// a printer that is not there refuses at once instead of hanging the editor;
// the writes then wait for the device as a printer port does.
int open_device(const std::string& target) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// The file that receives the stream: an existing file in any letter case, and
// through a symbolic link the file it names, so the link stays.
std::string file_path(const std::string& target) {
  const std::string name = existing_name(target).value_or(target);
  char real[PATH_MAX];
  struct stat link {};
  if (lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
      realpath(name.c_str(), real) != nullptr) {
    return real;
  }
  return name;
}

}  // namespace

std::string printer_target() {
  const char* setting = std::getenv("ZORBEL_LPT1");
  return setting != nullptr && *setting != '\0' ? setting : kDefaultTarget;
}

bool open_printer(PrinterStream* stream) {
  *stream = PrinterStream{};
  const std::string target = printer_target();
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      return refuse(target, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
      stream->device = open_device(target);
      if (stream->device < 0) {
        return refuse(target, errno);
      }
      stream->target = target;
      stream->open = true;
      return true;
    }
    if (access(target.c_str(), W_OK) != 0) {
      return refuse(target, errno);
    }
  } else if (errno != ENOENT) {
    return refuse(target, errno);
  }
  stream->target = file_path(target);
  // The new file is made beside the old one, so its folder must take one.
  if (access(directory_of(stream->target).c_str(), W_OK | X_OK) != 0) {
    return refuse(target, errno);
  }
  stream->open = true;
  return true;
}

void printer_write(PrinterStream* stream, const void* bytes, std::size_t count) {
  if (!stream->open) {
    return;
  }
  if (stream->device < 0) {
    stream->pending.append(static_cast<const char*>(bytes), count);
    return;
  }
  const char* next = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t wrote = ::write(stream->device, next, count);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return;
    }
    next += wrote;
    count -= static_cast<std::size_t>(wrote);
  }
}

void close_printer(PrinterStream* stream) {
  if (!stream->open) {
    return;
  }
  stream->open = false;
  if (stream->device >= 0) {
    ::close(stream->device);
    stream->device = -1;
    return;
  }
  if (!replace_files({{stream->target, stream->pending}})) {
    std::fprintf(stderr, "ZORBEL: printer lpt1: cannot write %s: %s\n",
                 shown_name(stream->target).c_str(), std::strerror(errno));
  }
  stream->pending.clear();
}

}  // namespace dos
