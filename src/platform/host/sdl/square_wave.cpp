#include "platform/host/sdl/square_wave.h"

#include <cstdint>

#include "platform/host/sdl/quiet_stderr.h"

namespace host::sdl {

namespace {
constexpr int kWantedRate = 44100;
constexpr std::int16_t kLoudness = 4000;
}  // namespace

SquareWave::~SquareWave() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SquareWave::open() {
  if (tried_) {
    return device_ != 0;
  }
  tried_ = true;
  // Without a sound card the editor stays silent and says nothing about it.
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &SquareWave::fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  sample_rate_ = got.freq;
  return true;
}

void SquareWave::set_frequency(unsigned frequency_hz) {
  if (frequency_hz == 0 && device_ == 0) {
    return;
  }
  if (!open()) {
    return;
  }
  frequency_hz_.store(frequency_hz);
  SDL_PauseAudioDevice(device_, frequency_hz == 0 ? 1 : 0);
}

void SquareWave::fill(void* self, Uint8* stream, int length) {
  auto* wave = static_cast<SquareWave*>(self);
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int count = length / static_cast<int>(sizeof(std::int16_t));
  const unsigned hz = wave->frequency_hz_.load();
  const double step = wave->sample_rate_ > 0 ? static_cast<double>(hz) / wave->sample_rate_ : 0.0;
  for (int i = 0; i < count; ++i) {
    samples[i] = hz == 0 ? 0 : (wave->phase_ < 0.5 ? kLoudness : -kLoudness);
    wave->phase_ += step;
    if (wave->phase_ >= 1.0) {
      wave->phase_ -= static_cast<int>(wave->phase_);
    }
  }
}

}  // namespace host::sdl
