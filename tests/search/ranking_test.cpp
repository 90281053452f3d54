/*
 * Checks how RankCandidate keeps the best list, without any real schedule. Each test states offers
 * with ready-made scores; Rank feeds them in one by one and supplies a callback in place of the
 * evaluation, which hands over the breaks and notes the call. The results show both which offers
 * were placed, in which order, and which were evaluated at all. Offers are told apart by their
 * number, stored as the choice for subject 1.
 */
#include "search/ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Candidates with given scores; the evaluation only copies the breaks in and counts calls.
struct Offer {
  std::uint8_t days;
  std::int32_t total_break;
  std::int32_t longest_break;
};

struct Outcome {
  BestList list;
  std::vector<int> evaluated;  // the offers that were evaluated, by number 1..
};

Outcome Rank(const std::vector<Offer>& offers, const SearchOptions& options) {
  Outcome out;
  MakeEmpty(out.list);
  int number = 0;
  for (const Offer& offer : offers) {
    ++number;
    Candidate c;
    ResetChoices(c.Choice);
    c.Choice[1] = static_cast<std::uint8_t>(number);  // tells the offers apart in the list
    // The day count must be set beforehand, because the gate uses it before any evaluation. The
    // breaks start at 12345, a value no offer has, so ranking or storing them unevaluated would
    // show up in the results.
    c.Score = {12345, 12345, offer.days};
    // The callback runs inside RankCandidate, so captures by reference are enough, and number
    // still names the current offer.
    RankCandidate(c, out.list, options, [&](Candidate& e) {
      out.evaluated.push_back(number);
      e.Score.TotalBreak = offer.total_break;
      e.Score.LongestBreak = offer.longest_break;
    });
  }
  return out;
}

// The defaults allow a longest break of 200 minutes and 4 days, so a case spells these out only
// when it tests them. MaxBreak is in minutes while the offers count steps of five: 40 steps are
// 200 minutes and pass, 41 are 205 and do not.
SearchOptions MakeOptions(int mode, int report, int max_break = 200, int day_limit = 4) {
  SearchOptions o;
  o.Mode = static_cast<std::uint8_t>(mode);
  o.ReportCount = static_cast<std::uint8_t>(report);
  o.MaxBreak = static_cast<std::int16_t>(max_break);
  o.DayLimit = static_cast<std::uint8_t>(day_limit);
  return o;
}

// The list as offer numbers, 0 for an empty entry.
std::vector<int> Order(const Outcome& out, int report) {
  std::vector<int> order;
  for (int r = 1; r <= report; ++r) {
    // Real offers start at 1, so 0 cannot be confused with one.
    order.push_back(IsEmpty(out.list.Entries[r]) ? 0 : out.list.Entries[r].Choice[1]);
  }
  return order;
}

struct Case {
  const char* what;
  SearchOptions options;
  std::vector<Offer> offers;
  std::vector<int> order;
};

// An offer goes in before the first entry it strictly beats, and the entries from there on move
// down. With breaks 5, 9, 5 on equal days, the third offer does not beat the first but beats the
// second, which gives 1, 3, 2. In mode 0 the days decide first, so 2 days with a break of 50 go
// ahead of 3 days with 10. In the list of ten, eleven ever better offers push the first one out.
const Case CASES[] = {
    {"mode 0: fewest days, then least break",
     MakeOptions(0, 3),
     {{3, 12, 1}, {3, 8, 1}, {2, 30, 1}},
     {3, 2, 1}},
    {"mode 1: least break, days do not order",
     MakeOptions(1, 3),
     {{3, 12, 1}, {3, 8, 1}, {2, 30, 1}},
     {2, 1, 3}},
    {"mode 1: more days than the limit are never placed",
     MakeOptions(1, 3),
     {{5, 0, 0}, {4, 9, 1}},
     {2, 0, 0}},
    {"mode 0 ignores the day limit", MakeOptions(0, 2, 200, 1), {{5, 0, 0}}, {1, 0}},
    {"a longest break of exactly MaxBreak is accepted", MakeOptions(0, 2), {{2, 50, 40}}, {1, 0}},
    {"one step more is not", MakeOptions(0, 2), {{2, 50, 41}}, {0, 0}},
    {"MaxBreak 0 takes only combinations without a gap",
     MakeOptions(1, 3, 0),
     {{2, 1, 1}, {3, 0, 0}},
     {2, 0, 0}},
    {"MaxBreak limits mode 1 too", MakeOptions(1, 3, 100), {{2, 30, 21}, {2, 40, 20}}, {2, 0, 0}},
    {"a negative MaxBreak accepts nothing", MakeOptions(0, 3, -1), {{1, 0, 0}}, {0, 0, 0}},
    {"an overlap is never placed", MakeOptions(0, 2), {{1, CONFLICT_BREAK, 0}, {2, 5, 1}}, {2, 0}},
    {"an overlap is never placed in mode 1",
     MakeOptions(1, 2),
     {{1, CONFLICT_BREAK, 0}, {2, 5, 1}},
     {2, 0}},
    {"ties: the one found first stays ahead",
     MakeOptions(0, 3),
     {{2, 5, 1}, {2, 5, 1}, {2, 5, 1}},
     {1, 2, 3}},
    {"ties in mode 1", MakeOptions(1, 3), {{3, 5, 1}, {1, 5, 1}, {2, 4, 1}}, {3, 1, 2}},
    {"a later equal takes the next place it beats",
     MakeOptions(0, 3),
     {{2, 5, 1}, {2, 9, 1}, {2, 5, 1}},
     {1, 3, 2}},
    {"a new best pushes the last entry out",
     MakeOptions(0, 3),
     {{3, 10, 1}, {3, 11, 1}, {3, 12, 1}, {2, 50, 1}},
     {4, 1, 2}},
    {"too few acceptable combinations leave empty entries",
     MakeOptions(0, 3),
     {{2, 5, 1}, {3, 5, 1}},
     {1, 2, 0}},
    {"another mode places nothing", MakeOptions(2, 3), {{0, 0, 0}}, {0, 0, 0}},
    {"mode 255 places nothing", MakeOptions(255, 3), {{0, 0, 0}}, {0, 0, 0}},
    {"no classes at all is the best in mode 0", MakeOptions(0, 2), {{3, 1, 1}, {0, 0, 0}}, {2, 1}},
    {"no classes at all is the best in mode 1", MakeOptions(1, 2), {{3, 1, 1}, {0, 0, 0}}, {2, 1}},
    {"a list of one", MakeOptions(0, 1), {{3, 1, 1}, {2, 9, 1}, {2, 10, 1}}, {2}},
    {"a list of ten",
     MakeOptions(1, 10),
     {{1, 10, 1},
      {1, 9, 1},
      {1, 8, 1},
      {1, 7, 1},
      {1, 6, 1},
      {1, 5, 1},
      {1, 4, 1},
      {1, 3, 1},
      {1, 2, 1},
      {1, 1, 1},
      {1, 0, 0}},
     {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
};

TEST(RankCandidateTest, KeepsTheBestInTheModesOrder) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    const Outcome out = Rank(c.offers, c.options);
    EXPECT_EQ(Order(out, c.options.ReportCount), c.order);
  }
}

TEST(RankCandidateTest, PlacedEntriesCarryTheCandidatesScore) {
  const Outcome out = Rank({{3, 12, 4}, {2, 30, 6}}, MakeOptions(0, 3));
  // The expected scores read total break, longest break, days, whereas an offer lists its days
  // first.
  EXPECT_EQ(out.list.Entries[1].Score, (ComboScore{30, 6, 2}));
  EXPECT_EQ(out.list.Entries[2].Score, (ComboScore{12, 4, 3}));
  EXPECT_TRUE(IsEmpty(out.list.Entries[3]));
  EXPECT_EQ(out.list.Entries[3].Score,
            (ComboScore{NO_RESULT_BREAK, NO_RESULT_LONGEST, NO_RESULT_DAYS}));
}

// The evaluation is the costly part: it runs only once an entry has passed the gate, and at
// most once per candidate however many entries it is compared with.
TEST(RankCandidateTest, EvaluatesOnlyPastTheGateAndAtMostOnce) {
  struct GateCase {
    const char* what;
    SearchOptions options;
    std::vector<Offer> offers;
    std::vector<int> evaluated;
  };
  // In the full-list case both entries have 2 days, so an offer of 3 days cannot beat either and
  // is skipped even with no break at all, while one of 2 days still needs its breaks known. In the
  // case after it, every one of the ten empty entries lets the candidate through, yet a rejected
  // offer must appear just once.
  const GateCase GATE_CASES[] = {
      {"mode 1: too many days are never evaluated", MakeOptions(1, 3), {{5, 0, 0}, {4, 1, 1}}, {2}},
      {"mode 0: a full list of fewer days stops the evaluation",
       MakeOptions(0, 2),
       {{2, 5, 1}, {2, 6, 1}, {3, 0, 0}, {2, 4, 1}},
       {1, 2, 4}},
      {"mode 0: an unacceptable candidate is evaluated once",
       MakeOptions(0, 10),
       {{1, CONFLICT_BREAK, 0}, {1, 5, 99}},
       {1, 2}},
      {"another mode evaluates nothing", MakeOptions(3, 3), {{1, 5, 1}}, {}},
  };
  for (const GateCase& c : GATE_CASES) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Rank(c.offers, c.options).evaluated, c.evaluated);
  }
}

}  // namespace
