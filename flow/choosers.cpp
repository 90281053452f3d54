/*
 * Lets the user pick a subject or a course from a list under a prompt panel and gives the pick
 * back as an index. Each chooser draws the prompt first, so that the notice for an empty choice
 * has its screen behind it, then fills a new ChoiceList from the 1-based records of TheSchedule,
 * places it and runs it through one shared step. A subject with more courses than a list holds
 * goes through a loop over two pages, where the item number is turned back into a course index.
 */
#include "flow/choosers.h"

#include <string>

#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/keyboard.h"
#include "private/dialog_text.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/notice_panel.h"

void DrawChooserPrompt(std::string_view prompt) {
  DrawScreenFrame();
  DrawPanel(70, 150, 600, 180, SharedPanelStyle);
  DialogText(80, 161, prompt);
}

namespace {

// Courses per page when a subject has more than a list can hold.
constexpr int COURSES_PER_PAGE = MAX_CHOICE_ITEMS - 1;

void InitChooserList(ChoiceList& list) {
  list.Init();
  list.SetNormalColour(Colour::LIGHT_GREEN);
  list.SetCurrentColour(Colour::LIGHT_GREEN);
  list.ExitMode = 1;
}

// Runs a chooser list from its first item; -1 on Escape.
std::int16_t RunChooser(ChoiceList& list) {
  list.DrawAll();
  ShowPointer();
  const std::uint8_t chosen = list.Run(0);  // returns with the pointer hidden
  // Run gives an unsigned item number, which cannot carry -1, so Escape is recognised by LastKey
  // instead.
  return list.LastKey == Key::ESCAPE ? std::int16_t{-1} : std::int16_t{chosen};
}

// Items 0..9 in a column at x 70, items 10 and above in a second column at x 340.
void PlaceCourseItems(ChoiceList& list, std::uint8_t last_index) {
  // All items go into one column first; the loop then overrides the places of items 10 and up, so
  // it has to come second. Item 12, for example, moves to x 340, y 200 + 2 * 25 = 250.
  list.PlaceColumn(70, 200, 250, 20, 5, last_index);
  for (int i = 10; i <= list.LastIndex; ++i) {
    list.ItemX[i] = 340;
    list.ItemY[i] = static_cast<std::int16_t>(200 + (i - 10) * 25);
  }
}

std::string CourseRange(int first, int last) {
  return "Courses " + std::to_string(first) + " to " + std::to_string(last) + "...";
}

}  // namespace

std::int16_t ChooseSubject(std::string_view prompt) {
  DrawChooserPrompt(prompt);
  const int count = TheSchedule.SubjectCount;
  if (count == 0) {
    ShowNotice("There is no subject to choose.");
    return -1;
  }
  ChoiceList list;
  InitChooserList(list);
  for (int i = 1; i <= count; ++i) {
    list.SetItem(static_cast<std::uint8_t>(i - 1), TheSchedule.Subjects[i].Name.Str());
  }
  list.PlaceColumn(70, 200, 280, 20, 5, static_cast<std::uint8_t>(count - 1));
  return RunChooser(list);
}

std::int16_t ChooseCourse(std::uint8_t subject, std::string_view prompt) {
  DrawChooserPrompt(prompt);
  const Subject& record = TheSchedule.Subjects[subject];
  const int count = record.CourseCount;
  if (count == 0) {
    ShowNotice("This subject has no course.");
    return -1;
  }
  if (count <= MAX_CHOICE_ITEMS) {
    ChoiceList list;
    InitChooserList(list);
    for (int k = 1; k <= count; ++k) {
      list.SetItem(static_cast<std::uint8_t>(k - 1), record.Courses[k].Code.Str());
    }
    PlaceCourseItems(list, static_cast<std::uint8_t>(count - 1));
    return RunChooser(list);
  }

  // Two pages: courses 1..20 and 21..count, each followed by the item of the other page.
  int page = 0;
  for (;;) {
    // With 30 courses, page 0 holds courses 1 to 20 and its turn item is 20; page 1 holds 21 to 30
    // and its turn item is 10. Choosing item 4 on page 1 returns 21 - 1 + 4 = 24, the 0-based
    // index of course 25.
    const int first = page * COURSES_PER_PAGE + 1;
    const int last = page == 0 ? COURSES_PER_PAGE : count;
    ChoiceList list;
    InitChooserList(list);
    for (int k = first; k <= last; ++k) {
      list.SetItem(static_cast<std::uint8_t>(k - first), record.Courses[k].Code.Str());
    }
    const auto turn_item = static_cast<std::uint8_t>(last - first + 1);
    list.SetItem(turn_item, page == 0 ? CourseRange(COURSES_PER_PAGE + 1, count)
                                      : CourseRange(1, COURSES_PER_PAGE));
    PlaceCourseItems(list, turn_item);
    const std::int16_t chosen = RunChooser(list);
    if (chosen < 0) return -1;
    if (chosen != turn_item) return static_cast<std::int16_t>(first - 1 + chosen);
    page = 1 - page;
    DrawChooserPrompt(prompt);
  }
}
