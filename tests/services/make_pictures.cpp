// Writes the README pictures of the course editor and the options editor from the real code on
// the script backend: make_pictures OUT_DIR. Not a test; run by hand when the screens change.
#include <filesystem>
#include <iostream>

#include "editor_test_support.h"
#include "services/services.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_pictures OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  StartLikeTheProgram();
  TheSchedule.SubjectCount = 1;
  Subject& s = TheSchedule.Subjects[1];
  s.Name.Assign("Calculus I");
  s.CourseCount = 3;
  s.Courses[1].Code = NormaliseCode(CodeText("MATH101-01"));
  s.Courses[2].Code = NormaliseCode(CodeText("MATH101-02"));
  Course& c = s.Courses[2];
  c.Slots[0] = {0, 900, 950};
  c.Slots[2] = {2, 900, 950};
  c.Slots[4] = {4, 900, 950};
  c.Slots[7] = {1, 1400, 1550};

  headless::Options options;
  options.OutDir = out;
  options.Mouse = false;
  headless::Start(
      "key Down\nkey Down\nkey Down\ntext 13\nkey Tab\ntext 13:5\nsnap course_editor\nkey Esc\n",
      options);
  EditCourseSlots(1, 2, 0);

  headless::Start("key Down\nkey Down\nkey Down\ntext 2:4\nsnap options_editor\nkey Esc\n",
                  options);
  EditOptions();
  return 0;
}
