#include "platform/dos/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/dos_pattern.h"
#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

// Runs each case in a fresh directory of its own.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    dir_ = test_support::scratch_dir() /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  void make(const std::string& name) { std::ofstream(name) << "x"; }

  fs::path saved_;
  fs::path dir_;
};

TEST_F(DosFiles, FindsNormalFilesCaseInsensitivelyInNameOrder) {
  for (const char* name : {"c.Zbl", "B.ZBL", "a.zbl", "d.txt", "azbl"}) {
    make(name);
  }
  fs::create_directory("dir.zbl");
  EXPECT_EQ(dos::find_files("*.zbl"), (std::vector<std::string>{"a.zbl", "B.ZBL", "c.Zbl"}));
  EXPECT_EQ(dos::find_files("*.ZBL"), (std::vector<std::string>{"a.zbl", "B.ZBL", "c.Zbl"}));
  EXPECT_EQ(dos::find_files("?.txt"), (std::vector<std::string>{"d.txt"}));
  EXPECT_EQ(dos::find_files("*.*"),
            (std::vector<std::string>{"a.zbl", "azbl", "B.ZBL", "c.Zbl", "d.txt"}));
  EXPECT_TRUE(dos::find_files("*.bmp").empty());
}

TEST_F(DosFiles, NamesStartingWithADotAreListedButWorkingFilesNever) {
  // ".zbl" is what Save as.. writes for an empty base name.
  for (const char* name : {".zbl", ".ZBL.zbl", "a.zbl", ".a.zbl.zorbel-new", ".a.zbl.zorbel-old",
                           ".a.zbl.zorbel-set", ".a.zbl.zorbel-back", ".a.zbl.zorbel-part"}) {
    make(name);
  }
  EXPECT_EQ(dos::find_files("*.zbl"), (std::vector<std::string>{".zbl", ".ZBL.zbl", "a.zbl"}));
  EXPECT_EQ(dos::find_files("*"), (std::vector<std::string>{".zbl", ".ZBL.zbl", "a.zbl"}));
  EXPECT_EQ(dos::existing_name(".ZBL"), ".zbl");
  EXPECT_EQ(dos::existing_name(".A.ZBL.ZORBEL-NEW"), std::nullopt);
}

TEST_F(DosFiles, ExistingNameFindsTheFileWhateverItsCase) {
  make("Draw.ZBL");
  fs::create_directory("folder.zbl");
  EXPECT_EQ(dos::existing_name("Draw.ZBL"), "Draw.ZBL");
  EXPECT_EQ(dos::existing_name("draw.zbl"), "Draw.ZBL");
  EXPECT_EQ(dos::existing_name("DRAW.zbl"), "Draw.ZBL");
  EXPECT_EQ(dos::existing_name("draw.grd"), std::nullopt);
  EXPECT_EQ(dos::existing_name("FOLDER.zbl"), std::nullopt) << "directories are not files";
  EXPECT_EQ(dos::existing_name(""), std::nullopt);
}

TEST_F(DosFiles, ExistingNameLooksUpAPathsLastPartInItsFolder) {
  fs::create_directory("sub");
  make("sub/House.GRD");
  EXPECT_EQ(dos::existing_name("sub/house.grd"), "sub/House.GRD");
  EXPECT_EQ(dos::existing_name("sub/House.GRD"), "sub/House.GRD");
  EXPECT_EQ(dos::existing_name("SUB/house.grd"), std::nullopt) << "only the last part ignores case";
  EXPECT_EQ(dos::existing_name("sub/"), std::nullopt);
  EXPECT_EQ(dos::existing_name("missing/house.grd"), std::nullopt);
}

// While FolderListings lives, a lookup answers as a fresh listing would for
// every change that shows in the folder's time, and for a change that does
// not when the folder had changed just before it was listed.
TEST_F(DosFiles, KeptListingsSeeEveryChangeTheFolderTimeShows) {
  fs::create_directory("sub");
  make("sub/a.zbl");
  const auto long_ago = fs::last_write_time("sub") - std::chrono::hours(1);
  fs::last_write_time("sub", long_ago);
  const dos::FolderListings listings;
  EXPECT_EQ(dos::existing_name("sub/a.grd"), std::nullopt);
  make("sub/A.GRD");
  EXPECT_EQ(dos::existing_name("sub/a.grd"), "sub/A.GRD") << "a file added since the listing";
  fs::last_write_time("sub", long_ago);
  EXPECT_EQ(dos::existing_name("sub/a.grd"), "sub/A.GRD");
  fs::remove("sub/A.GRD");
  fs::last_write_time("sub", long_ago);
  EXPECT_EQ(dos::existing_name("sub/a.grd"), std::nullopt)
      << "a removed file, though the folder's time is as it was listed";
}

TEST_F(DosFiles, AFolderChangedJustBeforeItsListingIsListedAgain) {
  fs::create_directory("sub");
  make("sub/a.zbl");
  const auto just_now = fs::last_write_time("sub");
  const dos::FolderListings listings;
  EXPECT_EQ(dos::existing_name("sub/a.grd"), std::nullopt);
  // A file added within the same tick of the file system's clock leaves the
  // folder's time as it was.
  make("sub/A.Grd");
  fs::last_write_time("sub", just_now);
  EXPECT_EQ(dos::existing_name("sub/a.grd"), "sub/A.Grd");
}

TEST(DosPattern, Matching) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.zbl", "a.zbl", true},
      {"*.zbl", "A.ZBL", true},
      {"*.zbl", "a.zbl.bak", false},
      {"*.zbl", "azbl", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"*", "anything", true},
      {"*.*", "noext", true},
      {"x*y*z", "xaaybbz", true},
      {"x*y*z", "xaaybb", false},
      {"NAME.*", "name", true},
      {"", "", true},
      // A star of the pattern is a star even where the name holds one.
      {"*", "*&?", true},
      {"a*", "a*b", true},
      {"*?", "?x", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::matches_pattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

}  // namespace
