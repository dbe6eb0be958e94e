// One program at a time replaces or recovers files in a folder: an advisory
// lock on a hidden file of the folder (".zorbel-lock"), taken for the whole
// of a replacement and of every recovery. A program that dies holding it
// lets it go with its last descriptor, so a killed editor blocks nobody.
#pragma once

#include <string>
#include <string_view>

namespace dos {

inline constexpr std::string_view kFolderLockName = ".zorbel-lock";

class FolderLock {
 public:
  // Waits until no other program holds the lock of `dir` ("" for the current
  // folder, else ending in '/'). held() is false where the lock file cannot
  // be made (a folder that cannot be written, a failing disk). Where the file
  // system keeps no locks it is held without keeping others out.
  explicit FolderLock(const std::string& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace dos
