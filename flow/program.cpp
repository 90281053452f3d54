#include "flow/program.h"

#include <string>

#include "fields/shared_fields.h"
#include "flow/change_menu.h"
#include "flow/data_entry.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "private/dialog_text.h"
#include "private/entry_results.h"
#include "screen/at_rest.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "search/search_screen.h"
#include "search/validation.h"
#include "services/notice_panel.h"
#include "services/services.h"

namespace {

// The shared widgets as every pass starts them.
void SetUpWidgets() {
  MainMenu.Init();
  MainMenu.SetNormalColour(Colour::LIGHT_GREEN);
  MainMenu.SetCurrentColour(Colour::LIGHT_GREEN);
  SharedNumberField.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
  SharedTextField.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
  SharedTextField.AskQuit = 1;
  SharedNumberField.AskQuit = 1;
  SetPanelStyle(Colour::CYAN, Colour::LIGHT_GREY, 5, SharedPanelStyle);
  SetPanelRaised(1, SharedPanelStyle);
  HidePointer();
}

// The subjects typed in by hand; false when the user ended the program on the way.
bool EnterManually() {
  TheSchedule.SubjectCount = AskSubjectCount();
  if (SharedNumberField.LastKey == Key::ESCAPE) return false;
  int index = 1;
  do {
    EnterSubject(static_cast<std::uint8_t>(index));
    ++index;
  } while (index <= TheSchedule.SubjectCount && !EntryCancelled());
  return !EntryCancelled();
}

// One pass; returns true when the program is to end afterwards.
bool RunPass() {
  ClearSchedule();
  SetUpWidgets();
  const std::uint8_t input = ChooseInputType();
  if (input == INPUT_QUIT) return true;
  // An Escape during manual entry has already been confirmed with "Quit?" (or the services
  // have ended the entry), so the program ends.
  if (input == INPUT_MANUAL && !EnterManually()) return true;

  for (;;) {
    ChangeMenu();
    if (MenuChoice != MENU_CONTINUE) return true;  // a confirmed Quit
    // A check's notice stands over the change menu at rest.
    const ScreenAtRest rest(DrawChangeMenu);
    // The search starts whenever both checks pass. An Escape left behind by some earlier
    // entry of the change menu does not end the program.
    if (ScheduleSearchable() && CheckSlotConflicts() == Key::ENTER &&
        CheckClassLengths() == Key::ENTER) {
      break;
    }
  }
  return RunSearch() != 0;
}

}  // namespace

bool ScheduleSearchable() {
  if (TheSchedule.SubjectCount == 0) {
    ShowNotice("There is no subject to search.");
    return false;
  }
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    if (TheSchedule.Subjects[i].CourseCount == 0) {
      std::string name = TheSchedule.Subjects[i].Name.Str();
      name.erase(name.find_last_not_of(' ') + 1);
      if (name.empty()) name = "#" + std::to_string(i);
      ShowNotice("Subject " + name + " has no course. Add one or delete the subject.");
      return false;
    }
  }
  return true;
}

int RunProgram() {
  StartupStep1();
  StartupStep2();
  int driver = 0;
  int mode = 0;
  InitGraph(driver, mode, "");
  SetDefaultOptions(Options);
  while (!RunPass()) {
  }
  CloseGraph();
  return 0;
}
