/*
 * Searches a schedule stripped of the courses the limits leave out and reports the best list in
 * the full schedule's course numbers. OverKeptCourses builds the inner engine on the kept schedule
 * and wraps it. The wrapper passes each slice on and then renumbers a fresh copy of the inner
 * list, so what Best() returns changes only during Run.
 */
#include "private/kept_courses_engine.h"

#include <utility>

namespace {

class KeptCoursesEngine final : public SearchEngine {
 public:
  KeptCoursesEngine(KeptCourses kept, std::unique_ptr<SearchEngine> inner)
      : kept_(std::move(kept)), inner_(std::move(inner)) {
    Map();
  }

  using SearchEngine::Run;
  bool Run(const SearchSlice& slice) override {
    const bool done = inner_->Run(slice);
    Map();
    return done;
  }
  std::uint64_t Examined() const override { return inner_->Examined(); }
  std::uint64_t Total() const override { return inner_->Total(); }
  const BestList& Best() const override { return best_; }

  const SearchEngine& Inner() const { return *inner_; }

 private:
  void Map() {
    // Starts from the inner list each time; renumbering best_ itself again would map its choices
    // twice.
    best_ = inner_->Best();
    for (int r = 1; r <= MAX_REPORT; ++r) {
      BestEntry& entry = best_.Entries[r];
      if (!IsEmpty(entry)) entry.Choice = kept_.ToOriginal(entry.Choice);
    }
  }

  const KeptCourses kept_;
  const std::unique_ptr<SearchEngine> inner_;
  BestList best_;
};

}  // namespace

std::unique_ptr<SearchEngine> OverKeptCourses(
    KeptCourses kept,
    const std::function<std::unique_ptr<SearchEngine>(const Schedule& kept)>& make) {
  // Must come before kept is moved into the wrapper.
  std::unique_ptr<SearchEngine> inner = make(*kept.Kept);
  return std::make_unique<KeptCoursesEngine>(std::move(kept), std::move(inner));
}

// Null when the engine is not such a wrapper.
const SearchEngine* InnerEngine(const SearchEngine& engine) {
  const auto* kept = dynamic_cast<const KeptCoursesEngine*>(&engine);
  return kept ? &kept->Inner() : nullptr;
}
