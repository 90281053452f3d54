#include "private/fast_searcher.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "private/row_scan.h"

namespace {

// Counts passes of the loop in Run, not the value of Steps(), so that stop() is not called on
// every pass.
constexpr int STEPS_PER_STOP_CHECK = 64;

}  // namespace

FastSearcher::FastSearcher(const FastModel& model, const FastLimits& limits,
                           const ChoiceVector& prefix, int prefix_length,
                           const std::vector<std::uint64_t>& earlier_keys,
                           std::uint64_t memo_leaves, std::unique_ptr<FastMemo> memo,
                           const SetUp* earlier)
    : model_(model),
      limits_(limits),
      subjects_(model.SubjectCount()),
      base_(prefix_length),
      list_(limits.ListSize),
      memo_(memo ? std::move(memo) : std::make_unique<FastMemo>(model, limits, nullptr)),
      lunch_(model),
      gaps_(model, limits),
      chains_(model, limits, earlier != nullptr ? earlier->ChainClasses : nullptr),
      gap_drops_(limits.MaxBreak <= MOST_BREAK_FOR_GAP_DROPS) {
  for (std::uint64_t key : earlier_keys) list_.Offer({key, {}, {}, 0, false});
  ResetChoices(choice_);
  const std::size_t words = static_cast<std::size_t>(model.WordCount());
  cover_.assign(words, 0);
  gap_.assign(words, 0);
  union_.assign(words, 0);
  evaluated_.assign(words, 0);
  for (int i = base_ + 1; i < subjects_; ++i) memo_depth_[i] = model.LeavesBelow(i) >= memo_leaves;
  Node& root = nodes_[0];
  root = Node{};
  for (int j = 1; j <= subjects_; ++j) root.Alive[j] = model.Usable(j);
  for (int d = 0; d < WEEK_DAYS; ++d) root.RowFirst[d] = root.RowLast[d] = -1;

  for (int i = 1; i <= base_; ++i) choice_[i] = prefix[i];
  auto made = std::make_shared<SetUp>();
  made->Choice = choice_;
  made->Last = list_.Full() ? list_[list_.Count() - 1].Key : NO_BOUND;
  made->ChainClasses = chains_.ClassesOf();
  // [C11] The depths of the prefix that an earlier part set up alike, under a list no tighter:
  // cuts made under a looser list hold under this one.
  int shared = 0;
  if (earlier != nullptr && made->Last <= earlier->Last) {
    // Its depths set up, and the one whose cuts ended it.
    const int known = earlier->CutAt <= MAX_SUBJECTS ? earlier->CutAt : earlier->Depth;
    while (shared < std::min(base_, known) && earlier->Choice[shared + 1] == prefix[shared + 1]) {
      ++shared;
    }
  }
  for (int i = 1; i <= shared; ++i) {
    if (i == earlier->CutAt) {
      // Its cuts ended the prefix there: nothing of this part can take a place either.
      done_ = true;
      made->CutAt = i;
      break;
    }
    nodes_[i] = earlier->Nodes[i];
    FlipCourseBits(i, prefix[i]);
    CourseSet alive[MAX_SUBJECTS + 1];
    std::copy(nodes_[i].Alive, nodes_[i].Alive + MAX_SUBJECTS + 1, alive);
    lunch_.Enter(i, prefix[i], alive);
    made->Depth = i;
  }
  for (int i = made->Depth + 1; i <= base_ && !done_; ++i) {
    const int c = prefix[i];
    // The cuts at every depth of the prefix, as the search from the root makes them: each
    // drops later courses for the depths below it.
    if (!Holds(nodes_[i - 1].Alive[i], c) || !Enter(i, c) || !Cut(i)) {
      done_ = true;
      made->CutAt = i;
      break;
    }
    made->Depth = i;
  }
  if (base_ > 0) {
    std::copy(nodes_ + 1, nodes_ + made->Depth + 1, made->Nodes + 1);
    set_up_ = std::move(made);
  }
  if (done_) examined_ = model.LeavesBelow(base_);
  depth_ = base_;
  next_[base_ + 1] = 1;
}

// [I5] Chosen courses share no bit, so a course leaves as it came.
void FastSearcher::FlipCourseBits(int i, int c) {
  const FastWord* w = model_.Words(i, c);
  const int count = model_.Course(i, c).WordCount;
  for (int k = 0; k < count; ++k) cover_[w[k].Index] ^= w[k].Bits;
}

bool FastSearcher::Enter(int i, int c) {
  const Node& p = nodes_[i - 1];
  Node& n = nodes_[i];
  // [C1] Later courses that meet the new one go; a subject with none left ends the subtree.
  for (int j = i + 1; j <= subjects_; ++j) {
    const CourseSet a = p.Alive[j] & model_.Compatible(i, c, j);
    if (a == 0) {
      if constexpr (CHECKED_ENGINE) CheckConflict(i, p.Alive);
      return Counted(1, false);
    }
    n.Alive[j] = a;
  }
  // [C12] Later courses that would leave a day without lunch go; a prefix with such a day, or
  // a subject with none left, ends the subtree.
  if (!lunch_.Enter(i, c, n.Alive) && Counted(12, true)) {
    if constexpr (CHECKED_ENGINE) CheckConflict(i, p.Alive);
    return false;
  }
  const FastCourse& fc = model_.Course(i, c);
  n.DayMask = p.DayMask | fc.DayMask;
  std::copy(p.RowBreak, p.RowBreak + WEEK_DAYS, n.RowBreak);
  std::copy(p.RowLongest, p.RowLongest + WEEK_DAYS, n.RowLongest);
  std::copy(p.RowFirst, p.RowFirst + WEEK_DAYS, n.RowFirst);
  std::copy(p.RowLast, p.RowLast + WEEK_DAYS, n.RowLast);
  FlipCourseBits(i, c);
  // [I4] A row with one new class changes only around it; a row with more is read again.
  const FastClass* x = model_.Classes(i, c);
  std::uint8_t rescan = fc.CrowdedRows;
  for (int k = 0; k < fc.ClassCount; ++k) {
    const int d = x[k].Row;
    if ((rescan >> d) & 1) continue;
    RowFigures f{n.RowFirst[d], n.RowLast[d], n.RowBreak[d], n.RowLongest[d]};
    if (!AddClass(model_, cover_.data(), d, x[k], f)) {
      rescan |= static_cast<std::uint8_t>(1u << d);
      continue;
    }
    n.RowFirst[d] = f.First;
    n.RowLast[d] = f.Last;
    n.RowBreak[d] = f.Break;
    n.RowLongest[d] = f.Longest;
  }
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (!((rescan >> d) & 1)) continue;
    const RowFigures f = ScanRow(model_, d, cover_.data() + model_.Row(d).FirstWord);
    n.RowBreak[d] = f.Break;
    n.RowLongest[d] = f.Longest;
    n.RowFirst[d] = f.First;
    n.RowLast[d] = f.Last;
  }
  ++nodes_entered_;
  n.TotalBreak = 0;
  n.Longest = 0;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    n.TotalBreak += n.RowBreak[d];
    n.Longest = std::max(n.Longest, n.RowLongest[d]);
  }
  if constexpr (CHECKED_ENGINE) CheckEntered(i, p.Alive);
  return true;
}

WITH_POPCOUNT_CLONE std::optional<FastSearcher::PrefixBound> FastSearcher::MakeCuts(int depth) {
  PrefixBound figures;
  Node& n = nodes_[depth];
  // [C2] A day that every course still possible for some later subject uses is as good as
  // taken.
  std::uint8_t forced = n.DayMask;
  for (int j = depth + 1; j <= subjects_; ++j) {
    const CourseSet* without = model_.WithoutDays(j);
    for (int d = 0; d < WEEK_DAYS; ++d) {
      if (!((forced >> d) & 1) && (n.Alive[j] & without[d]) == 0) {
        forced |= static_cast<std::uint8_t>(1u << d);
      }
    }
  }
  const std::uint8_t min_days = model_.MinDays(depth, forced);
  if (limits_.DayLimit >= 0 && min_days > limits_.DayLimit) return Counted(2, std::nullopt);
  if (!gap_drops_ && limits_.BreakTooLong(n.Longest) && !LongestCanFit(depth)) {
    return Counted(4, std::nullopt);  // [C4]
  }
  // [C3] With every day the limit allows taken, the later subjects keep only courses on those
  // days, whatever the list holds.
  if (!KeepWithinDays(depth, limits_.DayLimit, forced)) return std::nullopt;
  // [C13] Later courses that would leave a break too long nothing can split go, again while
  // any go; [C4] with them.
  if (gap_drops_) {
    for (int round = 0; round < GAP_ROUNDS; ++round) {
      const GapDrops::Outcome gaps = gaps_.Drop(cover_.data(), LaterSubjects(depth), n.Alive, 1);
      cuts_[13] += gaps.Dropped;
      if (gaps.Cut != 0) return Counted(gaps.Cut, std::nullopt);
      // [C14] The rows of the chosen classes must be closed by chains of later classes, one
      // subject each; the courses no chain takes go.
      std::uint8_t rows = 0;
      for (int d = 0; d < WEEK_DAYS; ++d) {
        if (n.RowFirst[d] >= 0) rows |= static_cast<std::uint8_t>(1u << d);
      }
      const RowChains::Outcome chains = chains_.Close(choice_, depth, n.Alive, rows);
      cuts_[14] += chains.Dropped;
      if (chains.Cut) return Counted(14, std::nullopt);
      if (chains.Dropped == 0) break;
    }
  }
  const std::uint64_t outside = OutsideLast();
  if (list_.Count() == 0 && outside == NO_BOUND) return figures;
  const bool full = list_.Full() || outside != NO_BOUND;
  const std::uint64_t last =
      full ? std::min(list_.Full() ? list_[list_.Count() - 1].Key : NO_BOUND, outside) : 0;
  std::int64_t last_break = static_cast<std::int64_t>(last);
  int day_limit = limits_.DayLimit;
  if (limits_.Mode == SearchMode::FewestDays && full) {
    const std::uint8_t last_days = limits_.DaysOf(last);
    if (min_days > last_days) return Counted(2, std::nullopt);
    if (min_days < last_days) return figures;
    last_break = limits_.BreakOf(last);
    day_limit = last_days;
  }
  // [C3] In "Min. days", the same with the last entry's days.
  if (day_limit != limits_.DayLimit && !KeepWithinDays(depth, day_limit, forced)) {
    return std::nullopt;
  }
  if (!full) return figures;
  // [C5] Later classes can only lower the total break by filling today's gaps, so no
  // completion ends below the gaps that no later course draws on.
  const std::uint64_t* cover = cover_.data();
  const std::uint64_t* counted = model_.Counted();
  const std::uint64_t* later = model_.SuffixUnion(depth);
  std::uint8_t rows = 0;
  std::int32_t unfillable = 0;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const FastRow& row = model_.Row(d);
    if (n.RowBreak[d] == 0) {
      std::fill(gap_.begin() + row.FirstWord, gap_.begin() + row.FirstWord + row.WordCount, 0);
      continue;
    }
    rows |= static_cast<std::uint8_t>(1u << d);
    for (int k = 0; k < row.WordCount; ++k) {
      const int w = row.FirstWord + k;
      gap_[w] = counted[w] & ~cover[w] & Between(k, n.RowFirst[d], n.RowLast[d]);
      unfillable += std::popcount(gap_[w] & ~later[w]);
    }
  }
  if (unfillable >= last_break) return Counted(5, std::nullopt);
  const InnerBits inner = InnerOf(n, rows);
  // [C6] A prefix already at the last entry's break must have enough of its gaps filled: the later
  // courses that reach into them (their union, once each bit) and the most each later subject
  // fills. Asked first, since it needs no shares.
  if (n.TotalBreak >= last_break) {
    const std::int32_t fill = FillOfGaps(depth, rows, inner);
    std::int32_t reachable = 0;
    for (int d = 0; d < WEEK_DAYS; ++d) {
      if (!((rows >> d) & 1)) continue;
      const FastRow& row = model_.Row(d);
      for (int k = row.FirstWord; k < row.FirstWord + row.WordCount; ++k) {
        reachable += std::popcount(gap_[k] & union_[k]);
      }
    }
    if (n.TotalBreak - std::min(fill, reachable) >= last_break) return Counted(6, std::nullopt);
  }
  figures.Ends = EndsOf(n);
  const std::int32_t shares = LeastShares(depth, figures.Ends, inner, figures.LeastShare);
  const std::int32_t bound = GapsBound(depth, day_limit, shares);  // [C7]
  if (bound >= last_break) return Counted(7, std::nullopt);
  figures.Bound = bound;
  figures.LastBreak = static_cast<std::int32_t>(last_break);
  if constexpr (CHECKED_ENGINE) {
    std::copy(n.Alive, n.Alive + MAX_SUBJECTS + 1, checked_alive_);
    checked_day_limit_ = day_limit;
  }
  DropByShares(depth, figures, last_break);  // [C8]
  return figures;
}

// [I2] The searcher offers its own combinations in odometer order.
void FastSearcher::Offer(const ComboScore& score, const ChoiceVector& choice) {
  FoundEntry e;
  e.Key = limits_.Key(score.DayCount, score.TotalBreak);
  if (!Takes(e.Key)) return;
  e.Score = score;
  e.Choice = choice;
  e.Seq = next_seq_++;
  e.Own = true;
  list_.Offer(e);
  if constexpr (CHECKED_ENGINE) CheckOrder();
}

WITH_POPCOUNT_CLONE void FastSearcher::EvaluateLastSubject() {
  const int s = subjects_;
  const Node& n = nodes_[s - 1];
  const std::uint64_t* cover = cover_.data();
  const int count = model_.CourseCount(s);
  std::uint64_t row_words[1024 / 64];
  std::vector<std::uint64_t> big;
  for (int c = 1; c <= count; ++c) {
    const FastCourse& fc = model_.Course(s, c);
    choice_[s] = static_cast<std::uint8_t>(c);
    // [C9] A copy of a course takes its original's figures.
    if (fc.Original != c) {
      if (leaf_taken_[fc.Original]) Offer(leaf_score_[fc.Original], choice_);
      continue;
    }
    leaf_taken_[c] = false;
    if (!Holds(n.Alive[s], c)) continue;
    const auto days =
        static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(n.DayMask | fc.DayMask)));
    if (limits_.DayLimit >= 0 && days > limits_.DayLimit) continue;
    ++leaves_evaluated_;
    if (!lunch_.Keeps(s - 1, s, c) && Counted(12, true)) continue;  // [C12]
    std::int32_t total = n.TotalBreak;
    std::int32_t longest = 0;
    const std::uint64_t* mask = model_.Mask(s, c);
    std::uint8_t rescan = fc.CrowdedRows;
    const FastClass* x = model_.Classes(s, c);
    for (int k = 0; k < fc.ClassCount; ++k) {
      const int d = x[k].Row;
      if ((rescan >> d) & 1) continue;
      RowFigures f{n.RowFirst[d], n.RowLast[d], n.RowBreak[d], n.RowLongest[d]};
      if (!AddClass(model_, cover, d, x[k], f)) {
        rescan |= static_cast<std::uint8_t>(1u << d);
        continue;
      }
      total += f.Break - n.RowBreak[d];
      longest = std::max(longest, f.Longest);
    }
    for (int d = 0; d < WEEK_DAYS; ++d) {
      if (!((fc.RowMask >> d) & 1)) {
        longest = std::max(longest, n.RowLongest[d]);
        continue;
      }
      if (!((rescan >> d) & 1)) continue;
      const FastRow& row = model_.Row(d);
      std::uint64_t* w = row_words;
      if (row.WordCount > 16) {
        big.resize(static_cast<std::size_t>(row.WordCount));
        w = big.data();
      }
      for (int k = 0; k < row.WordCount; ++k) {
        w[k] = cover[row.FirstWord + k] | mask[row.FirstWord + k];
      }
      const RowFigures f = ScanRow(model_, d, w);
      total += f.Break - n.RowBreak[d];
      longest = std::max(longest, f.Longest);
    }
    if (limits_.BreakTooLong(longest)) continue;
    const ComboScore score{total, longest, days};
    if (!Takes(limits_.Key(days, total))) continue;
    leaf_taken_[c] = true;
    leaf_score_[c] = score;
    Offer(score, choice_);
  }
  examined_ += static_cast<std::uint64_t>(count);
}

void FastSearcher::Replay(int i, int c, int original) {
  ++cuts_[9];
  // [C9] An original that did not fit was passed over and kept nothing.
  if (!Holds(nodes_[i - 1].Alive[i], original)) return;
  const std::size_t first = static_cast<std::size_t>(original) * limits_.ListSize;
  for (int k = 0; k < kept_count_[i][original]; ++k) {
    const FoundEntry& kept = kept_[i][first + static_cast<std::size_t>(k)];
    if (!Takes(kept.Key)) break;
    ChoiceVector choice = kept.Choice;
    choice[i] = static_cast<std::uint8_t>(c);
    Offer(kept.Score, choice);
  }
}

void FastSearcher::KeepForCopies(int i, int c) {
  // [C9] The subtree's own entries still in the list are all its copies can contribute: a copy
  // comes later than its original, so it can only take a place its original also took.
  // Made when first needed: most blocks of the threads never keep any.
  if (kept_[i].empty()) {
    kept_[i].resize(static_cast<std::size_t>(model_.CourseCount(i) + 1) * limits_.ListSize);
  }
  FoundEntry* kept = kept_[i].data() + static_cast<std::size_t>(c) * limits_.ListSize;
  int count = 0;
  for (int k = 0; k < list_.Count(); ++k) {
    if (list_[k].Own && list_[k].Seq >= subtree_first_seq_[i]) kept[count++] = list_[k];
  }
  kept_count_[i][c] = count;
}

// Confines the search to the subtree it is in at the given depth, by raising the depth at which
// Backtrack stops. A search not yet that deep has no such subtree and ends.
void FastSearcher::Narrow(int depth) {
  if (done_ || depth <= base_) return;
  if (depth_ >= depth) {
    base_ = depth;
  } else {
    done_ = true;
  }
}

bool FastSearcher::Backtrack() {
  if (depth_ == base_) {
    done_ = true;
    return false;
  }
  const int i = depth_;
  if (model_.Course(i, choice_[i]).HasCopies) KeepForCopies(i, choice_[i]);
  if (memo_depth_[i]) {
    CollectSubtreeEntries(i);
    lunch_runs_.clear();
    lunch_.AppendRuns(i, lunch_runs_);
    memo_->Store(i, nodes_[i].TotalBreak, subtree_entries_, lunch_runs_);
  }
  FlipCourseBits(i, choice_[i]);
  --depth_;
  return true;
}

bool FastSearcher::Run(std::uint64_t steps, const std::function<bool()>& stop) {
  if (done_) return true;
  const std::uint64_t start = examined_;
  const std::uint64_t steps_before = Steps();
  int since_check = 0;
  while (true) {
    if (examined_ != start) {
      if (Steps() - steps_before >= steps) return false;
      if (++since_check >= STEPS_PER_STOP_CHECK) {
        since_check = 0;
        if (stop()) return false;
      }
    }
    if (depth_ == subjects_ - 1) {
      Checked(choice_, subjects_ - 1, "the last subject's courses",
              [this] { EvaluateLastSubject(); });
      if (!Backtrack()) return true;
      continue;
    }
    const int i = depth_ + 1;
    const int count = model_.CourseCount(i);
    int c = next_[i];
    // [I6] Courses that no longer fit are passed over at once; [C9] copies still replay their
    // original.
    if (c <= count) {
      const CourseSet open = FromCourse(nodes_[depth_].Alive[i] | model_.Copies(i), c);
      const int skip = open == 0 ? count + 1 - c : std::countr_zero(open);
      examined_ += static_cast<std::uint64_t>(skip) * model_.LeavesBelow(i);
      c += skip;
    }
    if (c > count) {
      next_[i] = c;
      if (!Backtrack()) return true;
      continue;
    }
    next_[i] = c + 1;
    const FastCourse& fc = model_.Course(i, c);
    if (fc.Original != c) {
      ChoiceVector copy = choice_;
      copy[i] = static_cast<std::uint8_t>(c);
      Checked(copy, i, "a copy's replay (C9)", [&] { Replay(i, c, fc.Original); });
      examined_ += model_.LeavesBelow(i);
      continue;
    }
    kept_count_[i][c] = 0;
    choice_[i] = static_cast<std::uint8_t>(c);
    if (!Holds(nodes_[depth_].Alive[i], c) || !Enter(i, c)) {
      examined_ += model_.LeavesBelow(i);
      continue;
    }
    subtree_first_seq_[i] = next_seq_;
    const std::optional<PrefixBound> figures = Cut(i);
    if (!figures) {
      FlipCourseBits(i, c);
      examined_ += model_.LeavesBelow(i);
      continue;
    }
    // [C10] A prefix equivalent to a remembered one replays its entries.
    if (memo_depth_[i]) {
      const Node& n = nodes_[i];
      memo_->MakeKey(i,
                     {cover_.data(), n.DayMask, n.RowFirst, n.RowLast, n.RowLongest, LunchKey(i)});
      FastMemo::Record record;
      const auto hopeful = [this, i, &figures](int row, bool after, std::int32_t at_least) {
        return HopefulBeside(i, *figures, row, after, at_least);
      };
      const auto within = [this, i](const std::int32_t* runs, int length) {
        return lunch_.Within(i, runs, length);
      };
      if (memo_->Find(i, n.TotalBreak, hopeful, within, record)) {
        ++memo_replays_;
        ++cuts_[10];
        Checked(choice_, i, "an equivalent prefix's replay (C10)",
                [&] { ReplayEquivalent(i, record); });
        if (fc.HasCopies) KeepForCopies(i, c);
        FlipCourseBits(i, c);
        examined_ += model_.LeavesBelow(i);
        continue;
      }
    }
    depth_ = i;
    next_[i + 1] = 1;
  }
}
