#include <gtest/gtest.h>

#include <string>

#include "fields/message_box.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "tests/support/program_state.h"

namespace {

class YesNoTest : public ::testing::Test {
 protected:
  void SetUp() override { UseProgramPanelStyle(); }
};

TEST_F(YesNoTest, Answers) {
  struct Case {
    const char* script;
    int answer;  // 0 Yes, 1 No
  };
  const Case cases[] = {
      {"key Enter", 1},                         // No is preselected
      {"key Up\nkey Enter", 0},                 // up from No
      {"key Left\nkey Enter", 0},               // left acts as up
      {"key Down\nkey Enter", 0},               // down from No wraps to Yes
      {"key Up\nkey Up\nkey Enter", 1},         // up from Yes wraps to No
      {"key Esc\nkey Enter", 1},                // Escape is ignored
      {"key Esc\nkey Up\nkey Enter", 0},        // and changes nothing
      {"click 500 65", 0},                      // a click on " Yes" answers at once
      {"click 500 90", 1},                      // a click on " No"
      {"click 300 300\nkey Up\nkey Enter", 0},  // a click outside both is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    headless::Start(c.script);
    EXPECT_EQ(AskYesNo("Quit?"), c.answer);
    EXPECT_TRUE(headless::ScriptDone());
  }
}

TEST_F(YesNoTest, QuestionIsCentredAndThePanelWipedAfterwards) {
  struct Case {
    const char* question;
    int x;
  };
  const Case cases[] = {{"Quit?", 502}, {"Quit search?", 470}, {"Re-start?", 486}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    headless::Start("key Enter");
    // Something under the panel that the wipe must take away.
    SetFillStyle(SOLID_FILL, Colour::MAGENTA);
    Bar(400, 0, 639, 150);
    AskYesNo(c.question);
    bool found = false;
    for (const headless::TextRecord& record : headless::TextLog()) {
      if (record.Text == c.question && record.Y == 37) {
        found = true;
        EXPECT_EQ(record.X, c.x);
        EXPECT_EQ(record.Colour, 10);
      }
    }
    EXPECT_TRUE(found);
    for (int y = 25; y <= 115; ++y) {
      for (int x = 435; x <= 602; ++x) ASSERT_EQ(GetPixel(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(GetPixel(434, 25), 5);
    EXPECT_EQ(GetPixel(603, 115), 5);
    EXPECT_LT(MouseCounter(), 0);  // the pointer is hidden on return
  }
}

TEST_F(YesNoTest, ItemsSitInTheirPlaces) {
  headless::Start("key Enter");
  AskYesNo("Delete?");
  int yes = 0, no = 0;
  for (const headless::TextRecord& record : headless::TextLog()) {
    if (record.Text == " Yes" && record.X == 497 && record.Y == 61) ++yes;
    if (record.Text == " No" && record.X == 497 && record.Y == 86) ++no;
  }
  EXPECT_GE(yes, 1);
  EXPECT_GE(no, 1);
}

}  // namespace
