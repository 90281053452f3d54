#pragma once

#include "model/schedule.h"

// Whether a class from `start` to `finish` meets one from `other_start` to `other_finish`, as
// the checks before the search see it: either end of the first within the second (both ends
// count) or the first around the second. Compares the encoded times.
bool TimesMeet(TimeOfDay start, TimeOfDay finish, TimeOfDay other_start, TimeOfDay other_finish);

// Whether a special slot meets another used slot of the same course on its day: either end of
// the special slot within the other (both ends count, so a class that starts exactly when the
// other ends meets it), or the special slot around the other. Every combination with such a
// course would overlap, so the checks before the search send it to correction. Compares times,
// as the checks do; unused slots and other days never meet.
bool SpecialSlotMeets(const TimeSlot& special, const TimeSlot& other);

// The slot (a weekday 0..6, or special slot 7 when `special_slot` is 8) that special slot
// `special_slot` (7 or 8) of the course meets, or -1. The weekday slot of its day comes first;
// the second special slot is also checked against the first, on the same day.
int SlotMetBySpecial(const Course& course, int special_slot);
