#include "platform/dos/file_reading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string scratch_file(const std::string& name, const std::string& bytes) {
  const std::string path = test_support::scratch_path(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string pattern_bytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t k = 0; k < size; ++k) {
    bytes[k] = static_cast<char>('a' + k % 23);
  }
  return bytes;
}

TEST(FileReading, HandsEveryByteInOrderInPiecesOfAtMostOnePiece) {
  for (const size_t size : {size_t{0}, size_t{1}, dos::kReadPiece, 3 * dos::kReadPiece + 17}) {
    SCOPED_TRACE(size);
    const std::string bytes = pattern_bytes(size);
    const std::string path = scratch_file("pieces.bin", bytes);
    std::string taken;
    const dos::ReadEnd end = dos::read_file_pieces(path, [&taken](std::string_view piece) {
      EXPECT_GT(piece.size(), 0u);
      EXPECT_LE(piece.size(), dos::kReadPiece);
      taken.append(piece);
      return true;
    });
    EXPECT_EQ(end, dos::ReadEnd::end_of_file);
    EXPECT_EQ(taken, bytes);
    EXPECT_EQ(dos::read_whole_file(path), bytes);
  }
}

TEST(FileReading, StopsWhenTheReaderWantsNoMore) {
  const std::string path = scratch_file("stop.bin", pattern_bytes(5 * dos::kReadPiece));
  int pieces = 0;
  EXPECT_EQ(dos::read_file_pieces(path,
                                  [&pieces](std::string_view) {
                                    ++pieces;
                                    return false;
                                  }),
            dos::ReadEnd::stopped);
  EXPECT_EQ(pieces, 1);
}

// What is not a regular file is refused at once, with words that say what it
// is: a FIFO with no writer would otherwise hold the open for ever, a device
// such as /dev/zero would never end.
TEST(FileReading, WhatIsNotARegularFileIsRefusedAtOnceSayingWhatItIs) {
  const std::string missing = test_support::scratch_path("missing.zbl");
  const std::string folder = test_support::scratch_path("folder.zbl");
  fs::create_directories(folder);
  const std::string fifo = test_support::scratch_path("fifo.zbl");
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const std::string loop = test_support::scratch_path("loop.zbl");
  fs::remove(loop);
  fs::create_symlink("loop.zbl", loop);
  const struct {
    std::string path;
    const char* why;
  } cases[] = {
      {missing, "No such file or directory"},
      {folder, "Is a directory"},
      {fifo, "it is a FIFO, not a regular file"},
      {"/dev/zero", "it is a device, not a regular file"},
      {loop, "Too many levels of symbolic links"},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.path);
    std::string why;
    int pieces = 0;
    EXPECT_EQ(dos::read_file_pieces(
                  refused.path,
                  [&pieces](std::string_view) {
                    ++pieces;
                    return true;
                  },
                  &why),
              dos::ReadEnd::not_opened);
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(why, refused.why);
    std::string whole_why;
    EXPECT_EQ(dos::read_whole_file(refused.path, &whole_why), std::nullopt);
    EXPECT_EQ(whole_why, refused.why);
  }
}

TEST(FileReading, AFileReplacedUnderItsNameIsNoLongerTheOneNamed) {
  const std::string path = scratch_file("named.zbl", "first");
  const dos::ReadableFile file(path);
  ASSERT_TRUE(file.is_open());
  EXPECT_TRUE(file.still_named(path));
  const std::string other = scratch_file("other.zbl", "second");
  fs::rename(other, path);
  EXPECT_FALSE(file.still_named(path));
}

}  // namespace
