#include "support/platform/run_zorbel.h"

#include "support/platform/scratch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace test_support {
namespace {

std::filesystem::path fresh_directory() {
  return fresh_scratch_folder("run_");
}

void write_file(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary);
  file << contents;
  if (!file) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

namespace {

// ZORBEL_E2E_KEEP names a folder that receives a copy of every run's working
// directory, named after the test and the run's number in it: two builds'
// runs of the same tests can then be compared file by file.
void keep_run_directory(const std::filesystem::path& dir) {
  const char* keep = std::getenv("ZORBEL_E2E_KEEP");
  if (keep == nullptr || *keep == '\0') {
    return;
  }
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test == nullptr ? "outside_a_test"
                                     : std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    if (c == '/') {
      c = '_';
    }
  }
  static std::string last_name;
  static int number = 0;
  number = name == last_name ? number + 1 : 0;
  last_name = name;
  const std::filesystem::path target =
      std::filesystem::path(keep) / (name + "." + std::to_string(number));
  std::filesystem::create_directories(target);
  std::filesystem::copy(
      dir, target,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

ZorbelRun run_zorbel(const std::string& binary, const std::string& script,
                     const RunOptions& options) {
  // ZORBEL_E2E_BINARY runs the editor's scripts on another build of it.
  const char* other = std::getenv("ZORBEL_E2E_BINARY");
  const bool editor = std::filesystem::path(binary).filename() == "zorbel";
  const std::string program = editor && other != nullptr && *other != '\0' ? other : binary;
  RunOptions with_script = options;
  if (with_script.directory.empty()) {
    with_script.directory = fresh_directory();
  }
  const auto script_path = with_script.directory / "script.txt";
  write_file(script_path, script);
  with_script.env.emplace_back("ZORBEL_SCRIPT", script_path.string());
  ZorbelRun run = run_program({program}, with_script);
  keep_run_directory(run.dir);
  return run;
}

ZorbelRun run_program(const std::vector<std::string>& program_argv, const RunOptions& options) {
  ZorbelRun run;
  run.dir = options.directory.empty() ? fresh_directory() : options.directory;
  for (const auto& [name, contents] : options.files) {
    write_file(run.dir / name, contents);
  }
  if (options.prepare) {
    options.prepare(run.dir);
  }

  int out_pipe[2];
  int err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
    throw std::runtime_error("pipe failed");
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, out_pipe[1]);
  posix_spawn_file_actions_addclose(&actions, err_pipe[1]);
  posix_spawn_file_actions_addchdir_np(&actions, run.dir.c_str());

  const std::vector<std::pair<std::string, std::string>>& settings = options.env;
  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const bool overridden = std::any_of(settings.begin(), settings.end(), [&](const auto& set) {
      return text.rfind(set.first + "=", 0) == 0;
    });
    if (!overridden) {
      env_text.push_back(text);
    }
  }
  for (const auto& [name, value] : settings) {
    env_text.push_back(name + "=" + value);
  }
  std::vector<char*> env;
  for (auto& text : env_text) {
    env.push_back(text.data());
  }
  env.push_back(nullptr);

  std::vector<std::string> words = options.command_prefix;
  words.insert(words.end(), program_argv.begin(), program_argv.end());
  words.insert(words.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  for (auto& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const std::string& binary = words.front();
  pid_t pid = -1;
  const int spawned =
      posix_spawnp(&pid, binary.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (spawned != 0) {
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    throw std::runtime_error("cannot start " + binary);
  }

  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open_pipes = 2;
  while (open_pipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) {
      break;
    }
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd >= 0 && (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char chunk[4096];
        const ssize_t got = ::read(fds[k].fd, chunk, sizeof chunk);
        if (got > 0) {
          sinks[k]->append(chunk, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
          ::close(fds[k].fd);
          fds[k].fd = -1;
          --open_pipes;
        }
      }
    }
  }
  for (auto& fd : fds) {
    if (fd.fd >= 0) {
      ::close(fd.fd);
    }
  }
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) {
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      run.timed_out = true;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    ::usleep(1000);
  }
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.end_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

support::IndexedPng read_png_file(const std::string& path) {
  support::IndexedPng image;
  std::string error;
  if (!support::read_indexed_png(path, &image, &error)) {
    ADD_FAILURE() << "cannot read " << path << ": " << error;
    return {};
  }
  return image;
}

support::IndexedPng read_shot(const ZorbelRun& run, const std::string& name) {
  return read_png_file((run.dir / name).string());
}

int differing_pixels(const support::IndexedPng& a, const support::IndexedPng& b) {
  if (a.width != b.width || a.height != b.height) {
    return std::max(a.width * a.height, b.width * b.height);
  }
  int found = 0;
  for (size_t k = 0; k < a.pixels.size(); ++k) {
    found += a.pixels[k] != b.pixels[k];
  }
  return found;
}

}  // namespace test_support
