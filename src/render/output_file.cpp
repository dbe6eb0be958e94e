#include "render/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zorbel::render {

bool write_output_file(const std::string& path, const std::string& bytes, std::string* error) {
  const std::string temporary = path + ".part-" + std::to_string(::getpid());
  auto fail = [&](const char* step) {
    *error = std::string(step) + " " + path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  };
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      const int saved = errno == 0 ? ENOSPC : errno;
      ::close(fd);
      errno = saved;
      return fail("cannot write");
    }
    done += static_cast<size_t>(wrote);
  }
  if (::close(fd) != 0) {
    return fail("cannot write");
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    return fail("cannot write");
  }
  return true;
}

}  // namespace zorbel::render
