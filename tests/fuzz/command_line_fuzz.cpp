// Fuzz target for the installer's command line (md and copy), run in a folder
// of its own in memory: any line ends with 0 or 1, and a copy leaves no working file.
// Drives C: (the home directory) and D: stand for that folder and its D
// subfolder. A line holding ".." is passed over, as the one way out of the
// folder (the program allows it: the folder is the user's own machine).
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/file_replace.h"

using fuzz::check;
namespace fs = std::filesystem;

namespace {

fs::path folder;

// The folder as each line finds it; every file a size of its own, so that a
// copy of one over another shows in the sizes.
struct Laid {
  const char* path;
  const char* bytes;  // nullptr: a folder
};
constexpr Laid kLayout[] = {
    {"D", nullptr},          {"D/SUB", nullptr},       {"Dest", nullptr},
    {"A.ZBL", "l\r\n1\r\n"}, {"a.grd", "10\r\n0\r\n"}, {"D/prog", "a program"},
    {"D/SUB/x.txt", "x"},
};

void lay_out_folder() {
  fs::remove_all(folder);
  for (const Laid& laid : kLayout) {
    if (laid.bytes == nullptr) {
      fs::create_directories(folder / laid.path);
    } else {
      std::ofstream(folder / laid.path) << laid.bytes;
    }
  }
  fs::permissions(folder / "D" / "prog", fs::perms(0755));
}

// True when the folder holds what lay_out_folder put there, by names and
// sizes; every name is checked for a replacement's working file on the way.
bool as_laid_out() {
  size_t seen = 0;
  bool same = true;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    check(!dos::is_replacement_file(entry.path().filename().string()));
    ++seen;
    const std::string relative = entry.path().lexically_relative(folder).string();
    bool found = false;
    for (const Laid& laid : kLayout) {
      if (relative == laid.path) {
        found = laid.bytes == nullptr
                    ? entry.is_directory()
                    : entry.is_regular_file() && entry.file_size() == std::strlen(laid.bytes);
      }
    }
    same = same && found;
  }
  return same && seen == std::size(kLayout);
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
  folder = fuzz::ram_folder();
  setenv("HOME", folder.c_str(), 1);
  setenv("ZORBEL_DRIVE_C", folder.c_str(), 1);
  setenv("ZORBEL_DRIVE_D", (folder / "D").c_str(), 1);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter != 'C' && letter != 'D') {
      unsetenv((std::string("ZORBEL_DRIVE_") + letter).c_str());
    }
  }
  lay_out_folder();
  check(chdir(folder.c_str()) == 0);
  // The interpreter's messages would fill the fuzzer's output.
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, 1);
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
    check(fs::current_path() == folder);
    if (!as_laid_out()) {
      lay_out_folder();
      check(chdir(folder.c_str()) == 0);
    }
  }
  return 0;
}
