/*
 * Builds whole schedules of a chosen size and shape from one seeded Dice. Two profiles leave
 * early: one sets the course counts and hands the term to FillHardTerm, the other draws a
 * ShortPattern for every course. For the rest, each section is named and cleared, then copies an
 * earlier section, follows right after the previous one, or draws from its profile's pattern
 * function. The pattern functions set only the slots they use, so ClearAll must run first. All
 * draws share one sequence, so adding or reordering one can change everything after it.
 */
#include "generators/instances.h"

#include <string>

#include "private/dice.h"
#include "private/hard_term.h"
#include "private/short_term.h"

namespace {

// The ten rolls weigh the cases 40, 30, 10 and 20 percent, in their order here.
void RealisticPattern(Dice& dice, Course& course) {
  switch (dice.Between(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3: {  // MWF 50 minutes on the hour
      const int start = dice.Between(8, 16) * 60;
      for (int day : {0, 2, 4}) Meet(course, day, day, start, 50);
      break;
    }
    case 4:
    case 5:
    case 6: {  // TTh 75 minutes on the 90-minute grid
      const int start = 8 * 60 + dice.Between(0, 6) * 90;
      for (int day : {1, 3}) Meet(course, day, day, start, 75);
      break;
    }
    case 7: {  // a weekly seminar
      const int day = dice.Between(0, 4);
      Meet(course, day, day, dice.Between(8, 16) * 60, dice.Chance(50) ? 110 : 170);
      break;
    }
    default: {  // a lecture on two days and a lab in a special slot
      const int start = dice.Between(8, 15) * 60;
      for (int day : {0, 2}) Meet(course, day, day, start, 50);
      constexpr int LAB_DAYS[] = {1, 3, 4};  // a day without the lecture
      const int lab_day = LAB_DAYS[dice.Between(0, 2)];
      Meet(course, 7, lab_day, dice.Between(13, 16) * 60, 170);
      break;
    }
  }
}

void DensePattern(Dice& dice, Course& course) {
  const int meetings = dice.Between(1, 3);
  for (int m = 0; m < meetings; ++m) {
    const int day = dice.Between(0, 2);
    const int start = 9 * 60 + dice.Between(0, 20) * 10;
    // A second meeting on the same day replaces the first, so three draws may leave one class. The
    // latest start is 12:20 and the shortest length 40 minutes, so the cap at 13:00 never yields
    // an empty class.
    course.Slots[day] = {static_cast<std::uint8_t>(day), Encode(start),
                         Encode(std::min(13 * 60, start + dice.Between(4, 9) * 10))};
  }
}

void SparsePattern(Dice& dice, Course& course) {
  const int meetings = dice.Between(1, 2);
  for (int m = 0; m < meetings; ++m) {
    const int day = dice.Between(0, 6);
    // Half-hour starts from 8:00 (16 x 30 minutes) to 20:30 (41 x 30).
    Meet(course, day, day, dice.Between(16, 41) * 30, 50);
  }
}

}  // namespace

const char* ProfileName(InstanceProfile profile) {
  switch (profile) {
    case InstanceProfile::Realistic:
      return "realistic";
    case InstanceProfile::Dense:
      return "dense";
    case InstanceProfile::Sparse:
      return "sparse";
    case InstanceProfile::Hard:
      return "hard";
    case InstanceProfile::Short:
      return "short";
  }
  return "?";
}

// Records count from 1, and both sizes index them directly, so callers must stay within
// MAX_SUBJECTS and MAX_COURSES.
Schedule MakeInstance(InstanceProfile profile, int subjects, int courses, std::uint32_t seed) {
  // The size goes into the seed too: 5 subjects of 10 courses add 510, 6 of 10 add 610, so one
  // seed draws differently for them.
  Dice dice(seed * 7919u + static_cast<std::uint32_t>(subjects * 100 + courses));
  Schedule schedule;
  schedule.SubjectCount = static_cast<std::uint8_t>(subjects);
  if (profile == InstanceProfile::Hard) {
    // FillHardTerm reads the course counts, so they are set before the call.
    for (int i = 1; i <= subjects; ++i) {
      schedule.Subjects[i].CourseCount = static_cast<std::uint8_t>(courses);
    }
    FillHardTerm(dice, schedule);
    return schedule;
  }
  if (profile == InstanceProfile::Short) {
    for (int i = 1; i <= subjects; ++i) {
      Subject& subject = schedule.Subjects[i];
      subject.Name.Assign("Subject " + std::to_string(i));
      subject.CourseCount = static_cast<std::uint8_t>(courses);
      for (int c = 1; c <= courses; ++c) {
        Course& course = subject.Courses[c];
        course.Code.Assign("S" + std::to_string(i) + "-" + std::to_string(c));
        ClearAll(course);
        ShortPattern(dice, course);
      }
    }
    return schedule;
  }
  for (int i = 1; i <= subjects; ++i) {
    Subject& subject = schedule.Subjects[i];
    subject.Name.Assign("Subject " + std::to_string(i));
    subject.CourseCount = static_cast<std::uint8_t>(courses);
    for (int c = 1; c <= courses; ++c) {
      Course& course = subject.Courses[c];
      course.Code.Assign("S" + std::to_string(i) + "-" + std::to_string(c));
      ClearAll(course);
      if (c > 1 && dice.Chance(30)) {  // the same times as an earlier section
        // Drawn from 1..c-1, since later sections are not filled yet.
        const Course& twin = subject.Courses[dice.Between(1, c - 1)];
        for (int j = 0; j < SLOT_COUNT; ++j) course.Slots[j] = twin.Slots[j];
        continue;
      }
      if (c > 1 && dice.Chance(10)) {  // right after the previous section, touching it
        const Course& before = subject.Courses[c - 1];
        for (int j = 0; j < SLOT_COUNT; ++j) {
          const TimeSlot& slot = before.Slots[j];
          if (slot.Day == NO_DAY) continue;
          const int length = MinutesOfDay(slot.Finish) - MinutesOfDay(slot.Start);
          const int start = MinutesOfDay(slot.Finish);
          // A class at 9:00-9:50 is followed by one at 9:50-10:40. One that would run past
          // midnight is dropped, and its slot stays clear.
          if (start + length <= 24 * 60) Meet(course, j, slot.Day, start, length);
        }
        continue;
      }
      switch (profile) {
        case InstanceProfile::Realistic:
          RealisticPattern(dice, course);
          break;
        case InstanceProfile::Dense:
          DensePattern(dice, course);
          break;
        case InstanceProfile::Sparse:
          SparsePattern(dice, course);
          break;
        case InstanceProfile::Hard:  // made whole above
        case InstanceProfile::Short:
          break;
      }
    }
  }
  return schedule;
}
