#pragma once

#include <array>
#include <cstdint>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "search/evaluation.h"

// The day raster of the search: one row per weekday, one column per five minutes, on which
// every class of a candidate is drawn as a line of pixels. A pixel already drawn when a class
// reaches it is an overlap; the breaks are read back off the rows. This is the literal pixel
// procedure and the yardstick for every faster evaluation; the engines themselves evaluate
// with EvaluateByIntervals, which agrees with it for every class starting at 0:08 or later.
//
// The raster stands in for rows 300..310 of the graphics page as the search screen leaves
// them, and behaves like the page in every column: columns 0..100 belong to the blue sidebar
// (colour 1, with its two black stripes at 4..7 and 12..15), nothing outside 0..639 can be
// drawn or read (reads give 0), and only columns 102..639 are cleared before each candidate,
// so what a candidate draws at columns 100 and 101 stays there for the later ones.

inline constexpr int RASTER_TOP_ROW = 300;  // the row of Monday
inline constexpr int RASTER_ROWS = 11;      // rows 300..310 are cleared
inline constexpr int RASTER_WIDTH = 640;
// The colour numbers of the raster: the engine does not see the platform, so the search screen
// checks at compile time that they are Colour::BLUE, BLACK and GREEN.
// FIXME: a colour header in a library below the engine and the platform would name them once.
inline constexpr std::uint8_t SIDEBAR_COLOUR = 1;
inline constexpr std::uint8_t STRIPE_COLOUR = 0;
inline constexpr std::uint8_t CLASS_COLOUR = 2;

class DayRaster {
 public:
  // Rows 300..310 right after the search screen was drawn.
  DayRaster();

  // Page coordinates; outside the raster's rows or the page's columns a read gives 0 and a
  // write does nothing.
  std::uint8_t GetPixel(int x, int y) const;
  void PutPixel(int x, int y, std::uint8_t colour);
  // Fills the rectangle, both corners included.
  void Bar(int x1, int y1, int x2, int y2, std::uint8_t colour);

 private:
  std::array<std::uint8_t, RASTER_WIDTH * RASTER_ROWS> pixels_{};
};

// Clears the raster and draws the candidate's used slots, subject by subject and slot 0..8,
// each on the row of its own Day; stops at the first pixel that is already drawn. Returns 1
// when an overlap was found, else 0.
int DrawCandidate(DayRaster& raster, const Schedule& schedule, const Candidate& candidate);

// Reads the rows of Monday..Sunday from column 101 and fills TotalBreak and LongestBreak.
void MeasureBreaks(const DayRaster& raster, Candidate& candidate);

// Draws the candidate; an overlap gives TotalBreak CONFLICT_BREAK (LongestBreak is left as
// it was), otherwise the breaks are measured.
void EvaluateCandidate(DayRaster& raster, const Schedule& schedule, Candidate& candidate);
