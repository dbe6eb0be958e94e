#include "platform/dos/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

// Each case in a fresh directory of its own, ZORBEL_LPT1 unset unless the case
// sets it.
class Printer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_dir_ = fs::current_path();
    dir_ =
        test_support::scratch_dir() /
        ("printer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    if (const char* setting = std::getenv("ZORBEL_LPT1")) {
      saved_setting_ = setting;
      had_setting_ = true;
    }
    unsetenv("ZORBEL_LPT1");
  }
  void TearDown() override {
    if (had_setting_) {
      setenv("ZORBEL_LPT1", saved_setting_.c_str(), 1);
    } else {
      unsetenv("ZORBEL_LPT1");
    }
    fs::current_path(saved_dir_);
    fs::remove_all(dir_);
  }

  static std::string get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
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

  // Opens the printer with standard error captured; what it said comes back.
  static std::string open_saying(dos::PrinterStream* stream, bool* opened) {
    testing::internal::CaptureStderr();
    *opened = dos::open_printer(stream);
    return testing::internal::GetCapturedStderr();
  }

  fs::path dir_;

 private:
  fs::path saved_dir_;
  std::string saved_setting_;
  bool had_setting_ = false;
};

const std::string kBytes("\x1b\x31\x00\x0a\x0d\x1a\xff", 7);

TEST_F(Printer, WithoutTheSettingTheTargetIsLpt1PrnHere) {
  EXPECT_EQ(dos::printer_target(), "lpt1.prn");
  setenv("ZORBEL_LPT1", "", 1);
  EXPECT_EQ(dos::printer_target(), "lpt1.prn");
  setenv("ZORBEL_LPT1", "/dev/usb/lp0", 1);
  EXPECT_EQ(dos::printer_target(), "/dev/usb/lp0");
}

TEST_F(Printer, AFileReceivesTheWholeStreamOnlyWhenClosed) {
  std::ofstream("lpt1.prn") << "older print";
  dos::PrinterStream stream;
  ASSERT_TRUE(dos::open_printer(&stream));
  dos::printer_write(&stream, kBytes.data(), 3);
  dos::printer_write(&stream, kBytes.data() + 3, kBytes.size() - 3);
  EXPECT_EQ(get("lpt1.prn"), "older print");
  dos::close_printer(&stream);
  EXPECT_EQ(get("lpt1.prn"), kBytes);
  EXPECT_EQ(names(), (std::vector<std::string>{"lpt1.prn"}));
}

TEST_F(Printer, AnExistingFileInAnyLetterCaseIsTheOneReplaced) {
  std::ofstream("LPT1.PRN") << "older print";
  dos::PrinterStream stream;
  ASSERT_TRUE(dos::open_printer(&stream));
  dos::printer_write(&stream, "new", 3);
  dos::close_printer(&stream);
  EXPECT_EQ(names(), (std::vector<std::string>{"LPT1.PRN"}));
  EXPECT_EQ(get("LPT1.PRN"), "new");
}

TEST_F(Printer, TheSettingNamesAFileElsewhere) {
  fs::create_directory("spool");
  setenv("ZORBEL_LPT1", (dir_ / "spool" / "job.prn").c_str(), 1);
  dos::PrinterStream stream;
  ASSERT_TRUE(dos::open_printer(&stream));
  dos::printer_write(&stream, kBytes.data(), kBytes.size());
  dos::close_printer(&stream);
  EXPECT_EQ(get(dir_ / "spool" / "job.prn"), kBytes);
  EXPECT_EQ(names(), (std::vector<std::string>{"spool"}));
}

TEST_F(Printer, ALinkedFileIsWrittenThroughItsLink) {
  std::ofstream("real.prn") << "old";
  fs::create_symlink("real.prn", "link.prn");
  setenv("ZORBEL_LPT1", "link.prn", 1);
  dos::PrinterStream stream;
  ASSERT_TRUE(dos::open_printer(&stream));
  dos::printer_write(&stream, "new", 3);
  dos::close_printer(&stream);
  EXPECT_TRUE(fs::is_symlink("link.prn"));
  EXPECT_EQ(get("real.prn"), "new");
}

TEST_F(Printer, ADeviceIsWrittenAsTheBytesCome) {
  ASSERT_EQ(mkfifo("lp0", 0600), 0);
  const int reader = ::open("lp0", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  setenv("ZORBEL_LPT1", "lp0", 1);
  dos::PrinterStream stream;
  ASSERT_TRUE(dos::open_printer(&stream));
  dos::printer_write(&stream, kBytes.data(), kBytes.size());
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), static_cast<ssize_t>(kBytes.size()));
  EXPECT_EQ(std::string(got, kBytes.size()), kBytes);
  dos::close_printer(&stream);
  ::close(reader);
  EXPECT_EQ(names(), (std::vector<std::string>{"lp0"}));
}

struct Unopenable {
  const char* name;
  const char* setting;
  const char* reason;
};

const Unopenable kUnopenable[] = {
    {"Folder", "folder", "Is a directory"},
    {"MissingFolder", "nowhere/lpt1.prn", "No such file or directory"},
    {"UnderAFile", "plain/lpt1.prn", "Not a directory"},
    {"DeviceNobodyReads", "lonely", "No such device or address"},
};

class UnopenablePrinter : public Printer, public ::testing::WithParamInterface<Unopenable> {};

TEST_P(UnopenablePrinter, SendsNothingAndSaysOneLineNamingTheTarget) {
  fs::create_directory("folder");
  std::ofstream("plain") << "x";
  ASSERT_EQ(mkfifo("lonely", 0600), 0);
  setenv("ZORBEL_LPT1", GetParam().setting, 1);
  const std::vector<std::string> before = names();
  dos::PrinterStream stream;
  bool opened = true;
  const std::string said = open_saying(&stream, &opened);
  EXPECT_FALSE(opened);
  EXPECT_NE(said.find(GetParam().setting), std::string::npos) << said;
  EXPECT_NE(said.find(GetParam().reason), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  dos::printer_write(&stream, kBytes.data(), kBytes.size());
  dos::close_printer(&stream);
  EXPECT_EQ(names(), before);
  EXPECT_TRUE(fs::is_empty("folder"));
}

INSTANTIATE_TEST_SUITE_P(Targets, UnopenablePrinter, ::testing::ValuesIn(kUnopenable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
