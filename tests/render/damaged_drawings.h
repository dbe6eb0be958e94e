// Damaged drawing files, with the start of what a reader must say about each
// (FILE:LINE: why, the file being d.zbl): zorbel-render's tests and the tests
// of the readers in examples/ share them.
#pragma once

#include <string>
#include <vector>

namespace damaged_drawings {

struct DamagedDrawing {
  const char* name;
  std::string zbl;
  const char* said;
};

inline const std::string kGoodRecord = "l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";

inline std::vector<DamagedDrawing> all() {
  return {
      {"a word for a number", "l\r\n1\r\n2\r\nthree\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n",
       "d.zbl:4: y1 of record 1 is \"three\""},
      {"a block cut short", kGoodRecord + "c\r\n1\r\n2\r\n",
       "d.zbl:11: record 2 begins here but the file ends after 3 of its 10 fields"},
      {"a number beyond 16 bits", kGoodRecord + "c 1 2 3 4 5 6 70000 8 *\r\n",
       "d.zbl:11: raggio of record 2 is \"70000\""},
  };
}

}  // namespace damaged_drawings
