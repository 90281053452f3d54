// Why nothing fits: the smallest set of subjects that cannot be taken together, on full-size
// schedules (10 subjects of 40 courses).
#include <benchmark/benchmark.h>

#include <random>

#include "generators/instances.h"
#include "search/subject_conflicts.h"

namespace {

// Ten subjects of 40 courses named "Subject i" and "Ck", each course's slots set by
// `classes(course, random)` from all unused.
template <typename Classes>
Schedule TenByForty(std::uint32_t seed, Classes&& classes) {
  Schedule s;
  std::mt19937 random(seed);
  s.SubjectCount = MAX_SUBJECTS;
  for (int i = 1; i <= MAX_SUBJECTS; ++i) {
    Subject& subject = s.Subjects[i];
    subject.Name.Assign("Subject " + std::to_string(i));
    subject.CourseCount = MAX_COURSES;
    for (int k = 1; k <= MAX_COURSES; ++k) {
      Course& course = subject.Courses[k];
      course.Code.Assign("C" + std::to_string(k));
      for (TimeSlot& slot : course.Slots) ClearSlot(slot);
      classes(k, course, random);
    }
  }
  return s;
}

// Every course meets on Monday in one of nine hours: any nine subjects fit, all ten do not, so
// every set up to nine subjects is tried and the whole set is searched to the end. With
// `extra`, each course also has a short class at a random time on Tuesday to Friday, which
// makes the 40 courses of a subject differ from each other.
Schedule Pigeonhole(bool extra) {
  return TenByForty(7, [&](int k, Course& course, std::mt19937& random) {
    const int hour = 8 + (k - 1) % 9;
    course.Slots[0] = {0, static_cast<TimeOfDay>(hour * 100),
                       static_cast<TimeOfDay>(hour * 100 + 50)};
    if (!extra) return;
    const int day = 1 + static_cast<int>(random() % 4);
    const int start =
        800 + static_cast<int>(random() % 10) * 100 + static_cast<int>(random() % 4) * 10;
    course.Slots[day] = {static_cast<std::uint8_t>(day), static_cast<TimeOfDay>(start),
                         static_cast<TimeOfDay>(start + 5)};
  });
}

// Each course two or three classes of 50 to 110 minutes at random ten-minute steps, starting
// 9:00 to 11:00 on the first two to four days: nothing fits, and the smallest sets that show
// it have four to eight subjects.
Schedule Crowded(std::uint32_t seed, int day_span) {
  return TenByForty(seed, [&](int, Course& course, std::mt19937& random) {
    const int classes = 2 + static_cast<int>(random() % 2);
    for (int c = 0; c < classes; ++c) {
      const int day = static_cast<int>(random() % static_cast<unsigned>(day_span));
      const int start = 9 * 60 + static_cast<int>(random() % 13) * 10;
      const int finish = start + 50 + static_cast<int>(random() % 7) * 10;
      course.Slots[day] = {static_cast<std::uint8_t>(day),
                           static_cast<TimeOfDay>(start / 60 * 100 + start % 60),
                           static_cast<TimeOfDay>(finish / 60 * 100 + finish % 60)};
    }
  });
}

void Run(benchmark::State& state, const Schedule& schedule) {
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<int> set = SmallestClashingSet(schedule);
    size = set.size();
    benchmark::DoNotOptimize(set.data());
  }
  state.counters["set_size"] = static_cast<double>(size);
}

void BM_SmallestClashingSet_Pigeonhole(benchmark::State& state) {
  Run(state, Pigeonhole(false));
}
BENCHMARK(BM_SmallestClashingSet_Pigeonhole)->Unit(benchmark::kMillisecond);

void BM_SmallestClashingSet_PigeonholeMixed(benchmark::State& state) {
  Run(state, Pigeonhole(true));
}
BENCHMARK(BM_SmallestClashingSet_PigeonholeMixed)->Unit(benchmark::kMillisecond);

// Arguments: the seed and the number of days the classes spread over.
void BM_SmallestClashingSet_Crowded(benchmark::State& state) {
  Run(state, Crowded(static_cast<std::uint32_t>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_SmallestClashingSet_Crowded)
    ->ArgsProduct({{1, 2, 3}, {2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

// Argument: the seed of a dense or a realistic instance.
void BM_SmallestClashingSet_Dense(benchmark::State& state) {
  Run(state,
      MakeInstance(InstanceProfile::Dense, 10, 40, static_cast<std::uint32_t>(state.range(0))));
}
BENCHMARK(BM_SmallestClashingSet_Dense)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_SmallestClashingSet_Realistic(benchmark::State& state) {
  Run(state,
      MakeInstance(InstanceProfile::Realistic, 10, 40, static_cast<std::uint32_t>(state.range(0))));
}
BENCHMARK(BM_SmallestClashingSet_Realistic)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
