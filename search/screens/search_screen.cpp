#include "search/search_screen.h"

#include <algorithm>
#include <chrono>

#include "fields/number_text.h"
#include "model/shared_values.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "private/engine_choice.h"
#include "screen/panel.h"
#include "screen/real_text.h"
#include "screen/screen_frame.h"
#include "search/day_raster.h"
#include "search/limits_check.h"
#include "search/result_menu.h"
#include "services/services.h"

static_assert(SIDEBAR_COLOUR == Colour::BLUE && STRIPE_COLOUR == Colour::BLACK &&
                  CLASS_COLOUR == Colour::GREEN,
              "the day raster keeps the colours of the screen frame and of the classes");

namespace {

// The engine works in slices of about this long between two looks at the clock and the
// keyboard: short enough that a key interrupts at once and the pulse follows the clock.
constexpr std::chrono::microseconds SLICE{10000};
// On a virtual clock (a scripted run) a slice is this many steps of the engine instead, so that
// an interruption falls at the same place on every machine.
constexpr std::uint64_t SCRIPTED_SLICE_STEPS = 1000;

SearchSlice NextSlice() {
  if (ClockIsVirtual()) return SearchSlice{std::chrono::microseconds::max(), SCRIPTED_SLICE_STEPS};
  return SearchSlice{SLICE};
}

// The percentage text and the bar, which sit on the second panel of the search screen.
constexpr int BAR_LEFT = 170;
constexpr int BAR_TOP = 258;
constexpr int BAR_BOTTOM = 268;

int Hundredths() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  GetTime(hour, minute, second, hundredths);
  return hundredths;
}

void SetPulseColour(const Pulse& pulse) {
  SetRGBPalette(Colour::RED, pulse.Level, 0, 63 - pulse.Level);
}

void SetResultColours() {
  SetRGBPalette(Colour::GREEN, 40, 40, 40);
  SetRGBPalette(Colour::RED, 40, 40, 40);
}

void DrawPercentText(int percent) {
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(290, 260, NumberText(percent, 3) + "%");
}

}  // namespace

int WholePercent(std::uint64_t examined, std::uint64_t total) {
  // The search never starts without a combination; an empty one must still not divide by zero.
  if (total == 0) return 0;
  // 128 bits, so that a hundred times any count fits.
  const auto hundredfold = static_cast<unsigned __int128>(examined) * 100;
  return static_cast<int>(hundredfold / total);
}

void PulseStep(Pulse& pulse) {
  if (pulse.Level == 63 && pulse.Step == 1) pulse.Step = -1;
  if (pulse.Level != 63 && pulse.Step == 1) ++pulse.Level;
  if (pulse.Level != 0 && pulse.Step == -1) --pulse.Level;
  if (pulse.Level == 0 && pulse.Step == -1) {
    pulse.Level = 1;
    pulse.Step = 1;
  }
}

void DrawSearchStatus(std::uint64_t examined, std::uint64_t total, const LeftOutLine& left_out) {
  DrawScreenFrame();
  DrawPanel(70, 160, 600, 220, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(80, 175, "Searching for the possible combinations...");
  OutTextXY(80, 190, "Hit any key to see the best combination so far.");
  DrawPanel(70, 230, 600, 290, SharedPanelStyle);

  const int p = WholePercent(examined, total);
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(80, 245,
            "Total number of combinations: " + RealText(static_cast<long double>(total), 1, 0));
  OutTextXY(80, 260, "Progress:");
  DrawPercentText(p);
  if (left_out.Courses > 0) {
    OutTextXY(80, 275,
              "Your limits leave out " + std::to_string(left_out.Courses) + " of " +
                  std::to_string(left_out.Of) + (left_out.Of == 1 ? " course." : " courses."));
  }
  SetFillStyle(SOLID_FILL, Colour::BLACK);
  Bar(BAR_LEFT + p, BAR_TOP, 270, BAR_BOTTOM);
  SetFillStyle(SOLID_FILL, Colour::RED);
  Bar(BAR_LEFT, BAR_TOP, BAR_LEFT + p, BAR_BOTTOM);
}

std::uint8_t RunSearch() {
  const std::unique_ptr<SearchEngine> engine = MakeSearchEngine(TheSchedule, Options);
  // The best list holds ten places; the options editor keeps the count within 1..10 anyway.
  const int report_count = std::clamp<int>(Options.ReportCount, 1, MAX_REPORT);
  const std::uint64_t total = engine->Total();
  LeftOutLine left_out{LeftOutCourses(TheSchedule).Total(), 0};
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    left_out.Of += TheSchedule.Subjects[i].CourseCount;
  }
  // When the limits leave a subject without any course there is nothing to search: no total
  // of 0 at 0 %, the result screens come at once and say why.
  bool all_done = total == 0;
  if (!all_done) DrawSearchStatus(0, total, left_out);

  bool search_stopped = false;
  int shown_percent = 0;
  SetRGBPalette(Colour::GREEN, 0, 0, 0);
  Pulse pulse;
  SetPulseColour(pulse);
  int last_tick = Hundredths();

  while (!all_done && !search_stopped) {
    all_done = engine->Run(NextSlice());
    const std::uint64_t examined = engine->Examined();

    // The pulse follows the clock: one step whenever the hundredths enter another block of
    // five, so at most 20 steps a second however fast the search runs.
    const int tick = Hundredths();
    if (tick / 5 != last_tick / 5) {
      last_tick = tick;
      PulseStep(pulse);
      SetPulseColour(pulse);
    }

    // The screen changes only when the whole percentage grows.
    const int p = WholePercent(examined, total);
    if (shown_percent < p) {
      shown_percent = p;
      SetFillStyle(SOLID_FILL, Colour::RED);
      Bar(BAR_LEFT, BAR_TOP, BAR_LEFT + shown_percent, BAR_BOTTOM);
      SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
      Bar(285, BAR_TOP, 325, BAR_BOTTOM);
      DrawPercentText(shown_percent);
    }

    if (KeyPressed()) {
      SetResultColours();
      // An extended key is read whole, so that it interrupts only once.
      if (ReadKey() == 0) ReadKey();
      const BestList best = engine->Best();
      for (int r = 1; r <= report_count && !search_stopped;) {
        const BestEntry& entry = best.Entries[r];
        ShowPlacesBeside(best, report_count, static_cast<std::uint8_t>(r));
        std::uint8_t chosen = 0;
        search_stopped = ResultMenu(entry.Score, entry.Choice, SHOW_SO_FAR,
                                    static_cast<std::uint8_t>(r), &chosen) != 0;
        r = chosen >= 1 && chosen <= report_count ? chosen : r + 1;
      }
      ClearPlacesBeside();
      DrawSearchStatus(examined, total, left_out);
      SetRGBPalette(Colour::GREEN, 0, 0, 0);
      SetPulseColour(pulse);
    }
  }

  std::uint8_t result = 0;
  if (!search_stopped) {
    Sound(400);
    Delay(250);
    NoSound();
    SetResultColours();
    const BestList best = engine->Best();
    int r = 1;
    do {
      const BestEntry& entry = best.Entries[r];
      ShowPlacesBeside(best, report_count, static_cast<std::uint8_t>(r));
      std::uint8_t chosen = 0;
      result = ResultMenu(entry.Score, entry.Choice, r == report_count ? SHOW_LAST : SHOW_NEXT,
                          static_cast<std::uint8_t>(r), &chosen);
      r = chosen >= 1 && chosen <= report_count ? chosen : r + 1;
    } while (r <= report_count && result == 0);
    ClearPlacesBeside();
  }
  SetRGBPalette(Colour::GREEN, 40, 40, 40);
  return result;
}
