/*
 * Lays out one candidate's classes as pixels, a row for each day and columns for time, then reads
 * clashes and breaks back off them. EvaluateCandidate draws first and measures only when no clash
 * was found, because a clash stops the drawing partway. The sidebar painted by the constructor
 * lies left of the columns that are cleared and scanned.
 */
#include "search/day_raster.h"

namespace {

constexpr int FIRST_CLEARED_COLUMN = 102;
constexpr int FIRST_SCANNED_COLUMN = 101;
constexpr int LAST_COLUMN = RASTER_WIDTH - 1;

}  // namespace

DayRaster::DayRaster() {
  // The sidebar of the screen frame is blue from column 0 to 100 with two black stripes.
  for (int y = RASTER_TOP_ROW; y < RASTER_TOP_ROW + RASTER_ROWS; ++y) {
    for (int x = 0; x <= 100; ++x) {
      const bool stripe = (x >= 4 && x <= 7) || (x >= 12 && x <= 15);
      PutPixel(x, y, stripe ? STRIPE_COLOUR : SIDEBAR_COLOUR);
    }
  }
}

std::uint8_t DayRaster::GetPixel(int x, int y) const {
  const int row = y - RASTER_TOP_ROW;
  // Off-grid reads give 0, the same as an empty pixel; MeasureBreaks relies on this to end a run
  // that touches the right edge.
  if (x < 0 || x >= RASTER_WIDTH || row < 0 || row >= RASTER_ROWS) return 0;
  return pixels_[static_cast<std::size_t>(row * RASTER_WIDTH + x)];
}

void DayRaster::PutPixel(int x, int y, std::uint8_t colour) {
  const int row = y - RASTER_TOP_ROW;
  if (x < 0 || x >= RASTER_WIDTH || row < 0 || row >= RASTER_ROWS) return;
  pixels_[static_cast<std::size_t>(row * RASTER_WIDTH + x)] = colour;
}

void DayRaster::Bar(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) PutPixel(x, y, colour);
  }
}

int DrawCandidate(DayRaster& raster, const Schedule& schedule, const Candidate& candidate) {
  raster.Bar(FIRST_CLEARED_COLUMN, RASTER_TOP_ROW, LAST_COLUMN, RASTER_TOP_ROW + RASTER_ROWS - 1,
             0);
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Course& course = schedule.Subjects[i].Courses[candidate.Choice[i]];
    for (int j = 0; j < SLOT_COUNT; ++j) {
      const TimeSlot& slot = course.Slots[j];
      if (slot.Day == NO_DAY) continue;
      const int y = RASTER_TOP_ROW + slot.Day;
      const int last = TimeColumn(slot.Finish);
      int k = TimeColumn(slot.Start);
      // Both end columns are drawn, so a class starting in the column where another ends is a
      // clash, and a class whose finish column is not past its start still takes one column.
      do {
        if (raster.GetPixel(k, y) == CLASS_COLOUR) return 1;
        raster.PutPixel(k, y, CLASS_COLOUR);
        ++k;
      } while (k <= last);
    }
  }
  return 0;
}

void MeasureBreaks(const DayRaster& raster, Candidate& candidate) {
  ComboScore& score = candidate.Score;
  score.TotalBreak = 0;
  score.LongestBreak = 0;
  for (int y = RASTER_TOP_ROW; y <= RASTER_TOP_ROW + 6; ++y) {
    auto filled = [&](int x) { return raster.GetPixel(x, y) != 0; };
    int x1 = FIRST_SCANNED_COLUMN;
    while (x1 <= LAST_COLUMN && !filled(x1)) ++x1;
    // Past this check x1 is a filled column, so the search for x2 needs no bound of its own.
    if (x1 > LAST_COLUMN) continue;
    int x2 = LAST_COLUMN;
    while (!filled(x2)) --x2;
    for (int x = x1; x <= x2; ++x) {
      if (!filled(x) && IsCountedColumn(x)) ++score.TotalBreak;
    }
    int x = x1;
    do {
      while (filled(x)) ++x;
      std::int32_t m = 0;
      // With columns 110 to 112 and 118 to 120 filled, the gap 113 to 117 adds at most 5 to m, one
      // for each counted column. After the last run x is past x2, and without this check the
      // search would run off the grid.
      if (x < x2) {
        while (!filled(x)) {
          if (IsCountedColumn(x)) ++m;
          ++x;
        }
        if (m > score.LongestBreak) score.LongestBreak = m;
      }
    } while (x < x2);
  }
}

void EvaluateCandidate(DayRaster& raster, const Schedule& schedule, Candidate& candidate) {
  if (DrawCandidate(raster, schedule, candidate) == 1) {
    // LongestBreak keeps its earlier value on a clash.
    candidate.Score.TotalBreak = CONFLICT_BREAK;
  } else {
    MeasureBreaks(raster, candidate);
  }
}
