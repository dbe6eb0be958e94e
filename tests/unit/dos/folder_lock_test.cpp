#include "platform/dos/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string fresh_folder(const std::string& name) {
  const fs::path dir = test_support::scratch_path(name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string() + "/";
}

// A holder takes its lock again without waiting for itself (in a child
// process, so that a wait ends in its alarm, not in a hung test), and the
// lock's file goes only with the outer hold.
TEST(FolderLock, ItsHolderTakesItAgainWithoutWaiting) {
  const std::string dir = fresh_folder("lock_again");
  const pid_t child = fork();
  if (child == 0) {
    alarm(5);
    bool good = true;
    {
      const dos::FolderLock outer(dir);
      {
        const dos::FolderLock inner(dir);
        good = good && inner.held();
      }
      good = good && fs::exists(dir + ".zorbel-lock");
    }
    good = good && !fs::exists(dir + ".zorbel-lock");
    _exit(good ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(FolderReading, MakesNothingAndSeesAReplacementBegin) {
  const std::string dir = fresh_folder("reading");
  {
    const dos::FolderReading reading(dir);
    EXPECT_FALSE(fs::exists(dir + ".zorbel-lock"));
    EXPECT_TRUE(reading.undisturbed());
    std::ofstream(dir + ".zorbel-lock") << "";  // as a replacement's lock begins
    EXPECT_FALSE(reading.undisturbed());
  }
  // With the lock file there, a reading holds it shared and is undisturbed.
  const dos::FolderReading reading(dir);
  EXPECT_TRUE(reading.undisturbed());
  EXPECT_TRUE(fs::exists(dir + ".zorbel-lock")) << "a reader removes no lock file";
}

}  // namespace
