/*
 * Scores a candidate from the course it chose for each subject. The day count joins one bit mask
 * per course; the breaks come from gathering the classes by day, sorting them and measuring
 * between neighbours. Neither evaluation needs the other, as they fill different score fields.
 */
#include "search/evaluation.h"

#include <algorithm>
#include <bit>

namespace {

// One class on the raster: the columns First..Last.
struct ColumnRun {
  int First;
  int Last;
};

// Nine slots for each of ten subjects is the most a day can hold.
constexpr int MAX_RUNS_PER_DAY = MAX_SUBJECTS * SLOT_COUNT;

}  // namespace

// A used slot below WEEKDAY_COUNT sets the bit of its own index, whatever its Day holds; a later
// slot sets the bit of its Day.
std::uint8_t CourseDays(const Course& course) {
  std::uint8_t mask = 0;
  for (int j = 0; j < WEEKDAY_COUNT; ++j) {
    if (course.Slots[j].Day != NO_DAY) mask |= static_cast<std::uint8_t>(1u << j);
  }
  for (int j = WEEKDAY_COUNT; j < SLOT_COUNT; ++j) {
    if (course.Slots[j].Day < WEEKDAY_COUNT) {
      mask |= static_cast<std::uint8_t>(1u << course.Slots[j].Day);
    }
  }
  return mask;
}

void CountDays(const Schedule& schedule, Candidate& candidate) {
  std::uint8_t days = 0;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    days |= CourseDays(schedule.Subjects[i].Courses[candidate.Choice[i]]);
  }
  candidate.Score.DayCount = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(days)));
}

void EvaluateByIntervals(const Schedule& schedule, Candidate& candidate) {
  ColumnRun runs[7][MAX_RUNS_PER_DAY];
  int run_count[7] = {};
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    ForEachClass(schedule.Subjects[i].Courses[candidate.Choice[i]],
                 [&](const TimeSlot&, const ClassColumns& x) {
                   runs[x.Day][run_count[x.Day]++] = {x.First, x.Last};
                 });
  }
  std::int32_t total = 0;
  std::int32_t longest = 0;
  for (int d = 0; d < 7; ++d) {
    ColumnRun* day = runs[d];
    const int n = run_count[d];
    std::sort(day, day + n,
              [](const ColumnRun& a, const ColumnRun& b) { return a.First < b.First; });
    for (int k = 1; k < n; ++k) {
      // After the sort, overlapping classes always show up in some neighbouring pair. Both ends
      // are inclusive, so 3..5 and 5..7 conflict; LongestBreak then keeps its old value.
      if (day[k].First <= day[k - 1].Last) {
        candidate.Score.TotalBreak = CONFLICT_BREAK;
        return;
      }
      std::int32_t gap = 0;
      // Runs 3..5 and 9..10 leave columns 6 to 8; if 7 is not counted, the gap is 2.
      for (int x = day[k - 1].Last + 1; x < day[k].First; ++x) gap += IsCountedColumn(x) ? 1 : 0;
      total += gap;
      longest = std::max(longest, gap);
    }
  }
  candidate.Score.TotalBreak = total;
  candidate.Score.LongestBreak = longest;
}
