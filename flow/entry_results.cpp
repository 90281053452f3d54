#include "private/entry_results.h"

#include "fields/shared_fields.h"
#include "model/shared_values.h"
#include "platform/keyboard.h"

bool EntryCancelled() {
  return SharedTextField.LastKey == Key::ESCAPE || SharedNumberField.LastKey == Key::ESCAPE ||
         AbortFlag == -1;
}
