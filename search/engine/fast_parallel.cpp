#include "private/fast_parallel.h"

#include <algorithm>

namespace {

// Blocks per thread: enough that threads finishing early find more work, few enough that
// setting a block up costs nothing next to searching it.
constexpr std::uint64_t BLOCKS_PER_THREAD = 32;

// Slots count from 1, so list[0] lands in Entries[1]. Emptying first keeps slots past Count() from
// holding entries of an earlier call.
void ToBestList(const FastList& list, BestList& best) {
  MakeEmpty(best);
  for (int k = 0; k < list.Count(); ++k) {
    best.Entries[k + 1].Score = list[k].Score;
    best.Entries[k + 1].Choice = list[k].Choice;
  }
}

}  // namespace

FastParallel::FastParallel(const FastModel& model, const FastLimits& limits, int threads,
                           std::uint64_t memo_leaves, std::unique_ptr<FastSearcher> sequential,
                           std::shared_ptr<const FastMemo::Reaches> reaches,
                           const FastChecks* checks)
    : model_(model),
      limits_(limits),
      reaches_(std::move(reaches)),
      checks_(checks),
      memo_leaves_(memo_leaves),
      memo_tables_(threads + 1),
      sequential_(std::move(sequential)) {
  merged_ = FastList(limits.ListSize);
  earlier_ = FastList(limits.ListSize);
  const int subjects = model.SubjectCount();
  std::uint64_t count = 1;
  split_ = subjects - 1;
  for (int d = 1; d <= subjects - 1; ++d) {
    count *= static_cast<std::uint64_t>(model.CourseCount(d));
    if (count >= BLOCKS_PER_THREAD * static_cast<std::uint64_t>(threads)) {
      split_ = d;
      break;
    }
  }
  count = 1;
  for (int d = 1; d <= split_; ++d) count *= static_cast<std::uint64_t>(model.CourseCount(d));
  block_count_ = static_cast<std::int64_t>(count);
  block_size_ = model.LeavesBelow(split_);
  blocks_.resize(static_cast<std::size_t>(block_count_));
  if (checks_ != nullptr && model.LeavesBelow(0) <= FastChecks::MOST_COMBINATIONS) {
    taken_literal_ = std::make_unique<FastChecks::LiteralSearch>(*checks_);
    literal_at_start_.resize(blocks_.size());
    merged_literal_ = std::make_unique<FastChecks::LiteralSearch>(*checks_);
  }

  // The sequential search keeps the block it is in; the threads start after it.
  if (sequential_->Depth() >= split_) {
    first_block_ = IndexOf(sequential_->Position()) + 1;
  } else {
    first_block_ = static_cast<std::int64_t>(sequential_->Examined() / block_size_);
  }
  sequential_->Narrow(split_);
  const FastList& so_far = sequential_->List();
  for (int k = 0; k < so_far.Count(); ++k) earlier_.Offer({so_far[k].Key, {}, {}, 0, false});

  for (std::int64_t b = first_block_; b < block_count_; ++b) {
    ChoiceVector original = Prefix(b);
    bool copy = false;
    for (int d = 1; d <= split_; ++d) {
      const int first = model.Course(d, original[d]).Original;
      if (first != original[d]) copy = true;
      original[d] = static_cast<std::uint8_t>(first);
    }
    if (copy && IndexOf(original) >= first_block_) {
      blocks_[static_cast<std::size_t>(b)].State = BlockState::Copy;
    }
  }
  next_take_ = first_block_;
  next_merge_ = first_block_;
  current_.assign(static_cast<std::size_t>(threads), NONE);
  carried_.resize(static_cast<std::size_t>(threads));
  current_[0] = ROOT;
  if (sequential_->Done()) {
    std::lock_guard<std::mutex> lock(mutex_);
    current_[0] = NONE;
    Finish(ROOT);
  }
  Publish();
  // The thread that runs the slices is worker 0; the others have threads of their own.
  for (int w = 1; w < threads; ++w) threads_.emplace_back([this, w] { WorkerLoop(w); });
}

FastParallel::~FastParallel() {
  {
    // Setting quit_ under the lock keeps a worker from missing the wake-up between testing its
    // condition and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  stop_ = true;
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// Reads the block number as mixed-radix digits, the last subject varying fastest. With course
// counts 3 and 4, block 6 gives 6 % 4 + 1 = 3 for subject 2 and 1 % 3 + 1 = 2 for subject 1.
ChoiceVector FastParallel::Prefix(std::int64_t block) const {
  ChoiceVector choice;
  ResetChoices(choice);
  choice[0] = 0;
  auto rest = static_cast<std::uint64_t>(block);
  for (int d = split_; d >= 1; --d) {
    const auto n = static_cast<std::uint64_t>(model_.CourseCount(d));
    choice[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(rest % n + 1);
    rest /= n;
  }
  return choice;
}

// The inverse of Prefix: choices 2 and 3 with counts 3 and 4 give 1 * 4 + 2 = 6. Choices below
// split_ are ignored, so a full search position maps to its block.
std::int64_t FastParallel::IndexOf(const ChoiceVector& choice) const {
  std::uint64_t index = 0;
  for (int d = 1; d <= split_; ++d) {
    index = index * static_cast<std::uint64_t>(model_.CourseCount(d)) + (choice[d] - 1u);
  }
  return static_cast<std::int64_t>(index);
}

std::int64_t FastParallel::Take() {
  while (next_take_ < block_count_ &&
         blocks_[static_cast<std::size_t>(next_take_)].State == BlockState::Copy) {
    ++next_take_;
  }
  if (next_take_ >= block_count_) return NONE;
  blocks_[static_cast<std::size_t>(next_take_)].State = BlockState::Taken;
  if (taken_literal_) {
    literal_at_start_[static_cast<std::size_t>(next_take_)] =
        taken_literal_->ListAfter(static_cast<std::uint64_t>(next_take_) * block_size_);
  }
  return next_take_++;
}

// [I7, C11]
std::vector<std::uint64_t> FastParallel::EarlierKeys() const {
  // Both lists hold only combinations before any block taken now; they may share some, so
  // the keys of one of them are used, never of both together.
  const FastList* pick = &earlier_;
  if (sequential_done_) {
    // The list with more entries, or the lower last key when both are full, cuts more: full lists
    // ending in 40 and 35 give the one ending in 35.
    const bool merged_tighter =
        merged_.Count() > earlier_.Count() ||
        (merged_.Full() && earlier_.Full() && merged_.Count() > 0 &&
         merged_[merged_.Count() - 1].Key < earlier_[earlier_.Count() - 1].Key);
    if (merged_tighter) pick = &merged_;
  }
  std::vector<std::uint64_t> keys;
  for (int k = 0; k < pick->Count(); ++k) keys.push_back((*pick)[k].Key);
  return keys;
}

void FastParallel::Finish(std::int64_t block) {
  if (block == ROOT) {
    sequential_done_ = true;
    const FastList& list = sequential_->List();
    for (int k = 0; k < list.Count(); ++k) merged_.Offer(list[k]);
    merged_examined_ = sequential_->Examined();
    work_ += sequential_->Work();
  } else {
    CollectResult(blocks_[static_cast<std::size_t>(block)]);
  }
  MergeInOrder();
}

// Entries with Own false are only the bounds the searcher was seeded with, so they are left out.
// The searcher is destroyed at the end, so its work and list are read first.
void FastParallel::CollectResult(Block& b) {
  work_ += b.Searcher->Work();
  const FastList& list = b.Searcher->List();
  for (int k = 0; k < list.Count(); ++k) {
    if (!list[k].Own) continue;
    b.Result.push_back(list[k]);
    earlier_.Offer({list[k].Key, {}, {}, 0, false});
  }
  b.State = BlockState::Done;
  b.Searcher.reset();
}

// [C11]
bool FastParallel::FindEquivalent(std::int64_t block) {
  Block& b = blocks_[static_cast<std::size_t>(block)];
  std::vector<std::int32_t> key;
  std::int32_t total_break = 0;
  if (!b.Searcher->PrefixKey(key, total_break)) return false;
  // Blocks are set up in about the order they are taken: only an earlier one can serve.
  const auto found = block_keys_.find(key);
  if (found != block_keys_.end() && found->second.second <= total_break) {
    // A later block can be registered first when its thread was quicker. Merging runs in index
    // order, so its Result would not be there in time.
    if (found->second.first > block) return false;
    b.State = BlockState::Equivalent;
    b.Original = found->second.first;
    b.OriginalBreak = found->second.second;
    return true;
  }
  block_keys_[key] = {block, total_break};
  return false;
}

// [I1] Blocks are merged strictly in order; [C9] a copy block replays its original's entries.
void FastParallel::MergeInOrder() {
  if (!sequential_done_) return;
  while (next_merge_ < block_count_) {
    Block& b = blocks_[static_cast<std::size_t>(next_merge_)];
    if (b.State == BlockState::Equivalent) {
      // Its original lies earlier and is merged already.
      b.Searcher->TakeEquivalent(blocks_[static_cast<std::size_t>(b.Original)].Result,
                                 b.OriginalBreak);
      ++work_.Cuts[11];
      CollectResult(b);
    }
    if (b.State == BlockState::Copy) {
      // Its original lies earlier and is merged already; its entries with this block's
      // choices are all this block can contribute.
      ++work_.Cuts[9];
      const ChoiceVector mine = Prefix(next_merge_);
      ChoiceVector original = mine;
      for (int d = 1; d <= split_; ++d) {
        original[d] = static_cast<std::uint8_t>(model_.Course(d, mine[d]).Original);
      }
      for (FoundEntry e : blocks_[static_cast<std::size_t>(IndexOf(original))].Result) {
        for (int d = 1; d <= split_; ++d) e.Choice[d] = mine[d];
        merged_.Offer(e);
      }
    } else if (b.State == BlockState::Done) {
      for (const FoundEntry& e : b.Result) merged_.Offer(e);
    } else {
      break;
    }
    merged_examined_ += block_size_;
    ++next_merge_;
  }
  if (merged_.Full()) {
    merged_last_.store(merged_[merged_.Count() - 1].Key, std::memory_order_relaxed);
  }
  if constexpr (CHECKED_ENGINE) CheckMerged();
}

void FastParallel::CheckMerged() {
  if (!merged_literal_) return;
  const FastList& literal = merged_literal_->ListAfter(merged_examined_);
  if (!FastChecks::SameList(merged_, literal, FastSearcher::NO_BOUND)) {
    checks_->Fail("I1: the merged list after " + std::to_string(merged_examined_) +
                  " combinations is\n" + FastChecks::ListText(merged_) +
                  "where a literal search gives\n" + FastChecks::ListText(literal));
  }
}

void FastParallel::CheckStart(std::int64_t block, const std::vector<std::uint64_t>& keys,
                              const Carried& carried) {
  // C11: the remembered subtrees stand for every completion that can take a place only under
  // a list at least as tight as the one they were made under.
  const std::size_t report = static_cast<std::size_t>(limits_.ListSize);
  if (carried.Memo && carried.Full && (keys.size() < report || keys.back() > carried.Keys.back())) {
    checks_->Fail("C11: block " + std::to_string(block) +
                  " starts with a looser list than its carried memo was made under");
  }
  if (!taken_literal_) return;
  // I7: a block starts with keys of distinct combinations before it: no tighter than the
  // sequential list there.
  const FastList& literal = literal_at_start_[static_cast<std::size_t>(block)];
  for (std::size_t r = 0; r < keys.size(); ++r) {
    if (static_cast<int>(r) >= literal.Count() || literal[static_cast<int>(r)].Key > keys[r]) {
      checks_->Fail("I7: block " + std::to_string(block) + " starts with keys tighter than " +
                    "every combination before it gives");
    }
  }
}

// Reads searchers' lists directly, so no worker may be searching: it runs before the threads start
// or after they have parked. Finished blocks beyond next_merge_ stay out of view until those
// before them are merged.
void FastParallel::Publish() {
  if (!sequential_done_) {
    ToBestList(sequential_->List(), best_);
    examined_ = sequential_->Examined();
    return;
  }
  FastList view = merged_;
  examined_ = merged_examined_;
  if (next_merge_ < block_count_) {
    const Block& b = blocks_[static_cast<std::size_t>(next_merge_)];
    if (b.State == BlockState::Taken && b.Searcher) {
      const FastList& part = b.Searcher->List();
      for (int k = 0; k < part.Count(); ++k) {
        if (part[k].Own) view.Offer(part[k]);
      }
      examined_ += b.Searcher->Examined();
    }
  }
  ToBestList(view, best_);
}

void FastParallel::Run(Clock::time_point deadline, std::uint64_t steps) {
  if (Done()) return;
  std::uint64_t share = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = false;
    busy_ = static_cast<int>(threads_.size());
    const auto threads = static_cast<std::uint64_t>(current_.size());
    share = steps == SearchSlice::UNBOUNDED_STEPS ? steps : steps / threads + 1;
    steps_per_thread_ = share;
    deadline_ = deadline;
    ++round_;
  }
  wake_.notify_all();
  // The calling thread searches its share too, instead of waiting for the others: a thread
  // that waits may not sleep everywhere (a browser's main thread spins), and would then take
  // a processor from them.
  WorkRound(0, share, [this, deadline] {
    return stop_.load(std::memory_order_relaxed) || Clock::now() >= deadline;
  });
  std::unique_lock<std::mutex> lock(mutex_);
  parked_.wait_until(lock, deadline, [this] { return busy_ == 0; });
  stop_ = true;
  parked_.wait(lock, [this] { return busy_ == 0; });
  Publish();
}

// [C11] A carried memo only under a list at least as tight as its own.
void FastParallel::CarryOn(Carried& carried, std::vector<std::uint64_t>& keys) const {
  if (!carried.Memo || !carried.Full) return;
  const auto report = static_cast<std::size_t>(limits_.ListSize);
  if (keys.size() < report || keys.back() > carried.Keys.back()) keys = carried.Keys;
}

void FastParallel::WorkerLoop(int worker) {
  std::uint64_t seen = 0;
  Clock::time_point deadline;
  // The slice's time, as on the calling thread: blocks can be over so soon that a thread would
  // otherwise go through many before the calling thread says stop.
  const std::function<bool()> stop = [this, &deadline] {
    return stop_.load(std::memory_order_relaxed) || Clock::now() >= deadline;
  };
  while (true) {
    std::uint64_t share = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || round_ != seen; });
      if (quit_) return;
      seen = round_;
      share = steps_per_thread_;
      deadline = deadline_;
    }
    WorkRound(worker, share, stop);
    std::lock_guard<std::mutex> lock(mutex_);
    if (--busy_ == 0) parked_.notify_all();
  }
}

void FastParallel::WorkRound(int worker, std::uint64_t share, const std::function<bool()>& stop) {
  Carried& carried = carried_[static_cast<std::size_t>(worker)];
  std::uint64_t done = 0;  // steps this round
  // Every thread works at least a little in every round, so that even a slice that is over
  // before the threads wake up moves the search on.
  for (bool first = true; first || (!stop() && done < share);) {
    std::int64_t block = NONE;
    FastSearcher* searcher = nullptr;
    std::vector<std::uint64_t> keys;
    std::shared_ptr<const FastSearcher::SetUp> latest;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      block = current_[static_cast<std::size_t>(worker)];
      if (block == NONE) block = Take();
      current_[static_cast<std::size_t>(worker)] = block;
      if (block == NONE) break;
      if (block == ROOT) {
        searcher = sequential_.get();
      } else if (blocks_[static_cast<std::size_t>(block)].Searcher) {
        searcher = blocks_[static_cast<std::size_t>(block)].Searcher.get();
      } else {
        keys = EarlierKeys();
        latest = latest_set_up_;
      }
    }
    if (searcher == nullptr) {
      CarryOn(carried, keys);
      if constexpr (CHECKED_ENGINE) {
        if (checks_ != nullptr) CheckStart(block, keys, carried);
      }
      if (!carried.Memo) {
        carried.Memo = std::make_unique<FastMemo>(model_, limits_, reaches_, memo_tables_);
      }
      // [C11] A set-up made under a list no tighter than this block's keys.
      const std::uint64_t last =
          keys.size() >= static_cast<std::size_t>(limits_.ListSize) && !keys.empty()
              ? keys.back()
              : FastSearcher::NO_BOUND;
      const FastSearcher::SetUp* earlier = carried.SetUp.get();
      if (latest && latest->Last >= last) earlier = latest.get();
      auto made = std::make_unique<FastSearcher>(model_, limits_, Prefix(block), split_, keys,
                                                 memo_leaves_, std::move(carried.Memo), earlier);
      made->SetOutsideBound(&merged_last_);
      made->SetChecks(checks_);
      searcher = made.get();
      carried.SetUp = made->SetUpOf();
      latest.reset();
      std::lock_guard<std::mutex> lock(mutex_);
      if (block > latest_set_up_block_) {
        latest_set_up_ = made->SetUpOf();
        latest_set_up_block_ = block;
      }
      blocks_[static_cast<std::size_t>(block)].Searcher = std::move(made);
      if (FindEquivalent(block)) {
        carried.Memo = searcher->TakeMemo();
        current_[static_cast<std::size_t>(worker)] = NONE;
        MergeInOrder();
        continue;
      }
    }
    first = false;
    const std::uint64_t before = searcher->Steps();
    const bool finished = searcher->Run(share - done, stop);
    done += searcher->Steps() - before;
    if (!finished) break;
    carried.Memo = searcher->TakeMemo();
    carried.Keys.clear();
    const FastList& list = searcher->List();
    for (int k = 0; k < list.Count(); ++k) carried.Keys.push_back(list[k].Key);
    carried.Full = list.Full();
    std::lock_guard<std::mutex> lock(mutex_);
    Finish(block);
    current_[static_cast<std::size_t>(worker)] = NONE;
  }
}
