/*
 * Judges from shared state whether an entry was cancelled, and turns the last number into a count.
 */
#include "private/entry_results.h"

#include <cmath>

#include "fields/shared_fields.h"
#include "model/shared_values.h"
#include "platform/keyboard.h"

bool EntryCancelled() {
  return SharedTextField.LastKey == Key::ESCAPE || SharedNumberField.LastKey == Key::ESCAPE ||
         AbortFlag == -1;
}

int EnteredCount(int max) {
  if (!(EnteredNumber >= 0)) return 0;  // also catches a NaN
  // Tested before rounding, so huge values never reach lround.
  if (EnteredNumber >= max) return max;
  return static_cast<int>(std::lround(EnteredNumber));
}
