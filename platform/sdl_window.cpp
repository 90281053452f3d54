/*
 * Shows the program's picture in an SDL window, enlarged by a whole factor and centred on black.
 * Open creates the window, then its renderer, then the texture, and must succeed before the other
 * calls. Layout derives factor_ and target_ from the output size; Present draws with them and
 * ToPicture inverts them, so the pointer agrees with what is shown. A change of size goes through
 * Resized, which lays out again and asks for a new picture.
 */
#include "private/sdl_window.h"

#include <algorithm>

#include "platform/graph.h"
#include "private/picture.h"
#include "private/sdl_display.h"

namespace platform {

namespace {

// Room left for the window's frame and the desktop's panels when choosing the first size.
constexpr int FRAME_ALLOWANCE_X = 40;
constexpr int FRAME_ALLOWANCE_Y = 80;

}  // namespace

bool SdlWindow::Open(std::string& error) {
  int factor = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // The largest whole factor that fits, at least 1: for a 640 x 480 picture and 1920 x 1080
    // usable, min(1880 / 640, 1000 / 480) gives 2.
    factor = std::max(1, std::min((usable.w - FRAME_ALLOWANCE_X) / SCREEN_WIDTH,
                                  (usable.h - FRAME_ALLOWANCE_Y) / SCREEN_HEIGHT));
  }
  window_.reset(SDL_CreateWindow("Slotsmith", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 SCREEN_WIDTH * factor, SCREEN_HEIGHT * factor,
                                 SDL_WINDOW_RESIZABLE));
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), SCREEN_WIDTH, SCREEN_HEIGHT);
  numbers_.resize(SCREEN_WIDTH * SCREEN_HEIGHT);
  Layout();
  if (!texture_) {
    error = std::string("cannot make the picture's texture: ") + SDL_GetError();
    return false;
  }
  return true;
}

// For a 640 x 480 picture, an output of 1500 x 1000 gives factor 2 and a target of 1280 x 960 at
// (110, 20).
void SdlWindow::Layout() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const int factor = std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
  target_ = {(width - SCREEN_WIDTH * factor) / 2, (height - SCREEN_HEIGHT * factor) / 2,
             SCREEN_WIDTH * factor, SCREEN_HEIGHT * factor};
  // The texture's size depends on the factor alone, so a resize that only moves the borders keeps
  // it. After a failed creation texture_ is null, and the next layout tries again.
  if (texture_ && factor == factor_) return;
  factor_ = factor;
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, target_.w, target_.h));
}

void SdlWindow::Resized() {
  Layout();
  // The backend presents only when Version has moved on, and a new texture holds no picture yet.
  ++ThePicture().Version;
}

void SdlWindow::ToggleFullScreen() {
  SDL_Window* window = window_.get();
  // Tested before SDL's flag, because SDL does not count a covering window as full screen.
  if (covering_) {
    covering_ = false;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, before_covering_.w, before_covering_.h);
    SDL_SetWindowPosition(window, before_covering_.x, before_covering_.y);
  } else if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
    SDL_SetWindowFullscreen(window, 0);
  } else if (WindowManagerDoesFullScreen(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Nobody would answer the request, and SDL would take the window for full screen while it
    // keeps its size: the picture would be scaled for a screen it does not fill. The window
    // covers the display itself instead.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
      return;
    }
    // Position and size are saved before the window is altered, as the way back restores them.
    SDL_GetWindowPosition(window, &before_covering_.x, &before_covering_.y);
    SDL_GetWindowSize(window, &before_covering_.w, &before_covering_.h);
    covering_ = true;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
  }
  Resized();
}

void SdlWindow::ToPicture(int window_x, int window_y, int& x, int& y) const {
  // Mouse events come in window coordinates; with a high-density display the renderer's
  // output may be larger than the window.
  int window_w = 1, window_h = 1, output_w = 1, output_h = 1;
  SDL_GetWindowSize(window_.get(), &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_.get(), &output_w, &output_h);
  const int px = window_x * output_w / std::max(window_w, 1);
  const int py = window_y * output_h / std::max(window_h, 1);
  // With target_.x 110 and factor 2, output x 500 is picture x 195; points on the border clamp to
  // the nearest edge.
  x = std::clamp((px - target_.x) / factor_, 0, SCREEN_WIDTH - 1);
  y = std::clamp((py - target_.y) / factor_, 0, SCREEN_HEIGHT - 1);
}

void SdlWindow::Present() {
  if (!texture_) return;
  ComposeColourNumbers(numbers_.data());
  const Picture& picture = ThePicture();
  Uint32 colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = 0xFF000000u | (Uint32{Component8(picture.Palette[i].Red)} << 16) |
                 (Uint32{Component8(picture.Palette[i].Green)} << 8) |
                 Uint32{Component8(picture.Palette[i].Blue)};
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    // pitch is the length of a texture row in bytes, perhaps more than its pixels need, so rows
    // are stepped in bytes.
    auto* first = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * factor_ * pitch);
    const std::uint8_t* source = numbers_.data() + y * SCREEN_WIDTH;
    Uint32* out = first;
    for (int x = 0; x < SCREEN_WIDTH; ++x) out = std::fill_n(out, factor_, colours[source[x]]);
    // The other rows of this picture row are copies of the first.
    for (int copy = 1; copy < factor_; ++copy) {
      auto* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(first) + copy * pitch);
      std::copy(first, first + SCREEN_WIDTH * factor_, row);
    }
  }
  SDL_UnlockTexture(texture_.get());
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target_);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace platform
