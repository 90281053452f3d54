#include "search/subject_conflicts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "search/evaluation.h"
#include "search/fast_model.h"

namespace {

// A class of a course on its day: the columns First..Last, as the search draws it.
struct ClassRun {
  int Day = 0;
  int First = 0;
  int Last = 0;
  TimeOfDay Start = 0;
  TimeOfDay Finish = 0;
};

struct CourseRuns {
  ClassRun Runs[SLOT_COUNT];
  int Count = 0;
};

CourseRuns RunsOf(const Course& course) {
  CourseRuns out;
  ForEachClass(course, [&](const TimeSlot& slot, const ClassColumns& x) {
    out.Runs[out.Count++] = {x.Day, x.First, x.Last, slot.Start, slot.Finish};
  });
  return out;
}

bool RunsMeet(const ClassRun& a, const ClassRun& b) {
  return a.Day == b.Day && a.First <= b.Last && b.First <= a.Last;
}

bool ClashesWithItself(const CourseRuns& c) {
  for (int p = 0; p < c.Count; ++p) {
    for (int q = p + 1; q < c.Count; ++q) {
      if (RunsMeet(c.Runs[p], c.Runs[q])) return true;
    }
  }
  return false;
}

// The class of the course that covers the column on the day, or nullptr.
const ClassRun* Covering(const CourseRuns& c, int day, int column) {
  for (int p = 0; p < c.Count; ++p) {
    const ClassRun& r = c.Runs[p];
    if (r.Day == day && r.First <= column && column <= r.Last) return &r;
  }
  return nullptr;
}

// The courses of each subject as bit sets (bit k - 1 for course k) and which of them can be
// taken next to which course of another subject, from the fast engine's conflict masks (the
// search's own rule for classes that meet). Courses of a subject that get on with exactly the
// same courses of every other subject are interchangeable, so only the first of them is a
// candidate: that keeps the search small when sections repeat each other's times.
class ClashModel {
 public:
  explicit ClashModel(const Schedule& schedule) : subject_count_(schedule.SubjectCount) {
    const FastModel model(schedule);
    for (int i = 1; i <= subject_count_; ++i) candidates_[i] = model.Usable(i);
    for (int i = 1; i <= subject_count_; ++i) {
      for (int k = 1; k <= model.CourseCount(i); ++k) {
        for (int j = i + 1; j <= subject_count_; ++j) {
          // The masks look forward only, so each one gives the backward fits too: course k of i
          // fits course l of j exactly when l is in k's mask of j.
          const std::uint64_t fits = model.Compatible(i, k, j);
          fits_[i][k][j] = fits & candidates_[j];
          for (int l = 1; l <= model.CourseCount(j); ++l) {
            if ((fits & Bit(l)) != 0) fits_[j][l][i] |= Bit(k) & candidates_[i];
          }
        }
      }
    }
    for (int i = 1; i <= subject_count_; ++i) DropCopies(i, schedule.Subjects[i].CourseCount);
  }

  // Whether one course of each subject in `subjects` (a bit set, bit i for subject i) can be
  // chosen without a clash.
  bool CanCombine(unsigned subjects) const {
    std::uint64_t domains[MAX_SUBJECTS + 1] = {};
    for (int i = 1; i <= subject_count_; ++i) {
      if ((subjects >> i) & 1) domains[i] = candidates_[i];
    }
    return Extend(domains, subjects);
  }

 private:
  static std::uint64_t Bit(int course) { return std::uint64_t{1} << (course - 1); }

  void DropCopies(int i, int course_count) {
    for (int k = 1; k <= course_count; ++k) {
      if ((candidates_[i] & Bit(k)) == 0) continue;
      for (int earlier = 1; earlier < k; ++earlier) {
        if ((candidates_[i] & Bit(earlier)) == 0) continue;
        bool same = true;
        for (int j = 1; j <= subject_count_ && same; ++j) {
          same = j == i || fits_[i][k][j] == fits_[i][earlier][j];
        }
        if (same) {
          candidates_[i] &= ~Bit(k);
          break;
        }
      }
    }
  }

  // Whether the candidates in `domains` of the `open` subjects can be cut into fewer groups
  // than there are open subjects, each group of courses that clash with each other (courses
  // of one subject count as clashing, as only one of them is taken): a clash-free choice takes
  // at most one course of each group, so then there is none. The groups are made greedily,
  // one course of each subject in turn; with classes crowded into a few hours they are the
  // hours, which the search itself would only find out by trying every order.
  bool TooFewGroups(const std::uint64_t* domains, unsigned open) const {
    const int needed = std::popcount(open);
    std::uint64_t left[MAX_SUBJECTS + 1] = {};
    bool any = false;
    for (int i = 1; i <= subject_count_; ++i) {
      if ((open >> i) & 1) left[i] = domains[i];
      any = any || left[i] != 0;
    }
    int groups = 0;
    while (any) {
      if (++groups >= needed) return false;
      std::uint64_t group[MAX_SUBJECTS + 1];
      std::copy(left, left + MAX_SUBJECTS + 1, group);
      for (bool grew = true; grew;) {
        grew = false;
        for (int i = 1; i <= subject_count_; ++i) {
          if (group[i] == 0) continue;
          const int k = std::countr_zero(group[i]) + 1;
          left[i] &= ~Bit(k);
          group[i] &= ~Bit(k);
          for (int j = 1; j <= subject_count_; ++j) {
            if (j != i) group[j] &= ~fits_[i][k][j];
          }
          grew = true;
        }
      }
      any = false;
      for (int i = 1; i <= subject_count_; ++i) any = any || left[i] != 0;
    }
    return true;
  }

  // Depth first, always on the subject with the fewest candidates left; a choice that leaves
  // another subject without any is dropped at once, and so is a node whose candidates fall
  // into too few groups of clashing courses.
  bool Extend(const std::uint64_t* domains, unsigned open) const {
    if (open == 0) return true;
    int pick = 0;
    int fewest = MAX_COURSES + 1;
    for (int i = 1; i <= subject_count_; ++i) {
      if (((open >> i) & 1) == 0) continue;
      const int n = std::popcount(domains[i]);
      if (n < fewest) {
        fewest = n;
        pick = i;
      }
    }
    if (fewest == 0) return false;
    if (std::popcount(open) > 2 && TooFewGroups(domains, open)) return false;
    const unsigned rest = open & ~(1u << pick);
    for (std::uint64_t choices = domains[pick]; choices != 0; choices &= choices - 1) {
      const int k = std::countr_zero(choices) + 1;
      std::uint64_t next[MAX_SUBJECTS + 1] = {};
      bool viable = true;
      for (int j = 1; j <= subject_count_ && viable; ++j) {
        if (((rest >> j) & 1) == 0) continue;
        next[j] = domains[j] & fits_[pick][k][j];
        viable = next[j] != 0;
      }
      if (viable && Extend(next, rest)) return true;
    }
    return false;
  }

  int subject_count_ = 0;
  std::uint64_t candidates_[MAX_SUBJECTS + 1] = {};
  std::uint64_t fits_[MAX_SUBJECTS + 1][MAX_COURSES + 1][MAX_SUBJECTS + 1] = {};
};

// The next set of `size` subjects out of 1..n in subject order (the lowest numbers first,
// compared from the first); false after the last.
bool NextSameSize(std::vector<int>& set, int n) {
  const int size = static_cast<int>(set.size());
  int p = size - 1;
  while (p >= 0 && set[static_cast<std::size_t>(p)] == n - size + 1 + p) --p;
  if (p < 0) return false;
  ++set[static_cast<std::size_t>(p)];
  for (int q = p + 1; q < size; ++q) {
    set[static_cast<std::size_t>(q)] = set[static_cast<std::size_t>(q - 1)] + 1;
  }
  return true;
}

}  // namespace

std::vector<int> SmallestClashingSet(const Schedule& schedule) {
  const int n = schedule.SubjectCount;
  const auto model = std::make_unique<ClashModel>(schedule);
  const unsigned all = ((1u << n) - 1) << 1;
  if (n == 0 || model->CanCombine(all)) return {};
  // Sets by size, so that every smaller set is known to combine when one does not.
  for (int size = 1; size <= n; ++size) {
    std::vector<int> set(static_cast<std::size_t>(size));
    for (int p = 0; p < size; ++p) set[static_cast<std::size_t>(p)] = p + 1;
    do {
      unsigned bits = 0;
      for (const int i : set) bits |= 1u << i;
      if (!model->CanCombine(bits)) return set;
    } while (NextSameSize(set, n));
  }
  return {};  // not reached: the whole set cannot be combined
}

std::optional<ClassMoment> SharedClassMoment(const Schedule& schedule, int first, int second) {
  std::vector<CourseRuns> courses;
  for (const int i : {first, second}) {
    const Subject& subject = schedule.Subjects[i];
    bool any = false;
    for (int k = 1; k <= subject.CourseCount; ++k) {
      const CourseRuns runs = RunsOf(subject.Courses[k]);
      if (ClashesWithItself(runs)) continue;
      courses.push_back(runs);
      any = true;
    }
    if (!any) return std::nullopt;
  }
  // Monday first, then by column: the first column of some run of the first course that
  // every course covers.
  const CourseRuns& lead = courses.front();
  for (int day = 0; day < WEEKDAY_COUNT; ++day) {
    int earliest = -1;
    for (int p = 0; p < lead.Count; ++p) {
      const ClassRun& run = lead.Runs[p];
      if (run.Day != day) continue;
      for (int x = run.First; x <= run.Last && (earliest < 0 || x < earliest); ++x) {
        const bool everyone = std::all_of(courses.begin(), courses.end(), [&](const CourseRuns& c) {
          return Covering(c, day, x) != nullptr;
        });
        if (everyone) earliest = x;
      }
    }
    if (earliest < 0) continue;
    // The latest start of the classes there, when every one of them is still on then (ends
    // count); otherwise the time the column stands for, to five minutes.
    TimeOfDay latest_start = 0;
    TimeOfDay first_finish = 2400;
    for (const CourseRuns& c : courses) {
      const ClassRun* run = Covering(c, day, earliest);
      latest_start = std::max(latest_start, run->Start);
      first_finish = std::min(first_finish, std::max(run->Start, run->Finish));
    }
    int time = latest_start;
    if (latest_start > first_finish) {
      // The columns of the minutes 65..95 lie within a class that goes on into the next hour.
      time = (earliest - TIME_COLUMN_ORIGIN) * 5;
      if (time % 100 >= 60) time += 100 - time % 100;
    }
    return ClassMoment{day, static_cast<TimeOfDay>(time)};
  }
  return std::nullopt;
}

bool HasSelfClashingCourse(const Schedule& schedule, int subject) {
  const Subject& s = schedule.Subjects[subject];
  for (int k = 1; k <= s.CourseCount; ++k) {
    if (ClashesWithItself(RunsOf(s.Courses[k]))) return true;
  }
  return false;
}
