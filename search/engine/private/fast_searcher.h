#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "private/fast_checks.h"
#include "private/fast_limits.h"
#include "private/fast_list.h"
#include "private/fast_lunch.h"
#include "private/fast_memo.h"
#include "private/gap_drops.h"
#include "private/row_chains.h"
#include "search/fast_engine.h"
#include "search/fast_model.h"

// The bounds count bits all the time, and the processor's popcount instruction is several
// times faster than the library routine. The functions that count come in two builds, and the
// loader picks the one this processor can run (every x86-64 processor since about 2008 has
// the instruction; older ones get the plain build). The declarations carry the attribute as
// well: clang refuses a function that becomes multiversioned after its first use.
// ThreadSanitizer's runtime is not ready yet when the loader picks, so its builds get the
// plain one.
#if defined(__SANITIZE_THREAD__)
#define FAST_SEARCH_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FAST_SEARCH_THREAD_SANITIZER 1
#endif
#endif
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(FAST_SEARCH_THREAD_SANITIZER)
#define WITH_POPCOUNT_CLONE __attribute__((target_clones("popcnt", "default")))
// The bound's batches run twice as wide with AVX2 (most x86-64 processors since about 2013).
#define WITH_WIDE_VECTOR_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define WITH_POPCOUNT_CLONE
#define WITH_WIDE_VECTOR_CLONE
#endif

// A depth-first search through the combinations that start with a fixed choice for subjects
// 1..prefix_length, in odometer order, that can stop after any step and go on later. What it
// has examined is always the first Examined() combinations of its part, and its list holds
// exactly the part's combinations that the sequential search would keep after them, given the
// entries it started with (which must be combinations found before the part).
//
// A subtree is cut, and all its combinations count as examined, when no combination in it can
// be acceptable or strictly better than the last entry of a full list: a later combination
// that is only equal never takes a place. The cuts: some later subject has no course left that
// fits the chosen ones; the fewest days a completion can have; total break bounds that allow
// for gaps being filled by the later subjects; a gap too long for MaxBreak that the later
// subjects cannot split. Courses with the same effect as an earlier course of their subject are
// not searched again: the earlier one's entries are replayed with the course changed.
class FastSearcher {
 public:
  // What the cuts of a part's prefix left, depth by depth (see SetUpOf).
  struct SetUp;
  // `earlier`, the set-up of an earlier part: when it was made with keys no tighter than
  // these, the depths of the prefix it shares with this one are taken from it instead of
  // being entered and cut again (cuts made under a looser list hold under this one), and when
  // its cuts ended the shared part, this part is done at once.
  FastSearcher(const FastModel& model, const FastLimits& limits, const ChoiceVector& prefix,
               int prefix_length, const std::vector<std::uint64_t>& earlier_keys,
               std::uint64_t memo_leaves, std::unique_ptr<FastMemo> memo = nullptr,
               const SetUp* earlier = nullptr);
  // The set-up of its prefix, for the parts after it; none for the search from the root.
  const std::shared_ptr<const SetUp>& SetUpOf() const { return set_up_; }

  // Works until the part is done (true), or until it has done `steps` more steps (see Steps())
  // or `stop` says so (false). Both are seen only once something has been examined, and `stop`
  // is asked every few dozen steps.
  bool Run(std::uint64_t steps, const std::function<bool()>& stop);

  // Gives up everything after the subtree at `depth` that it is working in, or everything
  // after the combinations already examined when it is not that deep yet. Between runs only.
  void Narrow(int depth);
  // The choice of subjects 1..depth of the subtree it is working in.
  const ChoiceVector& Position() const { return choice_; }
  int Depth() const { return depth_; }

  bool Done() const { return done_; }
  // Work done so far, for the measurements.
  FastWork Work() const {
    FastWork work{nodes_entered_, leaves_evaluated_, memo_replays_};
    std::copy(cuts_, cuts_ + CUT_NUMBERS, work.Cuts);
    return work;
  }
  // Before it runs: whether its prefix passed the cuts, and then the key of its prefix (see
  // FastMemo) and the prefix's own total break.
  bool PrefixKey(std::vector<std::int32_t>& key, std::int32_t& total_break);
  // Instead of running: takes the entries of an earlier part with an equivalent prefix whose
  // own total break was `total_break`, not more than this one's, with its own choices.
  void TakeEquivalent(const std::vector<FoundEntry>& entries, std::int32_t total_break);
  // A key shared by the threads that no combination of this part can take a place at or
  // above: the last of the merged list of all earlier combinations, once it is full. Only
  // lowered while the part runs.
  void SetOutsideBound(const std::atomic<std::uint64_t>* bound) { outside_ = bound; }
  static constexpr std::uint64_t NO_BOUND = ~std::uint64_t{0};
  // Hands the subtrees it remembers on to a searcher of a later part (see FastMemo), once done.
  std::unique_ptr<FastMemo> TakeMemo() { return std::move(memo_); }
  // The literal checks of the checked build (see FastChecks); without them, none.
  void SetChecks(const FastChecks* checks) { checks_ = checks; }
  // The steps a slice's work budget counts.
  std::uint64_t Steps() const { return nodes_entered_ + leaves_evaluated_; }
  std::uint64_t Examined() const { return examined_; }
  const FastList& List() const { return list_; }

 private:
  // What the breaks beside a node's classes are counted from, row by row (see Beside).
  struct RowEnds {
    std::int32_t Last[WEEK_DAYS];       // the last drawn bit; -1 on an empty row
    std::int32_t AfterLast[WEEK_DAYS];  // the counted bits before the bit after it
    std::int32_t AtFirst[WEEK_DAYS];    // the counted bits before the first drawn bit
    std::int32_t EmptyGap[WEEK_DAYS];   // the row's shortest gap on an empty row, else -1
  };
  struct Node {
    CourseSet Alive[MAX_SUBJECTS + 1];  // courses of later subjects that still fit
    std::int32_t RowBreak[WEEK_DAYS];
    std::int32_t RowLongest[WEEK_DAYS];
    std::int32_t RowFirst[WEEK_DAYS];  // first and last drawn bit; -1 on an empty row
    std::int32_t RowLast[WEEK_DAYS];
    std::int32_t TotalBreak;
    std::int32_t Longest;
    std::uint8_t DayMask;
  };
  static constexpr std::int32_t NO_BREAK_BOUND = INT32_MIN;
  // What the cuts found out about a prefix that can still take a place: the bound of its
  // completions' total break and the figures it was made of, which the memo's question
  // (HopefulBeside) asks about.
  struct PrefixBound {
    // The least total break a completion can have, or NO_BREAK_BOUND when the list gave
    // nothing to hold it against; and the last entry's total break it was held against (its
    // days are the fewest a completion can have in "Min. days").
    std::int32_t Bound = NO_BREAK_BOUND;
    std::int32_t LastBreak = 0;
    RowEnds Ends;
    std::int32_t LeastShare[MAX_SUBJECTS + 1];  // of each later subject
  };
  // The inner bits of each row that has a break: bit b lies inside the row's classes when
  // b - From, taken unsigned, is below Width (0 on the other rows).
  struct InnerBits {
    std::uint32_t From[WEEK_DAYS];
    std::uint32_t Width[WEEK_DAYS];
  };

  void FlipCourseBits(int subject, int course);
  bool Enter(int subject, int course);
  // The cuts at `depth`: drops the later courses that can no longer complete the prefix into
  // a place, and gives the figures of its bound unless the whole subtree is cut (nullopt).
  std::optional<PrefixBound> Cut(int depth) {
    if constexpr (CHECKED_ENGINE) return CheckedCut(depth);
    return MakeCuts(depth);
  }
  WITH_POPCOUNT_CLONE std::optional<PrefixBound> MakeCuts(int depth);
  bool LongestCanFit(int depth);
  // With at least `day_limit` days taken (`forced`), drops the later courses on other days;
  // false when a later subject has none left.
  bool KeepWithinDays(int depth, int day_limit, std::uint8_t forced);
  // The subjects after `depth`, bit j for subject j.
  unsigned LaterSubjects(int depth) const {
    return ((1u << (subjects_ + 1)) - 1) & ~((1u << (depth + 1)) - 1);
  }
  // Whether later courses can leave the prefix's gap from..to-1 on row `d` without a stretch
  // of `too_long` counted bits.
  bool GapCanBeSplit(int depth, int d, int from, int to, std::int32_t too_long);
  // Lower bound of the final total break from the gaps every later class brings.
  std::int32_t GapsBound(int depth, int day_limit, std::int32_t shares) const;
  // Drops the later courses whose own share would lift that bound to `last_break`.
  void DropByShares(int depth, const PrefixBound& figures, std::int64_t last_break);
  WITH_POPCOUNT_CLONE void EvaluateLastSubject();
  void Replay(int subject, int course, int original);
  void KeepForCopies(int subject, int course);
  // The subtree's own entries still in the list, best first, into subtree_entries_.
  void CollectSubtreeEntries(int depth);
  // Offers the entries of an equivalent prefix's subtree with this prefix's choices, in the
  // odometer order.
  void ReplayEquivalent(int depth, const FastMemo::Record& record);
  // The exact figures of the current prefix completed with the later choices of `choice`.
  ComboScore Evaluate(int depth, const ChoiceVector& choice);
  bool Backtrack();
  // The lunch rule's part of the memo key of the prefix at `depth`.
  const std::vector<std::int32_t>& LunchKey(int depth);
  // FastMemo::HopefulBeside for the prefix at `depth`, from the figures of its bound.
  bool HopefulBeside(int depth, const PrefixBound& figures, int row, bool after,
                     std::int32_t at_least) const;
  void Offer(const ComboScore& score, const ChoiceVector& choice);
  std::uint64_t OutsideLast() const {
    return outside_ ? outside_->load(std::memory_order_relaxed) : NO_BOUND;
  }
  // Whether an entry with this key, offered now, would take a place.
  bool Takes(std::uint64_t key) const { return key < OutsideLast() && list_.Takes(key); }
  // The most gap bits the courses still possible of subjects depth+1.. can fill in the gaps of
  // the rows `inner` marks, each subject's most added up; the union of those with a class in
  // such a gap goes into union_ (only those rows of it count).
  std::int32_t FillOfGaps(int depth, std::uint8_t rows, const InnerBits& inner);
  // Each later subject's least share of gaps among its courses still possible, into
  // least_share, and their sum; the shares of its courses into share_ and the greatest into
  // most_share_.
  std::int32_t LeastShares(int depth, const RowEnds& ends, const InnerBits& inner,
                           std::int32_t* least_share);
  // The share of course c of later subject j: the gaps its classes bring beside the prefix's
  // classes less the gap bits they fill.
  std::int32_t CourseShare(int depth, const RowEnds& ends, const InnerBits& inner, int j,
                           int c) const;
  InnerBits InnerOf(const Node& n, std::uint8_t rows) const;
  RowEnds EndsOf(const Node& n) const;
  // The share of every course of later subject `j` into share_[j], with the gaps of the rows
  // `inner` marks.
  WITH_WIDE_VECTOR_CLONE void FigureShares(int depth, int j, const RowEnds& ends,
                                           const InnerBits& inner);
  void AddToUnion(int subject, int course);
  // The least gap a later class that lands beside its row's chosen classes brings, with the
  // class's two LaterApart figures.
  static std::int32_t Beside(const RowEnds& ends, const FastClass& x, const int* apart);

  // The checked build's checks (fast_checked.cpp).
  std::optional<PrefixBound> CheckedCut(int depth);
  void CheckEntered(int depth, const CourseSet* parent_alive) const;
  void CheckConflict(int depth, const CourseSet* parent_alive) const;
  // That no combination of the subtree of the prefix at `depth` whose courses lie in
  // `allowed` takes a place now.
  void CheckNoPlace(int depth, const CourseSet* allowed, const char* what) const;
  void CheckOrder() const;
  // Runs `work` on the subtree of `prefix` at `depth` and checks that the list is then what
  // offering the subtree's combinations literally makes of it.
  template <typename Work>
  void Checked(const ChoiceVector& prefix, int depth, const char* what, Work&& work) {
    if constexpr (CHECKED_ENGINE) {
      if (checks_ != nullptr && FastChecks::Small(model_.LeavesBelow(depth))) {
        const FastList before = list_;
        const std::uint64_t outside = OutsideLast();
        work();
        CheckOffered(before, outside, prefix, depth, what);
        return;
      }
    }
    work();
  }
  void CheckOffered(const FastList& before, std::uint64_t outside, const ChoiceVector& prefix,
                    int depth, const char* what) const;
  std::string Where(int depth) const;

  const FastModel& model_;
  const FastLimits limits_;
  const FastChecks* checks_ = nullptr;
  // Checked builds: the later courses still possible just before the shares drop some, and the
  // day limit the bound was made with.
  CourseSet checked_alive_[MAX_SUBJECTS + 1] = {};
  int checked_day_limit_ = -1;
  const int subjects_;
  int base_;
  FastList list_;
  const std::atomic<std::uint64_t>* outside_ = nullptr;
  std::uint64_t examined_ = 0;
  std::uint64_t nodes_entered_ = 0;
  std::uint64_t leaves_evaluated_ = 0;
  bool done_ = false;
  std::shared_ptr<const SetUp> set_up_;
  int depth_ = 0;
  std::uint32_t next_seq_ = 1;
  ChoiceVector choice_{};
  int next_[MAX_SUBJECTS + 2] = {};
  std::uint32_t subtree_first_seq_[MAX_SUBJECTS + 1] = {};
  Node nodes_[MAX_SUBJECTS + 1];
  // The drawn bits of the chosen courses, at the current depth: chosen courses share no bit,
  // so leaving one is flipping its bits again.
  std::vector<std::uint64_t> cover_;
  std::vector<std::uint64_t> gap_;    // the counted empty bits inside each row's classes
  std::vector<std::uint64_t> union_;  // scratch

  // Entries of the subtree of a course that has copies, per subject, ReportCount per course.
  std::vector<FoundEntry> kept_[MAX_SUBJECTS + 1];
  int kept_count_[MAX_SUBJECTS + 1][MAX_COURSES + 1] = {};
  // Each later subject's greatest share and the share of each of its courses still possible,
  // as LeastShares found them (scratch of Cut).
  std::int32_t most_share_[MAX_SUBJECTS + 1] = {};
  std::int32_t share_[MAX_SUBJECTS + 1][ROW_SLOTS] = {};
  // Equivalent prefixes: where the memo is asked (subtrees big enough to be worth it).
  std::unique_ptr<FastMemo> memo_;
  bool memo_depth_[MAX_SUBJECTS + 1] = {};
  std::vector<FoundEntry> subtree_entries_;
  // The lunch rule (a cut, and a check of the last subject's courses), and its part of a
  // memo key.
  FastLunchState lunch_;
  // [C13] Rounds of drops at a node, the drops, and whether they are made: with a longer break
  // allowed most gaps need no filling, and the drops cost more than they save (hard terms at
  // 90 minutes: a third of the nodes, 15% more time).
  static constexpr int GAP_ROUNDS = 3;
  static constexpr std::int32_t MOST_BREAK_FOR_GAP_DROPS = 75;
  GapDrops gaps_;
  RowChains chains_;  // [C14], with the drops
  const bool gap_drops_;

  std::vector<std::int32_t> lunch_key_;
  std::vector<std::int32_t> lunch_runs_;  // scratch of Backtrack
  std::vector<std::uint64_t> evaluated_;  // scratch of Evaluate
  std::uint64_t memo_replays_ = 0;
  // What each numbered cut did (FastWork::Cuts).
  std::uint64_t cuts_[CUT_NUMBERS] = {};
  // Counts what a cut at `number` did, and gives `result` on.
  template <typename T>
  T Counted(int number, T result, std::uint64_t count = 1) {
    cuts_[number] += count;
    return result;
  }
  // The figures of each course of the last subject under the current node, for its copies.
  bool leaf_taken_[MAX_COURSES + 1] = {};
  ComboScore leaf_score_[MAX_COURSES + 1];
};

struct FastSearcher::SetUp {
  ChoiceVector Choice{};              // the prefix
  Node Nodes[MAX_SUBJECTS + 1] = {};  // of depths 1..Depth
  int Depth = 0;                      // the depths entered and cut
  int CutAt = MAX_SUBJECTS + 1;       // the depth whose cuts ended it, past the prefix if none
  // The last key of the list it was cut with, NO_BOUND when that was not full.
  std::uint64_t Last = NO_BOUND;
  // What the chains read of the schedule, made once for all the parts.
  std::shared_ptr<const RowChains::Classes> ChainClasses;
};
