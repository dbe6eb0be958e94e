#include "platform/dos/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dos {

namespace {

// False where the file system keeps no such locks (some network drives): the
// program goes on as it would alone there.
bool lock_whole(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// The lock file is removed by its holder when it is done, so a program that
// waited on it may hold a file no longer in the folder: it tries again.
bool still_in_folder(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::string& dir) : path_(dir + std::string(kFolderLockName)) {
  for (;;) {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      return;
    }
    if (!lock_whole(fd) || still_in_folder(fd, path_)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) {
    ::unlink(path_.c_str());
    ::close(fd_);
  }
}

}  // namespace dos
