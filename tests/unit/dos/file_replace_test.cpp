// Replacing a set of files when nothing goes wrong and when a target refuses;
// what a crash at each file call leaves is tested under the fault shim.
#include "platform/dos/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

class FileReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::scratch_dir() /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
};

TEST_F(FileReplace, ReplacesEveryFileAndLeavesNoWorkingFile) {
  put("a.zbl", "old drawing");
  ASSERT_TRUE(dos::replace_files({{path("a.zbl"), "new drawing"}, {path("a.grd"), "new grid"}}));
  EXPECT_EQ(names(), (std::vector<std::string>{"a.grd", "a.zbl"}));
  EXPECT_EQ(get("a.zbl"), "new drawing");
  EXPECT_EQ(get("a.grd"), "new grid");
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat(path("a.grd").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "the mode a new file gets";
}

TEST_F(FileReplace, ATargetThatIsNoPlainFileRefusesTheWholeSet) {
  put("a.zbl", "old drawing");
  fs::create_directory(dir_ / "a.grd");
  EXPECT_FALSE(dos::replace_files({{path("a.zbl"), "new drawing"}, {path("a.grd"), "new grid"}}));
  EXPECT_EQ(get("a.zbl"), "old drawing");
  EXPECT_TRUE(fs::is_directory(dir_ / "a.grd"));
  EXPECT_EQ(names(), (std::vector<std::string>{"a.grd", "a.zbl"}));
}

TEST_F(FileReplace, ASetSpreadOverTwoFoldersIsRefused) {
  fs::create_directory(dir_ / "other");
  EXPECT_FALSE(dos::replace_files({{path("a.zbl"), "x"}, {path("other/a.grd"), "y"}}));
  EXPECT_EQ(names(), (std::vector<std::string>{"other"}));
}

TEST(ReplacementFiles, WorkingFilesAreKnownByTheirEnding) {
  for (const char* name : {".a.zbl.zorbel-new", ".a.zbl.zorbel-old", ".a.zbl.zorbel-set",
                           ".a.zbl.zorbel-back", ".a.zbl.zorbel-part", "..zbl.zorbel-new"}) {
    EXPECT_TRUE(dos::is_replacement_file(name)) << name;
  }
  for (const char* name :
       {"a.zbl", ".zbl", ".zorbel-new", "a.zbl.zorbel-new", ".a.zorbel-newer", ".a.zbl.zorbel-"}) {
    EXPECT_FALSE(dos::is_replacement_file(name)) << name;
  }
}

}  // namespace
