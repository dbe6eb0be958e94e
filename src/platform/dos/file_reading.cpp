#include "platform/dos/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dos {

std::string not_regular_because(mode_t mode) {
  if (S_ISREG(mode)) {
    return {};
  }
  if (S_ISDIR(mode)) {
    return std::strerror(EISDIR);
  }
  if (S_ISFIFO(mode)) {
    return "it is a FIFO, not a regular file";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "it is a device, not a regular file";
  }
  if (S_ISSOCK(mode)) {
    return "it is a socket, not a regular file";
  }
  return "it is not a regular file";
}

ReadableFile::ReadableFile(const std::string& path) {
  // A look before the open, so that no device is ever opened (an open of one
  // may act on it) and no FIFO is waited on.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) {
    why_ = std::strerror(errno);
    return;
  }
  if (why_ = not_regular_because(named.st_mode); !why_.empty()) {
    return;
  }
  // The name may be given to another file between the look and the open: the
  // open waits for nothing and the open file is looked at again.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why_ = std::strerror(errno);
    return;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    why_ = std::strerror(errno);
    ::close(fd);
    return;
  }
  if (why_ = not_regular_because(opened.st_mode); !why_.empty()) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

ReadEnd ReadableFile::read_pieces(const std::function<bool(std::string_view piece)>& take) {
  if (fd_ < 0) {
    return ReadEnd::not_opened;
  }
  if (::lseek(fd_, 0, SEEK_SET) != 0) {
    why_ = std::strerror(errno);
    return ReadEnd::failed;
  }
  char piece[kReadPiece];
  for (;;) {
    const ssize_t got = ::read(fd_, piece, sizeof piece);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      why_ = std::strerror(errno);
      return ReadEnd::failed;
    }
    if (got == 0) {
      return ReadEnd::end_of_file;
    }
    if (!take(std::string_view(piece, static_cast<std::size_t>(got)))) {
      return ReadEnd::stopped;
    }
  }
}

bool ReadableFile::still_named(const std::string& path) const {
  struct stat named {};
  return fd_ >= 0 && ::stat(path.c_str(), &named) == 0 && named.st_dev == device_ &&
         named.st_ino == inode_;
}

ReadEnd read_file_pieces(const std::string& path,
                         const std::function<bool(std::string_view piece)>& take,
                         std::string* why) {
  ReadableFile file(path);
  const ReadEnd end = file.read_pieces(take);
  if (why != nullptr) {
    *why = file.why();
  }
  return end;
}

}  // namespace dos
