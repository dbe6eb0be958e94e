// A small program over the DOS file services, for runs under the fault shim:
//   replace_probe replace PATH BYTES [PATH BYTES ...]   replaces the set as one
//   replace_probe finish PATH [PATH ...]                finishes its replacements
//   replace_probe command LINE                          runs one command line of
//       the DOS command interpreter and prints "status N"
//   replace_probe saves TAG FIRST COUNT LOG             saves numbered FIRST on
//       of the pair A.zbl, A.grd (save_bytes), appending "start N TIME" before
//       each and "done N TIME" after each that succeeded to LOG (TIME in
//       nanoseconds of the monotonic clock)
//   replace_probe pairs FIRST COUNT                     saves numbered FIRST on
//       of the drawing pair D.zbl, D.grd (save_bytes::pair_drawing)
// Prints "done" or "refused".
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/dos/command_interpreter.h"
#include "platform/dos/file_replace.h"
#include "save_bytes.h"

namespace {

void note(int log, const char* word, long n) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::string line = std::string(word) + " " + std::to_string(n) + " " +
                           std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec) + "\n";
  if (::write(log, line.data(), line.size()) < 0) {
    std::exit(3);
  }
}

int saves(const std::string& tag, long first, long count, const char* log_path) {
  const int log = ::open(log_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) {
    return 2;
  }
  for (long n = first; n < first + count; ++n) {
    note(log, "start", n);
    const bool saved = dos::replace_files(
        {{"A.zbl", save_bytes::drawing(tag, n)}, {"A.grd", save_bytes::grid(tag, n)}});
    if (saved) {
      note(log, "done", n);
    }
  }
  ::close(log);
  std::puts("done");
  return 0;
}

int pairs(long first, long count) {
  for (long n = first; n < first + count; ++n) {
    if (!dos::replace_files(
            {{"D.zbl", save_bytes::pair_drawing(n)}, {"D.grd", save_bytes::pair_grid(n)}})) {
      std::puts("refused");
      return 1;
    }
  }
  std::puts("done");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "command") == 0) {
    const int status = dos::run_command_line(argv[2]);
    std::printf("status %d\n", status);
    return 0;
  }
  if (argc == 6 && std::strcmp(argv[1], "saves") == 0) {
    return saves(argv[2], std::atol(argv[3]), std::atol(argv[4]), argv[5]);
  }
  if (argc == 4 && std::strcmp(argv[1], "pairs") == 0) {
    return pairs(std::atol(argv[2]), std::atol(argv[3]));
  }
  if (argc >= 4 && std::strcmp(argv[1], "replace") == 0 && argc % 2 == 0) {
    std::vector<dos::FileReplacement> files;
    for (int k = 2; k + 1 < argc; k += 2) {
      files.push_back({argv[k], argv[k + 1]});
    }
    std::puts(dos::replace_files(files) ? "done" : "refused");
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "finish") == 0) {
    dos::finish_replacements(std::vector<std::string>(argv + 2, argv + argc));
    std::puts("done");
    return 0;
  }
  std::fputs(
      "usage: replace_probe replace PATH BYTES ... | finish PATH ... | "
      "command LINE | saves TAG FIRST COUNT LOG | pairs FIRST COUNT\n",
      stderr);
  return 2;
}
