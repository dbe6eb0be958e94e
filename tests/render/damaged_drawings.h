// Damaged drawing files, with the start of what a reader must say about each
// (FILE:LINE: why, the files being d.zbl and d.grd), and entries that are no
// regular files at all: zorbel-render's tests and the tests of the readers in
// examples/ share them.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace damaged_drawings {

struct DamagedDrawing {
  const char* name;
  std::string zbl;
  const char* said;
  const char* grd = nullptr;  // the grid file beside it; nullptr: none
};

inline const std::string kGoodRecord = "l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";

// The editor's whole table of records, a block after block of kGoodRecord.
inline std::string table_of_good_records() {
  std::string table;
  for (int k = 0; k < 100; ++k) {
    table += kGoodRecord;
  }
  return table;
}

inline std::vector<DamagedDrawing> all() {
  using namespace std::string_literals;
  return {
      {"a word for a number", "l\r\n1\r\n2\r\nthree\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n",
       "d.zbl:4: y1 of record 1 is \"three\""},
      {"a block cut short", kGoodRecord + "c\r\n1\r\n2\r\n",
       "d.zbl:11: record 2 begins here but the file ends after 3 of its 10 fields"},
      {"a number beyond 16 bits", kGoodRecord + "c 1 2 3 4 5 6 70000 8 *\r\n",
       "d.zbl:11: raggio of record 2 is \"70000\""},
      {"a block cut short after a bad number", kGoodRecord + "c\r\n1\r\nx\r\n",
       "d.zbl:13: x2 of record 2 is \"x\", not a number from -32768 to 32767"},
      {"a NUL byte in a kind", "l\0\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n"s,
       "d.zbl:1: the kind \"l\\x00\" of record 1 holds a NUL byte"},
      {"a NUL byte in a text", kGoodRecord + "x 1 2 3 4 0 0 0 0 a\0b\r\n"s,
       "d.zbl:11: the text \"a\\x00b\" of record 2 holds a NUL byte"},
      {"a control character in a bad number", "l 1 2\x1b[31m 3 4 0 0 0 0 *\r\n",
       "d.zbl:1: x2 of record 1 is \"2\\x1B[31m\", not a number"},
      {"a damage in the block past the table", table_of_good_records() + "l 1 x 3 4 0 0 0 0 *\r\n",
       "d.zbl:1001: x2 of record 101 is \"x\", not a number from -32768 to 32767"},
      {"a grid range above 200", kGoodRecord, "d.grd:1: the grid range 201 is not 1 to 200",
       "201\r\n0\r\n"},
      {"a word for the grid range", kGoodRecord, "d.grd:1: the grid range is \"ten\", not a number",
       "ten\r\n0\r\n"},
      {"a grid without its approximation", kGoodRecord,
       "d.grd:2: the file ends before the pixel approximation", "10\r\n"},
      {"an approximation that leaves no step", kGoodRecord,
       "d.grd:2: the pixel approximation -44 leaves a grid step the conversions cannot use",
       "10\r\n-44\r\n"},
      {"an empty grid file", kGoodRecord, "d.grd:1: the file ends before the grid range", ""},
  };
}

// What stands in a folder under a drawing's or a grid file's name when it is
// not a regular file a reader can take: each must be refused at once (a FIFO
// without a writer would hold an open for ever, /dev/zero never ends), and a
// huge sparse file must cost neither memory nor time.
struct OddFile {
  const char* name;
  void (*make)(const std::filesystem::path& where);
  const char* why;  // after "FILE: "
};

inline std::vector<OddFile> odd_files() {
  return {
      {"a FIFO", [](const std::filesystem::path& where) { ::mkfifo(where.c_str(), 0666); },
       "it is a FIFO, not a regular file"},
      {"a device",
       [](const std::filesystem::path& where) {
         std::filesystem::create_symlink("/dev/zero", where);
       },
       "it is a device, not a regular file"},
      {"a folder",
       [](const std::filesystem::path& where) { std::filesystem::create_directory(where); },
       "Is a directory"},
      {"a link to itself",
       [](const std::filesystem::path& where) {
         std::filesystem::create_symlink(where.filename(), where);
       },
       "Too many levels of symbolic links"},
  };
}

// A file of two gigabytes that holds no data (NUL bytes all through), and
// what a reader says of it as a drawing file and as a grid file.
inline void make_sparse(const std::filesystem::path& where) {
  { std::ofstream create(where); }
  std::filesystem::resize_file(where, std::uintmax_t{2} << 30);
}

inline std::string twenty_nuls() {
  std::string shown;
  for (int k = 0; k < 20; ++k) {
    shown += "\\x00";
  }
  return shown;
}

inline const std::string kSparseDrawingSaid =
    "d.zbl:1: the kind \"" + twenty_nuls() + "...\" of record 1 holds a NUL byte";
inline const std::string kSparseGridSaid =
    "d.grd:1: the grid range is \"" + twenty_nuls() + "...\", not a number";

// Words run before a reader that limit its address space to `kib` KiB, so
// that reading a huge file whole fails; none in a sanitized build, whose
// shadow memory cannot live under such a limit (the time bound stays).
inline std::vector<std::string> address_space_limit(int kib) {
#if defined(__SANITIZE_ADDRESS__)
  (void)kib;
  return {};
#else
  return {"/bin/sh", "-c", "ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\""};
#endif
}

}  // namespace damaged_drawings
