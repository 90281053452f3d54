// Fuzz target for the data file reader: any text must either be refused with a message or
// give a schedule within the model's limits that writes back to a file reading back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/schedule.h"
#include "services/schedule_file.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "schedule file fuzz: %s\n", what);
    std::abort();
  }
}

void CheckLimits(const Schedule& schedule) {
  Check(schedule.SubjectCount >= 1 && schedule.SubjectCount <= MAX_SUBJECTS, "subject count");
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Subject& subject = schedule.Subjects[i];
    Check(subject.CourseCount <= MAX_COURSES, "course count");
    Check(subject.Name.Len() == NAME_LENGTH, "name width");
    for (int k = 1; k <= subject.CourseCount; ++k) {
      const Course& course = subject.Courses[k];
      Check(course.Code.Len() == CODE_LENGTH, "code width");
      for (int j = 0; j < SLOT_COUNT; ++j) {
        const TimeSlot& slot = course.Slots[j];
        if (slot.Day == NO_DAY) {
          Check(slot.Start == EMPTY_TIME && slot.Finish == EMPTY_TIME, "unused slot");
          continue;
        }
        Check(slot.Day <= 6, "day");
        Check(j >= 7 || slot.Day == j, "weekday slot on its own day");
        Check(slot.Start >= 0 && slot.Start <= 2359 && slot.Start % 100 < 60, "start");
        Check(slot.Finish >= 0 && slot.Finish <= 2400 && slot.Finish % 100 < 60, "finish");
      }
    }
  }
}

// Compares the records in use, or with `every_record` all of them, past the counts too.
bool SameSchedule(const Schedule& a, const Schedule& b, bool every_record = false) {
  if (a.SubjectCount != b.SubjectCount) return false;
  const int subjects = every_record ? MAX_SUBJECTS : a.SubjectCount;
  for (int i = 1; i <= subjects; ++i) {
    const Subject& x = a.Subjects[i];
    const Subject& y = b.Subjects[i];
    if (!(x.Name == y.Name) || x.CourseCount != y.CourseCount) return false;
    const int courses = every_record ? MAX_COURSES : x.CourseCount;
    for (int k = 1; k <= courses; ++k) {
      if (!(x.Courses[k].Code == y.Courses[k].Code)) return false;
      for (int j = 0; j < SLOT_COUNT; ++j) {
        if (!(x.Courses[k].Slots[j] == y.Courses[k].Slots[j])) return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Large records: keep them off the stack. The schedule starts from a recognisable state so
  // that a refusal can be seen to leave it exactly as it was.
  static Schedule schedule;
  static Schedule before;
  before = Schedule{};
  before.SubjectCount = 2;
  before.Subjects[1].Name.Assign("Before");
  before.Subjects[1].CourseCount = 1;
  before.Subjects[1].Courses[1].Code.Assign("OLD-1");
  before.Subjects[1].Courses[1].Slots[0] = {0, 900, 950};
  schedule = before;
  std::string error;
  if (!ParseScheduleText(text, schedule, error)) {
    Check(!error.empty(), "a refusal without a message");
    Check(SameSchedule(schedule, before, true), "a refused file changed the schedule");
    return 0;
  }
  CheckLimits(schedule);
  std::string written;
  Check(FormatScheduleText(schedule, written, error), "a loaded schedule cannot be written");
  static Schedule again;
  again = Schedule{};
  Check(ParseScheduleText(written, again, error), "a written file cannot be read back");
  Check(SameSchedule(schedule, again), "the round trip changed the schedule");
  return 0;
}
