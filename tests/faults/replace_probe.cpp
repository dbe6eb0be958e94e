// A small program over the DOS file services, for runs under the fault shim:
//   replace_probe replace PATH BYTES [PATH BYTES ...]   replaces the set as one
//   replace_probe finish PATH [PATH ...]                finishes its replacements
// Prints "done" or "refused".
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos/file_replace.h"

int main(int argc, char** argv) {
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
  std::fputs("usage: replace_probe replace PATH BYTES ... | finish PATH ...\n", stderr);
  return 2;
}
