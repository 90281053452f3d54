/*
 * Translates the code string of a browser key event into the KeyPlace that the backend's KeyDown
 * hands to MapKey. Letters and function keys are recognised by their form, and other keys by a
 * search of a fixed table. A code that fits none of these gives a default-constructed KeyPlace,
 * and nothing is kept between calls.
 */
#include "private/web_keys.h"

#include <array>
#include <string>

namespace platform {

namespace {

using Name = KeyPlace::Name;

struct NamedCode {
  std::string_view Code;
  KeyPlace Place;
};

// A numeric pad key shares the Name of its twin and differs only in the last field: Home and
// Numpad7 are both Name::Home, the second with true.
constexpr std::array NAMED_CODES = {
    NamedCode{"Enter", {Name::Enter}},
    NamedCode{"NumpadEnter", {Name::Enter, 0, true}},
    NamedCode{"Escape", {Name::Escape}},
    NamedCode{"Backspace", {Name::Backspace}},
    NamedCode{"Tab", {Name::Tab}},
    NamedCode{"Home", {Name::Home}},
    NamedCode{"Numpad7", {Name::Home, 0, true}},
    NamedCode{"ArrowUp", {Name::Up}},
    NamedCode{"Numpad8", {Name::Up, 0, true}},
    NamedCode{"PageUp", {Name::PageUp}},
    NamedCode{"Numpad9", {Name::PageUp, 0, true}},
    NamedCode{"ArrowLeft", {Name::Left}},
    NamedCode{"Numpad4", {Name::Left, 0, true}},
    NamedCode{"ArrowRight", {Name::Right}},
    NamedCode{"Numpad6", {Name::Right, 0, true}},
    NamedCode{"End", {Name::End}},
    NamedCode{"Numpad1", {Name::End, 0, true}},
    NamedCode{"ArrowDown", {Name::Down}},
    NamedCode{"Numpad2", {Name::Down, 0, true}},
    NamedCode{"PageDown", {Name::PageDown}},
    NamedCode{"Numpad3", {Name::PageDown, 0, true}},
    NamedCode{"Insert", {Name::Insert}},
    NamedCode{"Numpad0", {Name::Insert, 0, true}},
    NamedCode{"Delete", {Name::Delete}},
    NamedCode{"NumpadDecimal", {Name::Delete, 0, true}},
};

constexpr int FUNCTION_KEYS = 12;

}  // namespace

KeyPlace PlaceOfKeyCode(std::string_view code) {
  // "KeyA" .. "KeyZ"
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return {Name::Letter, code[3] - 'A'};
  // "F1" .. "F12"
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int number = 0;
    for (const char c : code.substr(1)) {
      // No entry of NAMED_CODES begins with F, so such a short code is refused without a search.
      if (c < '0' || c > '9') return {};
      number = number * 10 + (c - '0');
    }
    // "F12" gives 1, then 1 * 10 + 2 = 12; "F13" is out of range, and the test for '0' refuses
    // "F01", which would otherwise pass as F1.
    if (number >= 1 && number <= FUNCTION_KEYS && code[1] != '0') return {Name::Function, number};
    return {};
  }
  for (const NamedCode& named : NAMED_CODES)
    if (named.Code == code) return named.Place;
  return {};
}

}  // namespace platform
