#include "fields/number_field.h"

#include <cmath>

#include "fields/decimal_conversion.h"
#include "fields/message_box.h"
#include "platform/keyboard.h"

void NumberField::SetRange(long double min, long double max, std::uint8_t reals_allowed) {
  Min = min;
  Max = max;
  RealsAllowed = reals_allowed;
}

namespace {

// Text that is not a number at all gets a word too, so that the user knows why the entry
// comes back.
constexpr std::string_view NOT_A_NUMBER = "Not a number. Type digits, for instance 12. Press ESC.";
// The largest magnitude of the program's stored reals, and the range of the whole-number test.
constexpr long double REAL_LIMIT = 1.7014118346046923e38L;
constexpr long double WHOLE_MIN = -2147483648.0L;
constexpr long double WHOLE_MAX = 2147483647.0L;

bool AllBlank(const EditLine& line) {
  for (int k = 1; k <= EDIT_LINE_LENGTH; ++k) {
    if (line[k] != ' ') return false;
  }
  return true;
}

// Moves the number to the right end of the 77 positions: leading blanks go, trailing blanks
// become leading zeros (after a leading minus sign), so "12" reads as 75 zeros and 12.
void Tidy(EditLine& line) {
  while (line[1] == ' ') {
    for (int k = 1; k < EDIT_LINE_LENGTH; ++k) line[k] = line[k + 1];
    line[EDIT_LINE_LENGTH] = ' ';
  }
  while (line[EDIT_LINE_LENGTH] == ' ') {
    for (int k = EDIT_LINE_LENGTH; k > 1; --k) line[k] = line[k - 1];
    line[line[1] == '-' ? 2 : 1] = '0';
  }
}

void RaiseTooSmall(const NumberField& field) {
  MessageLimit = field.Min;
  ShowMessage(MSG_TOO_SMALL);
}

void RaiseTooLarge(const NumberField& field) {
  MessageLimit = field.Max;
  ShowMessage(MSG_TOO_LARGE);
}

// Converts and checks one entry; returns 0 when it is accepted. Shows at most one message.
int CheckEntry(EditLine line, long double& value, const NumberField& field) {
  Tidy(line);
  long double converted = 0;
  const int error =
      ConvertDecimal(std::string_view(line.Chars.data(), EDIT_LINE_LENGTH), converted);
  if (error != 0) {
    value = 0;
    ShowMessageLine(NOT_A_NUMBER);
    return error;
  }
  // Numbers that the stored reals, or the whole-number test, cannot hold are turned away as
  // lying beyond the bound on their side.
  const bool whole = field.RealsAllowed == 0;
  const bool beyond = std::fabs(converted) > REAL_LIMIT ||
                      (whole && (converted < WHOLE_MIN || converted > WHOLE_MAX));
  if (beyond) {
    value = 0;
    if (converted < 0) {
      RaiseTooSmall(field);
    } else {
      RaiseTooLarge(field);
    }
    return 1;
  }
  value = converted;
  if (whole && value != std::roundl(value)) {
    ShowMessage(MSG_NO_REALS);
    return 1;
  }
  if (field.Min > value) {
    RaiseTooSmall(field);
    return 1;
  }
  if (field.Max < value) {
    RaiseTooLarge(field);
    return 1;
  }
  return 0;
}

}  // namespace

void EditNumber(EditLine initial, long double& value, NumberField& field) {
  EditLine start = initial;
  const std::int16_t exit_mode = field.ExitMode;
  int error = 0;
  do {
    // Keys the editor does not handle never end a numeric entry; Escape keeps its meaning.
    field.ExitMode = static_cast<std::int16_t>(exit_mode % 2);
    EditLine typed;
    EditText(start, typed, field);
    if (AllBlank(typed)) {
      // Nothing entered: the next edit starts again from the same text and cell.
      error = 1;
      continue;
    }
    error = 0;
    if (field.LastKey != Key::ESCAPE) error = CheckEntry(typed, value, field);
    if (error != 0) {
      // The next edit shows exactly what the user typed, with the caret where it was left.
      start = typed;
      field.StartPos = field.CaretPos;
    }
  } while (error != 0 && field.LastKey != Key::ESCAPE);
  field.ExitMode = exit_mode;
}
