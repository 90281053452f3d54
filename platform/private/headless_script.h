#pragma once

#include <string>
#include <string_view>
#include <vector>

// Internal to the platform layer: the script of the headless backend, parsed into the steps it
// delivers one at a time (the language is described in platform/headless.h).

namespace platform {

struct ScriptStep {
  enum class Kind { Key, Pointer, Wait, WaitText, Snap };
  Kind What = Kind::Key;
  int Line = 0;                      // line number in the script, for messages
  std::vector<unsigned char> Codes;  // Key: one key, 1 code or 0 and a scan code
  int X = 0, Y = 0, Buttons = 0;     // Pointer: the new pointer state
  long long Ms = 0;                  // Wait
  std::string Text;                  // WaitText (Latin-1), Snap (the picture's name)
};

// Throws headless::BadScript naming the line for anything it cannot read.
std::vector<ScriptStep> ParseScript(std::string_view script);

}  // namespace platform
