#include "flow/edit_actions.h"

#include "fields/message_box.h"
#include "fields/number_text.h"
#include "fields/shared_fields.h"
#include "flow/choosers.h"
#include "flow/data_entry.h"
#include "model/shared_values.h"
#include "platform/keyboard.h"
#include "private/dialog_text.h"
#include "private/entry_results.h"
#include "screen/at_rest.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/services.h"

namespace {

// Chooses a subject and gives its 1-based number, or 0 when nothing was chosen.
int PickSubject(const char* prompt) {
  return ChooseSubject(prompt) + 1;
}

// Chooses a course of `subject` and gives its 1-based number, or 0 when nothing was chosen.
int PickCourse(int subject, const char* prompt) {
  return ChooseCourse(static_cast<std::uint8_t>(subject), prompt) + 1;
}

}  // namespace

void RenameSubject() {
  const int s = PickSubject("The name of which subject do you want to change?");
  if (s == 0) return;
  // The name entry screen of the data entry, with its prompt one pixel higher.
  EditSubjectName(static_cast<std::uint8_t>(s), 259);
}

void RecodeCourse() {
  const int s = PickSubject("Choose subject:");
  if (s == 0) return;
  DrawScreenFrame();
  const int c = PickCourse(s, "The code of which course do you want to change?");
  if (c == 0) return;
  DrawScreenFrame();
  const auto subject = static_cast<std::uint8_t>(s);
  const auto course = static_cast<std::uint8_t>(c);
  CodeText& code = TheSchedule.Subjects[s].Courses[c].Code;
  do {
    // The panel is drawn again over the old one each time; the screen is not cleared.
    DrawPanel(70, 250, 502, 300, SharedPanelStyle);
    DialogText(80, 259, "Enter the new code:");
    SharedTextField.Place(80, 272, 1, CODE_LENGTH, 1);
    EditLine buffer = BlankLine;
    for (int k = 1; k <= CODE_LENGTH; ++k) buffer[k] = code[k];
    ShowPointer();
    EditText(buffer, buffer, SharedTextField);
    HidePointer();
    for (int k = 1; k <= CODE_LENGTH; ++k) code[k] = buffer[k];
    code = NormaliseCode(code);
    if (SharedTextField.LastKey != Key::ESCAPE && CodeInUse(subject, course) != 0) {
      ShowMessage(MSG_CODE_IN_USE);
    }
  } while (CodeInUse(subject, course) != 0 && SharedTextField.LastKey != Key::ESCAPE);
}

void ChangeDayOrTime() {
  const int s = PickSubject("Choose subject:");
  if (s == 0) return;
  DrawScreenFrame();
  const int c = PickCourse(s, "Choose course:");
  if (c == 0) return;
  DrawScreenFrame();
  EditCourseSlots(static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(c), EXISTING_COURSE);
}

void AddSubject() {
  if (TheSchedule.SubjectCount >= MAX_SUBJECTS) {
    ShowMessage(MSG_SUBJECTS_FULL);
    return;
  }
  ++TheSchedule.SubjectCount;
  EnterSubject(TheSchedule.SubjectCount);
  // A cancelled entry only takes the count back; the record keeps what was typed.
  if (EntryCancelled()) --TheSchedule.SubjectCount;
}

void AddCourse() {
  constexpr const char* PROMPT = "Choose subject:";
  const int s = PickSubject(PROMPT);
  if (s == 0) return;
  Subject& subject = TheSchedule.Subjects[s];
  if (subject.CourseCount >= MAX_COURSES) {
    const ScreenAtRest rest([] { DrawChooserPrompt(PROMPT); });
    ShowMessage(MSG_COURSES_FULL);
    return;
  }
  ++subject.CourseCount;
  DrawScreenFrame();
  EditCourseSlots(static_cast<std::uint8_t>(s), subject.CourseCount, NEW_COURSE);
  if (EntryCancelled()) --subject.CourseCount;
}

void DeleteSubject() {
  const int s = PickSubject("Choose subject to delete:");
  if (s == 0) return;
  if (AskYesNo("Delete?") != 0) return;
  RemoveSubject(s);
}

void DeleteCourse() {
  const int s = PickSubject("Choose subject:");
  if (s == 0) return;
  const int c = PickCourse(s, "Choose course to delete:");
  if (c == 0) return;
  if (AskYesNo("Delete?") != 0) return;
  RemoveCourse(s, c);
}
