#include "search/fast_model.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "search/evaluation.h"

namespace {

// Counted columns among first..last: every 20 consecutive columns hold 12 of them.
int CountedColumns(int first, int last) {
  if (last < first) return 0;
  const int periods = (last - first + 1) / 20;
  int n = periods * 12;
  for (int x = first + periods * 20; x <= last; ++x) n += IsCountedColumn(x) ? 1 : 0;
  return n;
}

void SetBits(std::uint64_t* words, int from, int to) {  // bits from..to-1
  for (int b = from; b < to; ++b) words[b >> 6] |= std::uint64_t{1} << (b & 63);
}

bool Intersects(const std::uint64_t* a, const std::uint64_t* b, int n) {
  for (int k = 0; k < n; ++k) {
    if (a[k] & b[k]) return true;
  }
  return false;
}

// Room for every subject and course number, element 0 unused.
constexpr std::size_t COURSE_SLOTS = static_cast<std::size_t>(MAX_SUBJECTS + 1) * (MAX_COURSES + 1);

}  // namespace

// The cut points of every row and the first bit of each segment between them.
struct FastModel::ColumnLine {
  std::vector<int> Cuts[WEEK_DAYS];
  std::vector<int> SegmentBit[WEEK_DAYS];
};

FastModel::FastModel(const Schedule& schedule) {
  CountCombinations(schedule);
  FindLunchSpans(schedule);
  ColumnLine line;
  BuildColumnLine(schedule, line);
  DrawCourses(schedule, line);
  FindLunchAtoms();
  ListWordsAndKinds();
  FindShortestGaps();
  FindNeighbours();
  IndexClassStarts();
  FindConflicts();
  CountFewestDays();
  SortByDays();
  JoinLaterCourses();
  FindLaterNeighbours();
  GroupClassesByRow();
}

// How many combinations lie below each depth.
void FastModel::CountCombinations(const Schedule& schedule) {
  subject_count_ = schedule.SubjectCount;
  for (int i = 1; i <= subject_count_; ++i) course_count_[i] = schedule.Subjects[i].CourseCount;
  leaves_below_[subject_count_] = 1;
  for (int d = subject_count_ - 1; d >= 0; --d) {
    leaves_below_[d] = leaves_below_[d + 1] * static_cast<std::uint64_t>(course_count_[d + 1]);
  }
}

// The rows of the column line: the cut points of every row, where some class starts and just
// after some class ends, the segments between them and their bits, and the counted bits.
// [I3]
void FastModel::BuildColumnLine(const Schedule& schedule, ColumnLine& line) {
  for (int i = 1; i <= subject_count_; ++i) {
    for (int c = 1; c <= course_count_[i]; ++c) {
      ForEachClass(schedule.Subjects[i].Courses[c], [&](const TimeSlot&, const ClassColumns& v) {
        line.Cuts[v.Day].push_back(v.First);
        line.Cuts[v.Day].push_back(v.Last + 1);
      });
    }
  }
  // Bit offset of each segment start, per row.
  for (int d = 0; d < WEEK_DAYS; ++d) {
    std::vector<int>& p = line.Cuts[d];
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    int bits = 0;
    line.SegmentBit[d].assign(p.size(), 0);
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
      line.SegmentBit[d][k] = bits;
      bits += std::max(1, CountedColumns(p[k], p[k + 1] - 1));
    }
    if (!p.empty()) line.SegmentBit[d].back() = bits;
    rows_[d].FirstWord = word_count_;
    rows_[d].BitCount = bits;
    rows_[d].WordCount = (bits + 63) / 64;
    word_count_ += rows_[d].WordCount;
  }
  counted_.assign(static_cast<std::size_t>(word_count_), 0);
  for (int d = 0; d < WEEK_DAYS; ++d) {
    std::uint64_t* row = counted_.data() + rows_[d].FirstWord;
    counted_before_[d].assign(static_cast<std::size_t>(rows_[d].BitCount) + 1, 0);
    const std::vector<int>& p = line.Cuts[d];
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
      if (CountedColumns(p[k], p[k + 1] - 1) > 0) {
        SetBits(row, line.SegmentBit[d][k], line.SegmentBit[d][k + 1]);
      }
    }
    for (int b = 0; b < rows_[d].BitCount; ++b) {
      counted_before_[d][b + 1] =
          counted_before_[d][b] + static_cast<int>((row[b >> 6] >> (b & 63)) & 1);
    }
  }
}

// Every course on the column line: its bits, classes and days, whether it can be chosen, and the
// first earlier course of its subject with the same effect.
void FastModel::DrawCourses(const Schedule& schedule, const ColumnLine& line) {
  std::vector<FastClass> course_classes;
  courses_.assign(COURSE_SLOTS, FastCourse{});
  masks_.assign(COURSE_SLOTS * word_count_, 0);
  for (int i = 1; i <= subject_count_; ++i) {
    for (int c = 1; c <= course_count_[i]; ++c) {
      const ::Course& course = schedule.Subjects[i].Courses[c];
      FastCourse& fc = courses_[Index(i, c)];
      std::uint64_t* mask = masks_.data() + static_cast<std::size_t>(Index(i, c)) * word_count_;
      fc.DayMask = CourseDays(course);
      course_classes.clear();
      bool clashes = false;  // two of its own classes share a column: never acceptable
      std::vector<std::uint64_t> one(static_cast<std::size_t>(word_count_));
      ForEachClass(course, [&](const TimeSlot&, const ClassColumns& v) {
        const std::vector<int>& p = line.Cuts[v.Day];
        const auto from = std::lower_bound(p.begin(), p.end(), v.First) - p.begin();
        const auto to = std::lower_bound(p.begin(), p.end(), v.Last + 1) - p.begin();
        std::fill(one.begin(), one.end(), 0);
        SetBits(one.data() + rows_[v.Day].FirstWord, line.SegmentBit[v.Day][from],
                line.SegmentBit[v.Day][to]);
        if (Intersects(one.data(), mask, word_count_)) clashes = true;
        const int first = line.SegmentBit[v.Day][from];
        const int last = line.SegmentBit[v.Day][to] - 1;
        course_classes.push_back(
            {v.Day, first, last, counted_before_[v.Day][last + 1] - counted_before_[v.Day][first]});
        course_classes.back().CountedBefore = counted_before_[v.Day][first];
        for (int k = 0; k < word_count_; ++k) mask[k] |= one[k];
        fc.RowMask |= static_cast<std::uint8_t>(1u << v.Day);
      });
      // The one place that decides whether a course takes part in the search.
      fc.Usable = !clashes;
      if (fc.Usable) usable_[i] |= CourseBit(c);
      if ((fc.RowMask & ~fc.DayMask) != 0) rows_within_days_ = false;
      fc.FirstClass = static_cast<int>(classes_.size());
      fc.ClassCount = static_cast<int>(course_classes.size());
      std::uint8_t seen = 0;
      for (const FastClass& x : course_classes) {
        const auto bit = static_cast<std::uint8_t>(1u << x.Row);
        fc.CrowdedRows |= seen & bit;
        seen |= bit;
      }
      classes_.insert(classes_.end(), course_classes.begin(), course_classes.end());
      // [C9] Courses with the same days, the same columns and the same time in the lunch
      // window give every combination the same figures; only the first of them is searched.
      fc.Original = c;
      for (int e = 1; e < c; ++e) {
        FastCourse& earlier = courses_[Index(i, e)];
        if (earlier.Original != e || earlier.Usable != fc.Usable || earlier.DayMask != fc.DayMask)
          continue;
        if (has_lunch_ && !std::equal(LunchSpans(i, c), LunchSpans(i, c) + LunchSpanCount(i, c),
                                      LunchSpans(i, e), LunchSpans(i, e) + LunchSpanCount(i, e))) {
          continue;
        }
        if (std::equal(mask, mask + word_count_, Mask(i, e))) {
          fc.Original = e;
          earlier.HasCopies = true;
          break;
        }
      }
    }
  }
}

// The words each course draws on, and the courses that are the first of their kind.
void FastModel::ListWordsAndKinds() {
  for (int i = 1; i <= subject_count_; ++i) {
    for (int c = 1; c <= course_count_[i]; ++c) {
      FastCourse& fc = courses_[Index(i, c)];
      fc.FirstWord = static_cast<int>(words_.size());
      const std::uint64_t* mask = Mask(i, c);
      for (int k = 0; k < word_count_; ++k) {
        if (mask[k] != 0) words_.push_back({k, mask[k]});
      }
      fc.WordCount = static_cast<int>(words_.size()) - fc.FirstWord;
      if (fc.Original != c) copies_[i] |= CourseBit(c);
      if (!fc.Usable || fc.Original != c) continue;
      kinds_[i] |= CourseBit(c);
    }
  }
}

// The shortest gap of each row: for every class start, the class that ends last before it.
void FastModel::FindShortestGaps() {
  for (int d = 0; d < WEEK_DAYS; ++d) {
    std::vector<std::pair<int, int>> ends;  // last bit, first bit
    for (int i = 1; i <= subject_count_; ++i) {
      for (int c = 1; c <= course_count_[i]; ++c) {
        const FastCourse& fc = courses_[Index(i, c)];
        if (!fc.Usable) continue;
        for (int k = 0; k < fc.ClassCount; ++k) {
          const FastClass& x = classes_[fc.FirstClass + k];
          if (x.Row == d) ends.push_back({x.Last, x.First});
        }
      }
    }
    std::sort(ends.begin(), ends.end());
    int shortest = -1;
    for (const auto& [last, first] : ends) {
      // The latest end before this start.
      auto before = std::lower_bound(ends.begin(), ends.end(), std::pair<int, int>{first, -1});
      if (before == ends.begin()) continue;
      --before;
      const int gap = counted_before_[d][first] - counted_before_[d][before->first + 1];
      if (shortest < 0 || gap < shortest) shortest = gap;
    }
    min_gap_[d] = std::max(0, shortest);
  }
}

// For every class, how far the nearest class that can be chosen with it lies before and after.
void FastModel::FindNeighbours() {
  for (int d = 0; d < WEEK_DAYS; ++d) {
    for (int i = 1; i <= subject_count_; ++i) {
      std::vector<int> ends;    // last bits of the other subjects' classes, sorted
      std::vector<int> starts;  // first bits, sorted
      for (int j = 1; j <= subject_count_; ++j) {
        if (j == i) continue;
        for (int c = 1; c <= course_count_[j]; ++c) {
          const FastCourse& fc = courses_[Index(j, c)];
          if (!fc.Usable) continue;
          for (int k = 0; k < fc.ClassCount; ++k) {
            const FastClass& y = classes_[fc.FirstClass + k];
            if (y.Row != d) continue;
            ends.push_back(y.Last);
            starts.push_back(y.First);
          }
        }
      }
      std::sort(ends.begin(), ends.end());
      std::sort(starts.begin(), starts.end());
      for (int c = 1; c <= course_count_[i]; ++c) {
        const FastCourse& fc = courses_[Index(i, c)];
        FastClass* own = classes_.data() + fc.FirstClass;
        for (int k = 0; k < fc.ClassCount; ++k) {
          FastClass& x = own[k];
          if (x.Row != d) continue;
          int before = -1;                // the latest end before it
          int after = rows_[d].BitCount;  // the earliest start after it
          const auto e = std::lower_bound(ends.begin(), ends.end(), x.First);
          if (e != ends.begin()) before = *(e - 1);
          const auto b = std::upper_bound(starts.begin(), starts.end(), x.Last);
          if (b != starts.end()) after = *b;
          for (int m = 0; m < fc.ClassCount; ++m) {
            const FastClass& y = own[m];
            if (m == k || y.Row != d) continue;
            if (y.Last < x.First) before = std::max(before, y.Last);
            if (y.First > x.Last) after = std::min(after, y.First);
          }
          x.ApartBefore = before < 0 ? NO_NEIGHBOUR
                                     : counted_before_[d][x.First] - counted_before_[d][before + 1];
          x.ApartAfter = after >= rows_[d].BitCount
                             ? NO_NEIGHBOUR
                             : counted_before_[d][after] - counted_before_[d][x.Last + 1];
        }
      }
    }
  }
}

// Per subject and row, the courses with a class starting before and from each bit.
void FastModel::IndexClassStarts() {
  for (int i = 1; i <= subject_count_; ++i) {
    for (int d = 0; d < WEEK_DAYS; ++d) {
      starts_at_[i][d] = IndexPositions(i, d, [](const FastClass& x) { return x.First; });
      ends_at_[i][d] = IndexPositions(i, d, [](const FastClass& x) { return x.Last + 1; });
    }
  }
}

// Two sets per position p of a row (0 to BitCount): the first courses of their kind with a
// class at a position before p, then those with one at p or after.
template <typename Position>
std::size_t FastModel::IndexPositions(int subject, int row, Position position) {
  const int positions = rows_[row].BitCount + 1;
  const std::size_t at = starts_.size();
  starts_.resize(at + 2 * static_cast<std::size_t>(positions + 1), 0);
  std::uint64_t* before = starts_.data() + at;
  std::uint64_t* from = before + positions + 1;
  for (int c = 1; c <= course_count_[subject]; ++c) {
    const FastCourse& fc = courses_[Index(subject, c)];
    if (!fc.Usable || fc.Original != c) continue;
    for (int k = 0; k < fc.ClassCount; ++k) {
      const FastClass& x = classes_[fc.FirstClass + k];
      if (x.Row != row) continue;
      before[position(x) + 1] |= CourseBit(c);
      from[position(x)] |= CourseBit(c);
    }
  }
  for (int p = 1; p <= positions; ++p) before[p] |= before[p - 1];
  for (int p = positions - 1; p >= 0; --p) from[p] |= from[p + 1];
  return at;
}

// For every course, the courses of each other subject it shares no column with.
// [C1]
void FastModel::FindConflicts() {
  compatible_.assign(COURSE_SLOTS * (MAX_SUBJECTS + 1), 0);
  for (int i = 1; i <= subject_count_; ++i) {
    for (int c = 1; c <= course_count_[i]; ++c) {
      for (int j = 1; j <= subject_count_; ++j) {
        if (j == i) continue;
        // Only the words the course draws on can meet another course.
        const FastWord* words = Words(i, c);
        const int count = courses_[Index(i, c)].WordCount;
        std::uint64_t bits = 0;
        for (int e = 1; e <= course_count_[j]; ++e) {
          if (!courses_[Index(j, e)].Usable) continue;
          const std::uint64_t* other = Mask(j, e);
          bool meets = false;
          for (int k = 0; k < count && !meets; ++k)
            meets = (words[k].Bits & other[words[k].Index]) != 0;
          if (!meets) bits |= CourseBit(e);
        }
        compatible_[static_cast<std::size_t>(Index(i, c)) * (MAX_SUBJECTS + 1) + j] = bits;
      }
    }
  }
}

// The fewest days any choice of the later subjects can end with, for every day set.
// [C2]
void FastModel::CountFewestDays() {
  for (int m = 0; m < 128; ++m)
    min_days_[subject_count_][m] =
        static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(m)));
  for (int d = subject_count_ - 1; d >= 0; --d) {
    for (int m = 0; m < 128; ++m) {
      std::uint8_t best = 255;
      for (int c = 1; c <= course_count_[d + 1]; ++c) {
        const FastCourse& fc = courses_[Index(d + 1, c)];
        if (!fc.Usable) continue;
        best = std::min(best, min_days_[d + 1][m | fc.DayMask]);
      }
      min_days_[d][m] = best;
    }
  }
}

// The courses of each subject within and without each day set.
// [C3]
void FastModel::SortByDays() {
  for (int i = 1; i <= subject_count_; ++i) {
    for (int c = 1; c <= course_count_[i]; ++c) {
      const FastCourse& fc = courses_[Index(i, c)];
      if (!fc.Usable) continue;
      for (int m = 0; m < 128; ++m) {
        if ((fc.DayMask & ~m) == 0) within_days_[i][m] |= CourseBit(c);
      }
      for (int d = 0; d < WEEK_DAYS; ++d) {
        if (!((fc.DayMask >> d) & 1)) without_day_[i][d] |= CourseBit(c);
      }
    }
  }
}

// The union of the usable courses of the later subjects at each depth.
void FastModel::JoinLaterCourses() {
  suffix_union_.assign(static_cast<std::size_t>(subject_count_ + 1) * word_count_, 0);
  for (int d = subject_count_ - 1; d >= 0; --d) {
    std::uint64_t* u = suffix_union_.data() + static_cast<std::size_t>(d) * word_count_;
    const std::uint64_t* below = u + word_count_;
    for (int k = 0; k < word_count_; ++k) u[k] = below[k];
    for (int c = 1; c <= course_count_[d + 1]; ++c) {
      if (!courses_[Index(d + 1, c)].Usable) continue;
      const std::uint64_t* mask = Mask(d + 1, c);
      for (int k = 0; k < word_count_; ++k) u[k] |= mask[k];
    }
  }
}

// For each depth, the classes of the later subjects row by row, and the nearest end before and
// the nearest start after each class among them, kept as the larger of that way and the way to
// the nearest class of another subject.
void FastModel::FindLaterNeighbours() {
  later_apart_.assign(2 * static_cast<std::size_t>(subject_count_ + 1) * classes_.size(),
                      NO_NEIGHBOUR);
  for (int depth = 0; depth < subject_count_; ++depth) {
    std::vector<int>* starts = later_starts_[depth];
    std::vector<int>* ends = later_ends_[depth];
    for (int j = depth + 1; j <= subject_count_; ++j) {
      for (int c = 1; c <= course_count_[j]; ++c) {
        const FastCourse& fc = courses_[Index(j, c)];
        if (!fc.Usable) continue;
        for (int k = 0; k < fc.ClassCount; ++k) {
          const FastClass& x = classes_[fc.FirstClass + k];
          ends[x.Row].push_back(x.Last);
          starts[x.Row].push_back(x.First);
        }
      }
    }
    for (int d = 0; d < WEEK_DAYS; ++d) {
      std::sort(ends[d].begin(), ends[d].end());
      std::sort(starts[d].begin(), starts[d].end());
    }
    for (int j = depth + 1; j <= subject_count_; ++j) {
      for (int c = 1; c <= course_count_[j]; ++c) {
        const FastCourse& fc = courses_[Index(j, c)];
        for (int k = 0; k < fc.ClassCount; ++k) {
          const FastClass& x = classes_[fc.FirstClass + k];
          const std::vector<int>& e = ends[x.Row];
          const std::vector<int>& b = starts[x.Row];
          const auto end_before = std::lower_bound(e.begin(), e.end(), x.First);
          const auto start_after = std::upper_bound(b.begin(), b.end(), x.Last);
          const std::size_t at = LaterApartAt(depth, x);
          if (end_before != e.begin()) {
            const int apart = x.CountedBefore - counted_before_[x.Row][*(end_before - 1) + 1];
            later_apart_[at] = std::max(apart, x.ApartBefore);
          }
          if (start_after != b.end()) {
            const int apart = counted_before_[x.Row][*start_after] - (x.CountedBefore + x.Counted);
            later_apart_[at + 1] = std::max(apart, x.ApartAfter);
          }
        }
      }
    }
  }
}

void FastModel::GroupClassesByRow() {
  std::vector<const FastClass*> slots;  // nullptr: no class
  for (int j = 1; j <= subject_count_; ++j) {
    const int per_layer = (course_count_[j] + ROW_CLASS_BATCH) / ROW_CLASS_BATCH * ROW_CLASS_BATCH;
    row_slots_[j] = per_layer;
    for (int d = 0; d < WEEK_DAYS; ++d) {
      row_classes_at_[j][d] = slots.size();
      for (int layer = 0;; ++layer) {
        std::vector<const FastClass*> this_layer(static_cast<std::size_t>(per_layer), nullptr);
        bool any = false;
        for (int c = 1; c <= course_count_[j]; ++c) {
          const FastCourse& fc = courses_[Index(j, c)];
          int on_row = 0;
          for (int k = 0; k < fc.ClassCount; ++k) {
            const FastClass& x = classes_[fc.FirstClass + k];
            if (x.Row == d && on_row++ == layer) {
              this_layer[static_cast<std::size_t>(c)] = &x;
              any = true;
            }
          }
        }
        if (!any) break;
        slots.insert(slots.end(), this_layer.begin(), this_layer.end());
        row_layers_[j][d] = layer + 1;
      }
    }
  }
  row_class_count_ = slots.size();
  const std::size_t n = row_class_count_;
  row_class_fields_.assign(5 * n, 0);
  row_apart_.assign(2 * static_cast<std::size_t>(subject_count_ + 1) * n, NO_NEIGHBOUR);
  for (std::size_t e = 0; e < n; ++e) {
    const FastClass* x = slots[e];
    if (x == nullptr) continue;
    row_class_fields_[e] = x->First;
    row_class_fields_[n + e] = x->CountedBefore;
    row_class_fields_[2 * n + e] = x->CountedBefore + x->Counted;
    row_class_fields_[3 * n + e] = x->Counted;
    row_class_fields_[4 * n + e] = -1;
    for (int depth = 0; depth <= subject_count_; ++depth) {
      const std::size_t at = LaterApartAt(depth, *x);
      row_apart_[2 * depth * n + e] = later_apart_[at];
      row_apart_[(2 * depth + 1) * n + e] = later_apart_[at + 1];
    }
  }
}
