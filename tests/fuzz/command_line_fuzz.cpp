// Fuzz target for the installer's command line (md and copy), run in a folder
// of its own: any line ends with 0 or 1, and a copy leaves no working file.
// Drives C: (the home directory) and D: stand for that folder and its D
// subfolder. A line holding ".." is passed over, as the one way out of the
// folder (the program allows it: the folder is the user's own machine).
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/file_replace.h"

using fuzz::check;
namespace fs = std::filesystem;

namespace {

fs::path folder;

void lay_out_folder() {
  fs::remove_all(folder);
  fs::create_directories(folder / "D" / "SUB");
  fs::create_directories(folder / "Dest");
  std::ofstream(folder / "A.ZBL") << "l\r\n1\r\n";
  std::ofstream(folder / "a.grd") << "1\r\n0\r\n";
  std::ofstream(folder / "D" / "prog") << "a program";
  std::ofstream(folder / "D" / "SUB" / "x.txt") << "x";
  fs::permissions(folder / "D" / "prog", fs::perms(0755));
}

bool changes_files(std::string_view line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos) {
    return false;
  }
  std::string word;
  for (; at < line.size() && line[at] != ' ' && line[at] != '\t'; ++at) {
    word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(line[at]))));
  }
  return word == "md" || word == "copy";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/zorbel-fuzz-command-XXXXXX";
  check(mkdtemp(pattern) != nullptr);
  folder = pattern;
  setenv("HOME", pattern, 1);
  setenv("ZORBEL_DRIVE_C", pattern, 1);
  setenv("ZORBEL_DRIVE_D", (folder / "D").c_str(), 1);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter != 'C' && letter != 'D') {
      unsetenv((std::string("ZORBEL_DRIVE_") + letter).c_str());
    }
  }
  lay_out_folder();
  check(chdir(pattern) == 0);
  // The interpreter's messages would fill the fuzzer's output.
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, 1);
  std::atexit([] { fs::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.find("..") != std::string_view::npos || line.find('\0') != std::string_view::npos) {
    return 0;
  }
  const int status = dos::run_command_line(line);
  check(status == 0 || status == 1);
  if (changes_files(line)) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      check(!dos::is_replacement_file(entry.path().filename().string()));
    }
    check(fs::current_path() == folder);
    lay_out_folder();
    check(chdir(folder.c_str()) == 0);
  }
  return 0;
}
