// The speaker: a square tone through SDL audio; silent where no audio device opens.
#pragma once

#include <SDL.h>

#include <atomic>

namespace host::sdl {

class SquareWave {
 public:
  SquareWave() = default;
  SquareWave(const SquareWave&) = delete;
  SquareWave& operator=(const SquareWave&) = delete;
  ~SquareWave();

  // 0 stops the tone.
  void set_frequency(unsigned frequency_hz);

 private:
  bool open();
  static void fill(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  int sample_rate_ = 0;
  double phase_ = 0.0;  // 0..1 through one period; only the audio thread touches it
  std::atomic<unsigned> frequency_hz_{0};
};

}  // namespace host::sdl
