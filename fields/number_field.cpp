#include "fields/number_field.h"

void NumberField::SetRange(long double min, long double max, std::uint8_t reals_allowed) {
  Min = min;
  Max = max;
  RealsAllowed = reals_allowed;
}

// FIXME: the numeric entry is being written; this stand-in accepts the minimum at once.
void EditNumber(EditLine initial, long double& value, NumberField& field) {
  EditLine text;
  EditText(initial, text, field);
  value = field.Min;
}
