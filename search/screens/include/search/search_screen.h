#pragma once

#include <cstdint>

// The search with its screen: the total, the progress text and bar, the colour pulse of the
// bar, any key showing the best combinations so far, and at the end the beep and the final
// result screens. When the student's limits leave a subject without any course, the result
// screens come at once, the first saying why.

// Runs the search over TheSchedule with Options. Returns 0 when the user chose "Re-start" on
// the last result screen or quit the search from an interruption, 1 when the user chose to
// quit the program. Needs at least one subject and a course in every subject.
std::uint8_t RunSearch();

// How many of the schedule's courses the student's limits leave out of the search.
struct LeftOutLine {
  int Courses = 0;  // left out; no line when 0
  int Of = 0;       // every course of every subject
};

// Draws the whole search screen for `examined` of `total` combinations (the combinations of the
// courses the limits keep), with a line under the total saying how many courses the limits
// left out, when they left out any.
void DrawSearchStatus(std::uint64_t examined, std::uint64_t total,
                      const LeftOutLine& left_out = {});

// The whole percentage of the search done, cut toward zero. The counts are whole numbers of
// 64 bits, which hold the 40 to the power 10 combinations of the largest schedule exactly, and
// the percentage is worked out in whole numbers too: a quotient of reals would show 52 % after
// 53 of 100 combinations. A total of 0 gives 0.
int WholePercent(std::uint64_t examined, std::uint64_t total);

// The colour pulse of the progress bar: `level` is the red share of colour 4 (0..63, blue is
// 63 - level) and `step` its direction (+1 or -1). One step from the start gives 1, 2, .. 63,
// 62, .. 1, 1, 2, .., a cycle of 125 steps.
struct Pulse {
  std::uint8_t Level = 0;
  std::int8_t Step = 1;
};
void PulseStep(Pulse& pulse);
