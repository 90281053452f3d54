#include "services/timetable_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <vector>

#include "services/durations.h"
#include "services/module_texts.h"
#include "services/text_helpers.h"
#include "services/time_text.h"

namespace {

constexpr double PAGE_WIDTH = 842;  // A4 landscape, in points
constexpr double PAGE_HEIGHT = 595;
constexpr double MARGIN = 36;
constexpr double HOUR_COLUMN = 44;   // the time labels left of the grid
constexpr double GRID_TOP = 118;     // below the title, the figures and the day heads
constexpr double GRID_BOTTOM = 500;  // above the legend and the footer
constexpr const char* FONT = "DejaVu Sans";

constexpr std::array<std::string_view, 10> ORDINALS = {
    "The", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"};

// Soft fills that print well in colour and stay readable in grey; one per subject.
constexpr std::array<std::array<double, 3>, MAX_SUBJECTS> SUBJECT_FILLS = {{
    {0.71, 0.84, 0.98},
    {0.99, 0.80, 0.64},
    {0.74, 0.91, 0.72},
    {0.97, 0.73, 0.78},
    {0.84, 0.77, 0.95},
    {0.98, 0.92, 0.60},
    {0.66, 0.89, 0.89},
    {0.90, 0.83, 0.72},
    {0.85, 0.85, 0.85},
    {0.95, 0.76, 0.93},
}};

struct ClassBox {
  int Subject = 0;
  int Day = 0;
  TimeOfDay Start = 0;
  TimeOfDay Finish = 0;
};

double MinutesOf(TimeOfDay t) {
  return MinutesOfDay(t);
}

std::string DurationLine(std::string_view label, std::int32_t steps) {
  const auto n = static_cast<std::int16_t>(steps);
  const int hours = HoursPart(n);
  return std::string(label) + std::to_string(hours) + (hours == 1 ? " hour " : " hours ") +
         std::to_string(MinutesPart(n)) + " minutes.";
}

void Text(cairo_t* cr, double x, double y, std::string_view latin1) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, Latin1ToUtf8(latin1).c_str());
}

double TextWidth(cairo_t* cr, std::string_view latin1) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, Latin1ToUtf8(latin1).c_str(), &e);
  return e.x_advance;
}

void Font(cairo_t* cr, double size, bool bold = false, bool italic = false) {
  cairo_select_font_face(cr, FONT, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void CentredText(cairo_t* cr, double centre_x, double y, std::string_view latin1) {
  Text(cr, centre_x - TextWidth(cr, latin1) / 2, y, latin1);
}

// The chosen courses' used slots, each with its subject.
std::vector<ClassBox> CollectClasses(const Schedule& schedule, const ChoiceVector& choice) {
  std::vector<ClassBox> boxes;
  for (int i = 1; i <= schedule.SubjectCount && i <= MAX_SUBJECTS; ++i) {
    const int k = choice[static_cast<std::size_t>(i)];
    if (k < 1 || k > MAX_COURSES) continue;
    for (const TimeSlot& slot : schedule.Subjects[i].Courses[k].Slots) {
      if (slot.Day > 6) continue;
      boxes.push_back({i, slot.Day, slot.Start, slot.Finish});
    }
  }
  return boxes;
}

void DrawClass(cairo_t* cr, const ClassBox& box, const Schedule& schedule,
               const ChoiceVector& choice, double x, double y, double w, double h) {
  const auto& fill = SUBJECT_FILLS[static_cast<std::size_t>(box.Subject - 1)];
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source_rgb(cr, fill[0], fill[1], fill[2]);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  const Subject& subject = schedule.Subjects[box.Subject];
  const std::string name = TrimBlanks(subject.Name.Str());
  const std::string code =
      TrimBlanks(subject.Courses[choice[static_cast<std::size_t>(box.Subject)]].Code.Str());
  const std::string times = TimeText(box.Start) + " - " + TimeText(box.Finish);

  // As many of the three lines as the box has room for; the text is clipped to the box so a
  // short class never writes over its neighbour.
  const double size = std::clamp(h / 3.6, 5.0, 8.5);
  const int lines = std::clamp(static_cast<int>((h - 2) / (size * 1.2)), 1, 3);
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  double line_y = y + size + 1.5;
  Font(cr, size, true);
  Text(cr, x + 3, line_y, lines == 1 ? name + "  " + times : name);
  Font(cr, size);
  if (lines == 2) Text(cr, x + 3, line_y + size * 1.2, code + "  " + times);
  if (lines == 3) {
    Text(cr, x + 3, line_y + size * 1.2, code);
    Text(cr, x + 3, line_y + size * 2.4, times);
  }
  cairo_restore(cr);
}

void DrawPage(cairo_t* cr, const Schedule& schedule, const ComboScore& score, int position,
              const ChoiceVector& choice) {
  const std::vector<ClassBox> boxes = CollectClasses(schedule, choice);

  // Title and the three figures.
  cairo_set_source_rgb(cr, 0, 0, 0);
  Font(cr, 22, true);
  Text(cr, MARGIN, MARGIN + 18, PlaceTitle(position));
  Font(cr, 10);
  const std::string figures = DurationLine("Total time of breaks: ", score.TotalBreak) +
                              "     Total days: " + std::to_string(score.DayCount) + ".     " +
                              DurationLine("The longest single break: ", score.LongestBreak);
  Text(cr, MARGIN, MARGIN + 40, figures);

  // Columns: Monday to Friday always, the weekend only when a class falls on it.
  int last_day = 4;
  for (const ClassBox& b : boxes) last_day = std::max(last_day, b.Day);
  const int day_count = last_day + 1;
  const double grid_left = MARGIN + HOUR_COLUMN;
  const double column = (PAGE_WIDTH - MARGIN - grid_left) / day_count;

  // Rows: whole hours from the earliest start to the latest finish (8 to 17 when empty).
  int first_hour = 8, end_hour = 17;
  if (!boxes.empty()) {
    first_hour = 24;
    end_hour = 0;
    for (const ClassBox& b : boxes) {
      first_hour = std::min(first_hour, b.Start / 100);
      end_hour = std::max(end_hour, (b.Finish + 99) / 100);
      end_hour = std::max(end_hour, b.Start / 100 + 1);
    }
    first_hour = std::clamp(first_hour, 0, 23);
    end_hour = std::clamp(end_hour, first_hour + 1, 24);
  }
  const double per_minute = (GRID_BOTTOM - GRID_TOP) / ((end_hour - first_hour) * 60.0);
  auto y_of = [&](double minutes) { return GRID_TOP + (minutes - first_hour * 60) * per_minute; };

  // A light band behind the day names.
  cairo_rectangle(cr, grid_left, GRID_TOP - 22, PAGE_WIDTH - MARGIN - grid_left, 22);
  cairo_set_source_rgb(cr, 0.91, 0.91, 0.91);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  Font(cr, 11, true);
  for (int d = 0; d < day_count; ++d) {
    CentredText(cr, grid_left + column * (d + 0.5), GRID_TOP - 7,
                SLOT_ROW_LABELS[static_cast<std::size_t>(d)]);
  }
  cairo_set_line_width(cr, 0.5);
  Font(cr, 9);
  for (int h = first_hour; h <= end_hour; ++h) {
    const double y = y_of(h * 60);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_move_to(cr, grid_left, y);
    cairo_line_to(cr, PAGE_WIDTH - MARGIN, y);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    Text(cr, MARGIN, y + 3, TimeText(static_cast<TimeOfDay>(h * 100)));
  }
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
  for (int d = 0; d <= day_count; ++d) {
    cairo_move_to(cr, grid_left + column * d, GRID_TOP);
    cairo_line_to(cr, grid_left + column * d, GRID_BOTTOM);
    cairo_stroke(cr);
  }

  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, grid_left, GRID_TOP - 22, PAGE_WIDTH - MARGIN - grid_left,
                  GRID_BOTTOM - GRID_TOP + 22);
  cairo_stroke(cr);

  for (const ClassBox& b : boxes) {
    const double top = y_of(MinutesOf(b.Start));
    const double bottom = std::max(y_of(MinutesOf(b.Finish)), top + 6);
    DrawClass(cr, b, schedule, choice, grid_left + column * b.Day + 2, top, column - 4,
              bottom - top);
  }
  if (boxes.empty()) {
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    Font(cr, 14, false, true);
    CentredText(cr, PAGE_WIDTH / 2, (GRID_TOP + GRID_BOTTOM) / 2, "No classes in this week.");
  }

  // Legend: every subject with the course taken, in its colour.
  Font(cr, 8.5);
  double x = MARGIN, y = GRID_BOTTOM + 20;
  for (int i = 1; i <= schedule.SubjectCount && i <= MAX_SUBJECTS; ++i) {
    const int k = choice[static_cast<std::size_t>(i)];
    const std::string code =
        (k >= 1 && k <= MAX_COURSES) ? TrimBlanks(schedule.Subjects[i].Courses[k].Code.Str()) : "";
    const std::string entry = TrimBlanks(schedule.Subjects[i].Name.Str()) + ": " + code;
    const double w = 14 + TextWidth(cr, entry) + 18;
    if (x + w > PAGE_WIDTH - MARGIN) {
      x = MARGIN;
      y += 14;
    }
    const auto& fill = SUBJECT_FILLS[static_cast<std::size_t>(i - 1)];
    cairo_rectangle(cr, x, y - 8, 10, 10);
    cairo_set_source_rgb(cr, fill[0], fill[1], fill[2]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Text(cr, x + 14, y, entry);
    x += w;
  }

  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  Font(cr, 10, false, true);
  const int slogan = ((position > 0 ? position : 1) - 1) % static_cast<int>(SLOGANS.size());
  CentredText(cr, PAGE_WIDTH / 2, PAGE_HEIGHT - MARGIN + 10,
              SLOGANS[static_cast<std::size_t>(slogan)]);
}

}  // namespace

std::string PlaceTitle(int position) {
  if (position < 1 || position > static_cast<int>(ORDINALS.size())) {
    return "Combination " + std::to_string(position);
  }
  return std::string(ORDINALS[static_cast<std::size_t>(position - 1)]) + " best combination";
}

bool WriteTimetablePdf(const std::string& path, const Schedule& schedule, const ComboScore& score,
                       int position, const ChoiceVector& choice, std::string& error) {
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), PAGE_WIDTH, PAGE_HEIGHT);
  cairo_t* cr = cairo_create(surface);
  DrawPage(cr, schedule, score, position, choice);
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return true;
}
