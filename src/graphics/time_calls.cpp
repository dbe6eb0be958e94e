// The time and speaker calls of <conio.h> and <dos.h>, and the one wait and
// clock they share.
#include <zorbel/dos.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "graphics/where_it_draws.h"
#include "platform/dos/host_port.h"

namespace zorbel::graphics {

void wait_ms(unsigned milliseconds) {
  if (in_memory()) {
    host::delay(milliseconds);
    return;
  }
  if (!in_window()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  // In steps, so that a closed window ends the program within one of them.
  constexpr unsigned kStepMs = 50;
  while (milliseconds > 0) {
    const unsigned step = milliseconds < kStepMs ? milliseconds : kStepMs;
    host::delay(step);
    milliseconds -= step;
    if (host::close_requested()) {
      end_program();
    }
  }
}

std::int64_t wall_clock_ms() {
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  if (!in_memory()) {
    return now;
  }
  // Drawing in memory, the run's own time: the moment of the first reading
  // moved on by the virtual clock.
  static const std::int64_t start = now - static_cast<std::int64_t>(host::now_ms());
  return start + static_cast<std::int64_t>(host::now_ms());
}

}  // namespace zorbel::graphics

namespace {

std::tm local_time(std::int64_t ms) {
  const auto seconds = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  localtime_r(&seconds, &t);
  return t;
}

}  // namespace

extern "C" {

void delay(unsigned milliseconds) {
  zorbel::graphics::wait_ms(milliseconds);
}

unsigned zorbel_sleep(unsigned seconds) {
  // Whole steps of a second, so no product overflows.
  for (unsigned s = 0; s < seconds; ++s) {
    zorbel::graphics::wait_ms(1000);
  }
  return 0;
}

void sound(unsigned frequency) {
  if (zorbel::graphics::in_window()) {
    host::sound(frequency);
  }
}

void nosound(void) {
  if (zorbel::graphics::in_window()) {
    host::nosound();
  }
}

void gettime(struct time* timep) {
  if (timep == nullptr) {
    return;
  }
  const std::int64_t ms = zorbel::graphics::wall_clock_ms();
  const std::tm t = local_time(ms);
  timep->ti_hour = static_cast<unsigned char>(t.tm_hour);
  timep->ti_min = static_cast<unsigned char>(t.tm_min);
  timep->ti_sec = static_cast<unsigned char>(t.tm_sec);
  timep->ti_hund = static_cast<unsigned char>((ms % 1000) / 10);
}

void zorbel_getdate(struct date* datep) {
  if (datep == nullptr) {
    return;
  }
  const std::tm t = local_time(zorbel::graphics::wall_clock_ms());
  datep->da_year = t.tm_year + 1900;
  datep->da_mon = static_cast<char>(t.tm_mon + 1);
  datep->da_day = static_cast<char>(t.tm_mday);
}

void zorbel_randomize(void) {
  std::srand(static_cast<unsigned>(zorbel::graphics::wall_clock_ms()));
}

}  // extern "C"
