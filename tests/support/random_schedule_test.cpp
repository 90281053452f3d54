#include "generators/random_schedule.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  ScheduleProfile profile;
  bool early;
};

constexpr Case CASES[] = {
    {ScheduleProfile::University, false},     {ScheduleProfile::ConflictDense, false},
    {ScheduleProfile::ConflictSparse, false}, {ScheduleProfile::Tiny, false},
    {ScheduleProfile::University, true},      {ScheduleProfile::Tiny, true},
    {ScheduleProfile::Hard, false},           {ScheduleProfile::Ties, false},
    {ScheduleProfile::Short, false},
};

// The differential tests rely on the generator keeping the model's rules and on the seed
// alone deciding the schedule.
TEST(RandomScheduleTest, KeepsTheModelRulesAndRepeatsBySeed) {
  for (const Case& c : CASES) {
    RandomScheduleSettings settings;
    settings.Profile = c.profile;
    settings.AllowEarlyStarts = c.early;
    bool saw_early = false;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      const Schedule s = RandomSchedule(seed, settings);
      ASSERT_TRUE(s == RandomSchedule(seed, settings)) << seed;
      ASSERT_GE(s.SubjectCount, 1);
      ASSERT_LE(s.SubjectCount, MAX_SUBJECTS);
      std::uint64_t product = 1;
      for (int i = 1; i <= s.SubjectCount; ++i) {
        const Subject& subject = s.Subjects[i];
        ASSERT_GE(subject.CourseCount, 1);
        product *= subject.CourseCount;
        for (int k = 1; k <= subject.CourseCount; ++k) {
          for (int j = 0; j < SLOT_COUNT; ++j) {
            const TimeSlot& slot = subject.Courses[k].Slots[j];
            if (slot.Day == NO_DAY) {
              EXPECT_EQ(slot.Start, EMPTY_TIME);
              EXPECT_EQ(slot.Finish, EMPTY_TIME);
              continue;
            }
            if (j < 7) {
              EXPECT_EQ(slot.Day, j) << DescribeSchedule(s);
            }
            EXPECT_LE(slot.Day, 6);
            for (TimeOfDay t : {slot.Start, slot.Finish}) {
              EXPECT_GE(t, 0);
              EXPECT_LE(t, 2400);
              EXPECT_LT(t % 100, 60);
            }
            // A class can end at midnight but not begin there: 24:00 is a finish only.
            EXPECT_LE(slot.Start, 2359) << DescribeSchedule(s);
            if (slot.Start < 8) saw_early = true;
          }
        }
      }
      EXPECT_LE(product, settings.MaxCombinations);
    }
    EXPECT_EQ(saw_early, c.early) << static_cast<int>(c.profile);
  }
}

// Every generated schedule must be one that the data file can hold, since the differential
// runs of slotsmith-solve go through files. Midnight starts are rare, hence the many seeds.
TEST(RandomScheduleTest, NoClassBeginsAtMidnight) {
  constexpr ScheduleProfile PROFILES[] = {ScheduleProfile::University,
                                          ScheduleProfile::ConflictDense,
                                          ScheduleProfile::ConflictSparse, ScheduleProfile::Tiny};
  for (ScheduleProfile profile : PROFILES) {
    RandomScheduleSettings settings;
    settings.Profile = profile;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
      const Schedule s = RandomSchedule(seed, settings);
      for (int i = 1; i <= s.SubjectCount; ++i) {
        for (int k = 1; k <= s.Subjects[i].CourseCount; ++k) {
          for (const TimeSlot& slot : s.Subjects[i].Courses[k].Slots) {
            if (slot.Day == NO_DAY) continue;
            ASSERT_LE(slot.Start, 2359) << seed << DescribeSchedule(s);
          }
        }
      }
    }
  }
}

// The hard terms rely on it: classes of two subjects are always at least five minutes apart,
// so they never share a column, while classes of one subject often do.
TEST(RandomScheduleTest, HardTermsKeepEverySubjectInWindowsOfItsOwn) {
  RandomScheduleSettings settings;
  settings.Profile = ScheduleProfile::Hard;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const Schedule s = RandomSchedule(seed, settings);
    for (int i = 1; i <= s.SubjectCount; ++i) {
      for (int j = i + 1; j <= s.SubjectCount; ++j) {
        for (int a = 1; a <= s.Subjects[i].CourseCount; ++a) {
          for (int b = 1; b <= s.Subjects[j].CourseCount; ++b) {
            for (const TimeSlot& x : s.Subjects[i].Courses[a].Slots) {
              for (const TimeSlot& y : s.Subjects[j].Courses[b].Slots) {
                if (x.Day == NO_DAY || x.Day != y.Day) continue;
                const bool apart = MinutesOfDay(x.Finish) + 5 <= MinutesOfDay(y.Start) ||
                                   MinutesOfDay(y.Finish) + 5 <= MinutesOfDay(x.Start);
                ASSERT_TRUE(apart) << seed << "\n" << DescribeSchedule(s);
              }
            }
          }
        }
      }
    }
  }
}

TEST(RandomScheduleTest, OptionsStayInTheirRanges) {
  bool saw_invalid_mode = false;
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    const SearchOptions o = RandomOptions(seed);
    EXPECT_GE(o.ReportCount, 1);
    EXPECT_LE(o.ReportCount, 10);
    EXPECT_GE(o.DayLimit, 1);
    EXPECT_LE(o.DayLimit, 7);
    if (o.Mode > 1) saw_invalid_mode = true;
  }
  EXPECT_TRUE(saw_invalid_mode);
}

}  // namespace
