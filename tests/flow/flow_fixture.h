#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fields/shared_fields.h"
#include "model/shared_values.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "screen/choice_list.h"
#include "screen/panel.h"

// The program's state as the change menu sees it, on the headless backend with a script.
class FlowTest : public ::testing::Test {
 protected:
  // Subjects named "Subject i" with the given course counts, course k coded "Ci-k".
  void SetSubjects(std::initializer_list<int> course_counts) {
    ResetSharedValues();
    ClearSchedule();
    SetDefaultOptions(Options);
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
    MainMenu.SetNormalColour(10);
    MainMenu.SetCurrentColour(10);
    SharedTextField = {};
    SharedNumberField = {};
    SharedTextField.SetColours(8, 14, 9);
    SharedNumberField.SetColours(8, 14, 9);
    SetPanelStyle(3, 7, 5, SharedPanelStyle);
    SetPanelRaised(1, SharedPanelStyle);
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

  static void Start(const std::string& script, bool mouse = false) {
    headless::Start(script, {{}, mouse});
    int driver = 0, mode = 0;
    InitGraph(driver, mode, "");
  }

  static int CountTexts(std::string_view text) {
    int count = 0;
    for (const headless::TextRecord& record : headless::TextLog()) {
      if (record.Text.find(text) != std::string::npos) ++count;
    }
    return count;
  }

  static bool DrawnAt(int x, int y, std::string_view text) {
    for (const headless::TextRecord& record : headless::TextLog()) {
      if (record.X == x && record.Y == y && record.Text == text) return true;
    }
    return false;
  }
};
