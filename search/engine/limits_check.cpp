/*
 * Finds the courses that break the student's limits, builds a schedule without them and tests
 * whether a combination leaves time for lunch. LeftOutCourses judges every course once, when it is
 * made; KeepCourses then packs the remaining courses under new numbers from 1, and ToOriginal
 * turns a choice in those numbers back. The lunch rule depends on how courses fall together, so it
 * leaves out no single course and is tested per combination by KeepsLunch. Times are compared in
 * minutes of the day.
 */
#include "search/limits_check.h"

#include <algorithm>

namespace {

// A class overlaps start..end when some of its time lies inside (one of no length when its
// moment lies strictly inside).
bool Overlap(const ClassMinutes& c, int start, int end) {
  // Both comparisons are strict, so touching is no overlap: a class 9:00-10:00 (540-600) against a
  // busy time from 10:00 fails at 600 < 600.
  return c.Start < end && start < c.End;
}

}  // namespace

void BrokenLimits::Join(const BrokenLimits& other) {
  for (const int b : other.Busy) {
    if (std::find(Busy.begin(), Busy.end(), b) == Busy.end()) Busy.push_back(b);
  }
  // Restores the order of the limits, which BrokenTexts follows.
  std::sort(Busy.begin(), Busy.end());
  NotBefore = NotBefore || other.NotBefore;
  NotAfter = NotAfter || other.NotAfter;
  Free = Free || other.Free;
}

ClassMinutes MinutesOf(const TimeSlot& slot) {
  const int start = MinutesOfDay(slot.Start);
  // A finish before the start gives a class of no length at its start, so End is never below
  // Start.
  return {slot.Day, start, std::max(start, MinutesOfDay(slot.Finish))};
}

BrokenLimits LimitsBrokenBy(const Course& course, const StudentLimits& limits) {
  BrokenLimits broken;
  for (const TimeSlot& slot : course.Slots) {
    if (slot.Day >= WEEKDAY_COUNT) continue;  // unused
    const ClassMinutes c = MinutesOf(slot);
    for (std::size_t b = 0; b < limits.Busy.size(); ++b) {
      const BusyTime& busy = limits.Busy[b];
      if (!busy.Days.Has(c.Day)) continue;
      // Several classes of a course may fall into the same busy time; its index is recorded once.
      if (Overlap(c, MinutesOfDay(busy.Start), MinutesOfDay(busy.Finish)) &&
          std::find(broken.Busy.begin(), broken.Busy.end(), static_cast<int>(b)) ==
              broken.Busy.end()) {
        broken.Busy.push_back(static_cast<int>(b));
      }
    }
    // A class that starts exactly at the limit, or ends exactly at the other one, keeps to it.
    if (limits.NotBefore && c.Start < MinutesOfDay(*limits.NotBefore)) broken.NotBefore = true;
    if (limits.NotAfter && c.End > MinutesOfDay(*limits.NotAfter)) broken.NotAfter = true;
    if (limits.Free.Has(c.Day)) broken.Free = true;
  }
  std::sort(broken.Busy.begin(), broken.Busy.end());
  return broken;
}

std::vector<std::string> BrokenTexts(const BrokenLimits& broken, const StudentLimits& limits) {
  std::vector<std::string> texts;
  for (const int b : broken.Busy)
    texts.push_back(BusyText(limits.Busy[static_cast<std::size_t>(b)]));
  if (broken.NotBefore && limits.NotBefore) {
    texts.push_back("not before " + TimeText(*limits.NotBefore));
  }
  if (broken.NotAfter && limits.NotAfter)
    texts.push_back("not after " + TimeText(*limits.NotAfter));
  if (broken.Free) texts.push_back("free " + DaySetText(limits.Free));
  return texts;
}

LeftOutCourses::LeftOutCourses(const Schedule& schedule)
    : subject_count_(schedule.SubjectCount),
      broken_(MAX_SUBJECTS + 1, std::vector<BrokenLimits>(MAX_COURSES + 1)),
      count_(MAX_SUBJECTS + 1, 0),
      course_count_(MAX_SUBJECTS + 1, 0) {
  // Filled before the early return below, because EmptiedSubject and BrokenBySubject read these
  // counts even when no limit is set.
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    course_count_[static_cast<std::size_t>(i)] = schedule.Subjects[i].CourseCount;
  }
  const StudentLimits& limits = schedule.Limits;
  // A lunch rule is not asked for here: alone it leaves every course in, and all counts stay 0.
  const bool leaves_out =
      !limits.Busy.empty() || limits.NotBefore || limits.NotAfter || !limits.Free.Empty();
  if (!leaves_out) return;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Subject& subject = schedule.Subjects[i];
    for (int k = 1; k <= subject.CourseCount; ++k) {
      BrokenLimits& broken = broken_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
      broken = LimitsBrokenBy(subject.Courses[k], limits);
      if (broken.Any()) ++count_[static_cast<std::size_t>(i)];
    }
  }
}

int LeftOutCourses::Total() const {
  int total = 0;
  for (int i = 1; i <= subject_count_; ++i) total += Count(i);
  return total;
}

int LeftOutCourses::EmptiedSubject() const {
  for (int i = 1; i <= subject_count_; ++i) {
    // Without the first test a subject that has no courses at all would match as 0 == 0 and be
    // blamed on the limits.
    if (Count(i) > 0 && Count(i) == course_count_[static_cast<std::size_t>(i)]) return i;
  }
  return 0;
}

// The union over the subject's courses, so a limit that several of them break is named once.
BrokenLimits LeftOutCourses::BrokenBySubject(int subject) const {
  BrokenLimits all;
  for (int k = 1; k <= course_count_[static_cast<std::size_t>(subject)]; ++k) {
    all.Join(Broken(subject, k));
  }
  return all;
}

// With course 2 of 4 left out, the kept numbers 1, 2, 3 stand for 1, 3, 4. Entries past the last
// subject stay as they are.
ChoiceVector KeptCourses::ToOriginal(const ChoiceVector& kept_choice) const {
  ChoiceVector choice = kept_choice;
  for (int i = 1; i <= Kept->SubjectCount; ++i) {
    choice[static_cast<std::size_t>(i)] =
        Original[static_cast<std::size_t>(i)][kept_choice[static_cast<std::size_t>(i)]];
  }
  return choice;
}

KeptCourses KeepCourses(const Schedule& schedule, const LeftOutCourses& left_out) {
  KeptCourses out;
  out.Kept = std::make_unique<Schedule>(schedule);
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Subject& subject = schedule.Subjects[i];
    Subject& kept = out.Kept->Subjects[i];
    int n = 0;
    for (int k = 1; k <= subject.CourseCount; ++k) {
      // Skipping without raising n closes the gap, so the kept courses stay numbered 1..n without
      // holes and in their old order.
      if (left_out.IsLeftOut(i, k)) continue;
      ++n;
      kept.Courses[n] = subject.Courses[k];
      out.Original[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)] =
          static_cast<std::uint8_t>(k);
    }
    // The records past the new count are the ones the schedule had there; nothing reads them.
    kept.CourseCount = static_cast<std::uint8_t>(n);
  }
  return out;
}

// Sweeps the classes by start and measures the gaps inside the window. For 11:00-14:00 (660-840)
// with classes 10:00-11:30 and 12:15-13:00: 600 - 660 is negative, 735 - 690 gives 45, and the
// rest 840 - 780 gives 60, the result. It is never below 0, and without classes it is the whole
// window.
int LongestFreeStretch(const LunchRule& lunch, const ClassMinutes* classes, int count) {
  const int from = MinutesOfDay(lunch.From), to = MinutesOfDay(lunch.To);
  // The classes that reach into the window, by start.
  ClassMinutes inside[MAX_SUBJECTS * SLOT_COUNT];
  int n = 0;
  for (int k = 0; k < count && n < MAX_SUBJECTS * SLOT_COUNT; ++k) {
    if (classes[k].End > from && classes[k].Start < to) inside[n++] = classes[k];
  }
  std::sort(inside, inside + n,
            [](const ClassMinutes& a, const ClassMinutes& b) { return a.Start < b.Start; });
  int longest = 0;
  int free_from = from;
  for (int k = 0; k < n; ++k) {
    longest = std::max(longest, inside[k].Start - free_from);
    // The later end wins: a short class inside a longer one must not move the free time back.
    free_from = std::max(free_from, inside[k].End);
  }
  return std::max(longest, to - free_from);
}

// Needs a valid course number in choice for each of the first `subjects` subjects.
bool KeepsLunch(const LunchRule& lunch, const Schedule& schedule, const ChoiceVector& choice,
                int subjects) {
  // Each day has room for every slot of every subject, so the counts below cannot run past the
  // end.
  ClassMinutes classes[WEEKDAY_COUNT][MAX_SUBJECTS * SLOT_COUNT];
  int count[WEEKDAY_COUNT] = {};
  bool has_class[WEEKDAY_COUNT] = {};
  for (int i = 1; i <= subjects; ++i) {
    const Course& course = schedule.Subjects[i].Courses[choice[static_cast<std::size_t>(i)]];
    for (const TimeSlot& slot : course.Slots) {
      if (slot.Day >= WEEKDAY_COUNT) continue;
      has_class[slot.Day] = true;
      classes[slot.Day][count[slot.Day]++] = MinutesOf(slot);
    }
  }
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    // A day without classes passes untested, and a stretch of exactly the required minutes is
    // enough.
    if (has_class[d] && LongestFreeStretch(lunch, classes[d], count[d]) < lunch.Minutes) {
      return false;
    }
  }
  return true;
}
