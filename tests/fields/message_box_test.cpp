/*
 * Drives ShowMessage on a headless platform: a script supplies the keys, the call draws its line
 * and waits for Escape, and the tests then read back the logged texts and sounds, the pixels or
 * the keys left over. headless::Start has to come before ShowMessage, because the wait ends with
 * an Escape from the script. The number in the lines of codes 2 and 3 comes from the global
 * MessageLimit, which must be set before the call.
 */
#include "fields/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "tests/support/program_state.h"

namespace {

// The texts drawn at the message place, in order.
std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const headless::TextRecord& record : headless::TextLog()) {
    // The number field tests look for messages at the same 60, 412, so moving the message line
    // means changing both places.
    if (record.X == 60 && record.Y == 412) texts.push_back(record.Text);
  }
  return texts;
}

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { UseProgramPanelStyle(); }
};

TEST_F(MessageBoxTest, EveryCodeDrawsItsLine) {
  struct Case {
    int code;
    long double limit;
    const char* line;  // nullptr: the panel stays empty
  };
  // Limits appear as whole numbers with halves going away from zero: 0.5 shows 1, -2.5 shows -3
  // and 39.4 shows 39. A limit of 1e30 is held at 2147483647, the largest 32-bit int.
  const Case cases[] = {
      {1, 0, "No real numbers allowed. Press ESC."},
      {2, 1, "No less than 1. Press ESC."},
      {2, 0.5L, "No less than 1. Press ESC."},
      {2, -2.5L, "No less than -3. Press ESC."},
      {3, 40, "No more than 40. Press ESC."},
      {3, 39.4L, "No more than 39. Press ESC."},
      {3, 0, "No more than 0. Press ESC."},
      {3, 100000, "No more than 100000. Press ESC."},
      {2, -40000, "No less than -40000. Press ESC."},
      {3, 1e30L, "No more than 2147483647. Press ESC."},
      {4, 0, "No more subjects can be opened. Press ESC."},
      {5, 0, "No more courses can be opened. Press ESC."},
      {6, 0, "File does not exist. Press ESC."},
      {7, 0, "This code is already in use. Press ESC."},
      {8, 0, "Insert new page and press ESC."},
      {0, 0, nullptr},
      {9, 0, nullptr},
      {255, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    headless::Start("key Esc");
    MessageLimit = c.limit;
    ShowMessage(static_cast<std::uint8_t>(c.code));
    const std::vector<std::string> expected =
        c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    EXPECT_EQ(MessageTexts(), expected);
    // Codes without a line, 0, 9 and 255, must still log the same 400 and 0.
    EXPECT_EQ(headless::SoundLog(), (std::vector<int>{400, 0}));
  }
  MessageLimit = 0;
}

TEST_F(MessageBoxTest, LineIsLightRedInTheDefaultFont) {
  headless::Start("key Esc");
  ShowMessage(MSG_NO_REALS);
  ASSERT_EQ(headless::TextLog().size(), 1u);
  const headless::TextRecord& record = headless::TextLog()[0];
  EXPECT_EQ(record.Colour, 12);
  EXPECT_EQ(record.Font, DEFAULT_FONT);
  EXPECT_EQ(record.Size, 1);
}

TEST_F(MessageBoxTest, CoveredAreaComesBackExactly) {
  headless::Start("key Esc");
  // A busy background: every pixel of the area and its surroundings differs from its neighbours.
  for (int y = 390; y <= 440; ++y) {
    // At 40, 390 the colour is 1450 % 16 = 10 and one pixel to the right it is 1, so an area put
    // back one pixel off would not match.
    for (int x = 40; x <= 610; ++x) PutPixel(x, y, (x * 7 + y * 3) % 16);
  }
  std::vector<unsigned char> before(ImageSize(40, 390, 610, 440));
  std::vector<unsigned char> after(before.size());
  GetImage(40, 390, 610, 440, before.data());
  ShowMessage(MSG_TOO_LARGE);
  GetImage(40, 390, 610, 440, after.data());
  EXPECT_TRUE(before == after);
}

TEST_F(MessageBoxTest, WaitsForEscapeAndDropsEveryOtherKey) {
  struct Case {
    const char* script;
  };
  const Case cases[] = {
      {"text abc\nkey Up\nkey F1\nkey Enter\nkey Esc"},
      {"key Esc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    headless::Start(c.script);
    ShowMessage(MSG_CODE_IN_USE);
    EXPECT_TRUE(headless::ScriptDone());
    EXPECT_FALSE(KeyPressed());
  }
}

TEST_F(MessageBoxTest, KeysAfterEscapeStayForTheCaller) {
  headless::Start("text x\nkey Esc\ntext y");
  ShowMessage(MSG_NO_FILE);
  // The x came before Escape and is dropped; the y must still be waiting here.
  EXPECT_EQ(ReadKey(), 'y');
}

}  // namespace
