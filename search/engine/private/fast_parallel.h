#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/combo_records.h"
#include "private/fast_limits.h"
#include "private/fast_searcher.h"
#include "search/fast_model.h"
#include "search/search_engine.h"

// The search on several threads. The odometer order is cut into blocks by the choice of the
// first subjects; the threads take blocks in order and search each one on its own, cut by the
// entries of blocks that were finished before it was taken (they all lie earlier in the
// order, so the cuts are sound). Finished blocks are merged strictly in order, so the merged
// list always belongs to a prefix of the odometer order. A block whose first choices are
// copies of earlier courses is not searched: the merge replays its original's entries.
//
// The thread that runs the slices is one of the workers. Between slices every other thread
// parks; the published state is the merged prefix followed by the examined part of the first
// unfinished block, which is exact as well.
class FastParallel {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes over the sequential search, which goes on with the block it is in.
  // `checks`: the checked build's, or none.
  FastParallel(const FastModel& model, const FastLimits& limits, int threads,
               std::uint64_t memo_leaves, std::unique_ptr<FastSearcher> sequential,
               std::shared_ptr<const FastMemo::Reaches> reaches,
               const FastChecks* checks = nullptr);
  ~FastParallel();
  FastParallel(const FastParallel&) = delete;
  FastParallel& operator=(const FastParallel&) = delete;

  // Works, on the calling thread too, until `deadline`, until each thread has done its share of
  // `steps` (see SearchSlice) or until every block is done; returns when all threads are
  // parked.
  void Run(Clock::time_point deadline, std::uint64_t steps);

  bool Done() const { return examined_ == model_.LeavesBelow(0); }
  std::uint64_t Examined() const { return examined_; }
  const BestList& Best() const { return best_; }
  // Work of the finished blocks and of the first phase.
  const FastWork& Work() const { return work_; }

 private:
  // A block is Equivalent when its prefix is equivalent to an earlier block's (see FastMemo)
  // with a total break as high or higher: it is not searched, and the merge replays the
  // earlier block's entries with its choices.
  enum class BlockState { Open, Copy, Taken, Equivalent, Done };
  struct Block {
    BlockState State = BlockState::Open;
    std::unique_ptr<FastSearcher> Searcher;
    std::vector<FoundEntry> Result;  // its own entries, best first, once done
    std::int64_t Original = -1;      // of an Equivalent block
    std::int32_t OriginalBreak = 0;  // the original's prefix's own total break
  };
  static constexpr std::int64_t ROOT = -1;
  static constexpr std::int64_t NONE = -2;

  // What a thread hands from the part it finished to the next part it takes: the subtrees it
  // remembers, and the keys of the finished part's list. The memo's entries stand for every
  // completion that can take a place only under a list at least as tight, so the next part
  // starts from those keys unless the earlier parts' keys are tighter.
  struct Carried {
    std::unique_ptr<FastMemo> Memo;
    std::vector<std::uint64_t> Keys;
    bool Full = false;
    // The set-up of the block it set up last (see below).
    std::shared_ptr<const FastSearcher::SetUp> SetUp;
  };
  // A thread of its own for each worker but the first, whose work Run does itself.
  void WorkerLoop(int worker);
  // One round of a worker's: blocks, until `stop`, its share of steps is done, or no block is
  // left.
  void WorkRound(int worker, std::uint64_t share, const std::function<bool()>& stop);
  void CarryOn(Carried& carried, std::vector<std::uint64_t>& keys) const;
  std::int64_t Take();
  ChoiceVector Prefix(std::int64_t block) const;
  std::int64_t IndexOf(const ChoiceVector& choice) const;
  std::vector<std::uint64_t> EarlierKeys() const;
  void Finish(std::int64_t block);
  void CollectResult(Block& block);
  // Marks a newly set up block Equivalent if an earlier one is; else remembers its prefix.
  bool FindEquivalent(std::int64_t block);
  void MergeInOrder();
  void Publish();
  // The checked build's checks of the blocks' lists (CheckMerged under mutex_).
  void CheckStart(std::int64_t block, const std::vector<std::uint64_t>& keys,
                  const Carried& carried);
  void CheckMerged();

  const FastModel& model_;
  const FastLimits limits_;
  const std::shared_ptr<const FastMemo::Reaches> reaches_;
  const FastChecks* const checks_;
  // Checked builds, on schedules small enough: the literal search up to the blocks taken and
  // its list at the start of each, and up to the blocks merged (all under mutex_).
  std::unique_ptr<FastChecks::LiteralSearch> taken_literal_;
  std::vector<FastList> literal_at_start_;
  std::unique_ptr<FastChecks::LiteralSearch> merged_literal_;
  const std::uint64_t memo_leaves_;
  const int memo_tables_;  // the threads' memos and the sequential search's
  int split_ = 1;
  std::uint64_t block_size_ = 1;
  std::int64_t block_count_ = 0;
  std::int64_t first_block_ = 0;
  std::unique_ptr<FastSearcher> sequential_;
  bool sequential_done_ = false;

  // Guarded by mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable parked_;
  std::vector<Block> blocks_;
  // The prefixes of the blocks set up so far whose prefix passed the cuts: the block with the
  // lowest own total break for each key.
  std::map<std::vector<std::int32_t>, std::pair<std::int64_t, std::int32_t>> block_keys_;
  // The set-up of the latest block set up, by any thread: the next blocks share the first
  // depths of their prefixes with it and take them from it instead of making their cuts again
  // (or from their thread's own latest, when its list is looser than theirs).
  std::shared_ptr<const FastSearcher::SetUp> latest_set_up_;
  std::int64_t latest_set_up_block_ = -1;
  std::int64_t next_take_ = 0;
  std::int64_t next_merge_ = 0;
  FastList merged_;
  // The last key of merged_ once it is full, for the searchers of later blocks.
  std::atomic<std::uint64_t> merged_last_{FastSearcher::NO_BOUND};
  std::uint64_t merged_examined_ = 0;
  FastList earlier_;  // keys of every finished block and of the first phase: cuts only
  std::vector<std::int64_t> current_;  // the block each thread works on
  std::vector<Carried> carried_;       // each worker's own, touched by it alone
  std::uint64_t round_ = 0;
  std::uint64_t steps_per_thread_ = 0;  // this round's
  Clock::time_point deadline_;          // this round's
  FastWork work_;
  int busy_ = 0;
  bool quit_ = false;

  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
  std::uint64_t examined_ = 0;
  BestList best_;
};
