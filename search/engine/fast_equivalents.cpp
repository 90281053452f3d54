// The fast searcher's use of equivalent prefixes (see FastMemo): what a searched subtree
// leaves for the memo, and the replay of a remembered subtree or of an earlier block.
#include <algorithm>
#include <bit>
#include <utility>

#include "private/fast_searcher.h"
#include "private/row_scan.h"

// Keeps the list's order, which ReplayEquivalent relies on when it stops early; entries already
// pushed off the list are not recovered.
void FastSearcher::CollectSubtreeEntries(int i) {
  subtree_entries_.clear();
  for (int k = 0; k < list_.Count(); ++k) {
    if (list_[k].Own && list_[k].Seq >= subtree_first_seq_[i]) subtree_entries_.push_back(list_[k]);
  }
}

// Starts from the cover of the current prefix and draws only the courses after depth, so cover_
// and nodes_[depth] must describe the same prefix.
ComboScore FastSearcher::Evaluate(int depth, const ChoiceVector& choice) {
  std::copy(cover_.begin(), cover_.end(), evaluated_.begin());
  std::uint8_t days = nodes_[depth].DayMask;
  for (int j = depth + 1; j <= subjects_; ++j) {
    const FastWord* w = model_.Words(j, choice[j]);
    const int count = model_.Course(j, choice[j]).WordCount;
    for (int k = 0; k < count; ++k) evaluated_[w[k].Index] |= w[k].Bits;
    days |= model_.Course(j, choice[j]).DayMask;
  }
  ComboScore score{0, 0, static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(days)))};
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const RowFigures f = ScanRow(model_, d, evaluated_.data() + model_.Row(d).FirstWord);
    score.TotalBreak += f.Break;
    score.LongestBreak = std::max(score.LongestBreak, f.Longest);
  }
  return score;
}

// [C10, C11]
void FastSearcher::ReplayEquivalent(int i, const FastMemo::Record& record) {
  // The total breaks of its completions exceed the original's by at least this.
  const std::int32_t more = nodes_[i].TotalBreak - record.TotalBreak;
  struct Replayed {
    ComboScore Score;
    ChoiceVector Choice;
  };
  Replayed replayed[MAX_REPORT];
  int count = 0;
  for (int k = 0; k < record.Count; ++k) {
    if (!Takes(limits_.Key(record.DaysOf(k), record.BreakOf(k) + more))) break;
    ChoiceVector choice = choice_;
    std::copy(record.LaterOf(k), record.LaterOf(k) + record.Later, choice.begin() + i + 1);
    const ComboScore score = Evaluate(i, choice);
    if (limits_.BreakTooLong(score.LongestBreak)) continue;
    // A remembered prefix may keep lunch with more later choices than this one.
    if (!lunch_.KeepsWith(i, choice)) continue;
    replayed[count++] = {score, choice};
  }
  // [I2] Re-evaluated, entries that tie may come in another order than the remembered list kept
  // them in: they are offered in the odometer order, as the sequential search meets them, so
  // that a tie goes to the earlier combination.
  const auto earlier = [this, i](const Replayed& a, const Replayed& b) {
    return std::lexicographical_compare(a.Choice.begin() + i + 1, a.Choice.begin() + subjects_ + 1,
                                        b.Choice.begin() + i + 1, b.Choice.begin() + subjects_ + 1);
  };
  // A list's few entries: sorted by insertion.
  for (int k = 1; k < count; ++k) {
    for (int m = k; m > 0 && earlier(replayed[m], replayed[m - 1]); --m) {
      std::swap(replayed[m], replayed[m - 1]);
    }
  }
  for (int k = 0; k < count; ++k) Offer(replayed[k].Score, replayed[k].Choice);
}

bool FastSearcher::PrefixKey(std::vector<std::int32_t>& key, std::int32_t& total_break) {
  if (done_ || base_ == 0) return false;
  const Node& n = nodes_[base_];
  memo_->MakeKey(base_,
                 {cover_.data(), n.DayMask, n.RowFirst, n.RowLast, n.RowLongest, LunchKey(base_)});
  key = memo_->ExactKey(base_);
  total_break = n.TotalBreak;
  return true;
}

void FastSearcher::TakeEquivalent(const std::vector<FoundEntry>& entries,
                                  std::int32_t total_break) {
  ++memo_replays_;
  std::vector<std::uint8_t> packed;
  FastMemo::Pack(entries.data(), static_cast<int>(entries.size()), base_, subjects_, packed);
  const FastMemo::Record record{total_break, static_cast<int>(entries.size()), subjects_ - base_,
                                packed.data()};
  Checked(choice_, base_, "an equivalent block's replay (C11)",
          [&] { ReplayEquivalent(base_, record); });
  examined_ = model_.LeavesBelow(base_);
  done_ = true;
}

const std::vector<std::int32_t>& FastSearcher::LunchKey(int depth) {
  lunch_key_.clear();
  lunch_.AppendKey(depth, lunch_key_);
  return lunch_key_;
}
