// Writes the README pictures from the real code on the script backend: the course editor, the
// options editor's two pages and the printed timetable (as PDF; docs/make_pictures.sh turns it into PNG
// with pdftoppm -png -r 60 -singlefile). Usage: services_make_pictures OUT_DIR. Run by
// docs/make_pictures.sh, also for the picture test.
#include <filesystem>
#include <iostream>

#include "editor_test_support.h"
#include "services/services.h"
#include "services/timetable_pdf.h"

namespace {

void AddSubject(int i, const char* name, const char* code, std::initializer_list<TimeSlot> slots) {
  Subject& s = TheSchedule.Subjects[i];
  s.Name.Assign(name);
  s.CourseCount = 1;
  s.Courses[1].Code = NormaliseCode(CodeText(code));
  for (const TimeSlot& slot : slots) {
    s.Courses[1].Slots[slot.Day == 1 && slot.Start == 1400 ? 7 : slot.Day] = slot;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: services_make_pictures OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  StartLikeTheProgram();
  TheSchedule.SubjectCount = 5;
  AddSubject(1, "Calculus I", "MATH101-02", {{0, 900, 950}, {2, 900, 950}, {4, 900, 950}});
  AddSubject(2, "Hist 8", "H8-02", {{1, 1030, 1145}, {3, 1030, 1145}});
  AddSubject(3, "CIS 22", "CIS22-L", {{0, 1100, 1215}, {1, 1400, 1550}});
  AddSubject(4, "Eng 10", "ENG10-3", {{2, 1400, 1450}, {3, 1400, 1450}});
  AddSubject(5, "Ph. Ed", "PE-1", {{4, 1600, 1730}});
  TheSchedule.Subjects[1].CourseCount = 3;

  headless::Options options;
  options.OutDir = out;
  options.Mouse = false;
  headless::Start(
      "key Down\nkey Down\nkey Down\ntext 13\nkey Tab\ntext 14:15\nsnap course_editor\nkey Esc\n",
      options);
  EditCourseSlots(3, 1, 0);

  headless::Start("key Down\nkey Down\nkey Down\ntext 2:45\nsnap options_editor\nkey Esc\n",
                  options);
  EditOptions();

  TheSchedule.Limits.Busy = {{DaySet{0b10}, 1800, 2200}, {DaySet{0b10101}, 700, 830}};
  TheSchedule.Limits.NotBefore = 900;
  TheSchedule.Limits.Free = DaySet{0b10000};
  TheSchedule.Limits.Lunch = LunchRule{1130, 1330, 30};
  headless::Start("key PgDn\nkey Tab\nkey Tab\nkey Tab\ntext MTh\nsnap options_limits\nkey Esc\n",
                  options);
  EditOptions();
  TheSchedule.Limits = {};

  std::string error;
  const ChoiceVector choice = {0, 1, 1, 1, 1, 1};
  const TimetablePage page =
      LayOutTimetable(A4_LANDSCAPE, TheSchedule, ComboScore{38, 14, 5}, 1, choice);
  if (!WriteTimetablePdf((out / "timetable-1.pdf").string(), page, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  return 0;
}
