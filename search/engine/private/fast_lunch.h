#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/combo_records.h"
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
  // The runs of atoms the stretches of `depth` leave for the start of lunch, day by day, of the
  // days the prefix cut the window on and that do not keep the rule whatever follows:
  // -100 - day, the number of runs, then the first and last atom of each.
  void AppendRuns(int depth, std::vector<std::int32_t>& runs) const;
  // Whether every later choice that keeps the rule with the prefix of `depth` keeps it with a
  // prefix of the same depth whose AppendRuns were `runs`: on every day the other prefix has
  // runs, every atom this one's key holds lies in them. AppendKey(depth) must have been asked
  // first.
  bool Within(int depth, const std::int32_t* runs, int length) const;
  // Whether the prefix of `depth` completed with the later choices of `choice` keeps the rule.
  bool KeepsWith(int depth, const ChoiceVector& choice) const;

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

  // The runs of atoms of day `d` of `depth` (at most MOST_STRETCHES), merged where they meet;
  // false when one of them holds an atom no later class rules out.
  bool RunsOf(int depth, int d, std::pair<int, int>* runs, int& count) const;
  // The parts of AppendKey and of AppendRuns for a day, with the state they were made from.
  struct DayKeyCache {
    int Source = -1;
    std::uint32_t Version = 0;
    std::vector<std::int32_t> Numbers;
    std::vector<std::int32_t> Runs;
  };
  // The parts for day `d` of `depth`: nothing when the day keeps lunch whatever follows.
  void DayKeyOf(int depth, int d, DayKeyCache& part) const;
  // The same, kept for the days the last courses left as they were.
  const DayKeyCache& DayKey(int depth, int d) const;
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
  // How often each day of each depth was worked out, and the parts each day of each depth had
  // last.
  std::uint32_t version_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  mutable DayKeyCache day_keys_[MAX_SUBJECTS + 1][WEEK_DAYS];
};
