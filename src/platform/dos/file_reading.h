// Reading files as the DOS file services do, with every failed read reported:
// a stream read piece by piece, so a reader that needs only the start of a
// huge file reads only that much and holds one piece in memory.
//
// Only regular files are read. A FIFO, a device, a socket or a folder is
// refused before anything waits on it, with words that say what it is.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dos {

inline constexpr std::size_t kReadPiece = 16 * 1024;

enum class ReadEnd : std::uint8_t {
  end_of_file,  // every byte of the file was handed over
  stopped,      // the reader wanted no more
  not_opened,   // no such file, it may not be read, or it is not a regular file
  failed,       // a read failed: what was handed over is not the whole file
};

// A regular file open for reading. Opening never waits: the kind of file is
// looked at first and again once it is open.
class ReadableFile {
 public:
  explicit ReadableFile(const std::string& path);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  // Why it did not open, or why its last read failed: the system's words, or
  // what the file is when it is not a regular one ("it is a FIFO, ...").
  const std::string& why() const { return why_; }

  // Hands the bytes from the start, in pieces of at most kReadPiece bytes, to
  // `take`, which returns false once it needs no more.
  ReadEnd read_pieces(const std::function<bool(std::string_view piece)>& take);

  // True while `path` still names the very file this one holds open.
  bool still_named(const std::string& path) const;

 private:
  int fd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::string why_;
};

// The words for a file that is not a regular one, from its mode; empty for a
// regular file.
std::string not_regular_because(mode_t mode);

// read_pieces on the file at `path`; `why`, when given, receives the reason
// of a not_opened or failed end.
ReadEnd read_file_pieces(const std::string& path,
                         const std::function<bool(std::string_view piece)>& take,
                         std::string* why = nullptr);

}  // namespace dos
