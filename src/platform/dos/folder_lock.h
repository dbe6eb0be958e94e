// One program at a time replaces or recovers files in a folder: an advisory
// lock on a hidden file of the folder (".zorbel-lock"), taken for the whole
// of a replacement and of every recovery. A program that dies holding it
// lets it go with its last descriptor, so a killed editor blocks nobody.
//
// Readers of a set of files that is replaced together (a drawing and its
// grid) keep replacements out while they read: FolderReading.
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
  // system keeps no locks it is held without keeping others out. A program
  // that already holds the folder's lock holds it once more (a save chosen
  // and written under one lock takes it again to write).
  explicit FolderLock(const std::string& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  std::string path_;
  int fd_ = -1;
  bool again_ = false;  // held already by this program when it was taken
};

// A reader's hold on a folder. Where the folder has a lock file it is locked
// shared: other readers read beside, a replacement waits for the reading to
// end. Where it has none (no replacement runs, or the folder cannot be
// written) nothing is made in the folder; a replacement that begins meanwhile
// makes the lock file, which `undisturbed` sees. The reader checks, after
// reading, that its files are still the ones named.
class FolderReading {
 public:
  explicit FolderReading(const std::string& dir);
  ~FolderReading();
  FolderReading(const FolderReading&) = delete;
  FolderReading& operator=(const FolderReading&) = delete;

  // False when a replacement may have run in the folder since the reading
  // began (the files read may then be of two sets: read them again).
  bool undisturbed() const;

 private:
  std::string path_;
  int fd_ = -1;
  bool locked_ = false;
  bool lock_unreadable_ = false;  // a lock file this program may not open
};

// Lets go of every folder lock this program holds and removes their files:
// for a program about to end by a signal, never inside a replacement.
void let_go_of_folder_locks();

}  // namespace dos
