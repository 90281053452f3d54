#include "flow/change_menu.h"

#include <array>
#include <string>
#include <vector>

#include "fields/message_box.h"
#include "fields/number_text.h"
#include "fields/shared_fields.h"
#include "flow/edit_actions.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "private/dialog_text.h"
#include "screen/at_rest.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/services.h"
#include "services/text_helpers.h"

namespace {

// An item's position is its number in RunAction, in MENU_CONTINUE and MENU_QUIT, and in the loop
// that sets items 7 to 10 apart, so a moved entry must be changed in all of them.
constexpr std::array<const char*, 11> MENU_ITEMS = {
    "Subject name",  "Course code", "Day or time", "Add subject", "Add course", "Delete subject",
    "Delete course", "Options...",  "Save data",   "Continue",    "Quit"};

void RunAction(int item) {
  switch (item) {
    case 0:
      RenameSubject();
      break;
    case 1:
      RecodeCourse();
      break;
    case 2:
      ChangeDayOrTime();
      break;
    case 3:
      AddSubject();
      break;
    case 4:
      AddCourse();
      break;
    case 5:
      DeleteSubject();
      break;
    case 6:
      DeleteCourse();
      break;
    case 7:
      EditOptions();
      break;
    case 8:
      SaveScheduleFile();
      break;
    default:
      break;  // Continue and Quit end the menu
  }
}

// The student's limits under the options, when there are any: in lines of the panel's width,
// the last one cut with "..." when they need more.
void DrawLimitsSummary() {
  if (!TheSchedule.Limits.Any()) return;
  constexpr std::size_t LINE_CHARS = 40, MAX_LINES = 5;
  DialogText(260, 366, "Your limits:");
  std::vector<std::string> lines = WrapWords(LimitsText(TheSchedule.Limits), LINE_CHARS);
  if (lines.size() > MAX_LINES) {
    lines.resize(MAX_LINES);
    std::string& last = lines.back();
    if (last.size() + 3 > LINE_CHARS) last.resize(LINE_CHARS - 3);
    last += "...";
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    DialogText(260, 380 + 12 * static_cast<int>(k), lines[k]);
  }
}

// Both records change together, because one action can go through text and number entries.
void SetAskQuit(std::uint8_t ask) {
  SharedTextField.AskQuit = ask;
  SharedNumberField.AskQuit = ask;
}

}  // namespace

void DrawOptionsSummary() {
  DrawPanel(220, 180, 600, 450, SharedPanelStyle);
  // The boxes of the options, each left out where a notice or a question would cut it.
  auto box = [](int x1, int y1, int x2, int y2) {
    if (!CoverMeets(x1, y1, x2, y2)) DrawPanel(x1, y1, x2, y2, SharedPanelStyle);
  };
  SharedPanelStyle.Raised = 0;
  SetPanelStyle(Colour::CYAN, Colour::LIGHT_GREY, 2, SharedPanelStyle);
  box(350, 190, 450, 210);
  SharedPanelStyle.Raised = 1;
  box(240, 240, 580, 260);
  box(240, 285, 580, 305);
  box(240, 330, 450, 350);
  box(460, 330, 580, 350);
  SetPanelStyle(Colour::CYAN, Colour::LIGHT_GREY, 5, SharedPanelStyle);

  DialogText(372, 196, "Options");
  DialogText(260, 230, "Number of best combinations to report:");
  DialogText(257, 275, "Minimal potentially wrong class length:");
  DialogText(257, 320, "Mode:");
  DialogText(260, 247, NumberText(Options.ReportCount, 2));
  DialogText(260, 292, NumberText(Options.WrongLengthHours, 2));
  DialogText(300, 292, "hours");
  if (Options.Mode == 0) {
    DialogText(260, 337, "Min. days");
    DialogText(465, 320, "Max. break");
    // Integer division and remainder truncate, as the minutes of a negative value need.
    DialogText(460, 337,
               " " + NumberText(Options.MaxBreak / 60, 2) + " h.   " +
                   NumberText(Options.MaxBreak % 60, 2) + " m.");
  } else {
    DialogText(260, 337, "Min. breaks");
    DialogText(465, 320, "Number of days");
    DialogText(460, 337, " " + NumberText(Options.DayLimit, 2));
  }
  DrawLimitsSummary();
}

void DrawChangeMenu() {
  DrawScreenFrame();
  DrawPanel(70, 140, 600, 170, SharedPanelStyle);
  DialogText(80, 151, "Do you want to change anything ?");
  DrawOptionsSummary();
  for (std::size_t i = 0; i < MENU_ITEMS.size(); ++i) {
    MainMenu.SetItem(static_cast<std::uint8_t>(i), MENU_ITEMS[i]);
  }
  MainMenu.PlaceColumn(70, 180, 130, 20, 5, 10);
  // Options, saving, Continue and Quit stand a little apart from the editing items.
  for (int i = 7; i <= 10; ++i)
    MainMenu.ItemY[i] = static_cast<std::int16_t>(MainMenu.ItemY[i] + 10);
  MainMenu.DrawAll();
}

void ChangeMenu() {
  MenuChoice = 0;
  SetAskQuit(0);
  for (;;) {
    DrawChangeMenu();
    // A message of an edit (no more subjects) and "Quit?" stand over the menu at rest.
    const ScreenAtRest rest(DrawChangeMenu);
    MainMenu.ExitMode = 0;
    ShowPointer();
    MenuChoice = MainMenu.Run(MenuChoice);  // returns with the pointer hidden
    RunAction(MenuChoice);
    if (MenuChoice == MENU_CONTINUE || MenuChoice == 255) break;
    if (MenuChoice == MENU_QUIT && AskYesNo("Quit?") == 0) break;
  }
  SetAskQuit(1);
}
