#include <chrono>
#include <vector>

#include "search/evaluation.h"
#include "search/limits_check.h"
#include "search/ranking.h"
#include "search/search_engine.h"

namespace {

// The clock is read once per this many combinations: often enough for a slice of a few
// milliseconds, rare enough to cost nothing next to the ranking.
constexpr std::uint64_t CLOCK_INTERVAL = 4096;

class ReferenceEngine final : public SearchEngine {
 public:
  ReferenceEngine(const Schedule& schedule, const SearchOptions& options)
      : schedule_(schedule), options_(options) {
    // The courses the limits keep, each subject's in order; the odometer runs over them.
    const LeftOutCourses left_out(schedule);
    total_ = 1;
    for (int i = 1; i <= schedule.SubjectCount; ++i) {
      for (int k = 1; k <= schedule.Subjects[i].CourseCount; ++k) {
        if (!left_out.IsLeftOut(i, k)) kept_[i].push_back(static_cast<std::uint8_t>(k));
      }
      total_ *= kept_[i].size();
    }
    ResetChoices(candidate_.Choice);
    for (int i = 1; i <= schedule.SubjectCount; ++i) {
      if (!kept_[i].empty()) candidate_.Choice[static_cast<std::size_t>(i)] = kept_[i][0];
    }
    MakeEmpty(best_);
  }

  using SearchEngine::Run;
  bool Run(const SearchSlice& slice) override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = slice.EndAfter(Clock::now());
    const std::uint64_t start = examined_;
    // A combination without lunch is turned away like one whose classes overlap.
    const auto evaluate = [this](Candidate& c) {
      EvaluateByIntervals(schedule_, c);
      if (c.Score.TotalBreak >= 0 && schedule_.Limits.Lunch &&
          !KeepsLunch(*schedule_.Limits.Lunch, schedule_, c.Choice, schedule_.SubjectCount)) {
        c.Score.TotalBreak = CONFLICT_BREAK;
      }
    };
    while (examined_ < total_) {
      CountDays(schedule_, candidate_);
      RankCandidate(candidate_, best_, options_, evaluate);
      ++examined_;
      if (!NextKeptCombination()) break;
      if (examined_ - start >= slice.Steps) break;
      if (examined_ % CLOCK_INTERVAL == 0 && Clock::now() >= deadline) break;
    }
    return examined_ == total_;
  }

  std::uint64_t Examined() const override { return examined_; }
  std::uint64_t Total() const override { return total_; }
  const BestList& Best() const override { return best_; }

 private:
  // The odometer over the kept courses, the last subject fastest; false after the last.
  bool NextKeptCombination() {
    for (int i = schedule_.SubjectCount; i >= 1; --i) {
      std::size_t& at = position_[i];
      if (++at < kept_[i].size()) {
        candidate_.Choice[static_cast<std::size_t>(i)] = kept_[i][at];
        return true;
      }
      at = 0;
      candidate_.Choice[static_cast<std::size_t>(i)] = kept_[i][0];
    }
    return false;
  }

  const Schedule schedule_;
  const SearchOptions options_;
  std::vector<std::uint8_t> kept_[MAX_SUBJECTS + 1];
  std::size_t position_[MAX_SUBJECTS + 1] = {};
  std::uint64_t total_ = 0;
  std::uint64_t examined_ = 0;
  Candidate candidate_;
  BestList best_;
};

}  // namespace

std::unique_ptr<SearchEngine> MakeReferenceEngine(const Schedule& schedule,
                                                  const SearchOptions& options) {
  return std::make_unique<ReferenceEngine>(schedule, options);
}
