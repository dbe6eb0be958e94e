// Two programs saving the same pair in one folder over and over, a third (the
// editor) starting and quitting there, each killed at random file calls: the
// pair is always one whole save, a save that said it was done stays until a
// later save replaces it, and no working file stays once all have ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fault_runs.h"
#include "save_bytes.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;

long long now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// A program started in `dir` with the shim's settings over this environment.
pid_t start(const fault_runs::fs::path& dir, const std::vector<std::string>& argv,
            const std::vector<std::pair<std::string, std::string>>& env) {
  std::vector<std::string> words;
  for (char** e = environ; *e != nullptr; ++e) {
    words.emplace_back(*e);
  }
  for (const auto& [name, value] : env) {
    words.push_back(name + "=" + value);
  }
  std::vector<char*> env_pointers;
  for (std::string& word : words) {
    env_pointers.push_back(word.data());
  }
  env_pointers.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> arg_pointers;
  for (std::string& arg : args) {
    arg_pointers.push_back(arg.data());
  }
  arg_pointers.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) == 0) {
      const int quiet = open("/dev/null", O_RDWR);
      dup2(quiet, 0);
      dup2(quiet, 1);
      dup2(quiet, 2);
      execve(arg_pointers[0], arg_pointers.data(), env_pointers.data());
    }
    _exit(127);
  }
  return pid;
}

struct Save {
  std::string tag;
  long n = 0;
  long long started = 0;
  long long ended = 0;  // done, or the end of its process
  bool done = false;
};

// One program's place in the test: the run now going, and its saves.
struct Slot {
  std::string tag;  // "" for the editor, which only starts and quits
  pid_t pid = -1;
  std::string log;
  long next = 0;
  int runs = 0;
  int kills = 0;
};

constexpr long kSavesPerRun = 4;

void read_saves(const Slot& slot, long long process_end, std::vector<Save>& saves) {
  std::ifstream in(slot.log);
  std::string word;
  long n = 0;
  long long time = 0;
  std::map<long, Save> of_run;
  while (in >> word >> n >> time) {
    Save& save = of_run[n];
    save.tag = slot.tag;
    save.n = n;
    if (word == "start") {
      save.started = time;
      save.ended = process_end;
    } else {
      save.done = true;
      save.ended = time;
    }
  }
  for (const auto& [number, save] : of_run) {
    saves.push_back(save);
  }
}

TEST(TwoProgramsInOneFolder, KilledAtRandomTheyLoseNoSaveAndLeaveNoWorkingFile) {
  const auto dir = fault_runs::fresh_folder();
  const std::string script = test_support::scratch_path("start_and_quit.txt");
  std::ofstream(script) << "wait 20\n";

  // The editor's file calls from start to end, for its kills.
  const std::string editor_log = fault_runs::fresh_log();
  int status = 0;
  const pid_t counted = start(
      dir, {ZORBEL_BINARY},
      fault_runs::shim_environment({"ZORBEL_FAULT_LOG=" + editor_log, "ZORBEL_SCRIPT=" + script}));
  waitpid(counted, &status, 0);
  const long editor_calls = static_cast<long>(fault_runs::read_log(editor_log).size());
  ASSERT_GT(editor_calls, 0);

  std::vector<Save> saves;
  {
    const std::string log = fault_runs::fresh_log();
    const pid_t first = start(dir, {ZORBEL_REPLACE_PROBE, "saves", "init", "0", "1", log}, {});
    waitpid(first, &status, 0);
    Slot init;
    init.tag = "init";
    init.log = log;
    read_saves(init, now_ns(), saves);
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_TRUE(saves[0].done);
  }

  std::mt19937 random(24);
  std::vector<Slot> slots(3);
  slots[0].tag = "W0";
  slots[1].tag = "W1";
  auto launch = [&](Slot& slot) {
    std::vector<std::string> settings;
    const long reach = slot.tag.empty() ? editor_calls : 40 * kSavesPerRun;
    if (random() % 10 < 7) {
      settings.push_back("ZORBEL_FAULT_KILL_AT=" + std::to_string(1 + random() % reach));
    }
    if (slot.tag.empty()) {
      settings.push_back("ZORBEL_SCRIPT=" + script);
      slot.pid = start(dir, {ZORBEL_BINARY}, fault_runs::shim_environment(settings));
    } else {
      slot.log = fault_runs::fresh_log();
      slot.pid = start(dir,
                       {ZORBEL_REPLACE_PROBE, "saves", slot.tag, std::to_string(slot.next),
                        std::to_string(kSavesPerRun), slot.log},
                       fault_runs::shim_environment(settings));
      slot.next += kSavesPerRun;
    }
    ++slot.runs;
  };
  // Rounds, each ending with every program ended and a last finish, so
  // that each round's end is looked at.
  for (int round = 0; round < 8; ++round) {
    for (Slot& slot : slots) {
      launch(slot);
    }
    const auto until = Clock::now() + std::chrono::milliseconds(500);
    int running = static_cast<int>(slots.size());
    while (running > 0) {
      int ended_status = 0;
      const pid_t ended = waitpid(-1, &ended_status, 0);
      ASSERT_GT(ended, 0);
      const long long end = now_ns();
      for (Slot& slot : slots) {
        if (slot.pid != ended) {
          continue;
        }
        const bool killed = WIFSIGNALED(ended_status) && WTERMSIG(ended_status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(ended_status) && WEXITSTATUS(ended_status) != 127))
            << "run " << slot.runs << " of " << (slot.tag.empty() ? "the editor" : slot.tag);
        slot.kills += killed ? 1 : 0;
        if (!slot.tag.empty()) {
          read_saves(slot, end, saves);
        }
        slot.pid = -1;
        if (Clock::now() < until) {
          launch(slot);
        } else {
          --running;
        }
      }
    }

    // A last start finishes what the last kills left.
    const pid_t last = start(dir, {ZORBEL_REPLACE_PROBE, "finish", "A.zbl", "A.grd"}, {});
    waitpid(last, &status, 0);
    const Files after = fault_runs::folder(dir);
    ASSERT_EQ(after.size(), 2u) << "round " << round << ": working files or the lock stayed";
    const Save* kept = nullptr;
    for (const Save& save : saves) {
      if (after.at("A.zbl") == save_bytes::drawing(save.tag, save.n) &&
          after.at("A.grd") == save_bytes::grid(save.tag, save.n)) {
        kept = &save;
      }
    }
    ASSERT_NE(kept, nullptr) << "round " << round << ": the pair is no whole save, its grid "
                             << after.at("A.grd");
    for (const Save& save : saves) {
      ASSERT_FALSE(save.done && save.started > kept->ended)
          << "round " << round << ": " << save.tag << " " << save.n << " said it was done after "
          << kept->tag << " " << kept->n << " had ended, and is lost";
    }
  }
  int done = 0;
  for (const Save& save : saves) {
    done += save.done ? 1 : 0;
  }
  EXPECT_GT(done, 20);
  for (const Slot& slot : slots) {
    EXPECT_GT(slot.kills, 0) << (slot.tag.empty() ? "the editor" : slot.tag) << " was never killed";
  }
}

}  // namespace
