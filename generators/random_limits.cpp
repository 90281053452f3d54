/*
 * Draws each kind of limit by its own chance, so a result may hold several of them or none.
 * EdgesOf first gathers the times of the classes in use, and RandomLimits then picks from these or
 * from a plain range. Times are handled as minutes after midnight, clamped, and only then encoded.
 */
#include "generators/random_limits.h"

#include <algorithm>
#include <vector>

#include "private/dice.h"

namespace {

constexpr int DAY_END = 24 * 60;
constexpr int LAST_START = 23 * 60 + 59;

// A used slot's day and its minutes.
struct Edge {
  int Day;
  int Start;
  int Finish;
};

// Sections with equal times each add an entry, so shared times are picked more often.
std::vector<Edge> EdgesOf(const Schedule& schedule) {
  std::vector<Edge> edges;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    for (int k = 1; k <= schedule.Subjects[i].CourseCount; ++k) {
      for (const TimeSlot& slot : schedule.Subjects[i].Courses[k].Slots) {
        if (slot.Day >= WEEKDAY_COUNT) continue;
        edges.push_back({slot.Day, MinutesOfDay(slot.Start), MinutesOfDay(slot.Finish)});
      }
    }
  }
  return edges;
}

int Clamp(int minutes, int hi) {
  return std::clamp(minutes, 0, hi);
}

}  // namespace

StudentLimits RandomLimits(std::uint32_t seed, const Schedule& schedule) {
  // The changed seed gives other draws than RandomSchedule makes from the same number.
  Dice dice(seed ^ 0x1137u);
  const std::vector<Edge> edges = EdgesOf(schedule);
  // Null when the schedule has no class, so each use tests the pointer first and falls back to a
  // plain range.
  const auto some_edge = [&]() -> const Edge* {
    return edges.empty() ? nullptr
                         : &edges[static_cast<std::size_t>(
                               dice.Between(0, static_cast<int>(edges.size()) - 1))];
  };
  StudentLimits limits;
  if (dice.Chance(60)) {
    const int count = dice.Between(1, 3);
    for (int b = 0; b < count; ++b) {
      BusyTime busy;
      const Edge* e = some_edge();
      busy.Days.Add(e && dice.Chance(70) ? e->Day : dice.Between(0, 6));
      while (dice.Chance(35)) busy.Days.Add(dice.Between(0, 6));
      // Often where a class ends, so that it ends exactly as the busy time starts.
      int start = e && dice.Chance(50) ? e->Finish : dice.Between(7 * 12, 21 * 12) * 5;
      start = Clamp(start, LAST_START);
      int finish = start + dice.Between(3, 48) * 5;
      // With a start of 10:50 and a class beginning at 12:00, the busy time becomes 10:50-12:00
      // and just touches that class.
      if (const Edge* f = some_edge(); f && dice.Chance(40) && f->Start > start) finish = f->Start;
      busy.Start = Encode(start);
      busy.Finish = Encode(Clamp(finish, DAY_END));
      if (busy.Finish > busy.Start) limits.Busy.push_back(busy);
    }
  }
  if (dice.Chance(30)) {
    const Edge* e = some_edge();
    limits.NotBefore = Encode(
        Clamp(e && dice.Chance(50) ? e->Start : dice.Between(7 * 12, 10 * 12) * 5, LAST_START));
  }
  if (dice.Chance(30)) {
    const Edge* e = some_edge();
    const int end = e && dice.Chance(50) ? e->Finish : dice.Between(15 * 12, 22 * 12) * 5;
    const TimeOfDay not_after = Encode(Clamp(end, DAY_END));
    // An end at or before NotBefore is dropped: 14:00 with 10:50 would leave no time at all.
    if (!limits.NotBefore || not_after > *limits.NotBefore) limits.NotAfter = not_after;
  }
  if (dice.Chance(25)) {
    limits.Free.Add(dice.Between(0, 6));
    if (dice.Chance(30)) limits.Free.Add(dice.Between(0, 6));
  }
  if (dice.Chance(50)) {
    LunchRule lunch;
    const Edge* e = some_edge();
    int from = e && dice.Chance(40) ? e->Finish : 11 * 60 + dice.Between(0, 90);
    // Starting at 23:49 at the latest leaves at least 11 minutes before midnight, so the window
    // always holds the 10-minute minimum drawn below.
    from = Clamp(from, LAST_START - 10);
    const int to = Clamp(from + dice.Between(30, 180), DAY_END);
    const int window = to - from;
    lunch.From = Encode(from);
    lunch.To = Encode(to);
    // A quarter of the rules ask for the whole window, the tightest case.
    lunch.Minutes = dice.Chance(25) ? window : dice.Between(std::min(10, window), window);
    limits.Lunch = lunch;
  }
  return limits;
}
