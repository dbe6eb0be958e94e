#include "platform/host/sdl/signal_wake.h"

#include <SDL.h>
#include <poll.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/dos/ending_signals.h"

namespace host::sdl {

namespace {

struct Watch {
  std::mutex mutex;
  std::condition_variable video_changed;
  bool video_up = false;
};

Watch& watch() {
  static Watch* const shared = new Watch;  // outlives the thread, which is never joined
  return *shared;
}

void watch_for_signal(int descriptor) {
  pollfd wake{descriptor, POLLIN, 0};
  while (::poll(&wake, 1, -1) != 1) {
  }
  Watch& w = watch();
  std::unique_lock<std::mutex> held(w.mutex);
  w.video_changed.wait(held, [&w] { return w.video_up; });
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

}  // namespace

void wake_on_signal_while_video_is_up() {
  const int descriptor = dos::ending_signal_descriptor();
  if (descriptor < 0) {
    return;
  }
  static std::once_flag started;
  std::call_once(started, [descriptor] { std::thread(watch_for_signal, descriptor).detach(); });
  Watch& w = watch();
  {
    const std::lock_guard<std::mutex> held(w.mutex);
    w.video_up = true;
  }
  w.video_changed.notify_all();
}

void video_going_down() {
  Watch& w = watch();
  const std::lock_guard<std::mutex> held(w.mutex);
  w.video_up = false;
}

}  // namespace host::sdl
