#include "search/subject_conflicts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "generators/random_schedule.h"
#include "model/search_options.h"
#include "schedule_builder.h"
#include "search/evaluation.h"
#include "search/nothing_fits.h"
#include "search/search_engine.h"

namespace {

// Whether the subjects of `set` (bit i for subject i) can be taken together, by trying every
// combination of their courses with the search's own evaluation.
bool CombinesByBruteForce(const Schedule& s, unsigned set) {
  auto part = std::make_unique<Schedule>();
  for (int i = 1; i <= s.SubjectCount; ++i) {
    if ((set >> i) & 1) part->Subjects[++part->SubjectCount] = s.Subjects[i];
  }
  for (int i = 1; i <= part->SubjectCount; ++i) {
    if (part->Subjects[i].CourseCount == 0) return false;
  }
  Candidate c;
  ResetChoices(c.Choice);
  for (;;) {
    EvaluateByIntervals(*part, c);
    if (c.Score.TotalBreak >= 0) return true;
    int k = part->SubjectCount;
    while (k >= 1 && ++c.Choice[k] > part->Subjects[k].CourseCount) c.Choice[k--] = 1;
    if (k < 1) return false;
  }
}

// The first set, by size and then in subject order, that does not combine; empty when all do.
std::vector<int> SmallestByBruteForce(const Schedule& s) {
  const int n = s.SubjectCount;
  std::vector<std::vector<int>> order;
  for (unsigned bits = 2; bits < (2u << n); bits += 2) {
    std::vector<int> set;
    for (int i = 1; i <= n; ++i) {
      if ((bits >> i) & 1) set.push_back(i);
    }
    order.push_back(set);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (const std::vector<int>& set : order) {
    unsigned bits = 0;
    for (int i : set) bits |= 1u << i;
    if (!CombinesByBruteForce(s, bits)) return set;
  }
  return {};
}

TEST(SubjectConflictsTest, RandomSchedulesGiveTheFirstSmallestSetThatCannotCombine) {
  int blocked = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = seed % 3 == 0 ? ScheduleProfile::University : ScheduleProfile::ConflictDense;
    settings.MaxCombinations = 4000;
    settings.AllowEarlyStarts = seed % 5 == 0;
    const Schedule s = RandomSchedule(seed, settings);
    const std::vector<int> found = SmallestClashingSet(s);
    ASSERT_EQ(found, SmallestByBruteForce(s)) << "seed " << seed << "\n" << DescribeSchedule(s);
    if (!found.empty()) ++blocked;

    // The search itself agrees: with options that let every clash-free combination in, it
    // finds one exactly when no set is named.
    SearchOptions lenient;
    SetDefaultOptions(lenient);
    lenient.Mode = 0;
    lenient.MaxBreak = 32767;
    const auto engine = MakeReferenceEngine(s, lenient);
    while (!engine->Run(std::chrono::seconds(10))) {
    }
    ASSERT_EQ(IsEmpty(engine->Best().Entries[1]), !found.empty()) << "seed " << seed;
  }
  // The seeds are worth something only when both outcomes occur often.
  EXPECT_GT(blocked, 20);
  EXPECT_LT(blocked, 360);
}

TEST(SubjectConflictsTest, NamedCases) {
  struct Case {
    const char* what;
    Schedule schedule;
    std::vector<int> expected;
  };
  std::vector<Case> cases;
  {
    Case c{"two disjoint pairs: the one with the lower first number", {}, {1, 4}};
    AddSubject(c.schedule, {{On(0, 900, 950)}});
    AddSubject(c.schedule, {{On(1, 900, 950)}});
    AddSubject(c.schedule, {{On(1, 930, 1020)}});
    AddSubject(c.schedule, {{On(0, 920, 1000)}});
    cases.push_back(std::move(c));
  }
  {
    Case c{"a subject whose only course clashes with itself", {}, {2}};
    AddSubject(c.schedule, {{On(0, 900, 950)}, {On(0, 800, 850)}});
    AddSubject(c.schedule, {{On(2, 900, 950), {7, 2, 930, 1000}}});
    cases.push_back(std::move(c));
  }
  {
    // Three subjects of two courses in two hours: any two fit, all three do not.
    Case c{"three into two hours", {}, {1, 2, 3}};
    for (int i = 0; i < 3; ++i) AddSubject(c.schedule, {{On(0, 900, 950)}, {On(0, 1000, 1050)}});
    cases.push_back(std::move(c));
  }
  {
    Case c{"classes that touch clash; one column apart they do not", {}, {1, 2}};
    AddSubject(c.schedule, {{On(3, 900, 950)}});
    AddSubject(c.schedule, {{On(3, 950, 1040)}});
    AddSubject(c.schedule, {{On(3, 1053, 1140)}});
    cases.push_back(std::move(c));
  }
  {
    Case c{"everything fits", {}, {}};
    AddSubject(c.schedule, {{On(0, 900, 950)}, {On(0, 1000, 1050)}});
    AddSubject(c.schedule, {{On(0, 900, 950)}});
    cases.push_back(std::move(c));
  }
  for (const Case& c : cases) {
    EXPECT_EQ(SmallestClashingSet(c.schedule), c.expected) << c.what;
  }
}

TEST(SubjectConflictsTest, SharedClassMomentIsTheEarliestTimeEveryCourseHasAClass) {
  Schedule s;
  // Every course of both has a class on Tuesday from 10:30 (the latest start) on.
  AddSubject(s, {{On(0, 800, 850), On(1, 1000, 1115)}, {On(1, 1030, 1145)}});
  AddSubject(s, {{On(1, 1030, 1045)}, {On(4, 900, 950), {7, 1, 1015, 1100}}});
  // No one moment is common to all the courses of this and the first.
  AddSubject(s, {{On(0, 800, 850)}, {On(1, 1100, 1110)}});
  // Its only course that can be taken at all shares Tuesday 10:30 with the first subject.
  AddSubject(s, {{On(1, 1030, 1040)}, {On(0, 900, 950), {7, 0, 900, 910}}});

  const std::optional<ClassMoment> first_two = SharedClassMoment(s, 1, 2);
  ASSERT_TRUE(first_two.has_value());
  EXPECT_EQ(first_two->Day, 1);
  EXPECT_EQ(first_two->Time, 1030);
  EXPECT_FALSE(SharedClassMoment(s, 1, 3).has_value());
  const std::optional<ClassMoment> with_fourth = SharedClassMoment(s, 1, 4);
  ASSERT_TRUE(with_fourth.has_value());
  EXPECT_EQ(with_fourth->Time, 1030);
  EXPECT_TRUE(HasSelfClashingCourse(s, 4));
  EXPECT_FALSE(HasSelfClashingCourse(s, 1));
}

TEST(SubjectConflictsTest, WhyNothingFitsInOneSentence) {
  SearchOptions options;
  SetDefaultOptions(options);
  struct Case {
    Schedule schedule;
    const char* sentence;
  };
  std::vector<Case> cases;
  {
    Case c{{}, "Every course of \"Subject 2\" clashes with itself."};
    AddSubject(c.schedule, {{On(0, 900, 950)}});
    AddSubject(c.schedule, {{On(2, 900, 950), {7, 2, 930, 1000}}});
    cases.push_back(std::move(c));
  }
  {
    Case c{{},
           "\"Subject 1\", \"Subject 2\" and \"Subject 3\" cannot be taken together: no choice of "
           "their courses is free of clashes."};
    for (int i = 0; i < 3; ++i) AddSubject(c.schedule, {{On(0, 900, 950)}, {On(0, 1000, 1050)}});
    cases.push_back(std::move(c));
  }
  {
    Case c{{},
           "\"Subject 1\" and \"Subject 2\" cannot be taken together: every course of both has a "
           "class on Friday at 14:00 (courses that clash with themselves left aside)."};
    AddSubject(c.schedule, {{On(4, 1400, 1450)}, {On(1, 800, 850), {8, 1, 800, 810}}});
    AddSubject(c.schedule, {{On(4, 1330, 1420)}});
    cases.push_back(std::move(c));
  }
  for (const Case& c : cases) EXPECT_EQ(WhyNothingFits(c.schedule, options), c.sentence);
}

TEST(SubjectConflictsTest, WhyNothingFitsWithLimitsSaysWhichOneFirst) {
  SearchOptions options;
  SetDefaultOptions(options);
  const LunchRule lunch{1130, 1330, 30};
  struct Case {
    Schedule schedule;
    NothingFitsReason reason;
    std::vector<int> subjects;
    const char* sentence;
  };
  std::vector<Case> cases;
  {
    Case c{{},
           NothingFitsReason::Limits,
           {2},
           "No course of Physics meets your limits: busy Tue 18:00-22:00, not before 9:00."};
    AddSubject(c.schedule, {{On(0, 900, 950)}});
    AddSubject(c.schedule, {{On(1, 1900, 2000)}, {On(0, 800, 850)}});
    AddSubject(c.schedule, {{On(3, 1900, 2000)}});  // left without a course too, but later
    c.schedule.Subjects[2].Name.Assign("Physics");
    c.schedule.Limits.Busy = {{DaySet{0b10}, 1800, 2200}, {DaySet{0b1000}, 1800, 2200}};
    c.schedule.Limits.NotBefore = 900;
    c.schedule.Limits.NotAfter = 2100;  // keeps every course
    c.schedule.Limits.Lunch = lunch;
    cases.push_back(std::move(c));
  }
  {
    Case c{{},
           NothingFitsReason::Clash,
           {1, 2},
           "Of the courses your limits keep, \"Subject 1\" and \"Subject 2\" cannot be taken "
           "together: every course of both has a class on Monday at 9:00."};
    AddSubject(c.schedule, {{On(0, 900, 950)}, {On(4, 900, 950)}});
    AddSubject(c.schedule, {{On(0, 900, 950)}});
    c.schedule.Limits.Free = DaySet{0b10000};
    cases.push_back(std::move(c));
  }
  {
    Case c{{},
           NothingFitsReason::Lunch,
           {},
           "Every subject can be taken with the others without a clash, but no combination leaves "
           "time for lunch (30 min within 11:30-13:30 on every day with classes)."};
    AddSubject(c.schedule, {{On(0, 1130, 1230)}});
    AddSubject(c.schedule, {{On(0, 1235, 1330)}});
    c.schedule.Limits.Lunch = lunch;
    cases.push_back(std::move(c));
  }
  {
    // The one combination has no lunch and too long a break: both are said, so that relaxing
    // the longest break does not only then turn out to be of no use.
    Case c{{},
           NothingFitsReason::LunchAndOptionsEach,
           {},
           "Every subject can be taken with the others without a clash, but no combination leaves "
           "time for lunch (30 min within 11:30-13:30 on every day with classes), and none keeps "
           "to the options either (a longest single break of at most 3:20)."};
    AddSubject(c.schedule, {{On(0, 700, 750)}});
    AddSubject(c.schedule, {{On(0, 1130, 1330)}});
    c.schedule.Limits.Lunch = lunch;
    cases.push_back(std::move(c));
  }
  {
    // Without a break there is no lunch; with lunch the break is too long.
    Case c{{},
           NothingFitsReason::LunchAndOptions,
           {},
           "Every subject can be taken with the others without a clash, but no combination keeps "
           "to both the options (a longest single break of at most 3:20) and the lunch rule (30 "
           "min within 11:30-13:30 on every day with classes)."};
    AddSubject(c.schedule, {{On(0, 1130, 1230)}});
    AddSubject(c.schedule, {{On(0, 1235, 1330)}, {On(0, 1600, 1700)}});
    c.schedule.Limits.Lunch = lunch;
    cases.push_back(std::move(c));
  }
  {
    // The longest break as the options editor writes it.
    Case c{{},
           NothingFitsReason::Options,
           {},
           "Every subject can be taken with the others without a clash, but no combination keeps "
           "to the options (a longest single break of at most 3:20)."};
    AddSubject(c.schedule, {{On(0, 900, 950)}});
    AddSubject(c.schedule, {{On(0, 1500, 1550)}});
    c.schedule.Limits.Lunch = lunch;
    cases.push_back(std::move(c));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    const NothingFits why = ExplainNothingFits(c.schedule, options);
    EXPECT_EQ(why.Reason, c.reason);
    EXPECT_EQ(why.Subjects, c.subjects);
    EXPECT_EQ(why.Text, c.sentence);
    // None of them has a combination.
    auto engine = MakeReferenceEngine(c.schedule, options);
    engine->Run(std::chrono::hours(1));
    EXPECT_TRUE(IsEmpty(engine->Best().Entries[1]));
  }
}

}  // namespace
