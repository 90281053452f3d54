/*
 * Defines the one text and one number field record that screens share.
 */
#include "fields/shared_fields.h"

TextField SharedTextField;
NumberField SharedNumberField;
