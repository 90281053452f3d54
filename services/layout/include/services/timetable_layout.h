#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "services/page_text_metrics.h"

// The printed timetable, laid out once as a list of plain drawing commands that any renderer
// paints in order: cairo writes them into the PDF, the browser edition into its own page. The
// layout needs no graphics or font library (text widths come from page_text_metrics.h), so
// both editions print the same boxes and texts.
//
// The page: one landscape sheet with the days as columns (Monday to Friday always, Saturday
// and Sunday when a class falls on them), the hours down the side from the earliest class to
// the latest, every class a labelled box (subject name, course code, times; the times always
// shown whole, the name or code shortened with "..." when the box is too narrow), a title
// naming the combination's place, its three figures, a legend of the subjects and a slogan as
// footer, with a line above it naming the student's limits when the schedule has any. A pure function of its arguments; the schedule's texts are taken as Latin-1.
//
// The command list, for a renderer:
// - Units are PostScript points (1/72 inch); the origin is the top left corner of the page and
//   y grows downwards. TimetablePage::Paper gives the page's size.
// - Colours are red, green and blue from 0 to 1.
// - PageBox {X, Y, W, H, Fill, Stroke, LineWidth}: a rectangle with its top left corner at X, Y.
//   When Fill is set it is filled first; when Stroke is set its outline is then drawn in that
//   colour, LineWidth wide and centred on the rectangle's edge.
// - PageLine {X1, Y1, X2, Y2, Colour, LineWidth}: a straight line with butt ends.
// - PageText {X, Y, Align, Size, Style, Colour, Text, Width}: Text (UTF-8) in PAGE_FONT at Size
//   points, Style Regular, Bold or Italic (oblique), on the baseline Y. Align tells what X is:
//   the left end of the text, its centre or its right end. Width is the text's width as the
//   layout measured it, so a renderer with the same font can place it without measuring:
//   the text starts at X, X - Width / 2 or X - Width. Every text fits where it is put; no
//   clipping is needed.

struct Rgb {
  double R = 0, G = 0, B = 0;
};

// A sheet of paper in landscape, in points.
struct PageSize {
  double Width = 0;
  double Height = 0;
  const char* Name = "";
};
inline constexpr PageSize A4_LANDSCAPE = {842, 595, "A4"};
inline constexpr PageSize LETTER_LANDSCAPE = {792, 612, "Letter"};

// The sheet for paper of `width_mm` x `height_mm` (either way round): Letter for 8.5 x 11 inches,
// A4 for anything else.
PageSize PaperOfSheet(double width_mm, double height_mm);

enum class TextAlign { Left, Centre, Right };

struct PageBox {
  double X = 0, Y = 0, W = 0, H = 0;
  std::optional<Rgb> Fill;
  std::optional<Rgb> Stroke;
  double LineWidth = 0;
};

struct PageLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Rgb Colour;
  double LineWidth = 0;
};

struct PageText {
  double X = 0, Y = 0;
  TextAlign Align = TextAlign::Left;
  double Size = 0;
  FontStyle Style = FontStyle::Regular;
  Rgb Colour;
  std::string Text;  // UTF-8
  double Width = 0;
};

using PageCommand = std::variant<PageBox, PageLine, PageText>;

struct TimetablePage {
  PageSize Paper;
  std::vector<PageCommand> Commands;  // in painting order
  // What the page says in words, for those who hear it read (UTF-8): its title, its figures,
  // and a line for each class, by day and start ("Monday 8:00 to 8:50: Math 6, MATH6-01").
  std::string Title;
  std::vector<std::string> Figures;  // the total break, the days, the longest break
  std::vector<std::string> Classes;
};

// "The best combination", "Second best combination", ... "Tenth best combination"; positions
// outside 1..10 give "Combination N".
std::string PlaceTitle(int position);

// The page of the combination `choice` (a course per subject) at `position` in the best list.
TimetablePage LayOutTimetable(const PageSize& paper, const Schedule& schedule,
                              const ComboScore& score, int position, const ChoiceVector& choice);
