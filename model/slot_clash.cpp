/*
 * Finds overlaps within one course, building from a plain interval test to a search that reports
 * which slot is met.
 */
#include "model/slot_clash.h"

bool TimesMeet(TimeOfDay start, TimeOfDay finish, TimeOfDay other_start, TimeOfDay other_finish) {
  const bool start_inside = other_start <= start && start <= other_finish;
  const bool finish_inside = other_start <= finish && finish <= other_finish;
  // Covers the case where neither end lies inside the other class: 800 to 1200 around 900 to 1000.
  const bool encloses = start <= other_start && other_finish <= finish;
  return start_inside || finish_inside || encloses;
}

bool SpecialSlotMeets(const TimeSlot& special, const TimeSlot& other) {
  if (special.Day == NO_DAY || other.Day == NO_DAY || special.Day != other.Day) return false;
  return TimesMeet(special.Start, special.Finish, other.Start, other.Finish);
}

int SlotMetBySpecial(const Course& course, int special_slot) {
  const TimeSlot& special = course.Slots[special_slot];
  // Day is used as a slot index below, so values past Sunday must stop here.
  if (special.Day == NO_DAY || special.Day > 6) return -1;
  if (SpecialSlotMeets(special, course.Slots[special.Day])) return special.Day;
  if (special_slot == 8 && SpecialSlotMeets(special, course.Slots[7])) return 7;
  return -1;
}
