/*
 * Checks the stepping through course choices: NextCombination must visit each combination once, in
 * odometer order, and TotalCombinations must give the same number. The schedules hold course
 * counts but no planned classes. Walk starts from ResetChoices, records a combination and then
 * steps, until a nonzero result ends the round.
 */
#include "search/enumeration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Schedule WithCourseCounts(const std::vector<int>& counts) {
  Schedule s;
  s.SubjectCount = static_cast<std::uint8_t>(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Subjects are numbered from 1, so counts[0] goes to subject 1.
    s.Subjects[i + 1].CourseCount = static_cast<std::uint8_t>(counts[i]);
  }
  return s;
}

// Every combination in the order the odometer gives, as digit strings such as "132".
std::vector<std::string> Walk(const Schedule& s) {
  ChoiceVector choice;
  ResetChoices(choice);
  std::vector<std::string> seen;
  do {
    std::string digits;
    for (int i = 1; i <= s.SubjectCount; ++i) digits += std::to_string(choice[i]) + ",";
    seen.push_back(digits);
  } while (NextCombination(choice, s, s.SubjectCount) == 0);
  // The step that ends the round must also carry every element back to 1, including those beyond
  // SubjectCount.
  for (int i = 1; i <= MAX_SUBJECTS; ++i) EXPECT_EQ(choice[i], 1) << "element " << i;
  return seen;
}

TEST(NextCombinationTest, StepsLikeAnOdometerWithTheLastSubjectFastest) {
  const std::vector<std::string> seen = Walk(WithCourseCounts({3, 4, 2}));
  ASSERT_EQ(seen.size(), 24u);
  std::vector<std::string> expected;
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 4; ++b) {
      for (int c = 1; c <= 2; ++c) {
        expected.push_back(std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) +
                           ",");
      }
    }
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(seen[1], "1,1,2,");
  EXPECT_EQ(seen[2], "1,2,1,");
  EXPECT_EQ(TotalCombinations(WithCourseCounts({3, 4, 2})), 24u);
}

TEST(NextCombinationTest, CountsAndEnds) {
  struct Case {
    std::vector<int> counts;
    std::uint64_t total;
  };
  const Case CASES[] = {{{1}, 1}, {{1, 1, 1}, 1}, {{5}, 5}, {{2, 1, 3}, 6}, {{40, 40}, 1600}};
  for (const Case& c : CASES) {
    const Schedule s = WithCourseCounts(c.counts);
    EXPECT_EQ(Walk(s).size(), c.total);
    EXPECT_EQ(TotalCombinations(s), c.total);
  }
  ChoiceVector choice;
  ResetChoices(choice);
  // With a subject limit of 0 there is nothing to step, so the round ends at once.
  EXPECT_EQ(NextCombination(choice, WithCourseCounts({3}), 0), -1);
  EXPECT_EQ(TotalCombinations(WithCourseCounts({3, 0, 2})), 0u);
  // 40 to the power of 10 needs 54 bits, so a 32-bit product would overflow here.
  EXPECT_EQ(TotalCombinations(WithCourseCounts(std::vector<int>(10, 40))), 10485760000000000ull);
}

}  // namespace
