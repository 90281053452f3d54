#pragma once

#include <functional>
#include <memory>

// A notice or a question stands over the screen at rest: the screen drawn again without any
// text, item, button, cell or picture that it would cut in two, so that no piece of what it
// covers shows beside it. A screen that a notice or a question may come up over holds a
// ScreenAtRest, made once the screen is drawn, with the function that draws it whole; what that
// function draws under a cover leaves out what the cover meets (OutTextXY does so itself; the
// program's items ask CoverMeets). Only the innermost one counts, and only while its screen is
// the one shown: a screen frame drawn since (another screen) ends that until Claim.
class ScreenAtRest {
 public:
  explicit ScreenAtRest(std::function<void()> draw);
  ~ScreenAtRest();
  ScreenAtRest(const ScreenAtRest&) = delete;
  ScreenAtRest& operator=(const ScreenAtRest&) = delete;

  // The screen has been drawn again by its own code: it is the one shown.
  void Claim();

 private:
  friend class ScreenCover;
  std::function<void()> draw_;
  unsigned long frame_ = 0;  // the screen frame it was drawn on
  ScreenAtRest* outer_ = nullptr;
};

// Made by a notice or a question over (x1, y1)-(x2, y2) before it draws. When the screen shown
// holds a ScreenAtRest, that screen is drawn at rest under it, and PutBack puts back the whole
// screen as it was. Otherwise only what the rectangle covers is kept and put back, when
// `keep_covered`. A notice that never ends (the program ends under it) puts nothing back.
class ScreenCover {
 public:
  ScreenCover(int x1, int y1, int x2, int y2, bool keep_covered = true);
  ScreenCover(const ScreenCover&) = delete;
  ScreenCover& operator=(const ScreenCover&) = delete;

  void PutBack();

 private:
  int x_ = 0, y_ = 0;
  std::unique_ptr<unsigned char[]> saved_;
};
