#include "private/fast_lunch.h"

#include <algorithm>

#include "search/limits_check.h"

namespace {

// Every course's index of the model, and one past the last.
constexpr std::size_t COURSE_INDEXES =
    static_cast<std::size_t>(MAX_SUBJECTS + 1) * (MAX_COURSES + 1);

// Cuts the spans of one day out of the stretch from..to and calls `keep` with each piece of
// at least `minutes`, in order; the spans are sorted by their start.
template <typename Keep>
void CutStretch(int from, int to, const FastLunchSpan* spans, int count, int day, int minutes,
                Keep&& keep) {
  int free_from = from;
  for (int k = 0; k < count; ++k) {
    const FastLunchSpan& s = spans[k];
    if (s.Day != day || s.To < free_from || s.From >= to) continue;
    if (s.From - free_from >= minutes) keep(free_from, s.From);
    free_from = std::max(free_from, s.To);
  }
  if (to - free_from >= minutes) keep(free_from, to);
}

}  // namespace

void FastModel::FindLunchSpans(const Schedule& schedule) {
  lunch_at_.assign(COURSE_INDEXES + 1, 0);
  has_lunch_ = schedule.Limits.Lunch.has_value();
  if (has_lunch_) {
    const LunchRule& lunch = *schedule.Limits.Lunch;
    lunch_from_ = MinutesOfDay(lunch.From);
    lunch_to_ = MinutesOfDay(lunch.To);
    lunch_minutes_ = lunch.Minutes;
  }
  for (int at = 0; at < static_cast<int>(lunch_at_.size()) - 1; ++at) {
    const int i = at / (MAX_COURSES + 1), c = at % (MAX_COURSES + 1);
    lunch_at_[static_cast<std::size_t>(at)] = static_cast<int>(lunch_spans_.size());
    if (!has_lunch_ || i < 1 || i > subject_count_ || c < 1 || c > course_count_[i]) continue;
    const std::size_t first = lunch_spans_.size();
    for (const TimeSlot& slot : schedule.Subjects[i].Courses[c].Slots) {
      if (slot.Day >= WEEKDAY_COUNT) continue;
      // The classes KeepsLunch counts within the window: some of their time inside it, or the
      // moment of one of no length strictly inside.
      const ClassMinutes m = MinutesOf(slot);
      if (m.End <= lunch_from_ || m.Start >= lunch_to_) continue;
      lunch_spans_.push_back({m.Day, std::max(m.Start, lunch_from_), std::min(m.End, lunch_to_)});
    }
    std::sort(
        lunch_spans_.begin() + static_cast<std::ptrdiff_t>(first), lunch_spans_.end(),
        [](const FastLunchSpan& a, const FastLunchSpan& b) {
          return a.Day != b.Day ? a.Day < b.Day : a.From != b.From ? a.From < b.From : a.To < b.To;
        });
  }
  lunch_at_.back() = static_cast<int>(lunch_spans_.size());
}

void FastModel::FindLunchAtoms() {
  if (!has_lunch_) return;
  for (int depth = 0; depth <= subject_count_; ++depth) {
    // The starts each later class rules out, first..last, by day.
    std::vector<std::pair<int, int>> ruled_out[WEEK_DAYS];
    for (int j = depth + 1; j <= subject_count_; ++j) {
      for (int k = 1; k <= course_count_[j]; ++k) {
        if (!Course(j, k).Usable) continue;
        const FastLunchSpan* spans = LunchSpans(j, k);
        for (int n = 0; n < LunchSpanCount(j, k); ++n) {
          // A lunch from t to t + minutes keeps clear of the class when it ends by its start or
          // starts at its end or later (a class of no length inside it splits it).
          const int first = spans[n].From - lunch_minutes_ + 1, last = spans[n].To - 1;
          if (first <= last) ruled_out[spans[n].Day].emplace_back(first, last);
        }
      }
    }
    for (int d = 0; d < WEEK_DAYS; ++d) {
      LunchAtoms& atoms = lunch_atoms_[depth][d];
      for (const auto& [first, last] : ruled_out[d]) {
        atoms.Bounds.push_back(first);
        atoms.Bounds.push_back(last + 1);
      }
      std::sort(atoms.Bounds.begin(), atoms.Bounds.end());
      atoms.Bounds.erase(std::unique(atoms.Bounds.begin(), atoms.Bounds.end()), atoms.Bounds.end());
      const int count = static_cast<int>(atoms.Bounds.size()) + 1;
      std::vector<int> covering(static_cast<std::size_t>(count) + 1, 0);
      for (const auto& [first, last] : ruled_out[d]) {
        ++covering[static_cast<std::size_t>(atoms.Of(first))];
        --covering[static_cast<std::size_t>(atoms.Of(last) + 1)];
      }
      atoms.Begins.assign(atoms.Bounds.size(), 0);
      atoms.Ends.assign(atoms.Bounds.size(), 0);
      for (const auto& [first, last] : ruled_out[d]) {
        atoms.Begins[static_cast<std::size_t>(atoms.Of(first) - 1)] = 1;
        atoms.Ends[static_cast<std::size_t>(atoms.Of(last))] = 1;
      }
      for (int k = 1; k + 1 < count; ++k) {
        if (atoms.Ends[static_cast<std::size_t>(k - 1)] &&
            atoms.Begins[static_cast<std::size_t>(k)]) {
          atoms.Valleys.push_back(k);
        }
      }
      atoms.Open.assign(static_cast<std::size_t>(count) + 1, 0);
      int classes = 0;
      for (int k = 0; k < count; ++k) {
        classes += covering[static_cast<std::size_t>(k)];
        atoms.Open[static_cast<std::size_t>(k) + 1] =
            atoms.Open[static_cast<std::size_t>(k)] + (classes == 0 ? 1 : 0);
      }
    }
  }
}

FastLunchState::FastLunchState(const FastModel& model)
    : model_(model), on_(model.HasLunch()), subjects_(model.SubjectCount()) {
  if (!on_) return;
  for (int depth = subjects_; depth >= 0; --depth) {
    for (int d = 0; d < WEEK_DAYS; ++d) most_pieces_[depth][d] = 1;
  }
  for (int j = subjects_; j >= 1; --j) {
    int taken[WEEK_DAYS] = {}, pieces[WEEK_DAYS] = {};
    for (int k = 1; k <= model.CourseCount(j); ++k) {
      if (!model.Course(j, k).Usable) continue;
      int course_taken[WEEK_DAYS] = {}, course_pieces[WEEK_DAYS] = {};
      const FastLunchSpan* spans = model.LunchSpans(j, k);
      for (int n = 0; n < model.LunchSpanCount(j, k); ++n) {
        on_day_[j][spans[n].Day] |= CourseBit(k);
        course_taken[spans[n].Day] += spans[n].To - spans[n].From;
        ++course_pieces[spans[n].Day];
      }
      for (int d = 0; d < WEEK_DAYS; ++d) {
        taken[d] = std::max(taken[d], course_taken[d]);
        pieces[d] = std::max(pieces[d], course_pieces[d]);
      }
    }
    // Depth j - 1 has subjects j.. after it.
    for (int d = 0; d < WEEK_DAYS; ++d) {
      most_taken_[j - 1][d] = std::max(most_taken_[j][d], taken[d]);
      most_pieces_[j - 1][d] = std::max(most_pieces_[j][d], pieces[d] + 1);
    }
  }
  // Before any choice every day has the whole window (when it is long enough at all).
  const bool whole = model.LunchTo() - model.LunchFrom() >= model.LunchMinutes();
  for (int d = 0; d < WEEK_DAYS; ++d) {
    Day& day = days_[0][d];
    day.Count = whole ? 1 : 0;
    day.From[0] = static_cast<std::int16_t>(model.LunchFrom());
    day.To[0] = static_cast<std::int16_t>(model.LunchTo());
  }
}

bool FastLunchState::Leaves(const Day& day, int j, int k, int d) const {
  const FastLunchSpan* spans = model_.LunchSpans(j, k);
  const int count = model_.LunchSpanCount(j, k);
  bool any = false;
  for (int s = 0; s < day.Count && !any; ++s) {
    CutStretch(day.From[s], day.To[s], spans, count, d, model_.LunchMinutes(),
               [&](int, int) { any = true; });
  }
  return any;
}

bool FastLunchState::Enter(int i, int c, CourseSet* alive) {
  if (!on_) return true;
  const FastLunchSpan* spans = model_.LunchSpans(i, c);
  const int count = model_.LunchSpanCount(i, c);
  std::uint8_t touched = 0;
  for (int k = 0; k < count; ++k) touched |= static_cast<std::uint8_t>(1u << spans[k].Day);
  const int minutes = model_.LunchMinutes();
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (!((touched >> d) & 1)) {
      source_[i][d] = source_[i - 1][d];
      continue;
    }
    const Day& before = At(i - 1, d);
    Day& after = days_[i][d];
    source_[i][d] = i;
    ++version_[i][d];
    after.Count = 0;
    for (int s = 0; s < before.Count; ++s) {
      CutStretch(before.From[s], before.To[s], spans, count, d, minutes, [&](int from, int to) {
        after.From[after.Count] = static_cast<std::int16_t>(from);
        after.To[after.Count] = static_cast<std::int16_t>(to);
        ++after.Count;
      });
    }
  }
  // Every day with a class of the course needs a stretch; the prefix's other days had one.
  const std::uint8_t days = model_.Course(i, c).DayMask;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (((days >> d) & 1) && At(i, d).Count == 0) return false;
  }
  // A later course can take the last stretch only on a day whose stretches changed here; on
  // the others it was asked before.
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (!((touched >> d) & 1)) continue;
    const Day& day = At(i, d);
    int longest = 0;
    for (int s = 0; s < day.Count; ++s) longest = std::max(longest, day.To[s] - day.From[s]);
    if (longest - most_taken_[i][d] >= most_pieces_[i][d] * minutes) continue;
    for (int j = i + 1; j <= subjects_; ++j) {
      for (CourseSet risky = alive[j] & on_day_[j][d]; risky != 0; risky &= risky - 1) {
        const int k = FirstCourse(risky);
        if (!Leaves(day, j, k, d)) alive[j] &= ~CourseBit(k);
      }
      if (alive[j] == 0) return false;
    }
  }
  return true;
}

bool FastLunchState::Keeps(int depth, int i, int c) const {
  if (!on_) return true;
  const std::uint8_t days = model_.Course(i, c).DayMask;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (((days >> d) & 1) && !Leaves(At(depth, d), i, c, d)) return false;
  }
  return true;
}

void FastLunchState::AppendKey(int depth, std::vector<std::int32_t>& key) const {
  if (!on_) return;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    // The whole window, as before any choice, is the same for every prefix (and keeps lunch
    // whatever follows whenever a day that leaves less does).
    if (source_[depth][d] == 0) continue;
    const std::vector<std::int32_t>& part = DayKey(depth, d).Numbers;
    key.insert(key.end(), part.begin(), part.end());
  }
}

const FastLunchState::DayKeyCache& FastLunchState::DayKey(int depth, int d) const {
  // A day the prefix's last courses left as it was has the part its earlier siblings had.
  const int source = source_[depth][d];
  DayKeyCache& part = day_keys_[depth][d];
  if (part.Source != source || part.Version != version_[source][d]) {
    part.Source = source;
    part.Version = version_[source][d];
    DayKeyOf(depth, d, part);
  }
  return part;
}

bool FastLunchState::RunsOf(int depth, int d, std::pair<int, int>* runs, int& count) const {
  const int minutes = model_.LunchMinutes();
  const FastModel::LunchAtoms& atoms = model_.LunchAtomsAt(depth, d);
  const Day& day = At(depth, d);
  count = 0;
  for (int s = 0; s < day.Count; ++s) {
    const int first = atoms.Of(day.From[s]), last = atoms.Of(day.To[s] - minutes);
    if (atoms.AnyOpen(first, last)) return false;
    if (count > 0 && runs[count - 1].second + 1 >= first) {
      runs[count - 1].second = std::max(runs[count - 1].second, last);
    } else {
      runs[count++] = {first, last};
    }
  }
  return true;
}

void FastLunchState::DayKeyOf(int depth, int d, DayKeyCache& part) const {
  // [C10] Of a day, what the later classes can tell apart. A later choice keeps lunch on it
  // exactly when it leaves clear one of the atoms of the starts its stretches leave for lunch
  // (FastModel::LunchAtoms), and an atom is left clear whenever one ruled out by fewer of the
  // same classes is: so of each run of atoms only those not ruled out by more than a
  // neighbour count, the ends of the run and the valleys inside it. Prefixes with the same of
  // those keep lunch with exactly the same later choices; a day that leaves an atom no later
  // class rules out keeps it whatever follows, and is left out.
  std::vector<std::int32_t>& numbers = part.Numbers;
  numbers.clear();
  part.Runs.clear();
  std::pair<int, int> runs[MOST_STRETCHES];
  int count = 0;
  if (!RunsOf(depth, d, runs, count)) return;
  const FastModel::LunchAtoms& atoms = model_.LunchAtomsAt(depth, d);
  numbers.push_back(-100 - d);
  part.Runs.push_back(-100 - d);
  part.Runs.push_back(count);
  for (int r = 0; r < count; ++r) {
    const auto [first, last] = runs[r];
    part.Runs.push_back(first);
    part.Runs.push_back(last);
    if (first == last || atoms.Begins[static_cast<std::size_t>(first)]) numbers.push_back(first);
    for (auto v = std::upper_bound(atoms.Valleys.begin(), atoms.Valleys.end(), first);
         v != atoms.Valleys.end() && *v < last; ++v) {
      numbers.push_back(*v);
    }
    if (last > first && atoms.Ends[static_cast<std::size_t>(last - 1)]) numbers.push_back(last);
  }
}

void FastLunchState::AppendRuns(int depth, std::vector<std::int32_t>& out) const {
  if (!on_) return;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (source_[depth][d] == 0) continue;
    const std::vector<std::int32_t>& runs = DayKey(depth, d).Runs;
    out.insert(out.end(), runs.begin(), runs.end());
  }
}

bool FastLunchState::Within(int depth, const std::int32_t* runs, int length) const {
  if (!on_) return true;
  // [C10] A later choice that keeps lunch on a day with this prefix leaves clear an atom this
  // one's key holds (or one ruled out by fewer of the same classes, which it holds too); lying
  // in the other prefix's runs, it keeps lunch there. On the days the other prefix has no runs
  // it keeps lunch whatever follows, or has the whole window.
  DayKeyCache whole;
  for (int at = 0; at < length;) {
    const int d = -100 - runs[at];
    const int count = runs[at + 1];
    const std::int32_t* pairs = runs + at + 2;
    at += 2 + 2 * count;
    const std::vector<std::int32_t>* mine = &whole.Numbers;
    if (source_[depth][d] == 0) {
      DayKeyOf(depth, d, whole);
    } else {
      mine = &DayKey(depth, d).Numbers;
    }
    if (mine->empty()) return false;  // it keeps lunch whatever follows, the other does not
    for (std::size_t k = 1; k < mine->size(); ++k) {
      const std::int32_t atom = (*mine)[k];
      bool inside = false;
      for (int r = 0; r < count && !inside; ++r) {
        inside = pairs[2 * r] <= atom && atom <= pairs[2 * r + 1];
      }
      if (!inside) return false;
    }
  }
  return true;
}

bool FastLunchState::KeepsWith(int depth, const ChoiceVector& choice) const {
  if (!on_) return true;
  const int minutes = model_.LunchMinutes();
  std::uint8_t days = 0;
  for (int j = depth + 1; j <= subjects_; ++j) days |= model_.Course(j, choice[j]).DayMask;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (!((days >> d) & 1)) continue;
    Day day = At(depth, d);
    for (int j = depth + 1; j <= subjects_ && day.Count > 0; ++j) {
      const int c = choice[j];
      if (!Holds(on_day_[j][d], c)) continue;
      Day cut;
      cut.Count = 0;
      for (int s = 0; s < day.Count; ++s) {
        CutStretch(day.From[s], day.To[s], model_.LunchSpans(j, c), model_.LunchSpanCount(j, c), d,
                   minutes, [&](int from, int to) {
                     cut.From[cut.Count] = static_cast<std::int16_t>(from);
                     cut.To[cut.Count] = static_cast<std::int16_t>(to);
                     ++cut.Count;
                   });
      }
      day = cut;
    }
    if (day.Count == 0) return false;
  }
  return true;
}
