#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Internal to the platform layer: the window that shows the picture, scaled by the largest
// whole factor that fits and centred. We scale into a streaming texture ourselves; without a
// GPU that costs about a millisecond a frame, where letting the renderer scale costs ~16 ms.

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

class SdlWindow {
 public:
  // Opens the window; false with the reason in `error` when it cannot.
  bool Open(std::string& error);

  // Draws the presented picture (palette, pointer) into the window.
  void Present();
  // After the window changed size or went full screen.
  void Resized();
  void ToggleFullScreen();

  // Window coordinates to screen pixels, clamped to 0..639 x 0..479.
  void ToPicture(int window_x, int window_y, int& x, int& y) const;

 private:
  void Layout();

  // Members in the order they must be destroyed in reverse: texture before renderer before
  // window (SDL_Quit comes after all of them, in the backend).
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  // Full screen without a window manager that does it: the window itself made borderless over
  // the whole display, and where it was before.
  bool covering_ = false;
  SDL_Rect before_covering_{0, 0, 640, 480};
  int factor_ = 1;
  SDL_Rect target_{0, 0, 640, 480};
  std::vector<std::uint8_t> numbers_;
};

}  // namespace platform
