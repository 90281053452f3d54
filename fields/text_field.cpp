#include "fields/text_field.h"

void TextField::SetColours(std::uint8_t back, std::uint8_t text, std::uint8_t caret) {
  BackColour = back;
  TextColour = text;
  CaretColour = caret;
}

void TextField::Place(std::int16_t x, std::int16_t y, std::int16_t start_pos, std::int16_t max_len,
                      std::int16_t exit_mode) {
  X = x;
  Y = y;
  StartPos = start_pos;
  MaxLen = max_len;
  ExitMode = exit_mode;
}

// FIXME: the editor itself is being written; this stand-in ends every edit at once.
void EditText(EditLine initial, EditLine& text, TextField& field) {
  text = initial;
  field.CaretPos = static_cast<std::uint8_t>(field.StartPos);
  field.LastKey = 13;
}

unsigned ClockHundredths() {
  return 0;
}
