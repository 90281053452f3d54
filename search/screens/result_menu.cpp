#include "search/result_menu.h"

#include <string>
#include <vector>

#include "fields/message_box.h"
#include "fields/number_text.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/file_transfer.h"
#include "platform/graph.h"
#include "screen/at_rest.h"
#include "screen/choice_list.h"
#include "screen/face_picture.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "search/nothing_fits.h"
#include "services/services.h"
#include "services/text_helpers.h"

const std::array<std::string_view, MAX_REPORT + 1> OrdinalWords = {
    "",      "The",     "Second", "Third", "Fourth", "Fifth",
    "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"};

namespace {

std::string_view Ordinal(std::uint8_t position) {
  // A place outside 1..MAX_REPORT gives an empty word instead of an index outside the table.
  return position >= 1 && position <= MAX_REPORT ? OrdinalWords[position] : "";
}

// The name's 30 cells as the result screen shows them. The course line is drawn from the last
// cell on, so a name that fills that cell would run into its " - ": it is shown shortened
// instead, ending in "." two cells before.
std::string ShownName(const NameText& name) {
  std::string cells(NAME_LENGTH, ' ');
  for (int k = 1; k <= NAME_LENGTH; ++k) cells[static_cast<std::size_t>(k - 1)] = name[k];
  if (cells.back() == ' ') return cells;
  std::string shown = cells.substr(0, NAME_LENGTH - 2);
  shown.erase(shown.find_last_not_of(' ') + 1);
  shown += '.';
  shown.resize(NAME_LENGTH, ' ');
  return shown;
}

void TextStyle() {
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
}

// The panel below the not-found one when the whole search found nothing: why, in lines of
// at most WHY_LINE_CHARS characters broken between words, placed with the same margin inside
// both bevels. When that takes more lines than the space above the status line holds (ten long
// names without blanks), long words are broken with a hyphen to fill the lines, and only as a
// last resort shorter ones; a text that still does not fit ends with "...".
constexpr int WHY_LEFT = 70, WHY_RIGHT = 500, WHY_TOP = 340;
constexpr int WHY_LINE_CHARS = 51;
// A character's last column of dots is blank, so a full line's dots end a pixel before its last
// cell; placed here, it has the same margin on either side.
constexpr int WHY_TEXT_X = (WHY_LEFT + WHY_RIGHT - 8 * WHY_LINE_CHARS + 2) / 2;
constexpr int WHY_LINE_HEIGHT = 12;
constexpr std::size_t WHY_MAX_LINES = 9;
// The wraps tried in turn: no word broken, then words longer than 12 characters (subject names),
// then longer than 6.
constexpr std::size_t WHY_HYPHENATE_ABOVE[] = {0, 12, 6};

void ShowWhyNothingFits(const std::vector<std::string>& lines) {
  const int n = static_cast<int>(lines.size());
  DrawPanel(WHY_LEFT, WHY_TOP, WHY_RIGHT, WHY_TOP + 14 + WHY_LINE_HEIGHT * n, SharedPanelStyle);
  TextStyle();
  for (int k = 0; k < n; ++k) {
    OutTextXY(WHY_TEXT_X, WHY_TOP + 10 + WHY_LINE_HEIGHT * k, lines[k]);
  }
}

}  // namespace

std::vector<std::string> WhyLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::size_t hyphenate_above : WHY_HYPHENATE_ABOVE) {
    lines = WrapWords(text, WHY_LINE_CHARS, hyphenate_above);
    if (lines.back().empty()) lines.pop_back();
    if (lines.size() <= WHY_MAX_LINES) return lines;
  }
  lines.resize(WHY_MAX_LINES);
  std::string& last = lines.back();
  last = last.substr(0, WHY_LINE_CHARS - 4) + " ...";
  return lines;
}

void ShowNotFound(std::uint8_t position) {
  DrawScreenFrame();
  // Ends at 330, ten pixels above WHY_TOP, so the panel with the reasons fits below it.
  DrawPanel(70, 160, 500, 330, SharedPanelStyle);
  TextStyle();
  OutTextXY(80, 174, std::string(Ordinal(position)) + " best combination: not found.");
  DrawFacePicture(300, 200, "owhelmed.fst");
}

void ShowCombination(const ComboScore& score, const ChoiceVector& choice, ShowMode mode,
                     std::uint8_t position) {
  DrawScreenFrame();
  DrawPanel(70, 160, 500, 200, SharedPanelStyle);
  TextStyle();
  OutTextXY(80, 175,
            std::string(Ordinal(position)) +
                (mode == SHOW_SO_FAR ? " best combination so far is:" : " best combination is:"));

  DrawPanel(70, 215, 500, 355, SharedPanelStyle);
  DrawFacePicture(372, 222, "ecstatic.fst");
  TextStyle();
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    const Subject& subject = TheSchedule.Subjects[i];
    const int y = 213 + 12 * i;
    // Every cell of the name field is drawn, blanks included, whatever the stored length.
    const std::string name = ShownName(subject.Name);
    for (int k = 1; k <= NAME_LENGTH; ++k) {
      OutTextXY(72 + 8 * k, y, name.substr(static_cast<std::size_t>(k - 1), 1));
    }
    const int course = choice[static_cast<std::size_t>(i)];
    OutTextXY(312, y, " - " + subject.Courses[course].Code.Str());
  }

  DrawPanel(70, 370, 500, 450, SharedPanelStyle);
  TextStyle();
  OutTextXY(80, 385, DurationLine("Total time of breaks: ", score.TotalBreak));
  OutTextXY(80, 405, "Total days: " + NumberText(score.DayCount, 0));
  OutTextXY(80, 425, DurationLine("The longest single break: ", score.LongestBreak));
}

std::uint8_t ResultMenu(ComboScore score, ChoiceVector choice, ShowMode mode, std::uint8_t position,
                        std::uint8_t* chosen_place) {
  MainMenu.ExitMode = 0;
  // A place chosen beside the screen ends the menu's wait, as Continue would.
  if (chosen_place) {
    *chosen_place = 0;
    MainMenu.StopWhen = PlaceChosen;
  }
  const bool empty = score.TotalBreak == NO_RESULT_BREAK;
  const char* go_on = mode == SHOW_LAST ? "Re-start" : "Continue";
  const char* quit = mode == SHOW_SO_FAR ? "Quit search" : "Quit";

  // Item numbers of this entry's menu; an empty entry has nothing to print.
  const std::uint8_t save_item = 0;
  const std::uint8_t print_item = empty ? 100 : 1;
  const std::uint8_t go_on_item = empty ? 1 : 2;
  const std::uint8_t quit_item = empty ? 2 : 3;
  MainMenu.SetItem(save_item, "Save data");
  if (!empty) MainMenu.SetItem(print_item, "Print schedule");
  MainMenu.SetItem(go_on_item, go_on);
  MainMenu.SetItem(quit_item, quit);
  MainMenu.PlaceColumn(260, 20, 130, 20, 5, quit_item);

  // The first place empty after the whole search: nothing fits at all, and the screen says why.
  const std::vector<std::string> why = empty && position == 1 && mode != SHOW_SO_FAR
                                           ? WhyLines(WhyNothingFits(TheSchedule, Options))
                                           : std::vector<std::string>{};

  auto draw = [&] {
    if (empty) {
      ShowNotFound(position);
      ClearWeekBeside();
      if (!why.empty()) ShowWhyNothingFits(why);
      DrawPanel(250, 10, 400, 100, SharedPanelStyle);
    } else {
      ShowCombination(score, choice, mode, position);
      ShowWeekBeside(score, position, choice);
      DrawPanel(250, 10, 400, 125, SharedPanelStyle);
    }
    MainMenu.DrawAll();
  };
  std::uint8_t result = 0;
  std::uint8_t current = 0;
  bool done = false;
  while (!done) {
    draw();
    // The printing's notice and the questions stand over this screen at rest.
    const ScreenAtRest rest(draw);
    ShowPointer();
    const std::uint8_t answer = MainMenu.Run(current);
    if (answer == CHOICE_STOPPED) {
      const int place = TakeChosenPlace();
      if (place < 1 || place > MAX_REPORT) continue;
      *chosen_place = static_cast<std::uint8_t>(place);
      result = 0;
      break;
    }
    current = answer;

    if (current == save_item) {
      SaveScheduleFile();
    } else if (current == print_item) {
      PrintTimetable(score, position, choice);
    } else if (current == quit_item) {
      if (AskYesNo(mode == SHOW_SO_FAR ? "Quit search?" : "Quit?") == 0) {
        result = 1;
        done = true;
      }
    } else if (current == go_on_item) {
      if (mode != SHOW_LAST || AskYesNo("Re-start?") == 0) {
        result = 0;
        done = true;
      }
    }
  }
  MainMenu.StopWhen = nullptr;
  ClearWeekBeside();
  return result;
}
