/*
 * Finds which other slot of the same course a special slot overlaps in day and time.
 */
#include "search/slot_clash.h"

bool SpecialSlotMeets(const TimeSlot& special, const TimeSlot& other) {
  if (special.Day == NO_DAY || other.Day == NO_DAY || special.Day != other.Day) return false;
  // Both bounds are inclusive: 950 to 1040 meets 900 to 950.
  const bool start_inside = other.Start <= special.Start && special.Start <= other.Finish;
  const bool finish_inside = other.Start <= special.Finish && special.Finish <= other.Finish;
  // Needed for 800 to 1200 around 900 to 950, where neither end lies inside.
  const bool encloses = special.Start <= other.Start && other.Finish <= special.Finish;
  return start_inside || finish_inside || encloses;
}

int SlotMetBySpecial(const Course& course, int special_slot) {
  const TimeSlot& special = course.Slots[special_slot];
  // Day serves as an index into the weekday slots below, so it must be 0 to 6.
  if (special.Day == NO_DAY || special.Day > 6) return -1;
  if (SpecialSlotMeets(special, course.Slots[special.Day])) return special.Day;
  if (special_slot == 8 && SpecialSlotMeets(special, course.Slots[7])) return 7;
  return -1;
}
