// Reading files as the DOS file services do, with every failed read reported:
// a stream read piece by piece, so a reader that needs only the start of a
// huge file reads only that much and holds one piece in memory.
#pragma once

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
  not_opened,   // no such file, or it may not be read
  failed,       // a read failed: what was handed over is not the whole file
};

// Hands the file's bytes in order, in pieces of at most kReadPiece bytes, to
// `take`, which returns false once it needs no more.
ReadEnd read_file_pieces(const std::string& path,
                         const std::function<bool(std::string_view piece)>& take);

}  // namespace dos
