/*
 * Checks each course's used slots for times out of order, clashes of special slots and classes
 * that reach the length limit. Two tests judge one course and leave their finding in the shared
 * CorrectionMessage; two passes run them over the whole schedule and open the course editor where
 * a test fails. A key other than Enter from the editor stops further corrections in that pass and
 * is returned to the caller.
 */
#include "search/validation.h"

#include <string>

#include "fields/number_text.h"
#include "model/shared_values.h"
#include "model/slot_clash.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "screen/screen_frame.h"
#include "services/services.h"

// Indexed by slot: 0 to 6 are the weekdays, 7 and 8 the specials. Names are padded to nine
// characters.
const std::array<std::string_view, 9> SlotLabels = {"Monday   ", "Tuesday  ", "Wednesday",
                                                    "Thursday ", "Friday   ", "Saturday ",
                                                    "Sunday   ", "Special 1", "Special 2"};

namespace {

bool Used(const TimeSlot& slot) {
  return slot.Day != NO_DAY;
}

void Beep() {
  Sound(400);
  Delay(250);
  NoSound();
}

// Hands the course to the course editor in correction mode and returns the key that ended it.
std::uint8_t Correct(int subject, int course) {
  CorrectionMode = 1;
  DrawScreenFrame();
  Beep();
  const std::uint8_t key = EditCourseSlots(static_cast<std::uint8_t>(subject),
                                           static_cast<std::uint8_t>(course), EXISTING_COURSE);
  CorrectionMode = 0;
  return key;
}

}  // namespace

// Returns 1 or 0. The loop goes on after a failure, so CorrectionMessage holds the last problem
// found; on success it is left as it was.
std::uint8_t SlotsOk(std::uint8_t subject, std::uint8_t course) {
  const Course& c = TheSchedule.Subjects[subject].Courses[course];
  std::uint8_t ok = 1;
  for (int j = 0; j < SLOT_COUNT; ++j) {
    const TimeSlot& slot = c.Slots[j];
    if (!Used(slot)) continue;
    const bool special = j >= 7;
    // Only meaningful for specials: j = 7 gives 1 and j = 8 gives 2.
    const std::string number = NumberText(j - 6, 0);
    if (slot.Start >= slot.Finish) {
      ok = 0;
      CorrectionMessage.Assign(special ? "Time conflict: Special " + number
                                       : "Time conflict: " + std::string(SlotLabels[j]));
    }
    if (special) {
      // The weekday slot of its day, or for "Special 2" also "Special 1" on the same day.
      const int met = SlotMetBySpecial(c, j);
      if (met >= 0) {
        ok = 0;
        CorrectionMessage.Assign("Day and time conflict: Special " + number + " with " +
                                 std::string(SlotLabels[static_cast<std::size_t>(met)]));
      }
    }
  }
  return ok;
}

std::uint8_t ClassLengthOk(std::uint8_t subject, std::uint8_t course) {
  const Course& c = TheSchedule.Subjects[subject].Courses[course];
  std::uint8_t ok = 1;
  for (const TimeSlot& slot : c.Slots) {
    if (!Used(slot)) continue;
    // Finish / 100 - Start / 100 >= hours, in exact whole numbers.
    if (slot.Finish - slot.Start >= 100 * Options.WrongLengthHours) {
      // With a limit of 3, 9:50 to 12:40 gives 1240 - 950 = 290 and passes; 9:50 to 12:50 gives
      // 300 and is reported.
      ok = 0;
      CorrectionMessage.Assign("Check the lengthes of these classes");
    }
  }
  return ok;
}

std::uint8_t CheckSlotConflicts() {
  std::uint8_t result = Key::ENTER;
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    for (int k = 1; k <= TheSchedule.Subjects[i].CourseCount; ++k) {
      // The course is tested again after each correction, so Enter alone cannot leave a conflict
      // behind.
      while (SlotsOk(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k)) == 0 &&
             result == Key::ENTER) {
        result = Correct(i, k);
      }
    }
  }
  return result;
}

std::uint8_t CheckClassLengths() {
  std::uint8_t result = Key::ENTER;
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    for (int k = 1; k <= TheSchedule.Subjects[i].CourseCount; ++k) {
      if (ClassLengthOk(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k)) == 0 &&
          result == Key::ENTER) {
        result = Correct(i, k);
        // The test after the correction only refreshes the message; a long class is a
        // warning and is not shown a second time.
        ClassLengthOk(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k));
      }
    }
  }
  return result;
}
