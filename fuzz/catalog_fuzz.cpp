// Fuzz target for the catalogue import: any bytes must either be refused with a message or give
// subjects whose courses can be made, and whose import is refused with a message or is a
// schedule within the model's limits with unique codes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "services/catalog.h"

namespace {

// Aborts rather than returning a failure, because the fuzzer notices a crash and keeps the input
// that caused it. Unlike assert, it also works in builds with NDEBUG.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "catalogue fuzz: %s\n", what);
    std::abort();
  }
}

}  // namespace

// The input is not zero-terminated, so it is passed on with its size. A refused input is a valid
// outcome and returns 0 like an accepted one; only a broken promise of the import ends in Check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Catalogue catalogue;
  std::string error;
  if (!ReadCatalogueText(bytes, catalogue, error)) {
    Check(!error.empty(), "a refusal without a message");
    return 0;
  }
  Check(!catalogue.Subjects.empty(), "a catalogue without subjects");
  std::vector<int> chosen;
  for (std::size_t i = 0; i < catalogue.Subjects.size(); ++i) {
    // Each subject is tried on its own first. It must either give between 1 and MAX_COURSES
    // courses, as many as it counted, or an error and no courses at all.
    const SubjectCourses courses = MakeCourses(catalogue.Subjects[i], {});
    if (courses.Error.empty()) {
      Check(courses.Courses.size() == static_cast<std::size_t>(courses.Count),
            "courses made and counted differ");
      Check(courses.Count >= 1 && courses.Count <= MAX_COURSES,
            "a subject of no or too many courses");
    } else {
      Check(courses.Courses.empty(), "courses of a subject that cannot be imported");
    }
    // Collects the 0-based indices of the first MAX_SUBJECTS subjects that can be imported, so the
    // import below is not asked for more than a schedule holds.
    if (courses.Error.empty() && chosen.size() < MAX_SUBJECTS)
      chosen.push_back(static_cast<int>(i));
  }
  if (chosen.empty()) return 0;
  auto schedule = std::make_unique<Schedule>();
  std::vector<std::string> report;
  // The import may still refuse subjects that passed one by one, but it has to say why.
  if (!ImportSubjects(catalogue, chosen, {}, *schedule, report, error)) {
    Check(!error.empty(), "a refused import without a message");
    return 0;
  }
  // Every chosen subject must arrive; one that was dropped without a refusal shows up here.
  Check(schedule->SubjectCount == chosen.size(), "subject count");
  for (int i = 1; i <= schedule->SubjectCount; ++i) {
    const Subject& subject = schedule->Subjects[i];
    Check(subject.CourseCount >= 1 && subject.CourseCount <= MAX_COURSES, "course count");
    // A new set for each subject: codes must differ within a subject, while two subjects may share
    // one.
    std::set<std::string> codes;
    for (int k = 1; k <= subject.CourseCount; ++k) {
      std::string code(WithoutPadding(subject.Courses[k].Code.Str()));
      // Lowers A to Z only, without regard to the locale, so "AB1" and "ab1" count as the same
      // code. The padding is removed beforehand, so trailing fill cannot make equal codes look
      // different.
      for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      Check(codes.insert(code).second, "two courses of a subject with one code");
    }
  }
  return 0;
}
