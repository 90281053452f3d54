#pragma once

#include <cstdint>
#include <functional>

#include "model/schedule.h"

// LastKey of an extended key (ReadKey gives 0, then a second code): this base plus the second
// code, so Up is 1072, Page Up 1073, Down 1080, F1 1059.
inline constexpr int EXTENDED_KEY_BASE = 1000;

// LastKey when a click outside the cells ended an edit (ClickEnds).
inline constexpr int CLICK_OUTSIDE = -1;

// A one-line entry field: MaxLen character cells, 8 pixels apart, cell 1 with its left pixel at
// X and the row's top at Y. The record keeps what outlives an edit: the caret cell, the key
// that ended it and the insert mode the user last chose.
struct TextField {
  std::uint8_t CaretPos = 0;     // out: the caret cell when the last edit ended
  std::uint8_t BackColour = 0;   // the field's background; the caret in it is erased
  std::uint8_t TextColour = 0;   // the characters
  std::uint8_t CaretColour = 0;  // the visible caret
  std::uint8_t AskQuit = 0;      // nonzero: Escape asks "Quit?" before it ends the edit
  std::uint8_t InsertMode = 0;   // nonzero: insert, underline caret; zero: overwrite, block caret
  std::int16_t StartPos = 0;     // caret cell at the start of an edit, 1..MaxLen
  std::int16_t MaxLen = 0;       // number of cells, 1..77
  std::int16_t ExitMode = 0;     // 0 Enter only, 1 Escape too, 2 other keys too, 3 both
  std::int16_t X = 0;            // left pixel of cell 1
  std::int16_t Y = 0;            // top pixel of the row
  std::int16_t LastKey = 0;      // out: the last key read (1000 + code for extended keys)
  // Nonzero: the initial text is a proposal, shown marked. The first character typed replaces
  // it whole, Backspace or Delete first removes it whole; a caret key, Insert or a click in
  // the cells first keeps it for editing. Holds for one edit: EditText sets it back to 0.
  std::uint8_t Proposed = 0;
  // Nonzero: a press of the left button outside the cells ends the edit at once, with LastKey
  // CLICK_OUTSIDE and the place of the press in ClickX, ClickY; the button is still down, and
  // the caller follows it to where it comes up.
  std::uint8_t ClickEnds = 0;
  std::int16_t ClickX = 0, ClickY = 0;  // out
  // Called after each key that changed the text, with the text; it may draw, and the field
  // sets its own font and colours again after it.
  std::function<void(const EditLine& text)> Changed;

  void SetColours(std::uint8_t back, std::uint8_t text, std::uint8_t caret);
  void Place(std::int16_t x, std::int16_t y, std::int16_t start_pos, std::int16_t max_len,
             std::int16_t exit_mode);
};

// Runs one edit of characters 1..MaxLen of `text`, starting from `initial` (which may be the
// same line as `text` and must be at least MaxLen long). Returns when Enter, Escape (modes 1
// and 3) or an unhandled key (modes 2 and 3) ends the edit; after Escape `text` is `initial`
// again. The key that ended it is in field.LastKey, the caret cell in field.CaretPos. The
// cells must already lie on a background of BackColour. Returns with the pointer shown.
void EditText(EditLine initial, EditLine& text, TextField& field);

// Seconds * 100 + hundredths of the current time: 0..5999, starting again each minute.
unsigned ClockHundredths();
