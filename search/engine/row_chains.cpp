#include "private/row_chains.h"

#include <algorithm>
#include <bit>
#include <utility>

RowChains::RowChains(const FastModel& model, const FastLimits& limits,
                     std::shared_ptr<const Classes> classes)
    : model_(model), limits_(limits), classes_(std::move(classes)) {
  if (classes_) return;
  // Each subject's classes on each row, by start and (read backwards) by end, once.
  auto made = std::make_shared<Classes>();
  for (int j = 1; j <= model.SubjectCount(); ++j) {
    for (CourseSet a = model.FirstOfKinds(j); a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      const FastClass* x = model.Classes(j, c);
      for (int k = 0; k < model.Course(j, c).ClassCount; ++k) {
        const Span s{x[k].CountedBefore, x[k].CountedBefore + x[k].Counted, c};
        made->ByStart[j][x[k].Row].push_back(s);
        made->ByEnd[j][x[k].Row].push_back({-s.To, -s.From, c});
      }
      for (int d = 0; d < WEEK_DAYS; ++d) {
        if ((model.Course(j, c).CrowdedRows >> d) & 1) made->Crowded[j][d] |= CourseBit(c);
      }
    }
    for (int d = 0; d < WEEK_DAYS; ++d) {
      Sort(made->ByStart[j][d]);
      Sort(made->ByEnd[j][d]);
    }
  }
  classes_ = std::move(made);
}

RowChains::Outcome RowChains::Close(const ChoiceVector& choice, int depth, CourseSet* alive,
                                    std::uint8_t rows) {
  Outcome outcome;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (((rows >> d) & 1) && !CloseRow(choice, depth, alive, d, outcome)) {
      outcome.Cut = true;
      break;
    }
  }
  return outcome;
}

void RowChains::Sort(std::vector<Span>& spans) {
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.From < b.From; });
}

std::int32_t RowChains::Extend(const Side& side, std::int32_t pos) const {
  for (const Span& s : side.Free) {
    if (limits_.BreakTooLong(s.From - pos)) break;
    pos = std::max(pos, s.To);
  }
  return pos;
}

std::int32_t RowChains::Reach(const Side& side, int k, std::int32_t pos) const {
  const std::vector<std::int32_t>& furthest = side.Furthest[k];
  const auto at = static_cast<std::size_t>(pos - side.Start);
  return std::max(pos, at < furthest.size() ? furthest[at] : side.Most[k]);
}

void RowChains::MakeReaches(Side& side, int k) const {
  // From each position on from the start, the classes that start at most a break allowed
  // after it; from the last class's start on, all of them.
  const std::vector<Span>& spans = side.Spans[k];
  std::vector<std::int32_t>& furthest = side.Furthest[k];
  furthest.assign(static_cast<std::size_t>(std::max(0, spans.back().From - side.Start + 1)),
                  INT32_MIN);
  std::size_t next = 0;
  std::int32_t most = INT32_MIN;
  for (std::size_t at = 0; at < furthest.size(); ++at) {
    const std::int32_t pos = side.Start + static_cast<std::int32_t>(at);
    while (next < spans.size() && !limits_.BreakTooLong(spans[next].From - pos)) {
      most = std::max(most, spans[next++].To);
    }
    furthest[at] = most;
  }
  for (; next < spans.size(); ++next) most = std::max(most, spans[next].To);
  side.Most[k] = most;
}

unsigned RowChains::Chains(Side& side, int taking) {
  const std::size_t sets = std::size_t{1} << taking;
  side.Best.assign(sets, NONE);
  parts_.assign(sets, NONE);
  side.Best[0] = Extend(side, side.Start);
  unsigned every = NO_CHAIN;
  // A set's chains come from its sets of one subject fewer, which come before it; a set
  // reaches at least as far as each of its parts, and one that reaches no further than one of
  // them leads nowhere that part with another subject does not.
  for (std::size_t set = 0; set < sets; ++set) {
    const std::int32_t own = side.Best[set];
    const std::int32_t part = parts_[set];
    const std::int32_t best = std::max(own, part);
    side.Best[set] = best;
    for (int k = 0; k < taking; ++k) {
      const std::size_t with = set | (std::size_t{1} << k);
      if (with != set) parts_[with] = std::max(parts_[with], best);
    }
    if (own <= part) continue;
    if (own >= side.Target) every &= static_cast<unsigned>(set);
    for (int k = 0; k < taking; ++k) {
      const std::size_t with = set | (std::size_t{1} << k);
      if (with == set) continue;
      const std::int32_t reach = Reach(side, k, own);
      if (reach > own) side.Best[with] = std::max(side.Best[with], Extend(side, reach));
    }
  }
  return every;
}

bool RowChains::CloseRow(const ChoiceVector& choice, int depth, CourseSet* alive, int d,
                         Outcome& outcome) {
  Side& f = forward_;
  Side& b = backward_;
  f.Free.clear();
  for (int j = 1; j <= depth; ++j) {
    const FastClass* x = model_.Classes(j, choice[j]);
    for (int k = 0; k < model_.Course(j, choice[j]).ClassCount; ++k) {
      if (x[k].Row == d)
        f.Free.push_back({x[k].CountedBefore, x[k].CountedBefore + x[k].Counted, 0});
    }
  }
  if (f.Free.empty()) return true;
  Sort(f.Free);
  const Span first = f.Free.front();
  const Span last = f.Free.back();
  f.Start = first.To;
  f.Target = last.To;
  b.Start = -last.From;
  b.Target = -first.From;
  int taking = 0;
  for (int j = depth + 1; j <= model_.SubjectCount(); ++j) {
    const CourseSet kinds = alive[j] & model_.FirstOfKinds(j);
    if ((kinds & classes_->Crowded[j][d]) != 0) {
      for (const Span& s : classes_->ByStart[j][d]) {
        if (Holds(kinds, s.Course)) f.Free.push_back(s);
      }
      continue;
    }
    std::vector<Span>& spans = f.Spans[taking];
    spans.clear();
    for (const Span& s : classes_->ByStart[j][d]) {
      if (Holds(kinds, s.Course)) spans.push_back(s);
    }
    if (spans.empty()) continue;
    std::vector<Span>& back = b.Spans[taking];
    back.clear();
    for (const Span& s : classes_->ByEnd[j][d]) {
      if (Holds(kinds, s.Course)) back.push_back(s);
    }
    MakeReaches(f, taking);
    MakeReaches(b, taking);
    subject_of_[taking++] = j;
  }
  Sort(f.Free);
  b.Free.clear();
  for (auto s = f.Free.rbegin(); s != f.Free.rend(); ++s) b.Free.push_back({-s->To, -s->From, 0});
  Sort(b.Free);
  const unsigned every = Chains(f, taking);
  if (every == NO_CHAIN) return false;
  Chains(b, taking);
  const unsigned all = (1u << taking) - 1;
  for (int k = 0; k < taking; ++k) {
    const unsigned self = 1u << k;
    const unsigned others = all & ~self;
    const bool needed = (every & self) != 0;
    // Of the class of a course on the row: left of the chosen classes, the chains of the
    // others back from the last chosen class must come near enough to it; right of them, those
    // on from the first; between, some set of the others must reach it and the rest reach back
    // to it.
    const auto taken_through = [&](const Span& s) {
      if (s.To <= first.From) return !limits_.BreakTooLong(-b.Best[others] - s.To);
      if (s.From >= last.To) return !limits_.BreakTooLong(s.From - f.Best[others]);
      if (limits_.BreakTooLong(s.From - f.Best[others]) ||
          limits_.BreakTooLong(-b.Best[others] - s.To)) {
        return false;
      }
      for (unsigned set = 0; set <= all; ++set) {
        if ((set & self) != 0 || f.Best[set] == NONE ||
            limits_.BreakTooLong(s.From - f.Best[set])) {
          continue;
        }
        const std::int32_t reached = Extend(f, std::max(f.Best[set], s.To));
        if (reached >= f.Target || !limits_.BreakTooLong(-b.Best[all & ~set & ~self] - reached)) {
          return true;
        }
      }
      return false;
    };
    CourseSet through = 0;
    CourseSet left = 0;
    for (const Span& s : f.Spans[k]) {
      if (Holds(left, s.Course) || Holds(through, s.Course)) continue;
      const bool between = s.From >= first.To && s.To <= last.From;
      if (needed && !between) continue;  // a course every chain takes has its class between
      if (taken_through(s)) {
        through |= CourseBit(s.Course);
      } else {
        left |= CourseBit(s.Course);
      }
    }
    const int j = subject_of_[k];
    CourseSet drop = alive[j] & model_.FirstOfKinds(j) & (needed ? ~through : left);
    if (drop == 0) continue;
    outcome.Dropped += static_cast<std::uint64_t>(std::popcount(drop));
    alive[j] &= ~drop;
    if ((alive[j] & model_.FirstOfKinds(j)) == 0) return false;
  }
  return true;
}
