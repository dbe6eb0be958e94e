#include "platform/dos/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace dos {

namespace {

// False where the file system keeps no such locks (some network drives): the
// program goes on as it would alone there.
bool lock_as(int fd, int how) {
  while (::flock(fd, how) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file is removed by its holder when it is done, so a program that
// waited on it may hold a file no longer in the folder: it tries again.
bool still_in_folder(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && same_file(held, named);
}

// The locks this program holds, so that one taken again is not waited for
// (a second lock of the same file would wait for the first).
struct HeldLock {
  std::string path;
  int fd;
  struct stat file;
  int times;
};

std::vector<HeldLock>& held_locks() {
  static std::vector<HeldLock> held;
  return held;
}

HeldLock* held_lock_of(int fd) {
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    return nullptr;
  }
  for (HeldLock& lock : held_locks()) {
    if (same_file(lock.file, opened)) {
      return &lock;
    }
  }
  return nullptr;
}

}  // namespace

FolderLock::FolderLock(const std::string& dir) : path_(dir + std::string(kFolderLockName)) {
  for (;;) {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      return;
    }
    if (HeldLock* lock = held_lock_of(fd)) {
      ::close(fd);
      ++lock->times;
      fd_ = lock->fd;
      again_ = true;
      return;
    }
    if (!lock_as(fd, LOCK_EX) || still_in_folder(fd, path_)) {
      fd_ = fd;
      HeldLock held{path_, fd, {}, 1};
      ::fstat(fd, &held.file);
      held_locks().push_back(held);
      return;
    }
    ::close(fd);
  }
}

FolderLock::~FolderLock() {
  if (fd_ < 0) {
    return;
  }
  std::vector<HeldLock>& held = held_locks();
  const auto mine = std::find_if(held.begin(), held.end(),
                                 [this](const HeldLock& lock) { return lock.fd == fd_; });
  if (mine != held.end() && --mine->times > 0) {
    return;
  }
  if (mine != held.end()) {
    held.erase(mine);
  }
  if (!again_) {
    ::unlink(path_.c_str());
    ::close(fd_);
  }
}

void let_go_of_folder_locks() {
  for (const HeldLock& lock : held_locks()) {
    ::unlink(lock.path.c_str());
    ::close(lock.fd);
  }
  held_locks().clear();
}

FolderReading::FolderReading(const std::string& dir) : path_(dir + std::string(kFolderLockName)) {
  for (;;) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      // No lock file: no replacement runs now. One that may not be opened:
      // only the files' own check is left.
      lock_unreadable_ = errno != ENOENT;
      return;
    }
    if (held_lock_of(fd) != nullptr) {
      ::close(fd);  // this program replaces there itself, and so reads at peace
      locked_ = true;
      return;
    }
    if (!lock_as(fd, LOCK_SH)) {
      ::close(fd);
      lock_unreadable_ = true;
      return;
    }
    if (still_in_folder(fd, path_)) {
      fd_ = fd;
      locked_ = true;
      return;
    }
    ::close(fd);
  }
}

FolderReading::~FolderReading() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool FolderReading::undisturbed() const {
  if (locked_ || lock_unreadable_) {
    return true;
  }
  struct stat info {};
  return ::lstat(path_.c_str(), &info) != 0;
}

}  // namespace dos
