#pragma once

#include <string>
#include <string_view>

#include "platform/headless.h"

// Small readers of the headless backend's text log for the screen tests.

// How many texts drawn so far contain `text`.
inline int CountTexts(std::string_view text) {
  int count = 0;
  for (const headless::TextRecord& record : headless::TextLog()) {
    if (record.Text.find(text) != std::string::npos) ++count;
  }
  return count;
}

// True when `text` was drawn exactly at (x, y).
inline bool DrawnAt(int x, int y, std::string_view text) {
  for (const headless::TextRecord& record : headless::TextLog()) {
    if (record.X == x && record.Y == y && record.Text == text) return true;
  }
  return false;
}
