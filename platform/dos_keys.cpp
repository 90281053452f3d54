/*
 * Translates a key press into the bytes a DOS program reads: one byte for a plain key, or a zero
 * byte followed by a scan code for an extended one. Keys without a translation give a default
 * DosKey.
 */
#include "private/dos_keys.h"

#include "platform/keyboard.h"

namespace platform {

namespace {

DosKey Plain(int code) {
  return {1, {static_cast<unsigned char>(code), 0}};
}
DosKey Extended(int scan) {
  return {2, {0, static_cast<unsigned char>(scan)}};
}

constexpr int FUNCTION_KEYS_BELOW_F11 = 10;

}  // namespace

DosKey MapKey(KeyPlace place, KeyModifiers modifiers) {
  using Name = KeyPlace::Name;
  // Relies on the enumerators' order: the navigation keys must stay together between Home and
  // Delete.
  const bool navigation = place.Key >= Name::Home && place.Key <= Name::Delete;
  // With NumLock on, these keypad keys stand for digits, so they must not come out as cursor
  // movements.
  if (navigation && place.Keypad && modifiers.NumLock) return {};
  switch (place.Key) {
    case Name::Enter:
      return Plain(13);
    case Name::Escape:
      return Plain(27);
    case Name::Backspace:
      return Plain(8);
    case Name::Tab:
      return modifiers.Shift ? Extended(ScanCode::SHIFT_TAB) : Plain(9);
    case Name::Function:
      // F1 to F10 have consecutive scan codes, so F3 is F1 + 2. F11 and F12 are matched separately
      // below.
      if (place.Number >= 1 && place.Number <= FUNCTION_KEYS_BELOW_F11)
        return Extended(ScanCode::F1 + place.Number - 1);
      if (place.Number == 11) return Extended(ScanCode::F11);
      if (place.Number == 12) return Extended(ScanCode::F12);
      return {};
    case Name::Letter:
      // Letters count from 0, so Ctrl+C gives 1 + 2 = 3, its ASCII control code.
      if (modifiers.Ctrl && place.Number >= 0 && place.Number < 26) return Plain(1 + place.Number);
      return {};
    case Name::Home:
      return Extended(ScanCode::HOME);
    case Name::Up:
      return Extended(ScanCode::UP);
    case Name::PageUp:
      return Extended(ScanCode::PAGE_UP);
    case Name::Left:
      return Extended(ScanCode::LEFT);
    case Name::Right:
      return Extended(ScanCode::RIGHT);
    case Name::End:
      return Extended(ScanCode::END);
    case Name::Down:
      return Extended(ScanCode::DOWN);
    case Name::PageDown:
      return Extended(ScanCode::PAGE_DOWN);
    case Name::Insert:
      return Extended(ScanCode::INSERT);
    case Name::Delete:
      return Extended(ScanCode::DELETE);
    case Name::Other:
      return {};
  }
  return {};
}

}  // namespace platform
