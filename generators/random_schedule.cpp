#include "generators/random_schedule.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "private/dice.h"
#include "private/hard_term.h"
#include "private/short_term.h"

namespace {

// A lab or a second meeting in one of the special slots, sometimes on a day that the course's
// weekday slots already use: right after the class (touching), overlapping it, or apart.
void AddSpecial(Dice& dice, Course& course, int slot, int min_start, int max_start) {
  int day = dice.Between(0, 6);
  int start = dice.Between(min_start / 10, max_start / 10) * 10;
  const TimeSlot& same_day = course.Slots[day];
  if (same_day.Day != NO_DAY && dice.Chance(60)) {
    switch (dice.Between(0, 3)) {
      case 0:
        start = MinutesOfDay(same_day.Finish);
        break;  // touching
      case 1:
        start = MinutesOfDay(same_day.Finish) + 2;
        break;  // same column
      case 2:
        start = MinutesOfDay(same_day.Start) + dice.Between(-30, 30);
        break;  // clash
      default:
        start = MinutesOfDay(same_day.Finish) + 3;
        break;  // next column
    }
    if (start < 0) start = 0;
    if (start > 23 * 60 + 59) start = 23 * 60 + 59;
  }
  const int length = dice.Chance(50) ? 170 : 110;
  SetSlot(course, slot, day, Encode(start), After(Encode(start), length));
}

// One realistic section: MWF 50 minutes, TTh 75 minutes, a weekly seminar, or a lab course.
void UniversitySection(Dice& dice, Course& course) {
  ClearAll(course);
  switch (dice.Between(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3: {  // MWF, on the hour or ten past
      const int start = dice.Between(8, 16) * 60 + (dice.Chance(25) ? 10 : 0);
      for (int day : {0, 2, 4}) SetSlot(course, day, day, Encode(start), After(Encode(start), 50));
      break;
    }
    case 4:
    case 5:
    case 6: {  // TTh on the usual 90-minute grid
      const int start = 8 * 60 + dice.Between(0, 8) * 90;
      for (int day : {1, 3}) SetSlot(course, day, day, Encode(start), After(Encode(start), 75));
      break;
    }
    case 7: {  // a weekly seminar, sometimes in the evening
      const int day = dice.Between(0, 5);
      const int start = dice.Chance(30) ? 18 * 60 + 30 : dice.Between(8, 15) * 60;
      SetSlot(course, day, day, Encode(start), After(Encode(start), dice.Chance(50) ? 170 : 110));
      break;
    }
    case 8: {  // MW 80 minutes
      const int start = dice.Between(8, 17) * 60 + 30;
      for (int day : {0, 2}) SetSlot(course, day, day, Encode(start), After(Encode(start), 80));
      break;
    }
    default:  // online: no meeting at all
      return;
  }
  if (dice.Chance(30)) AddSpecial(dice, course, 7, 8 * 60, 18 * 60);
  if (dice.Chance(8)) AddSpecial(dice, course, 8, 8 * 60, 18 * 60);
}

// Classes of 20..120 minutes at any minute between 9:00 and 13:00 on two or three days.
void DenseSection(Dice& dice, Course& course) {
  ClearAll(course);
  if (dice.Chance(5)) return;
  const int meetings = dice.Between(1, 3);
  for (int m = 0; m < meetings; ++m) {
    const int day = dice.Between(0, 4);
    const int start = dice.Between(9 * 60, 12 * 60);
    SetSlot(course, day, day, Encode(start), After(Encode(start), dice.Between(20, 120)));
  }
  if (dice.Chance(25)) AddSpecial(dice, course, dice.Between(7, 8), 9 * 60, 12 * 60);
}

// One or two short classes anywhere in the week, 7:00..22:00 on a five-minute grid.
void SparseSection(Dice& dice, Course& course) {
  ClearAll(course);
  if (dice.Chance(10)) return;
  const int meetings = dice.Between(1, 2);
  for (int m = 0; m < meetings; ++m) {
    const int day = dice.Between(0, 6);
    const int start = dice.Between(7 * 12, 21 * 12) * 5;
    SetSlot(course, day, day, Encode(start), After(Encode(start), dice.Between(3, 12) * 5));
  }
  if (dice.Chance(15)) AddSpecial(dice, course, 7, 7 * 60, 21 * 60);
}

// Any slot, any day, any minute: the small schedules where every oddity is likely.
void TinySection(Dice& dice, Course& course) {
  ClearAll(course);
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (!dice.Chance(slot < 7 ? 30 : 15)) continue;
    const int day = slot < 7 ? slot : dice.Between(0, 6);
    const int start = dice.Between(8 * 60, 14 * 60);
    SetSlot(course, slot, day, Encode(start), After(Encode(start), dice.Between(0, 130)));
  }
}

// Moves some starts into the raster's edge columns (0:00..0:07) and turns some slots around.
void AddOddities(Dice& dice, Course& course, const RandomScheduleSettings& settings) {
  for (TimeSlot& slot : course.Slots) {
    if (slot.Day == NO_DAY) continue;
    if (settings.AllowEarlyStarts && dice.Chance(10)) {
      slot.Start = static_cast<TimeOfDay>(dice.Between(0, 7));
      if (dice.Chance(50)) slot.Finish = static_cast<TimeOfDay>(dice.Between(0, 20));
    }
    // A class that ends at midnight is not turned around: 24:00 is no start.
    if (settings.AllowReversedSlots && dice.Chance(3) && slot.Finish < 2400) {
      const TimeOfDay start = slot.Start;
      slot.Start = slot.Finish;
      slot.Finish = start;
    }
  }
}

// Two sections that touch or nearly touch: the second starts when the first ends, two
// minutes later (the same column) or three minutes later (the next column).
void TouchingPair(Dice& dice, Course& first, Course& second) {
  ClearAll(first);
  ClearAll(second);
  const int day = dice.Between(0, 4);
  const int start = dice.Between(8, 15) * 60;
  const TimeOfDay finish = After(Encode(start), 50);
  SetSlot(first, day, day, Encode(start), finish);
  constexpr int DELAYS[] = {0, 2, 3};
  const int next = MinutesOfDay(finish) + DELAYS[dice.Between(0, 2)];
  SetSlot(second, day, day, Encode(next), After(Encode(next), 50));
}

// Subjects in one or two windows of the day of their own (so no two subjects clash; the
// windows in a shuffled order, so that later subjects lie on both sides of earlier ones),
// every class of one length on a five-minute grid, on two of Monday, Wednesday and Friday:
// the days repeat and the breaks differ by a few steps, so that many combinations tie, and
// two courses of a subject with the same days often have the same break but for their place.
void FillTiedTerm(Dice& dice, Schedule& schedule) {
  constexpr int DAY_PAIRS[3][2] = {{0, 2}, {0, 4}, {2, 4}};
  const int subjects = schedule.SubjectCount;
  const int length = 5 * dice.Between(4, 10);
  const int width = length + 5 * dice.Between(2, 8);
  const int windows_per_subject = dice.Chance(50) ? 1 : 2;
  std::vector<int> owner;
  for (int w = 0; w < windows_per_subject; ++w) {
    for (int i = 1; i <= subjects; ++i) owner.push_back(i);
  }
  for (int k = static_cast<int>(owner.size()) - 1; k > 0; --k) {
    std::swap(owner[static_cast<std::size_t>(k)],
              owner[static_cast<std::size_t>(dice.Between(0, k))]);
  }
  std::vector<int> window_start[MAX_SUBJECTS + 1];
  for (std::size_t k = 0; k < owner.size(); ++k) {
    window_start[owner[k]].push_back(8 * 60 + static_cast<int>(k) * (width + 5));
  }
  for (int i = 1; i <= subjects; ++i) {
    Subject& subject = schedule.Subjects[i];
    const std::vector<int>& starts = window_start[i];
    for (int c = 1; c <= subject.CourseCount; ++c) {
      Course& course = subject.Courses[c];
      course.Code.Assign("S" + std::to_string(i) + "-" + std::to_string(c));
      ClearAll(course);
      const int window = starts[static_cast<std::size_t>(dice.Between(0, windows_per_subject - 1))];
      const int start = window + 5 * dice.Between(0, (width - length) / 5);
      const int* days = DAY_PAIRS[dice.Between(0, 2)];
      Meet(course, days[0], days[0], start, length);
      if (dice.Chance(15)) {
        Meet(course, 7, days[1], start, length);
      } else {
        Meet(course, days[1], days[1], start, length);
      }
    }
  }
}

}  // namespace

Schedule RandomSchedule(std::uint32_t seed, const RandomScheduleSettings& settings) {
  Dice dice(seed);
  Schedule schedule;
  int subjects = 0, min_courses = 1, max_courses = 1;
  switch (settings.Profile) {
    case ScheduleProfile::University:
      subjects = dice.Between(2, 7);
      min_courses = 1;
      max_courses = 8;
      break;
    case ScheduleProfile::ConflictDense:
      subjects = dice.Between(2, 6);
      min_courses = 2;
      max_courses = 10;
      break;
    case ScheduleProfile::ConflictSparse:
      subjects = dice.Between(2, 8);
      min_courses = 1;
      max_courses = 6;
      break;
    case ScheduleProfile::Tiny:
      subjects = dice.Between(1, 3);
      min_courses = 1;
      max_courses = 3;
      break;
    case ScheduleProfile::Hard:
      subjects = dice.Between(2, 7);
      min_courses = 2;
      max_courses = 10;
      break;
    case ScheduleProfile::Short:
      subjects = dice.Between(3, 6);
      min_courses = 2;
      max_courses = 12;
      break;
    case ScheduleProfile::Ties:
      subjects = dice.Between(3, 5);
      min_courses = 2;
      max_courses = 36;
      break;
  }
  schedule.SubjectCount = static_cast<std::uint8_t>(subjects);
  std::uint64_t product = 1;
  for (int i = 1; i <= subjects; ++i) {
    Subject& subject = schedule.Subjects[i];
    subject.Name.Assign("Subject " + std::to_string(i));
    int count = dice.Between(min_courses, max_courses);
    // Later subjects get fewer courses once the product grows too large.
    while (count > 1 && product * static_cast<std::uint64_t>(count) > settings.MaxCombinations)
      --count;
    product *= static_cast<std::uint64_t>(count);
    subject.CourseCount = static_cast<std::uint8_t>(count);
    // The hard and the tied terms are made whole below, with their own rules.
    const bool whole_term =
        settings.Profile == ScheduleProfile::Hard || settings.Profile == ScheduleProfile::Ties;
    for (int k = 1; k <= count && !whole_term; ++k) {
      Course& course = subject.Courses[k];
      course.Code.Assign("S" + std::to_string(i) + "-" + std::to_string(k));
      if (k > 1 && dice.Chance(15)) {  // an identical section: a tie in every combination
        const int twin = dice.Between(1, k - 1);
        for (int j = 0; j < SLOT_COUNT; ++j) course.Slots[j] = subject.Courses[twin].Slots[j];
        continue;
      }
      if (k > 1 && dice.Chance(8)) {
        TouchingPair(dice, subject.Courses[k - 1], course);
        continue;
      }
      switch (settings.Profile) {
        case ScheduleProfile::University:
          UniversitySection(dice, course);
          break;
        case ScheduleProfile::ConflictDense:
          DenseSection(dice, course);
          break;
        case ScheduleProfile::ConflictSparse:
          SparseSection(dice, course);
          break;
        case ScheduleProfile::Tiny:
          TinySection(dice, course);
          break;
        case ScheduleProfile::Short:
          ShortPattern(dice, course);
          continue;  // every course with times of its own
        case ScheduleProfile::Hard:
        case ScheduleProfile::Ties:
          break;
      }
      AddOddities(dice, course, settings);
    }
  }
  if (settings.Profile == ScheduleProfile::Hard) FillHardTerm(dice, schedule);
  if (settings.Profile == ScheduleProfile::Ties) FillTiedTerm(dice, schedule);
  // Records past the counts stay as the model leaves them after ClearSchedule.
  for (int i = 1; i <= MAX_SUBJECTS; ++i) {
    for (int k = schedule.Subjects[i].CourseCount + 1; k <= MAX_COURSES; ++k) {
      ClearAll(schedule.Subjects[i].Courses[k]);
    }
  }
  return schedule;
}

SearchOptions RandomOptions(std::uint32_t seed) {
  Dice dice(seed ^ 0x5eedu);
  SearchOptions options;
  const int mode_roll = dice.Between(1, 100);
  options.Mode = mode_roll <= 46 ? 0 : mode_roll <= 92 ? 1 : mode_roll <= 96 ? 2 : 255;
  options.ReportCount = static_cast<std::uint8_t>(dice.Between(1, 10));
  const int break_roll = dice.Between(1, 100);
  if (break_roll <= 80) {
    options.MaxBreak = static_cast<std::int16_t>(dice.Between(0, 300));
  } else {
    constexpr std::int16_t EXTREMES[] = {-32768, -1, 0, 5, 32767};
    options.MaxBreak = EXTREMES[dice.Between(0, 4)];
  }
  options.DayLimit = static_cast<std::uint8_t>(dice.Between(1, 7));
  options.WrongLengthHours = 3;
  return options;
}

std::string DescribeSchedule(const Schedule& schedule) {
  std::ostringstream out;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Subject& subject = schedule.Subjects[i];
    for (int k = 1; k <= subject.CourseCount; ++k) {
      out << "S" << i << " C" << k;
      for (int j = 0; j < SLOT_COUNT; ++j) {
        const TimeSlot& slot = subject.Courses[k].Slots[j];
        if (slot.Day == NO_DAY) continue;
        out << " [";
        if (j >= 7) out << "Special " << (j - 6) << " ";
        out << (slot.Day < 7 ? SLOT_NAMES[slot.Day] : "?") << " " << TimeText(slot.Start) << "-"
            << TimeText(slot.Finish) << "]";
      }
      out << "\n";
    }
  }
  return out.str();
}

std::string DescribeOptions(const SearchOptions& options) {
  std::ostringstream out;
  out << "Mode " << int(options.Mode) << " ReportCount " << int(options.ReportCount) << " MaxBreak "
      << options.MaxBreak << " DayLimit " << int(options.DayLimit);
  return out.str();
}
