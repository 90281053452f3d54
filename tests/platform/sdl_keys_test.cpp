/*
 * Checks how MapScancode turns an SDL scancode and its modifier state into the DOS codes a program
 * reads. Each table row is mapped, and the result is compared as a vector. An empty result means
 * the key gives no code here, as with characters, which arrive as text input instead.
 */
#include "private/sdl_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Only the first Count entries of Codes belong to the key, so a Count of 0 gives an empty vector.
std::vector<int> Codes(const platform::DosKey& key) {
  return std::vector<int>(key.Codes, key.Codes + key.Count);
}

TEST(SdlKeysTest, ScancodesGiveDosCodes) {
  struct Case {
    SDL_Scancode scancode;
    Uint16 modifiers;
    std::vector<int> codes;
  };
  // Ctrl with a letter gives its place in the alphabet, A 1 to Z 26, but Ctrl with a digit gives
  // nothing. Shift turns Tab from 9 into the pair 0, 15. Keypad Enter gives 13 even with Num Lock
  // on, unlike keypad 8.
  const Case cases[] = {
      {SDL_SCANCODE_RETURN, KMOD_NONE, {13}},
      {SDL_SCANCODE_KP_ENTER, KMOD_NUM, {13}},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, {27}},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, {8}},
      {SDL_SCANCODE_TAB, KMOD_NONE, {9}},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, {0, 15}},
      {SDL_SCANCODE_A, KMOD_LCTRL, {1}},
      {SDL_SCANCODE_Z, KMOD_RCTRL, {26}},
      {SDL_SCANCODE_F1, KMOD_NONE, {0, 59}},
      {SDL_SCANCODE_F10, KMOD_NONE, {0, 68}},
      {SDL_SCANCODE_F11, KMOD_NONE, {0, 133}},
      {SDL_SCANCODE_F12, KMOD_NONE, {0, 134}},
      {SDL_SCANCODE_HOME, KMOD_NONE, {0, 71}},
      {SDL_SCANCODE_UP, KMOD_NONE, {0, 72}},
      {SDL_SCANCODE_PAGEUP, KMOD_NONE, {0, 73}},
      {SDL_SCANCODE_LEFT, KMOD_NONE, {0, 75}},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, {0, 77}},
      {SDL_SCANCODE_END, KMOD_NONE, {0, 79}},
      {SDL_SCANCODE_DOWN, KMOD_NONE, {0, 80}},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, {0, 81}},
      {SDL_SCANCODE_INSERT, KMOD_NONE, {0, 82}},
      {SDL_SCANCODE_DELETE, KMOD_NONE, {0, 83}},  // not 127, its key symbol
      {SDL_SCANCODE_KP_8, KMOD_NONE, {0, 72}},    // keypad with Num Lock off
      {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, {0, 83}},
      {SDL_SCANCODE_KP_8, KMOD_NUM, {}},  // Num Lock on: the digit comes as text
      {SDL_SCANCODE_A, KMOD_NONE, {}},    // characters come as text
      {SDL_SCANCODE_A, KMOD_LSHIFT, {}},
      {SDL_SCANCODE_SPACE, KMOD_NONE, {}},
      {SDL_SCANCODE_1, KMOD_LCTRL, {}},
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Codes(platform::MapScancode(c.scancode, c.modifiers)), c.codes)
        << "scancode " << c.scancode << " with modifiers " << c.modifiers;
}

}  // namespace
