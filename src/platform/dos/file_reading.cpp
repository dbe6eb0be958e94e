#include "platform/dos/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dos {

namespace {

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool is_open() const { return fd_ >= 0; }

  // The bytes read (0 at the end of the file), or -1 when the read failed.
  ssize_t read(char* into, std::size_t size) const {
    for (;;) {
      const ssize_t got = ::read(fd_, into, size);
      if (got >= 0 || errno != EINTR) {
        return got;
      }
    }
  }

 private:
  int fd_;
};

}  // namespace

ReadEnd read_file_pieces(const std::string& path,
                         const std::function<bool(std::string_view piece)>& take) {
  const OpenFile file(path);
  if (!file.is_open()) {
    return ReadEnd::not_opened;
  }
  char piece[kReadPiece];
  for (;;) {
    const ssize_t got = file.read(piece, sizeof piece);
    if (got < 0) {
      return ReadEnd::failed;
    }
    if (got == 0) {
      return ReadEnd::end_of_file;
    }
    if (!take(std::string_view(piece, static_cast<std::size_t>(got)))) {
      return ReadEnd::stopped;
    }
  }
}

}  // namespace dos
