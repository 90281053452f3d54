/*
 * Scores a candidate without a raster: CountDays fills DayCount, while EvaluateByIntervals sorts
 * each day's column runs and adds up the counted columns between neighbours. They write separate
 * score fields, so either can run first.
 */
#include "search/evaluation.h"

#include <algorithm>

namespace {

// One class on the raster: the columns First..Last.
struct ColumnRun {
  int First;
  int Last;
};

// Nine slots for each of ten subjects is the most a day can hold.
constexpr int MAX_RUNS_PER_DAY = MAX_SUBJECTS * SLOT_COUNT;

}  // namespace

void CountDays(const Schedule& schedule, Candidate& candidate) {
  bool day_used[7] = {};
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Course& course = schedule.Subjects[i].Courses[candidate.Choice[i]];
    // A used slot 0 to 6 marks the day of its own index; slots 7 and 8 mark the day stored in
    // them.
    for (int j = 0; j <= 6; ++j) {
      if (course.Slots[j].Day != NO_DAY) day_used[j] = true;
    }
    for (int j = 7; j <= 8; ++j) {
      if (course.Slots[j].Day < 7) day_used[course.Slots[j].Day] = true;
    }
  }
  candidate.Score.DayCount = static_cast<std::uint8_t>(std::count(day_used, day_used + 7, true));
}

void EvaluateByIntervals(const Schedule& schedule, Candidate& candidate) {
  ColumnRun runs[7][MAX_RUNS_PER_DAY];
  int run_count[7] = {};
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Course& course = schedule.Subjects[i].Courses[candidate.Choice[i]];
    for (const TimeSlot& slot : course.Slots) {
      if (slot.Day >= 7) continue;
      const int first = TimeColumn(slot.Start);
      // A finish column before the start still leaves a run of one column, as DrawCandidate does.
      const int last = std::max(first, TimeColumn(slot.Finish));
      runs[slot.Day][run_count[slot.Day]++] = {first, last};
    }
  }
  std::int32_t total = 0;
  std::int32_t longest = 0;
  for (int d = 0; d < 7; ++d) {
    ColumnRun* day = runs[d];
    const int n = run_count[d];
    std::sort(day, day + n,
              [](const ColumnRun& a, const ColumnRun& b) { return a.First < b.First; });
    for (int k = 1; k < n; ++k) {
      // Once sorted by First, comparing neighbours is enough to find a clash. Last is inclusive,
      // so runs 10 to 20 and 20 to 30 clash; LongestBreak is then left as it was.
      if (day[k].First <= day[k - 1].Last) {
        candidate.Score.TotalBreak = CONFLICT_BREAK;
        return;
      }
      std::int32_t gap = 0;
      for (int x = day[k - 1].Last + 1; x < day[k].First; ++x) gap += IsCountedColumn(x) ? 1 : 0;
      total += gap;
      longest = std::max(longest, gap);
    }
  }
  candidate.Score.TotalBreak = total;
  candidate.Score.LongestBreak = longest;
}
