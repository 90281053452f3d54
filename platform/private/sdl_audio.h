#pragma once

#include <SDL2/SDL_audio.h>

#include <atomic>

// Internal to the platform layer: the speaker as an SDL audio device playing a square wave.

namespace platform {

class SdlSpeaker {
 public:
  // Opens the default output device; without one the speaker stays silent. SDL's audio
  // subsystem must already be initialised (or have failed, which also means silence).
  SdlSpeaker();
  ~SdlSpeaker();
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  void Play(int hz);  // 0: silence
  bool HasDevice() const { return device_ != 0; }

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  std::atomic<int> hz_{0};
  double phase_ = 0;  // position in the current period, 0..1; used only by the audio thread
};

}  // namespace platform
