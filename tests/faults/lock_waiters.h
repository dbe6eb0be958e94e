// How many lock requests wait on a file: /proc/locks shows each waiter on a
// line of its own, marked "->", with the file's device and inode.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace lock_waiters {

inline int waiting_on(ino_t inode) {
  std::ifstream locks("/proc/locks");
  std::string tail = ":";
  tail += std::to_string(inode);
  tail += ' ';
  int waiting = 0;
  for (std::string line; std::getline(locks, line);) {
    waiting += line.find("->") != std::string::npos && line.find(tail) != std::string::npos;
  }
  return waiting;
}

// Waits until `count` requests wait on the file, or `done()`, or ten seconds
// have passed; true when they wait.
template <typename Done>
bool wait_for(ino_t inode, int count, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    if (waiting_on(inode) >= count) {
      return true;
    }
    if (done() || std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::yield();
  }
}

}  // namespace lock_waiters
