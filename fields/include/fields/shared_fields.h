#pragma once

#include "fields/number_field.h"
#include "fields/text_field.h"

// The two process-wide entry fields: subject names and course codes are edited in
// SharedTextField, counts in SharedNumberField. Both are zero at program start.
extern TextField SharedTextField;
extern NumberField SharedNumberField;
