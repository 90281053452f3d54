#include "flow/data_entry.h"

#include "fields/message_box.h"
#include "fields/number_field.h"
#include "fields/number_text.h"
#include "fields/shared_fields.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "private/dialog_text.h"
#include "private/entry_results.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/services.h"

std::uint8_t ChooseInputType() {
  std::uint8_t choice = INPUT_MANUAL;
  for (;;) {
    DrawScreenFrame();
    DrawPanel(70, 120, 500, 160, SharedPanelStyle);
    DialogText(80, 135, "Choose data input type:");
    MainMenu.SetItem(0, "Load data");
    MainMenu.SetItem(1, "Manual input");
    MainMenu.SetItem(2, "Quit");
    MainMenu.PlaceColumn(70, 200, 120, 20, 5, 2);
    MainMenu.ExitMode = 0;
    MainMenu.DrawAll();
    ShowPointer();
    choice = MainMenu.Run(choice);  // returns with the pointer hidden
    if (choice == INPUT_LOADED && LoadScheduleFile() == 1) return choice;
    if (choice == INPUT_MANUAL) return choice;
    if (choice == INPUT_QUIT && AskYesNo("Quit?") == 0) return choice;
  }
}

std::uint8_t AskSubjectCount() {
  DrawScreenFrame();
  DrawPanel(60, 200, 382, 260, SharedPanelStyle);
  DialogText(70, 210, "How many subjects do you plan to take?");
  SharedNumberField.Place(100, 230, 1, 5, 1);
  SharedNumberField.SetRange(1, MAX_SUBJECTS, 0);
  ShowPointer();
  EditNumber(BlankLine, EnteredNumber, SharedNumberField);
  HidePointer();
  return static_cast<std::uint8_t>(EnteredCount(MAX_SUBJECTS));
}

void EnterSubjectName(std::uint8_t subject) {
  EditSubjectName(subject, 260);
}

void EditSubjectName(std::uint8_t subject, int prompt_y) {
  NameText& name = TheSchedule.Subjects[subject].Name;
  DrawScreenFrame();
  DrawPanel(70, 150, 500, 180, SharedPanelStyle);
  DialogText(80, 161, "Subject #" + NumberText(subject, 2));
  DrawPanel(70, 250, 500, 300, SharedPanelStyle);
  DialogText(80, prompt_y, "Enter the subject's name:");
  SharedTextField.Place(80, 272, 1, NAME_LENGTH, 1);
  // The name is edited as a fixed-width field: characters 1..30 go in and come back, the
  // stored length stays as it was. After Escape the editor gives the initial text back.
  EditLine buffer = BlankLine;
  for (int k = 1; k <= NAME_LENGTH; ++k) buffer[k] = name[k];
  ShowPointer();
  EditText(buffer, buffer, SharedTextField);
  HidePointer();
  for (int k = 1; k <= NAME_LENGTH; ++k) name[k] = buffer[k];
}

std::uint8_t AskCourseCount(std::uint8_t subject) {
  // The two wider panels cover those of the name entry; the screen is not cleared.
  SetFillStyle(SOLID_FILL, Colour::BLACK);
  DrawPanel(70, 150, 600, 180, SharedPanelStyle);
  DrawPanel(70, 250, 600, 300, SharedPanelStyle);
  DialogText(80, 161, "Subject: " + TheSchedule.Subjects[subject].Name.Str());
  DialogText(80, 260, "How many courses does this subject have?");
  SharedNumberField.Place(80, 272, 1, 5, 1);
  SharedNumberField.SetRange(1, MAX_COURSES, 0);
  ShowPointer();
  EditNumber(BlankLine, EnteredNumber, SharedNumberField);
  HidePointer();
  return static_cast<std::uint8_t>(EnteredCount(MAX_COURSES));
}

void EnterSubject(std::uint8_t subject) {
  EnterSubjectName(subject);
  if (SharedTextField.LastKey == Key::ESCAPE) return;
  Subject& record = TheSchedule.Subjects[subject];
  record.CourseCount = AskCourseCount(subject);
  if (SharedNumberField.LastKey == Key::ESCAPE) return;
  int index = 1;
  do {
    // The work area right of the sidebar is cleared from y 150 down, and the right part of
    // the sidebar is painted blue again over the same rows.
    SetFillStyle(SOLID_FILL, Colour::BLACK);
    Bar(101, 150, 639, 469);
    SetFillStyle(SOLID_FILL, Colour::BLUE);
    Bar(60, 150, 100, 469);
    EditCourseSlots(subject, static_cast<std::uint8_t>(index), COURSE_OF_NEW_SUBJECT);
    ++index;
  } while (index <= record.CourseCount && !EntryCancelled());
}
