#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fields/shared_fields.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/headless.h"
#include "screen/choice_list.h"
#include "tests/support/program_state.h"
#include "tests/support/screen_log.h"

// The program's state as the change menu sees it, on the headless backend with a script.
class FlowTest : public ::testing::Test {
 protected:
  // Subjects named "Subject i" with the given course counts, course k coded "Ci-k".
  void SetSubjects(std::initializer_list<int> course_counts) {
    StartLikeTheProgram();
    int i = 0;
    for (int count : course_counts) {
      Subject& s = TheSchedule.Subjects[++i];
      SetName(i, "Subject " + std::to_string(i));
      s.CourseCount = static_cast<std::uint8_t>(count);
      for (int k = 1; k <= count; ++k) {
        SetCode(i, k, "C" + std::to_string(i) + "-" + std::to_string(k));
      }
    }
    TheSchedule.SubjectCount = static_cast<std::uint8_t>(i);
    MainMenu.Init();
    MainMenu.SetNormalColour(Colour::LIGHT_GREEN);
    MainMenu.SetCurrentColour(Colour::LIGHT_GREEN);
  }

  // A 30-character name field holding `name` and blanks.
  static void SetName(int subject, std::string_view name) {
    NameText& field = TheSchedule.Subjects[subject].Name;
    field.Fill(NAME_LENGTH);
    for (std::size_t k = 0; k < name.size(); ++k) field[static_cast<int>(k) + 1] = name[k];
  }

  // A 12-character code field holding `code` and blanks, as the course editor leaves it.
  static void SetCode(int subject, int course, std::string_view code) {
    CodeText& field = TheSchedule.Subjects[subject].Courses[course].Code;
    field.Fill(CODE_LENGTH);
    for (std::size_t k = 0; k < code.size(); ++k) field[static_cast<int>(k) + 1] = code[k];
  }

  static std::string Trimmed(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  static void Start(const std::string& script, bool mouse = false) { StartScript(script, mouse); }
};
