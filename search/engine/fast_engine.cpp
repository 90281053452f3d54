#include "search/fast_engine.h"

#include <algorithm>
#include <thread>

#include "private/fast_parallel.h"
#include "private/fast_searcher.h"
#include "private/kept_courses_engine.h"
#include "search/evaluation.h"
#include "search/fast_model.h"
#include "search/limits_check.h"
#include "search/ranking.h"

namespace {

using Clock = std::chrono::steady_clock;

// The rest of the search must be expected to take this many times the time alone before
// threads are started.
constexpr double SHARING_PAYS = 4;

class FastEngine final : public SearchEngine {
 public:
  FastEngine(const Schedule& schedule, const SearchOptions& options, int threads,
             Clock::duration alone_for, std::uint64_t memo_leaves)
      : model_(schedule),
        limits_(MakeLimits(options)),
        total_(model_.LeavesBelow(0)),
        threads_(threads),
        alone_for_(alone_for),
        memo_leaves_(memo_leaves) {
    MakeEmpty(best_);
    if (total_ == 0 || !limits_.Ranks) {
      // Nothing can take a place: every combination counts as examined at once.
      examined_ = total_;
    } else if (model_.SubjectCount() == 0) {
      // The one empty combination.
      Candidate candidate;
      ResetChoices(candidate.Choice);
      CountDays(schedule, candidate);
      RankCandidate(candidate, best_, options, schedule);
      examined_ = 1;
    } else {
      // Its memo goes on beside the threads' own once they start.
      if constexpr (CHECKED_ENGINE) {
        checks_ = std::make_unique<FastChecks>(schedule, options, limits_);
      }
      // The memos of the threads read the same reaches; the sequential search's memo goes on
      // beside the threads' own once they start.
      reaches_ = std::make_shared<const FastMemo::Reaches>(model_, limits_);
      const int memos = threads_ > 1 ? threads_ + 1 : 1;
      sequential_ = std::make_unique<FastSearcher>(
          model_, limits_, ChoiceVector{}, 0, std::vector<std::uint64_t>{}, memo_leaves_,
          std::make_unique<FastMemo>(model_, limits_, reaches_, memos));
      sequential_->SetChecks(checks_.get());
      Publish();
    }
  }

  using SearchEngine::Run;
  bool Run(const SearchSlice& slice) override {
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = slice.EndAfter(start);
    if (Done()) return true;
    std::uint64_t steps = slice.Steps;
    if (!parallel_) {
      const bool may_spread = threads_ > 1 && model_.SubjectCount() >= 2;
      const Clock::time_point alone_until =
          may_spread
              ? std::min(deadline, start + std::max(Clock::duration::zero(), next_look_ - alone_))
              : deadline;
      const std::uint64_t before = sequential_->Steps();
      sequential_->Run(steps, [&] { return Clock::now() >= alone_until; });
      alone_ += Clock::now() - start;
      Publish();
      const std::uint64_t used = sequential_->Steps() - before;
      if (sequential_->Done() || !may_spread || alone_ < next_look_ || used >= steps) {
        return Done();
      }
      if (!WorthSharing()) {
        next_look_ = alone_ + alone_for_;
        return Done();
      }
      if (steps != SearchSlice::UNBOUNDED_STEPS) steps -= used;
      parallel_ = std::make_unique<FastParallel>(model_, limits_, threads_, memo_leaves_,
                                                 std::move(sequential_), reaches_, checks_.get());
    }
    parallel_->Run(deadline, steps);
    examined_ = parallel_->Examined();
    best_ = parallel_->Best();
    return Done();
  }

  std::uint64_t Examined() const override { return examined_; }
  std::uint64_t Total() const override { return total_; }
  const BestList& Best() const override { return best_; }

  FastWork Work() const {
    if (parallel_) return parallel_->Work();
    if (sequential_) return sequential_->Work();
    return {};
  }

 private:
  void Publish() {
    examined_ = sequential_->Examined();
    const FastList& list = sequential_->List();
    MakeEmpty(best_);
    for (int k = 0; k < list.Count(); ++k) {
      best_.Entries[k + 1].Score = list[k].Score;
      best_.Entries[k + 1].Choice = list[k].Choice;
    }
  }

  // Whether the rest of the search, judged by the share of the combinations examined so far,
  // will take long enough for more threads to pay: setting up the blocks and searching them
  // with looser cuts than the one thread has by then costs about as much as a few times the
  // time alone.
  // FIXME: the share examined is a rough guide to the work left, since the cuts fall unevenly.
  bool WorthSharing() const {
    if (alone_for_ == Clock::duration::zero()) return true;
    const double done = static_cast<double>(examined_) / static_cast<double>(total_);
    if (done <= 0) return true;
    const double rest = std::chrono::duration<double>(alone_).count() * (1 - done) / done;
    return rest >= SHARING_PAYS * std::chrono::duration<double>(alone_for_).count();
  }

  const FastModel model_;
  const FastLimits limits_;
  const std::uint64_t total_;
  const int threads_;
  const Clock::duration alone_for_;
  const std::uint64_t memo_leaves_;
  std::uint64_t examined_ = 0;
  BestList best_;
  Clock::duration alone_{};
  Clock::duration next_look_ = alone_for_;  // alone time at which sharing is considered next
  std::unique_ptr<FastChecks> checks_;      // the checked build's
  std::shared_ptr<const FastMemo::Reaches> reaches_;
  std::unique_ptr<FastSearcher> sequential_;
  std::unique_ptr<FastParallel> parallel_;
};

}  // namespace

std::unique_ptr<SearchEngine> MakeFastEngine(const Schedule& schedule, const SearchOptions& options,
                                             const FastEngineSettings& settings) {
  int threads = settings.Threads;
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const LeftOutCourses left_out(schedule);
  if (left_out.Total() == 0) {
    return std::make_unique<FastEngine>(schedule, options, threads, settings.AloneFor,
                                        settings.MemoLeaves);
  }
  // The courses the limits leave out never enter the model (the lunch rule is the model's).
  return OverKeptCourses(KeepCourses(schedule, left_out), [&](const Schedule& kept) {
    return std::make_unique<FastEngine>(kept, options, threads, settings.AloneFor,
                                        settings.MemoLeaves);
  });
}

std::unique_ptr<SearchEngine> MakeFastEngine(const Schedule& schedule, const SearchOptions& options,
                                             int threads) {
  FastEngineSettings settings;
  settings.Threads = threads;
  return MakeFastEngine(schedule, options, settings);
}

FastWork WorkOf(const SearchEngine& engine) {
  if (const SearchEngine* inner = InnerEngine(engine)) return WorkOf(*inner);
  const auto* fast = dynamic_cast<const FastEngine*>(&engine);
  return fast ? fast->Work() : FastWork{};
}
