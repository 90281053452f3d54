#include "services/timetable_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "encoding/latin1.h"
#include "model/week.h"
#include "services/durations.h"
#include "services/module_texts.h"
#include "services/text_helpers.h"
#include "services/time_text.h"

namespace {

constexpr double MARGIN = 36;
constexpr double HOUR_COLUMN = 44;     // the time labels left of the grid
constexpr double GRID_TOP = 118;       // below the title, the figures and the day heads
constexpr double BELOW_GRID = 95;      // the legend and the footer, under the grid
constexpr double DAY_BAND = 22;        // the band of the day names above the grid
constexpr double BOX_GAP = 2;          // between a class box and its column's lines
constexpr double BOX_PADDING = 3;      // between a class box's edge and its texts
constexpr double LINE_SPACING = 1.2;   // baseline to baseline, in font sizes
constexpr double LARGEST_LABEL = 8.5;  // the font size of a class box's texts
constexpr double SMALLEST_LABEL = 5;   // below which a label is shortened rather than shrunk
constexpr double SMALLEST_READABLE = 2.5;
constexpr const char* SHORTENED = "...";

constexpr Rgb BLACK = {0, 0, 0};
constexpr Rgb OUTLINE = {0.25, 0.25, 0.25};
constexpr double BOX_LINE = 0.8;

constexpr std::array<std::string_view, 10> ORDINALS = {
    "The", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"};

// Soft fills that print well in colour and stay readable in grey; one per subject.
constexpr std::array<Rgb, MAX_SUBJECTS> SUBJECT_FILLS = {{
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

// Where the days and hours fall on the page.
struct Grid {
  double Left = 0, Right = 0, Bottom = 0;
  double Column = 0;  // the width of one day
  int DayCount = 5;
  int FirstHour = 8, EndHour = 17;
  double PerMinute = 0;
  double YOf(double minutes) const { return GRID_TOP + (minutes - FirstHour * 60) * PerMinute; }
};

// One line of a class box's label: the part that may be shortened, then the part that is
// always shown whole (the times).
struct LabelLine {
  std::string Shortenable;
  std::string Kept;
  FontStyle Style = FontStyle::Regular;
};

double MinutesOf(TimeOfDay t) {
  return MinutesOfDay(t);
}

class PageBuilder {
 public:
  explicit PageBuilder(const PageSize& paper) { page_.Paper = paper; }

  void Box(double x, double y, double w, double h, std::optional<Rgb> fill,
           std::optional<Rgb> stroke = std::nullopt, double line_width = 0) {
    page_.Commands.emplace_back(std::in_place_type<PageBox>,
                                PageBox{x, y, w, h, fill, stroke, line_width});
  }
  void Line(double x1, double y1, double x2, double y2, Rgb colour, double line_width) {
    page_.Commands.emplace_back(std::in_place_type<PageLine>,
                                PageLine{x1, y1, x2, y2, colour, line_width});
  }
  void Text(double x, double y, std::string_view latin1, double size, FontStyle style, Rgb colour,
            TextAlign align = TextAlign::Left) {
    page_.Commands.emplace_back(std::in_place_type<PageText>,
                                PageText{x, y, align, size, style, colour, Latin1ToUtf8(latin1),
                                         TextWidth(latin1, style, size)});
  }
  const PageSize& Paper() const { return page_.Paper; }
  TimetablePage Take() { return std::move(page_); }

 private:
  TimetablePage page_;
};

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

std::vector<std::string> ClassesInWords(std::vector<ClassBox> boxes, const Schedule& schedule,
                                        const ChoiceVector& choice) {
  std::stable_sort(boxes.begin(), boxes.end(), [](const ClassBox& a, const ClassBox& b) {
    return a.Day != b.Day ? a.Day < b.Day : a.Start < b.Start;
  });
  std::vector<std::string> words;
  for (const ClassBox& b : boxes) {
    const Subject& subject = schedule.Subjects[b.Subject];
    const std::string code =
        TrimBlanks(subject.Courses[choice[static_cast<std::size_t>(b.Subject)]].Code.Str());
    words.push_back(std::string(DAY_NAMES_IN_FULL[b.Day]) + " " + TimeText(b.Start) + " to " +
                    TimeText(b.Finish) + ": " + Latin1ToUtf8(TrimBlanks(subject.Name.Str())) +
                    (code.empty() ? "" : ", " + Latin1ToUtf8(code)));
  }
  return words;
}

// Columns: Monday to Friday always, the weekend only when a class falls on it. Rows: whole
// hours from the earliest start to the latest finish (8 to 17 when there is no class).
Grid GridFor(const PageSize& paper, const std::vector<ClassBox>& boxes) {
  Grid grid;
  int last_day = 4;
  for (const ClassBox& b : boxes) last_day = std::max(last_day, b.Day);
  grid.DayCount = last_day + 1;
  grid.Left = MARGIN + HOUR_COLUMN;
  grid.Right = paper.Width - MARGIN;
  grid.Bottom = paper.Height - BELOW_GRID;
  grid.Column = (grid.Right - grid.Left) / grid.DayCount;
  if (!boxes.empty()) {
    grid.FirstHour = 24;
    grid.EndHour = 0;
    for (const ClassBox& b : boxes) {
      grid.FirstHour = std::min(grid.FirstHour, b.Start / 100);
      grid.EndHour = std::max(grid.EndHour, (b.Finish + 99) / 100);
      grid.EndHour = std::max(grid.EndHour, b.Start / 100 + 1);
    }
    grid.FirstHour = std::clamp(grid.FirstHour, 0, 23);
    grid.EndHour = std::clamp(grid.EndHour, grid.FirstHour + 1, 24);
  }
  grid.PerMinute = (grid.Bottom - GRID_TOP) / ((grid.EndHour - grid.FirstHour) * 60.0);
  return grid;
}

// The three figures, as the heading lists them.
std::vector<std::string> FiguresOf(const ComboScore& score) {
  return {DurationLine("Total time of breaks: ", score.TotalBreak),
          "Total days: " + std::to_string(score.DayCount) + ".",
          DurationLine("The longest single break: ", score.LongestBreak)};
}

// The title and the three figures.
void LayOutHeading(PageBuilder& page, const ComboScore& score, int position) {
  page.Text(MARGIN, MARGIN + 18, PlaceTitle(position), 22, FontStyle::Bold, BLACK);
  const std::vector<std::string> figures = FiguresOf(score);
  page.Text(MARGIN, MARGIN + 40, figures[0] + "     " + figures[1] + "     " + figures[2], 10,
            FontStyle::Regular, BLACK);
}

// The day names in their band, the hour lines with their labels, the day lines and the frame.
void LayOutGrid(PageBuilder& page, const Grid& grid) {
  const double width = grid.Right - grid.Left;
  page.Box(grid.Left, GRID_TOP - DAY_BAND, width, DAY_BAND, Rgb{0.91, 0.91, 0.91});
  for (int d = 0; d < grid.DayCount; ++d) {
    page.Text(grid.Left + grid.Column * (d + 0.5), GRID_TOP - 7,
              SLOT_ROW_LABELS[static_cast<std::size_t>(d)], 11, FontStyle::Bold, BLACK,
              TextAlign::Centre);
  }
  for (int h = grid.FirstHour; h <= grid.EndHour; ++h) {
    const double y = grid.YOf(h * 60);
    page.Line(grid.Left, y, grid.Right, y, {0.75, 0.75, 0.75}, 0.5);
    page.Text(MARGIN, y + 3, TimeText(static_cast<TimeOfDay>(h * 100)), 9, FontStyle::Regular,
              {0.3, 0.3, 0.3});
  }
  for (int d = 0; d <= grid.DayCount; ++d) {
    const double x = grid.Left + grid.Column * d;
    page.Line(x, GRID_TOP, x, grid.Bottom, {0.55, 0.55, 0.55}, 0.5);
  }
  page.Box(grid.Left, GRID_TOP - DAY_BAND, width, grid.Bottom - GRID_TOP + DAY_BAND, std::nullopt,
           Rgb{0.3, 0.3, 0.3}, BOX_LINE);
}

// The line as it fits into `width` at `size`: whole, or with the shortenable part cut and
// marked "...".
std::string Fitted(const LabelLine& line, double size, double width) {
  std::string text = line.Shortenable + line.Kept;
  if (TextWidth(text, line.Style, size) <= width) return text;
  std::string head = line.Shortenable;
  while (!head.empty()) {
    head.pop_back();
    text = TrimBlanks(head) + SHORTENED + line.Kept;
    if (TextWidth(text, line.Style, size) <= width) return text;
  }
  return line.Kept.empty() ? std::string() : TrimBlanks(line.Kept);
}

// The label's font size: as large as the box's height allows, then smaller until every line
// fits the width (down to SMALLEST_LABEL, below which names and codes are shortened instead),
// and small enough that the times always fit whole.
double LabelSize(const std::vector<LabelLine>& lines, double size, double width) {
  const double floor = std::min(size, SMALLEST_LABEL);
  for (const LabelLine& line : lines) {
    const double whole = TextWidth(line.Shortenable + line.Kept, line.Style, size);
    if (whole > width) size = std::max(floor, size * width / whole);
  }
  for (const LabelLine& line : lines) {
    if (line.Kept.empty()) continue;
    const double kept = TextWidth(SHORTENED + line.Kept, line.Style, size);
    if (kept > width) size = size * width / kept;
  }
  return size;
}

// A class: its box in the subject's colour and as many of the three label lines (name, code,
// times) as the box has room for.
void LayOutClass(PageBuilder& page, const ClassBox& box, const Schedule& schedule,
                 const ChoiceVector& choice, double x, double y, double w, double h) {
  const auto fill = SUBJECT_FILLS[static_cast<std::size_t>(box.Subject - 1)];
  page.Box(x, y, w, h, fill, OUTLINE, BOX_LINE);

  const Subject& subject = schedule.Subjects[box.Subject];
  const std::string name = TrimBlanks(subject.Name.Str());
  const std::string code =
      TrimBlanks(subject.Courses[choice[static_cast<std::size_t>(box.Subject)]].Code.Str());
  const std::string times = TimeText(box.Start) + " - " + TimeText(box.Finish);

  double size = std::clamp(h / 3.6, SMALLEST_LABEL, LARGEST_LABEL);
  const int count = std::clamp(static_cast<int>((h - 2) / (size * LINE_SPACING)), 1, 3);
  if (size * LINE_SPACING + 2 > h) size = (h - 2) / LINE_SPACING;  // one line, as tall as it can
  std::vector<LabelLine> lines;
  if (count == 1) lines = {{name, "  " + times, FontStyle::Bold}};
  if (count == 2) lines = {{name, "", FontStyle::Bold}, {code, "  " + times, FontStyle::Regular}};
  if (count == 3)
    lines = {{name, "", FontStyle::Bold},
             {code, "", FontStyle::Regular},
             {"", times, FontStyle::Regular}};
  const double width = w - 2 * BOX_PADDING;
  size = LabelSize(lines, size, width);
  if (size < SMALLEST_READABLE) return;
  double line_y = y + size + 1.5;
  for (const LabelLine& line : lines) {
    page.Text(x + BOX_PADDING, line_y, Fitted(line, size, width), size, line.Style, BLACK);
    line_y += size * LINE_SPACING;
  }
}

void LayOutClasses(PageBuilder& page, const Grid& grid, const std::vector<ClassBox>& boxes,
                   const Schedule& schedule, const ChoiceVector& choice) {
  for (const ClassBox& b : boxes) {
    const double top = grid.YOf(MinutesOf(b.Start));
    const double bottom = std::max(grid.YOf(MinutesOf(b.Finish)), top + 6);
    LayOutClass(page, b, schedule, choice, grid.Left + grid.Column * b.Day + BOX_GAP, top,
                grid.Column - 2 * BOX_GAP, bottom - top);
  }
  if (boxes.empty()) {
    page.Text(page.Paper().Width / 2, (GRID_TOP + grid.Bottom) / 2, "No classes in this week.", 14,
              FontStyle::Italic, {0.4, 0.4, 0.4}, TextAlign::Centre);
  }
}

// Every subject with the course taken, in its colour, in rows as wide as the page.
void LayOutLegend(PageBuilder& page, const Grid& grid, const Schedule& schedule,
                  const ChoiceVector& choice) {
  constexpr double SIZE = 8.5;
  double x = MARGIN, y = grid.Bottom + 20;
  for (int i = 1; i <= schedule.SubjectCount && i <= MAX_SUBJECTS; ++i) {
    const int k = choice[static_cast<std::size_t>(i)];
    const std::string code =
        (k >= 1 && k <= MAX_COURSES) ? TrimBlanks(schedule.Subjects[i].Courses[k].Code.Str()) : "";
    const std::string entry = TrimBlanks(schedule.Subjects[i].Name.Str()) + ": " + code;
    const double w = 14 + TextWidth(entry, FontStyle::Regular, SIZE) + 18;
    if (x + w > grid.Right) {
      x = MARGIN;
      y += 14;
    }
    page.Box(x, y - 8, 10, 10, SUBJECT_FILLS[static_cast<std::size_t>(i - 1)], OUTLINE, BOX_LINE);
    page.Text(x + 14, y, entry, SIZE, FontStyle::Regular, BLACK);
    x += w;
  }
}

// The footer: the student's limits the timetable was found under, when there are any, one
// line as wide as the page (smaller type for a long list, cut with "..." beyond that); then
// the slogan.
void LayOutFooter(PageBuilder& page, const StudentLimits& limits, int position) {
  if (limits.Any()) {
    constexpr double SIZE = 8, SMALLEST = 6;
    const double width = page.Paper().Width - 2 * MARGIN;
    std::string text = "Your limits: " + LimitsText(limits);
    double size = SIZE;
    const double whole = TextWidth(text, FontStyle::Regular, SIZE);
    if (whole > width) size = std::max(SMALLEST, SIZE * width / whole);
    while (text.size() > 1 && TextWidth(text, FontStyle::Regular, size) > width) {
      text.erase(text.size() - (text.size() > 4 && text.ends_with(SHORTENED) ? 4 : 1));
      text += SHORTENED;
    }
    page.Text(page.Paper().Width / 2, page.Paper().Height - MARGIN - 1, text, size,
              FontStyle::Regular, {0.25, 0.25, 0.25}, TextAlign::Centre);
  }
  const int slogan = ((position > 0 ? position : 1) - 1) % static_cast<int>(SLOGANS.size());
  page.Text(page.Paper().Width / 2, page.Paper().Height - MARGIN + 10,
            SLOGANS[static_cast<std::size_t>(slogan)], 10, FontStyle::Italic, {0.35, 0.35, 0.35},
            TextAlign::Centre);
}

}  // namespace

PageSize PaperOfSheet(double width_mm, double height_mm) {
  constexpr double LETTER_SHORT_MM = 215.9, LETTER_LONG_MM = 279.4, TOLERANCE_MM = 2;
  const double shorter = std::min(width_mm, height_mm), longer = std::max(width_mm, height_mm);
  const bool letter = std::abs(shorter - LETTER_SHORT_MM) <= TOLERANCE_MM &&
                      std::abs(longer - LETTER_LONG_MM) <= TOLERANCE_MM;
  return letter ? LETTER_LANDSCAPE : A4_LANDSCAPE;
}

std::string PlaceTitle(int position) {
  if (position < 1 || position > static_cast<int>(ORDINALS.size())) {
    return "Combination " + std::to_string(position);
  }
  return std::string(ORDINALS[static_cast<std::size_t>(position - 1)]) + " best combination";
}

TimetablePage LayOutTimetable(const PageSize& paper, const Schedule& schedule,
                              const ComboScore& score, int position, const ChoiceVector& choice) {
  const std::vector<ClassBox> boxes = CollectClasses(schedule, choice);
  const Grid grid = GridFor(paper, boxes);
  PageBuilder page(paper);
  LayOutHeading(page, score, position);
  LayOutGrid(page, grid);
  LayOutClasses(page, grid, boxes, schedule, choice);
  LayOutLegend(page, grid, schedule, choice);
  LayOutFooter(page, schedule.Limits, position);
  TimetablePage laid_out = page.Take();
  laid_out.Title = PlaceTitle(position);
  laid_out.Figures = FiguresOf(score);
  laid_out.Classes = ClassesInWords(boxes, schedule, choice);
  return laid_out;
}
