#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "model/schedule.h"

// What the fast engine knows about a schedule before it searches, computed once and shared
// read-only by every worker.
//
// Column line: each weekday row keeps only what can change a verdict. The class intervals of
// every course cut the row's columns into elementary segments (no interval starts or ends
// inside one), so two classes share a column exactly when they share a segment, and a day's
// gaps are unions of whole segments. A segment gets as many bits as it has counted columns,
// and one uncounted bit when it has none: a popcount over the counted bits of an empty stretch
// is then its break in five-minute steps, and the line covers every TimeOfDay a slot can hold.
// A row with no class of any course has no bits.

inline constexpr int WEEK_DAYS = WEEKDAY_COUNT;

// A set of courses of one subject: bit c - 1 stands for course c.
using CourseSet = std::uint64_t;
constexpr CourseSet CourseBit(int course) {
  return CourseSet{1} << (course - 1);
}
constexpr bool Holds(CourseSet set, int course) {
  return (set >> (course - 1)) & 1;
}
// The first course of a set that is not empty.
constexpr int FirstCourse(CourseSet set) {
  return std::countr_zero(set) + 1;
}
// The courses of a set from `course` on, as bits from bit 0.
constexpr CourseSet FromCourse(CourseSet set, int course) {
  return set >> (course - 1);
}

struct FastRow {
  int FirstWord = 0;  // of the row in every bit set of the model
  int WordCount = 0;
  int BitCount = 0;
};

// One drawn class of a course on the column line of its row: its first and last bit and its
// counted bits.
struct FastClass {
  int Row = 0;
  int First = 0;
  int Last = 0;
  int Counted = 0;
  // The fewest counted bits between it and a class of another subject (or of its own course)
  // ending before it or starting after it; NO_NEIGHBOUR when there is none.
  int ApartBefore = 0;
  int ApartAfter = 0;
  int CountedBefore = 0;  // the counted bits of its row before it
};
inline constexpr int NO_NEIGHBOUR = 1 << 20;

// One word of a course's bit set that has bits.
struct FastWord {
  int Index = 0;
  std::uint64_t Bits = 0;
};

struct FastCourse {
  // Whether it takes part in the search: not when two of its own classes share a column (no
  // combination with it is acceptable). The other courses and every table leave it out.
  bool Usable = true;
  std::uint8_t DayMask = 0;  // the days CountDays counts for it
  std::uint8_t RowMask = 0;  // the rows it draws on
  int Original = 0;          // the first course of its subject with the same effect
  bool HasCopies = false;    // a later course of its subject has the same effect
  int FirstWord = 0;         // its words with bits: FirstWord .. FirstWord + WordCount - 1
  int WordCount = 0;
  int FirstClass = 0;  // its classes: FirstClass .. FirstClass + ClassCount - 1
  int ClassCount = 0;
  std::uint8_t CrowdedRows = 0;  // the rows it has more than one class on
};

// The classes on one row of all the courses of a subject, side by side (a structure of
// arrays), so that the bounds can work out the figures of every course at once: slot c holds
// course c's class, and a course with more classes on the row has its second in a second
// layer of slots, and so on. Slots without a class are not Present.
inline constexpr int ROW_CLASS_BATCH = 8;
inline constexpr int ROW_SLOTS = (MAX_COURSES + 1 + ROW_CLASS_BATCH - 1) / ROW_CLASS_BATCH *
                                 ROW_CLASS_BATCH;  // slots a layer has at most
struct FastRowClasses {
  const int* First = nullptr;
  const int* CountedBefore = nullptr;  // the counted bits of the row before the class
  const int* CountedAfter = nullptr;   // ... and before its end
  const int* Counted = nullptr;
  const int* Present = nullptr;  // -1 where a class is, 0 elsewhere
  int Layers = 0;
};

// A class's time inside the window of the lunch rule, in minutes since midnight: From up to
// To (From == To for a class of no length strictly inside the window, which splits it).
struct FastLunchSpan {
  int Day = 0;
  int From = 0;
  int To = 0;

  friend bool operator==(const FastLunchSpan&, const FastLunchSpan&) = default;
};

class FastModel {
 public:
  explicit FastModel(const Schedule& schedule);

  int SubjectCount() const { return subject_count_; }
  int CourseCount(int subject) const { return course_count_[subject]; }
  // Combinations below a node at which subjects 1..depth are chosen.
  std::uint64_t LeavesBelow(int depth) const { return leaves_below_[depth]; }

  int WordCount() const { return word_count_; }
  const FastRow& Row(int day) const { return rows_[day]; }
  // The counted bits of every row.
  const std::uint64_t* Counted() const { return counted_.data(); }
  // Counted bits of `day` before bit `bit`: the break of an empty stretch is a difference.
  int CountedBefore(int day, int bit) const { return counted_before_[day][bit]; }

  const FastCourse& Course(int subject, int course) const {
    return courses_[Index(subject, course)];
  }
  const std::uint64_t* Mask(int subject, int course) const {
    return masks_.data() + static_cast<std::size_t>(Index(subject, course)) * word_count_;
  }
  // The words of a course's bit set that have bits, in order.
  const FastWord* Words(int subject, int course) const {
    return words_.data() + Course(subject, course).FirstWord;
  }
  const FastClass* Classes(int subject, int course) const {
    return classes_.data() + Course(subject, course).FirstClass;
  }
  // The fewest counted bits between two classes of usable courses on a row, one ending before
  // the other starts: every gap of a day is at least this long. 0 on a row with fewer classes.
  int MinGap(int row) const { return min_gap_[row]; }
  // Whether every course draws only on days it counts, so that a combination never has more
  // rows with classes than days.
  bool RowsWithinDays() const { return rows_within_days_; }
  // The usable courses of a subject that are the first of their kind.
  CourseSet FirstOfKinds(int subject) const { return kinds_[subject]; }
  // The first courses of their kind of a subject that may have a class on `row` starting after
  // bit `after` and before bit `before` (every one that has, and a few with a class before and
  // another after).
  CourseSet StartingBetween(int subject, int row, int after, int before) const {
    return Between(starts_.data() + starts_at_[subject][row], row, after, before);
  }
  // The same for classes whose last bit + 1 (the first bit after them) lies between.
  CourseSet EndingBetween(int subject, int row, int after, int before) const {
    return Between(starts_.data() + ends_at_[subject][row], row, after, before);
  }
  // The courses of a subject that have the same effect as an earlier one.
  CourseSet Copies(int subject) const { return copies_[subject]; }
  // Courses of another subject `other` that share no column with the course and are usable.
  CourseSet Compatible(int subject, int course, int other) const {
    return compatible_[static_cast<std::size_t>(Index(subject, course)) * (MAX_SUBJECTS + 1) +
                       other];
  }
  // The courses of a subject that are not dead.
  CourseSet Usable(int subject) const { return usable_[subject]; }
  // The fewest days any choice of subjects depth+1..SubjectCount can end with when the chosen
  // ones use `day_mask`, overlaps ignored; 255 when a subject has no usable course.
  std::uint8_t MinDays(int depth, std::uint8_t day_mask) const {
    return min_days_[depth][day_mask];
  }
  // The usable courses of a subject whose days all lie in `day_mask`.
  CourseSet WithinDays(int subject, std::uint8_t day_mask) const {
    return within_days_[subject][day_mask];
  }
  // For each day, the usable courses of a subject that do not count it.
  const CourseSet* WithoutDays(int subject) const { return without_day_[subject]; }
  // Union of the usable courses of subjects depth+1..SubjectCount.
  const std::uint64_t* SuffixUnion(int depth) const {
    return suffix_union_.data() + static_cast<std::size_t>(depth) * word_count_;
  }
  // The first bits (LaterStarts) and the last bits (LaterEnds) of the classes on `row` of the
  // usable courses of subjects depth+1..SubjectCount, in order.
  const std::vector<int>& LaterStarts(int depth, int row) const {
    return later_starts_[depth][row];
  }
  const std::vector<int>& LaterEnds(int depth, int row) const { return later_ends_[depth][row]; }
  // For the classes of a course of a subject after `depth`, in order, two figures each: the
  // fewest counted bits between the class and a class that can be beside it before it (after
  // it) in a combination whose subjects 1..depth have no class there, a class of subjects
  // depth+1..SubjectCount or, as ApartBefore (ApartAfter) counts, of another subject;
  // NO_NEIGHBOUR when there is none.
  const int* LaterApart(int depth, int subject, int course) const {
    return later_apart_.data() + LaterApartAt(depth, classes_[Course(subject, course).FirstClass]);
  }
  // The classes of a subject on a row, and their two LaterApart figures at a depth, in the
  // same order.
  FastRowClasses RowClasses(int subject, int row) const {
    const int* at = row_class_fields_.data() + row_classes_at_[subject][row];
    const std::size_t n = row_class_count_;
    return {at, at + n, at + 2 * n, at + 3 * n, at + 4 * n, row_layers_[subject][row]};
  }
  // The slots of a layer of RowClasses for a subject: a multiple of ROW_CLASS_BATCH.
  int RowSlots(int subject) const { return row_slots_[subject]; }
  const int* RowApartBefore(int depth, int subject, int row) const {
    return row_apart_.data() + 2 * static_cast<std::size_t>(depth) * row_class_count_ +
           row_classes_at_[subject][row];
  }
  const int* RowApartAfter(int depth, int subject, int row) const {
    return RowApartBefore(depth, subject, row) + row_class_count_;
  }

  // The schedule's lunch rule (its limits), when it has one: the window in minutes since
  // midnight and the minutes that must be free in a row; and each course's classes inside the
  // window, by day then time. Courses are copies of each other only when these agree too.
  bool HasLunch() const { return has_lunch_; }
  int LunchFrom() const { return lunch_from_; }
  int LunchTo() const { return lunch_to_; }
  int LunchMinutes() const { return lunch_minutes_; }
  const FastLunchSpan* LunchSpans(int subject, int course) const {
    return lunch_spans_.data() + lunch_at_[static_cast<std::size_t>(Index(subject, course))];
  }
  int LunchSpanCount(int subject, int course) const {
    const auto at = static_cast<std::size_t>(Index(subject, course));
    return lunch_at_[at + 1] - lunch_at_[at];
  }
  // The moments at which a lunch of the rule's minutes may start, on a day, cut into atoms for
  // the courses of subjects depth+1..SubjectCount: a class of theirs rules out the starts from
  // its start less the minutes, plus one, to its end less one, and each atom is ruled out by
  // the same of their classes throughout. Atom k (0..Bounds.size()) holds the starts with k
  // bounds at or before them. From one atom to the next, classes that rule out the next one
  // begin (Begins, at the bound between them) or classes that rule out the one before end
  // (Ends), or both: where none end, the next atom is ruled out by all that rule out the one
  // before, and more. A valley is an atom ruled out by no class that rules out either
  // neighbour without it.
  struct LunchAtoms {
    std::vector<int> Bounds;
    std::vector<int> Open;  // Open[k]: the atoms before atom k that no class rules out
    std::vector<std::uint8_t> Begins, Ends;  // per bound
    std::vector<int> Valleys;                // in order
    int Of(int start) const {
      return static_cast<int>(std::upper_bound(Bounds.begin(), Bounds.end(), start) -
                              Bounds.begin());
    }
    // Whether some atom of first..last no class rules out.
    bool AnyOpen(int first, int last) const { return Open[last + 1] > Open[first]; }
  };
  const LunchAtoms& LunchAtomsAt(int depth, int day) const { return lunch_atoms_[depth][day]; }

 private:
  struct ColumnLine;
  static int Index(int subject, int course) { return subject * (MAX_COURSES + 1) + course; }
  // The courses with a position in after+1..before-1 in an index IndexClassStarts made.
  CourseSet Between(const std::uint64_t* index, int row, int after, int before) const {
    return index[before] & index[rows_[row].BitCount + 2 + after + 1];
  }
  template <typename Position>
  std::size_t IndexPositions(int subject, int row, Position position);
  std::size_t LaterApartAt(int depth, const FastClass& x) const {
    return 2 * (static_cast<std::size_t>(depth) * classes_.size() +
                static_cast<std::size_t>(&x - classes_.data()));
  }
  // The steps of setting up, in order.
  void CountCombinations(const Schedule& schedule);
  void FindLunchSpans(const Schedule& schedule);
  void FindLunchAtoms();
  void BuildColumnLine(const Schedule& schedule, ColumnLine& line);
  void DrawCourses(const Schedule& schedule, const ColumnLine& line);
  void ListWordsAndKinds();
  void FindShortestGaps();
  void FindNeighbours();
  void IndexClassStarts();
  void FindConflicts();
  void CountFewestDays();
  void SortByDays();
  void JoinLaterCourses();
  void FindLaterNeighbours();
  void GroupClassesByRow();

  int subject_count_ = 0;
  int course_count_[MAX_SUBJECTS + 1] = {};
  bool has_lunch_ = false;
  int lunch_from_ = 0, lunch_to_ = 0, lunch_minutes_ = 0;
  std::vector<FastLunchSpan> lunch_spans_;
  std::vector<int> lunch_at_;  // per course index, where its spans start; one past the last
  LunchAtoms lunch_atoms_[MAX_SUBJECTS + 1][WEEK_DAYS];
  std::uint64_t leaves_below_[MAX_SUBJECTS + 1] = {};
  int word_count_ = 0;
  FastRow rows_[WEEK_DAYS];
  std::vector<std::uint64_t> counted_;
  std::vector<int> counted_before_[WEEK_DAYS];
  std::vector<FastCourse> courses_;
  std::vector<std::uint64_t> masks_;
  std::vector<FastWord> words_;
  std::vector<FastClass> classes_;
  int min_gap_[WEEK_DAYS] = {};
  bool rows_within_days_ = true;
  std::uint64_t kinds_[MAX_SUBJECTS + 1] = {};
  std::uint64_t copies_[MAX_SUBJECTS + 1] = {};
  // The indexes of class starts and of class ends (the bit after a class) per subject and
  // row, at starts_at_ and ends_at_: for each position p from 0 to BitCount + 1 the kinds with
  // a class at a position before p, then for each p those with one at p or after.
  std::vector<std::uint64_t> starts_;
  std::size_t starts_at_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  std::size_t ends_at_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  std::vector<std::uint64_t> compatible_;
  std::uint64_t usable_[MAX_SUBJECTS + 1] = {};
  std::uint8_t min_days_[MAX_SUBJECTS + 1][128] = {};
  std::uint64_t within_days_[MAX_SUBJECTS + 1][128] = {};
  std::vector<std::uint64_t> suffix_union_;
  std::vector<int> later_starts_[MAX_SUBJECTS + 1][WEEK_DAYS];
  std::vector<int> later_ends_[MAX_SUBJECTS + 1][WEEK_DAYS];
  std::vector<int> later_apart_;
  // The classes of each subject and row side by side: RowClasses's arrays, one after the other
  // (row_class_count_ entries each), and per depth the figures before, then after.
  std::size_t row_classes_at_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  int row_layers_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  int row_slots_[MAX_SUBJECTS + 1] = {};
  std::size_t row_class_count_ = 0;
  std::vector<int> row_class_fields_;
  std::vector<int> row_apart_;
  std::uint64_t without_day_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
};
