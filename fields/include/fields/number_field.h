#pragma once

#include <cstdint>

#include "fields/text_field.h"
#include "model/schedule.h"

// A text field that accepts one number within Min..Max (whole numbers only unless
// RealsAllowed is nonzero).
struct NumberField : TextField {
  long double Min = 0, Max = 0;
  std::uint8_t RealsAllowed = 0;

  void SetRange(long double min, long double max, std::uint8_t reals_allowed);
};

// Edits until a valid number is entered (LastKey 13, the number in `value`) or the user leaves
// with Escape (LastKey 27; `value` is then not meaningful). `initial` must be 77 characters
// long (callers pass BlankLine). Bad entries are answered with a message or a silent restart
// inside. ExitMode is taken mod 2 during the call and restored afterwards.
void EditNumber(EditLine initial, long double& value, NumberField& field);
