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

// Save N of a drawing pair that a reader can tell apart from the others:
// (N mod 100) + 1 records on a grid whose range is that same number, so a
// drawing read with the grid of another save shows it.
inline long pair_number(long n) {
  return n % 100 + 1;
}

inline std::string pair_drawing(long n) {
  std::string bytes;
  for (long k = 0; k < pair_number(n); ++k) {
    bytes += "l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";
  }
  return bytes;
}

inline std::string pair_grid(long n) {
  return std::to_string(pair_number(n)) + "\r\n0\r\n";
}

}  // namespace save_bytes
