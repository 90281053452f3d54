// Importing a registrar's catalogue: a term of 250 subjects in 5,000 rows, read, every
// subject's courses made (what --list and the program's subject picker show) and ten subjects
// imported as a schedule.
//   catalog_bench                      the measurement
//   catalog_bench --write-term FILE    the catalogue as a file, for slotsmith-import
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "services/catalog.h"

namespace {

constexpr int SUBJECTS = 250;
constexpr int LECTURES = 4;    // each in two rows: Monday and Wednesday, and Friday
constexpr int TUTORIALS = 12;  // three for each lecture's link
constexpr int ROWS_PER_SUBJECT = 2 * LECTURES + TUTORIALS;  // 20: 5,000 rows in all
static_assert(SUBJECTS * ROWS_PER_SUBJECT == 5000, "the catalogue measured has 5,000 rows");

// An hour in 12-hour form, as registrars in the United States write it: "8:00 AM", "2:50 PM".
std::string TwelveHour(int hour, int minute) {
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(shown) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
         (hour < 12 ? " AM" : " PM");
}

// The catalogue's text: lectures linked to their tutorials, at times that never meet.
std::string Term() {
  std::string text = "Subject,Course Title,Section,Component,Link,Days,Start Time,End Time,Room\n";
  for (int s = 1; s <= SUBJECTS; ++s) {
    const std::string subject = "SUBJ " + std::to_string(100 + s);
    const std::string head = subject + ",Subject number " + std::to_string(s) + ",";
    for (int l = 0; l < LECTURES; ++l) {
      const int hour_number = 8 + 2 * l;
      const std::string hour = std::to_string(hour_number);
      const std::string link = std::string(1, static_cast<char>('A' + l));
      const std::string section = head + "L0" + std::to_string(l + 1) + ",Lecture," + link;
      text += section + ",MW," + TwelveHour(hour_number, 0) + "," + TwelveHour(hour_number, 50) +
              ",Hall 1\n";
      text += section + ",F," + hour + ":00," + hour + ":50,Hall 2\n";
    }
    for (int t = 0; t < TUTORIALS; ++t) {
      const std::string hour = std::to_string(9 + t % 8);
      const std::string link = std::string(1, static_cast<char>('A' + t % LECTURES));
      text += head + "T" + std::to_string(10 + t) + ",Tutorial," + link + "," +
              (t % 2 == 0 ? "Tu" : "Th") + "," + hour + "00," + hour + "50,Room " +
              std::to_string(t) + "\n";
    }
  }
  return text;
}

void BM_ImportCatalogue(benchmark::State& state) {
  const std::string text = Term();
  long rows = 0;
  for (const char c : text) rows += c == '\n';
  auto schedule = std::make_unique<Schedule>();
  for (auto _ : state) {
    Catalogue catalogue;
    std::string error;
    if (!ReadCatalogueText(text, catalogue, error)) state.SkipWithError(error.c_str());
    long courses = 0;
    for (const CatalogueSubject& subject : catalogue.Subjects) {
      courses += MakeCourses(subject, {}).Count;
    }
    benchmark::DoNotOptimize(courses);
    std::vector<std::string> report;
    if (!ImportSubjects(catalogue, {0, 25, 50, 75, 100, 125, 150, 175, 200, 225}, {}, *schedule,
                        report, error)) {
      state.SkipWithError(error.c_str());
    }
  }
  state.counters["rows"] = static_cast<double>(rows - 1);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ImportCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

// `catalog_bench --write-term FILE` writes the catalogue instead, for whole-program timings of
// slotsmith-import; anything else is Google Benchmark's.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write-term") {
    std::ofstream out(argv[2], std::ios::binary);
    out << Term();
    return out ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
