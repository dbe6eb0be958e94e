#include "platform/dos/file_reading.h"

#include <gtest/gtest.h>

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

TEST(FileReading, AFileThatCannotBeOpenedOrReadIsNeverEmpty) {
  const auto ignore = [](std::string_view) { return true; };
  EXPECT_EQ(dos::read_file_pieces(test_support::scratch_path("missing.zbl"), ignore),
            dos::ReadEnd::not_opened);
  EXPECT_EQ(dos::read_whole_file(test_support::scratch_path("missing.zbl")), std::nullopt);
  // A folder opens for reading, but every read of it fails.
  const std::string folder = test_support::scratch_path("folder.zbl");
  fs::create_directories(folder);
  EXPECT_EQ(dos::read_file_pieces(folder, ignore), dos::ReadEnd::failed);
  EXPECT_EQ(dos::read_whole_file(folder), std::nullopt);
}

}  // namespace
