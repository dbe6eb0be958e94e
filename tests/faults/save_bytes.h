// The bytes of save N of a writer TAG in the two-programs test: a drawing long
// enough to take several pieces, and its grid, each naming its save, so a
// file tells which save it is and whether it is whole.
#pragma once

#include <string>

namespace save_bytes {

inline std::string drawing(const std::string& tag, long n) {
  const std::string line = tag + " " + std::to_string(n) + "\r\n";
  std::string bytes;
  while (bytes.size() < 40000) {
    bytes += line;
  }
  return bytes + "end\r\n";
}

inline std::string grid(const std::string& tag, long n) {
  return tag + " " + std::to_string(n) + " grid\r\n";
}

}  // namespace save_bytes
