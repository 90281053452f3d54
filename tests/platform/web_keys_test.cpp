/*
 * Checks the browser counterpart of the window's key mapping: PlaceOfKeyCode turns a key code name
 * from the page into a key position, and MapKey turns that and the modifiers into DOS codes. Keys
 * that type characters give no codes, as they arrive as text.
 */
#include "private/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies just the Count valid entries; none are left when the key maps to nothing.
std::vector<int> Codes(const platform::DosKey& key) {
  return std::vector<int>(key.Codes, key.Codes + key.Count);
}

// The page's key positions give the codes the window gives for the same keys.
TEST(WebKeysTest, KeyCodesGiveDosCodes) {
  struct Case {
    std::string code;
    platform::KeyModifiers modifiers;
    std::vector<int> codes;
  };
  // The three flags are shift, ctrl and Num Lock, in that order.
  const platform::KeyModifiers none{};
  const platform::KeyModifiers shift{true, false, false};
  const platform::KeyModifiers ctrl{false, true, false};
  const platform::KeyModifiers num_lock{false, false, true};
  // Names are matched exactly: F1 gives 0, 59, while F0, F01 and F13 give nothing. Keya with ctrl
  // gives nothing either, although KeyA gives 1.
  const Case cases[] = {
      {"Enter", none, {13}},
      {"NumpadEnter", num_lock, {13}},
      {"Escape", none, {27}},
      {"Backspace", none, {8}},
      {"Tab", none, {9}},
      {"Tab", shift, {0, 15}},
      {"KeyA", ctrl, {1}},
      {"KeyZ", ctrl, {26}},
      {"F1", none, {0, 59}},
      {"F10", none, {0, 68}},
      {"F11", none, {0, 133}},
      {"F12", none, {0, 134}},
      {"Home", none, {0, 71}},
      {"ArrowUp", none, {0, 72}},
      {"PageUp", none, {0, 73}},
      {"ArrowLeft", none, {0, 75}},
      {"ArrowRight", none, {0, 77}},
      {"End", none, {0, 79}},
      {"ArrowDown", none, {0, 80}},
      {"PageDown", none, {0, 81}},
      {"Insert", none, {0, 82}},
      {"Delete", none, {0, 83}},
      {"Numpad8", none, {0, 72}},  // keypad with Num Lock off
      {"NumpadDecimal", none, {0, 83}},
      {"Numpad8", num_lock, {}},  // Num Lock on: the digit comes as text
      {"KeyA", none, {}},         // characters come as text
      {"KeyA", shift, {}},
      {"Space", none, {}},
      {"Digit1", ctrl, {}},
      {"ShiftLeft", shift, {}},
      {"F13", none, {}},
      {"F0", none, {}},
      {"F01", none, {}},
      {"Keya", ctrl, {}},
      {"", none, {}},
  };
  // Both steps are tested as one, so an unknown name must pass through MapKey and come out without
  // codes.
  for (const Case& c : cases)
    EXPECT_EQ(Codes(platform::MapKey(platform::PlaceOfKeyCode(c.code), c.modifiers)), c.codes)
        << "code \"" << c.code << "\"";
}

}  // namespace
