/*
 * Walks the combinations of courses one after another on the calling thread and ranks each into a
 * best list. The current choice, the count and the list stay in the engine between calls, so the
 * caller repeats Run with new slices until it returns true, and may read the counts and the best
 * list in between.
 */
#include <chrono>

#include "search/enumeration.h"
#include "search/evaluation.h"
#include "search/ranking.h"
#include "search/search_engine.h"

namespace {

// The clock is read once per this many combinations: often enough for a slice of a few
// milliseconds, rare enough to cost nothing next to the ranking.
constexpr std::uint64_t CLOCK_INTERVAL = 4096;

class ReferenceEngine final : public SearchEngine {
 public:
  ReferenceEngine(const Schedule& schedule, const SearchOptions& options)
      : schedule_(schedule), options_(options), total_(TotalCombinations(schedule)) {
    ResetChoices(candidate_.Choice);
    MakeEmpty(best_);
  }

  using SearchEngine::Run;
  bool Run(const SearchSlice& slice) override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = slice.EndAfter(Clock::now());
    const std::uint64_t start = examined_;
    const auto k = static_cast<std::int16_t>(schedule_.SubjectCount);
    while (examined_ < total_) {
      CountDays(schedule_, candidate_);
      RankCandidate(candidate_, best_, options_, schedule_);
      ++examined_;
      // The choice moves on before the slice limits are tested, so the next Run starts with a
      // combination that has not been ranked yet.
      if (NextCombination(candidate_.Choice, schedule_, k) == -1) break;
      // Tested after the ranking, so even a slice of 0 steps advances by one combination.
      if (examined_ - start >= slice.Steps) break;
      if (examined_ % CLOCK_INTERVAL == 0 && Clock::now() >= deadline) break;
    }
    return examined_ == total_;
  }

  std::uint64_t Examined() const override { return examined_; }
  std::uint64_t Total() const override { return total_; }
  const BestList& Best() const override { return best_; }

 private:
  const Schedule schedule_;
  const SearchOptions options_;
  const std::uint64_t total_;
  std::uint64_t examined_ = 0;
  Candidate candidate_;
  BestList best_;
};

}  // namespace

std::unique_ptr<SearchEngine> MakeReferenceEngine(const Schedule& schedule,
                                                  const SearchOptions& options) {
  return std::make_unique<ReferenceEngine>(schedule, options);
}
