#include "screen/at_rest.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/graph.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"

namespace {

ScreenAtRest* innermost = nullptr;

// Without the buffer the notice or question is still shown; only what it covered is not put
// back.
std::unique_ptr<unsigned char[]> Saved(int x1, int y1, int x2, int y2) {
  std::unique_ptr<unsigned char[]> saved(
      new (std::nothrow) unsigned char[ImageSize(x1, y1, x2, y2)]);
  if (saved) GetImage(x1, y1, x2, y2, saved.get());
  return saved;
}

}  // namespace

ScreenAtRest::ScreenAtRest(std::function<void()> draw)
    : draw_(std::move(draw)), frame_(ScreenFramesDrawn()), outer_(innermost) {
  innermost = this;
}

ScreenAtRest::~ScreenAtRest() {
  // Held in scopes, so the innermost one goes first.
  innermost = outer_;
}

void ScreenAtRest::Claim() {
  frame_ = ScreenFramesDrawn();
}

ScreenCover::ScreenCover(int x1, int y1, int x2, int y2, bool keep_covered) {
  ScreenAtRest* rest = innermost;
  if (rest != nullptr && rest->frame_ == ScreenFramesDrawn()) {
    saved_ = Saved(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    HidePointer();
    SetCover(x1, y1, x2, y2);
    rest->draw_();
    ClearCover();
    rest->Claim();
    ShowPointer();
    return;
  }
  if (!keep_covered) return;
  x_ = std::min(x1, x2);
  y_ = std::min(y1, y2);
  saved_ = Saved(x1, y1, x2, y2);
}

void ScreenCover::PutBack() {
  if (saved_) PutImage(x_, y_, saved_.get(), COPY_PUT);
  saved_.reset();
}
