// A program waiting for the folder's lock while its holder lets go: the
// holder removes or replaces the lock file, so the file the waiter opened is
// no longer the folder's. The waiter must end up holding the file that is in
// the folder, or a third program would take the lock beside it.
#include "platform/dos/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

ino_t inode_of(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// True once the kernel lists a process waiting for a whole-file lock on this
// inode ("N: -> FLOCK  ADVISORY  WRITE PID MAJ:MIN:INODE 0 EOF").
bool someone_waits_on(ino_t inode) {
  std::ifstream locks("/proc/locks");
  std::string line;
  std::string tail = ":";
  tail += std::to_string(inode);
  tail += ' ';
  while (std::getline(locks, line)) {
    if (line.find("-> FLOCK") != std::string::npos && line.find(tail) != std::string::npos) {
      return true;
    }
  }
  return false;
}

template <typename Condition>
bool wait_until(Condition condition) {
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > bound) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

struct LetGo {
  const char* name;
  // What the holder does to the lock file before it closes it.
  void (*before_closing)(const std::string& path);
};

void remove_it(const std::string& path) {
  ::unlink(path.c_str());
}

void put_another_file_in_its_place(const std::string& path) {
  const std::string other = path + ".other";
  std::ofstream(other) << "";
  fs::rename(other, path);
}

void PrintTo(const LetGo& let_go, std::ostream* out) {
  *out << let_go.name;
}

class FolderLockWaiter : public ::testing::TestWithParam<LetGo> {};

TEST_P(FolderLockWaiter, EndsUpHoldingTheFileThatIsInTheFolder) {
  const fs::path dir = test_support::fresh_scratch_folder("lock_");
  const std::string folder = dir.string() + "/";
  const std::string path = folder + std::string(dos::kFolderLockName);

  const int holder = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const ino_t held_inode = inode_of(path);

  std::promise<void> checked;
  std::shared_future<void> checks_done = checked.get_future().share();
  std::atomic<bool> waiter_holds{false};
  std::atomic<bool> waiter_held_ok{false};
  std::thread waiter([&] {
    const dos::FolderLock lock(folder);
    waiter_held_ok = lock.held();
    waiter_holds = true;
    checks_done.wait();
  });

  ASSERT_TRUE(wait_until([&] { return someone_waits_on(held_inode); }))
      << "the waiter never blocked on the lock";
  GetParam().before_closing(path);
  ::close(holder);
  ASSERT_TRUE(wait_until([&] { return waiter_holds.load(); }));

  EXPECT_TRUE(waiter_held_ok);
  const ino_t named = inode_of(path);
  EXPECT_NE(named, 0u) << "no lock file in the folder while the waiter holds the lock";
  const int third = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(third, 0);
  EXPECT_EQ(::flock(third, LOCK_EX | LOCK_NB), -1) << "a third program took the lock beside it";
  EXPECT_EQ(errno, EWOULDBLOCK);
  ::close(third);

  checked.set_value();
  waiter.join();
}

INSTANTIATE_TEST_SUITE_P(HolderLetsGo, FolderLockWaiter,
                         ::testing::Values(LetGo{"RemovingTheFile", remove_it},
                                           LetGo{"ReplacingTheFile",
                                                 put_another_file_in_its_place}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
