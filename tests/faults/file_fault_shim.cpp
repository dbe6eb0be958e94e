// A preloaded library (LD_PRELOAD) that stands between a program and its file
// calls, to test what the program leaves behind when a call fails or the
// process dies. Set in the environment:
//   ZORBEL_FAULT_LOG=PATH        one line per counted call: "N CALL PATH"
//   ZORBEL_FAULT_KILL_AT=N       the process is killed (SIGKILL) just before
//                                counted call N, as a crash or a power cut would
//   ZORBEL_FAULT_STOP_AT=N       the process stops itself (SIGSTOP) just before
//                                counted call N, for a test to act while it is
//                                stopped there and then let it go on (SIGCONT)
//   ZORBEL_FAULT_FAIL_AT=N       counted call N fails (EIO; ENOSPC for a write)
//                                without doing anything (a close still closes)
//   ZORBEL_FAULT_READ_FAIL=NAME:BYTES
//                                reads of a file whose last name part is NAME
//                                give its first BYTES bytes, then fail with EIO
// Counted calls: every open, creat, rename, link and unlink, and the read,
// write, fsync, fdatasync, ftruncate, fchmod and close calls on a file
// descriptor one of those opens gave.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMostFds = 4096;

struct Tracked {
  bool counted = false;
  bool failing_reads = false;
  long long bytes_read = 0;
  char path[512] = {};
};

struct Settings {
  bool ready = false;
  int log_fd = -1;
  long long kill_at = 0;  // 0: never
  long long stop_at = 0;  // 0: never
  long long fail_at = 0;  // 0: never
  char fail_name[256] = {};
  long long fail_after = -1;  // -1: no read fails
};

Settings settings;
Tracked tracked[kMostFds];
long long calls = 0;

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using OpenAt = int (*)(int, const char*, int, ...);
using Write = ssize_t (*)(int, const void*, size_t);

OpenAt real_openat() {
  static OpenAt call = next<OpenAt>("openat");
  return call;
}
Write real_write() {
  static Write call = next<Write>("write");
  return call;
}

void set_up() {
  if (settings.ready) {
    return;
  }
  settings.ready = true;
  if (const char* log = std::getenv("ZORBEL_FAULT_LOG")) {
    settings.log_fd = real_openat()(AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }
  if (const char* kill_at = std::getenv("ZORBEL_FAULT_KILL_AT")) {
    settings.kill_at = std::atoll(kill_at);
  }
  if (const char* stop_at = std::getenv("ZORBEL_FAULT_STOP_AT")) {
    settings.stop_at = std::atoll(stop_at);
  }
  if (const char* fail_at = std::getenv("ZORBEL_FAULT_FAIL_AT")) {
    settings.fail_at = std::atoll(fail_at);
  }
  if (const char* fail = std::getenv("ZORBEL_FAULT_READ_FAIL")) {
    const char* colon = std::strrchr(fail, ':');
    if (colon != nullptr && static_cast<size_t>(colon - fail) < sizeof settings.fail_name) {
      std::memcpy(settings.fail_name, fail, static_cast<size_t>(colon - fail));
      settings.fail_after = std::atoll(colon + 1);
    }
  }
}

const char* last_part(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// Logs the call and dies there when it is the one chosen to; true when it is
// the one chosen to fail.
bool count(const char* call, const char* path) {
  set_up();
  ++calls;
  if (settings.log_fd >= 0) {
    char line[1200];
    const int length = std::snprintf(line, sizeof line, "%lld %s %s\n", calls, call, path);
    if (length > 0) {
      real_write()(settings.log_fd, line, static_cast<size_t>(length));
    }
  }
  if (settings.kill_at == calls) {
    kill(getpid(), SIGKILL);
  }
  if (settings.stop_at == calls) {
    kill(getpid(), SIGSTOP);
  }
  if (settings.fail_at == calls) {
    errno = std::strcmp(call, "write") == 0 ? ENOSPC : EIO;
    return true;
  }
  return false;
}

bool is_tracked(int fd) {
  return fd >= 0 && fd < kMostFds && tracked[fd].counted;
}

bool count_fd(const char* call, int fd) {
  return is_tracked(fd) && count(call, tracked[fd].path);
}

void track(int fd, const char* path) {
  if (fd < 0 || fd >= kMostFds) {
    return;
  }
  Tracked& t = tracked[fd];
  t = Tracked{};
  t.counted = true;
  std::snprintf(t.path, sizeof t.path, "%s", path);
  t.failing_reads =
      settings.fail_after >= 0 && std::strcmp(last_part(path), settings.fail_name) == 0;
}

mode_t mode_argument(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

int opened(int dir_fd, const char* path, int flags, mode_t mode, const char* call) {
  if (count(call, path)) {
    return -1;
  }
  const int fd = real_openat()(dir_fd, path, flags, mode);
  track(fd, path);
  return fd;
}

ssize_t limited_read(int fd, void* into, size_t size, ssize_t (*read_call)(int, void*, size_t)) {
  if (is_tracked(fd)) {
    if (count("read", tracked[fd].path)) {
      return -1;
    }
    Tracked& t = tracked[fd];
    if (t.failing_reads) {
      const long long left = settings.fail_after - t.bytes_read;
      if (left <= 0) {
        errno = EIO;
        return -1;
      }
      if (static_cast<long long>(size) > left) {
        size = static_cast<size_t>(left);
      }
    }
    const ssize_t got = read_call(fd, into, size);
    if (got > 0) {
      t.bytes_read += got;
    }
    return got;
  }
  return read_call(fd, into, size);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = mode_argument(flags, args);
  va_end(args);
  return opened(AT_FDCWD, path, flags, mode, "open");
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = mode_argument(flags, args);
  va_end(args);
  return opened(AT_FDCWD, path, flags, mode, "open");
}

int openat(int dir_fd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = mode_argument(flags, args);
  va_end(args);
  return opened(dir_fd, path, flags, mode, "open");
}

int openat64(int dir_fd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = mode_argument(flags, args);
  va_end(args);
  return opened(dir_fd, path, flags, mode, "open");
}

int creat(const char* path, mode_t mode) {
  return opened(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode, "open");
}

ssize_t read(int fd, void* into, size_t size) {
  static auto call = next<ssize_t (*)(int, void*, size_t)>("read");
  return limited_read(fd, into, size, call);
}

ssize_t __read_chk(int fd, void* into, size_t size, size_t) {
  static auto call = next<ssize_t (*)(int, void*, size_t)>("read");
  return limited_read(fd, into, size, call);
}

ssize_t write(int fd, const void* from, size_t size) {
  if (count_fd("write", fd)) {
    return -1;
  }
  return real_write()(fd, from, size);
}

int fsync(int fd) {
  static auto call = next<int (*)(int)>("fsync");
  if (count_fd("fsync", fd)) {
    return -1;
  }
  return call(fd);
}

int fdatasync(int fd) {
  static auto call = next<int (*)(int)>("fdatasync");
  if (count_fd("fdatasync", fd)) {
    return -1;
  }
  return call(fd);
}

int ftruncate(int fd, off_t length) {
  static auto call = next<int (*)(int, off_t)>("ftruncate");
  if (count_fd("ftruncate", fd)) {
    return -1;
  }
  return call(fd, length);
}

int fchmod(int fd, mode_t mode) {
  static auto call = next<int (*)(int, mode_t)>("fchmod");
  if (count_fd("fchmod", fd)) {
    return -1;
  }
  return call(fd, mode);
}

int close(int fd) {
  static auto call = next<int (*)(int)>("close");
  if (is_tracked(fd)) {
    const bool fail = count("close", tracked[fd].path);
    tracked[fd] = Tracked{};
    if (fail) {
      call(fd);
      errno = EIO;
      return -1;
    }
  }
  return call(fd);
}

int rename(const char* from, const char* to) {
  static auto call = next<int (*)(const char*, const char*)>("rename");
  if (count("rename", from)) {
    return -1;
  }
  return call(from, to);
}

int renameat(int from_dir, const char* from, int to_dir, const char* to) {
  static auto call = next<int (*)(int, const char*, int, const char*)>("renameat");
  if (count("rename", from)) {
    return -1;
  }
  return call(from_dir, from, to_dir, to);
}

int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) {
  static auto call = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  if (count("rename", from)) {
    return -1;
  }
  return call(from_dir, from, to_dir, to, flags);
}

int link(const char* from, const char* to) {
  static auto call = next<int (*)(const char*, const char*)>("link");
  if (count("link", from)) {
    return -1;
  }
  return call(from, to);
}

int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  static auto call = next<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (count("link", from)) {
    return -1;
  }
  return call(from_dir, from, to_dir, to, flags);
}

int unlink(const char* path) {
  static auto call = next<int (*)(const char*)>("unlink");
  if (count("unlink", path)) {
    return -1;
  }
  return call(path);
}

int unlinkat(int dir_fd, const char* path, int flags) {
  static auto call = next<int (*)(int, const char*, int)>("unlinkat");
  if (count("unlink", path)) {
    return -1;
  }
  return call(dir_fd, path, flags);
}

}  // extern "C"
