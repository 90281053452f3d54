// The mouse pointer on every screen that takes input: the whole program runs from its start
// to the screen, the pointer is parked over black there, and the screen is left waiting when
// the script runs out. The pointer's arrow (white outline) must then be on the presented
// picture, its white outline over the black.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "flow/program.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_DIR = SLOTSMITH_SOURCE_DIR;

// The program in a folder of its own, where schedule.json is the data of each run.
class PointerTest : public ::testing::Test {
 protected:
  static void UseData(const char* file) {
    fs::copy_file(SOURCE_DIR / file, "schedule.json", fs::copy_options::overwrite_existing);
  }

  // Runs the program on `script` until the script runs out at the screen it leads to.
  static void RunUntilWaiting(const std::string& script) {
    headless::Start(script, {{}, true});
    EXPECT_THROW(RunProgram(), headless::ScriptExhausted);
  }

  InTempFolder folder_;
};

// The white pixels of the presented picture in the 16 x 16 box of a pointer at (x, y).
int WhitePixels(int x, int y, bool with_pointer) {
  constexpr headless::Rgb WHITE{255, 255, 255};
  int count = 0;
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx)
      count += headless::PresentedPixel(x + dx, y + dy, with_pointer) == WHITE;
  }
  return count;
}
// The arrow's white outline has more pixels than this.
constexpr int MIN_POINTER_PIXELS = 20;

// The start of a run: load schedule.json and stand in the change menu.
const std::string LOADED =
    "wait-text Choose data input type:\nkey Up\nkey Enter\n"
    "wait-text Load the data from the file:\nkey Enter\n"
    "wait-text Do you want to change anything\n";
// Manual entry of one subject "M" with one course, up to the course editor's code entry.
const std::string MANUAL_CODE =
    "wait-text Choose data input type:\nkey Enter\nwait-text How many subjects\n"
    "text 1\nkey Enter\nwait-text Enter the subject's name:\ntext M\nkey Enter\n"
    "wait-text How many courses\ntext 1\nkey Enter\nwait-text Type the course code\n";
// The change menu's item N, counted from "Subject name" downwards.
std::string MenuItem(int n) {
  return n == 0 ? "key Enter\n" : "key Down x" + std::to_string(n) + "\nkey Enter\n";
}

TEST_F(PointerTest, IsDrawnOnEveryScreenThatTakesInput) {
  struct Case {
    const char* Screen;
    const char* Data;  // the schedule.json of the run, or nullptr for none
    std::string Script;
    int X, Y;  // where the pointer is parked, a black place of that screen
  };
  const Case cases[] = {
      {"input type", nullptr, "wait-text Choose data input type:\n", 600, 300},
      {"load dialog", nullptr,
       "wait-text Choose data input type:\nkey Up\nkey Enter\nwait-text Load the data\n", 104, 300},
      {"the load dialog's list of files", "tests/scenarios/data/conflict.json",
       "wait-text Choose data input type:\nkey Up\nkey Enter\nwait-text Load the data\nkey Tab\n",
       104, 300},
      {"number of subjects", nullptr,
       "wait-text Choose data input type:\nkey Enter\nwait-text How many subjects\n", 600, 400},
      {"subject name", nullptr,
       "wait-text Choose data input type:\nkey Enter\nwait-text How many subjects\ntext 1\n"
       "key Enter\nwait-text Enter the subject's name:\n",
       600, 400},
      {"number of courses", nullptr,
       "wait-text Choose data input type:\nkey Enter\nwait-text How many subjects\ntext 1\n"
       "key Enter\nwait-text Enter the subject's name:\ntext M\nkey Enter\n"
       "wait-text How many courses\n",
       620, 400},
      {"course code in manual entry", nullptr, MANUAL_CODE, 104, 300},
      {"days and times in manual entry", nullptr,
       MANUAL_CODE + "text M1\nkey Enter\nwait-text Type the start and finish\n", 104, 300},
      {"Quit? in manual entry", nullptr,
       MANUAL_CODE + "text M1\nkey Enter\nwait-text Type the start and finish\nkey Esc\n"
                     "wait-text Quit?\n",
       104, 300},
      {"change menu", "tests/scenarios/data/conflict.json", LOADED, 620, 300},
      {"subject chooser", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(0) + "wait-text The name of which subject\n", 620, 300},
      {"subject name change", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(0) +
           "wait-text The name of which subject\nkey Enter\n"
           "wait-text Enter the subject's name:\n",
       620, 400},
      {"course chooser", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(1) +
           "wait-text Choose subject:\nkey Down\nkey Enter\n"
           "wait-text The code of which course\n",
       620, 300},
      {"course code change", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(1) +
           "wait-text Choose subject:\nkey Down\nkey Enter\n"
           "wait-text The code of which course\nkey Enter\n"
           "wait-text Enter the new code:\n",
       620, 400},
      {"Day or time", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(2) +
           "wait-text Choose subject:\nkey Enter\nwait-text Choose course:\n"
           "key Enter\nwait-text Type the start and finish\n",
       104, 300},
      {"Add course: the code", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(4) +
           "wait-text Choose subject:\nkey Enter\n"
           "wait-text Type the course code\n",
       104, 300},
      {"Delete?", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(5) +
           "wait-text Choose subject to delete:\nkey Enter\n"
           "wait-text Delete?\n",
       620, 300},
      {"options editor", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(7) + "wait-text Options of the search\n", 104, 300},
      {"save dialog", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(8) + "wait-text Save the data to the file:\n", 104, 300},
      {"correction editor", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(9) + "wait-text Day and time conflict\n", 104, 300},
      {"Quit? in the change menu", "tests/scenarios/data/conflict.json",
       LOADED + MenuItem(10) + "wait-text Quit?\n", 620, 300},
      {"result menu", "data/sample.json",
       LOADED + MenuItem(9) + "wait-text The best combination is:\n", 620, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Screen);
    if (c.Data != nullptr) UseData(c.Data);
    RunUntilWaiting(c.Script + "move " + std::to_string(c.X) + " " + std::to_string(c.Y) + "\n");
    ASSERT_EQ(WhitePixels(c.X, c.Y, false), 0) << "not a black place";
    EXPECT_EQ(MouseCounter(), 0);
    EXPECT_GE(WhitePixels(c.X, c.Y, true), MIN_POINTER_PIXELS);
    fs::remove("schedule.json");
  }
}

}  // namespace
