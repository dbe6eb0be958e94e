// Standard error sent to /dev/null for as long as the object lives.
#pragma once

namespace host::sdl {

// Audio libraries report a missing sound card on standard error, several
// lines per attempt, with no way to ask them not to. The speaker is allowed
// to fail silently, so its opening runs inside one of these.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace host::sdl
