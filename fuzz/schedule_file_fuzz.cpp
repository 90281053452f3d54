// Fuzz target for the data file reader: any text must either be refused with a message or
// give a schedule within the model's limits that writes back to a file reading back the same.

#include <algorithm>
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

// Compares what the file keeps: the term, the limits, and the texts, counts and slots of the
// records in use.
bool SameInUse(const Schedule& a, const Schedule& b) {
  if (a.SubjectCount != b.SubjectCount || a.Term != b.Term || a.Limits != b.Limits) return false;
  for (int i = 1; i <= a.SubjectCount; ++i) {
    const Subject& x = a.Subjects[i];
    const Subject& y = b.Subjects[i];
    if (x.Name.Str() != y.Name.Str() || x.CourseCount != y.CourseCount) return false;
    for (int k = 1; k <= x.CourseCount; ++k) {
      if (x.Courses[k].Code.Str() != y.Courses[k].Code.Str()) return false;
      if (!std::ranges::equal(x.Courses[k].Slots, y.Courses[k].Slots)) return false;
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
    Check(schedule == before, "a refused file changed the schedule");
    return 0;
  }
  CheckLimits(schedule);
  std::string written;
  Check(FormatScheduleText(schedule, written, error), "a loaded schedule cannot be written");
  static Schedule again;
  again = Schedule{};
  Check(ParseScheduleText(written, again, error), "a written file cannot be read back");
  Check(SameInUse(schedule, again), "the round trip changed the schedule");
  return 0;
}
