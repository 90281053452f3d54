#pragma once

#include <cstdint>
#include <vector>

#include "search/fast_model.h"

// The lunch rule in the fast search, as a cut and a check of the last subject's courses. For
// each depth of the search it keeps, day by day, the stretches of the lunch window that the
// chosen courses leave free and that are long enough for lunch. Later classes only fill time,
// so a stretch too short never grows again and only the long enough ones are kept: a prefix
// with a day of classes that has none left cannot be completed into a combination that keeps
// the rule. Without a lunch rule every question is answered at once.
class FastLunchState {
 public:
  explicit FastLunchState(const FastModel& model);

  // The state of depth `subject` after course `course` of that subject is taken onto the state
  // of the depth before, and the courses of later subjects in `alive` (by subject) that would
  // leave no lunch with the prefix dropped; false when a day with a class of the prefix has no
  // stretch long enough left, or a later subject no course left (the state of that depth is
  // then not to be read).
  bool Enter(int subject, int course, CourseSet* alive);
  // Whether course `course` of subject depth + 1, taken onto the state of `depth`, keeps the
  // rule.
  bool Keeps(int depth, int subject, int course) const;
  // The state of `depth` as numbers for a memo key: two prefixes with the same keep the rule
  // with exactly the same later choices (the atoms of FastModel::LunchAtoms that their
  // stretches leave for the start of lunch, day by day). A day that leaves an atom no class of
  // a later subject rules out keeps the rule whatever follows, and is left out. Nothing without
  // a lunch rule.
  void AppendKey(int depth, std::vector<std::int32_t>& key) const;

 private:
  // The most stretches a day can hold: every class of every subject on one day can cut one
  // more, and a course has at most three classes on a day.
  static constexpr int MOST_STRETCHES = 3 * MAX_SUBJECTS + 1;
  struct Day {
    int Count = 0;
    std::int16_t From[MOST_STRETCHES];
    std::int16_t To[MOST_STRETCHES];
  };
  // Day d of depth i is the one of depth source_[i][d]: only the days a course has a class in
  // the window on are worked out again.
  const Day& At(int depth, int day) const { return days_[source_[depth][day]][day]; }

  // The part of AppendKey for day `d` of `depth`: nothing when the day keeps lunch whatever
  // follows.
  void DayKeyOf(int depth, int d, std::vector<std::int32_t>& numbers) const;
  // Whether the course's spans on `day` leave a stretch of `day` long enough.
  bool Leaves(const Day& day, int subject, int course, int d) const;

  const FastModel& model_;
  const bool on_;
  const int subjects_;
  // Per subject and day, its usable courses with a span on that day. Per depth and day, the
  // most minutes of the window a course of a later subject takes on that day, and one more
  // than the most spans it has there: a day whose longest stretch exceeds the first by the
  // second times the lunch minutes keeps a stretch long enough whatever later course is added.
  CourseSet on_day_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  int most_taken_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  int most_pieces_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  Day days_[MAX_SUBJECTS + 1][WEEK_DAYS];
  int source_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  // How often each day of each depth was worked out, and the part of the key each day of each
  // depth had last, with the state it was made from.
  std::uint32_t version_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  struct DayKey {
    int Source = -1;
    std::uint32_t Version = 0;
    std::vector<std::int32_t> Numbers;
  };
  mutable DayKey day_keys_[MAX_SUBJECTS + 1][WEEK_DAYS];
};
