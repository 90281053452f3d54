/*
 * Sounds one square wave at a time through SDL. Play only stores a frequency; SDL calls Fill from
 * its audio thread whenever it needs samples, and Fill reads that frequency once per buffer, so a
 * new pitch starts with the next buffer. Without an open device, Play still stores its value and
 * nothing is heard.
 */
#include "private/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace platform {

namespace {

constexpr Sint16 AMPLITUDE = 4000;  // a square wave is loud; keep it well below full scale

}  // namespace

SdlSpeaker::SdlSpeaker() {
  if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO)) return;
  SDL_AudioSpec wanted{};
  wanted.freq = rate_;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &SdlSpeaker::Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return;
  // The device may run at another rate than the one asked for. It opens paused, so rate_ is
  // settled before Fill first divides by it.
  rate_ = got.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlSpeaker::~SdlSpeaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlSpeaker::Play(int hz) {
  hz_.store(hz > 0 ? hz : 0);
}

void SdlSpeaker::Fill(void* self, Uint8* stream, int bytes) {
  auto& speaker = *static_cast<SdlSpeaker*>(self);
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = bytes / static_cast<int>(sizeof(Sint16));
  const int hz = speaker.hz_.load();
  if (hz == 0) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    speaker.phase_ = 0;
    return;
  }
  const double step = static_cast<double>(hz) / speaker.rate_;
  for (int i = 0; i < count; ++i) {
    samples[i] = speaker.phase_ < 0.5 ? AMPLITUDE : static_cast<Sint16>(-AMPLITUDE);
    speaker.phase_ += step;
    // Whole cycles are dropped and the fraction kept, even across buffers, so the wave has no
    // jump: 0.9 plus a step of 0.3 becomes 0.2.
    if (speaker.phase_ >= 1) speaker.phase_ -= static_cast<int>(speaker.phase_);
  }
}

}  // namespace platform
