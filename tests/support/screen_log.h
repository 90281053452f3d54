#pragma once

#include <string>
#include <string_view>

#include "platform/graph.h"
#include "platform/headless.h"

// Starting a screen test on the script backend and reading what it drew: the text log of the
// headless backend, for the screen tests of every folder.

// Starts the script backend on `script` (with the pointer driver when `mouse`) and the
// graphics, as the program's start does.
inline void StartScript(const std::string& script, bool mouse = false) {
  headless::Start(script, {{}, mouse});
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "");
}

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

// The first text drawn that contains `part`, or nullptr.
inline const headless::TextRecord* FindText(std::string_view part) {
  for (const headless::TextRecord& r : headless::TextLog()) {
    if (r.Text.find(part) != std::string::npos) return &r;
  }
  return nullptr;
}

inline bool Drawn(std::string_view part) {
  return FindText(part) != nullptr;
}

// The last column that a text of the default font at size 1 can light: a character's last
// column of dots is blank.
inline int LastDotColumn(const headless::TextRecord& record) {
  return record.X + 8 * static_cast<int>(record.Text.size()) - 2;
}
