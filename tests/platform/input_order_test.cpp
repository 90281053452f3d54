#include "private/input_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "private/backend_state.h"
#include "private/picture.h"

namespace {

using platform::InputOrder;
using platform::KeyQueue;
using platform::ThePointer;

constexpr int LEFT = 1;

class InputOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyQueue().clear();
    platform::ResetPointer(true);
  }
  // The keys the program can read now, read.
  static std::string ReadKeys() {
    std::string keys(KeyQueue().begin(), KeyQueue().end());
    KeyQueue().clear();
    return keys;
  }
  void Type(const std::string& keys) {
    for (const char c : keys) order_.Key(static_cast<std::uint8_t>(c));
  }
  void Click(int x, int y) {
    order_.Pointer(x, y, LEFT);
    order_.Pointer(x, y, 0);
  }
  // What a read of the pointer shows: its buttons.
  int ReadButtons() {
    order_.PointerRead();
    return ThePointer().Buttons;
  }

  InputOrder order_;
};

// Typed fast, then a click at once (a name and the Save button): the program, reading the
// pointer first, sees the click only once it has read every key typed before it; keys typed
// after the click wait for the click.
TEST_F(InputOrderTest, AClickComesAfterTheKeysTypedBeforeItAndBeforeThoseAfter) {
  Type("plan");
  Click(470, 408);
  Type("x");
  EXPECT_EQ(ReadButtons(), 0);
  EXPECT_EQ(ReadKeys(), "plan");
  EXPECT_EQ(ReadButtons(), LEFT);
  EXPECT_EQ(ThePointer().X, 470);
  EXPECT_EQ(ReadKeys(), "") << "a key typed after the press is not read before it comes up";
  EXPECT_EQ(ReadButtons(), 0);
  EXPECT_EQ(ReadKeys(), "x");
  EXPECT_FALSE(order_.Waiting());
}

// A key typed while the button is held does not hold back its release; moves with the buttons
// as they are go at once.
TEST_F(InputOrderTest, AHeldButtonComesUpWhateverIsTypedMeanwhile) {
  order_.Pointer(10, 10, 0);
  EXPECT_EQ(ThePointer().X, 10);
  order_.Pointer(20, 20, LEFT);
  Type("a");
  order_.Pointer(30, 30, 0);
  EXPECT_EQ(ReadButtons(), LEFT);
  EXPECT_EQ(ReadButtons(), 0);
  EXPECT_EQ(ThePointer().X, 30);
  EXPECT_EQ(ReadKeys(), "a");
}

// A click on a busy program with the mouse moved on at once (a row clicked, the hand taken
// away): the press and the release come where they were made, the move after them.
TEST_F(InputOrderTest, AClickKeepsItsPlaceWhenTheMouseMovesOnAtOnce) {
  Type("k");
  order_.Pointer(300, 265, 0);
  Click(300, 265);
  order_.Pointer(636, 476, 0);
  order_.Pointer(637, 477, 0);
  EXPECT_EQ(ReadKeys(), "k");
  EXPECT_EQ(ReadButtons(), LEFT);
  EXPECT_EQ(ThePointer().Y, 265);
  EXPECT_EQ(ReadButtons(), 0);
  EXPECT_EQ(ThePointer().Y, 265) << "the release is where the button came up";
  EXPECT_EQ(ReadButtons(), 0);
  EXPECT_EQ(ThePointer().Y, 477);
  EXPECT_FALSE(order_.Waiting());
}

// A program that does not read the pointer is not held up by a click, and one that reads only
// the pointer is not held up by keys it leaves waiting.
TEST_F(InputOrderTest, NeitherTheKeysNorThePointerWaitForEver) {
  Click(5, 5);
  Type("k");
  order_.Deliver(false);
  EXPECT_EQ(ReadKeys(), "");
  order_.Deliver(true);
  EXPECT_EQ(ReadKeys(), "k");
  EXPECT_EQ(ThePointer().Buttons, 0);
  EXPECT_EQ(ThePointer().X, 5);

  Type("q");
  order_.Pointer(7, 7, LEFT);
  int reads = 1;
  while (ReadButtons() == 0 && reads < 10 * InputOrder::READS_PAST_UNREAD_KEYS) ++reads;
  EXPECT_EQ(reads, InputOrder::READS_PAST_UNREAD_KEYS);
  EXPECT_EQ(ReadKeys(), "q");
}

// A pointer whose mouse is away (the browser's canvas before the mouse first came over it) is
// not drawn, though the program shows it; the first position from the mouse brings it, and the
// picture is presented again.
TEST_F(InputOrderTest, APointerAwayIsDrawnOnceTheMouseComesOverThePicture) {
  platform::ResetPicture();
  ThePointer().Counter = 0;
  ThePointer().Away = true;
  std::vector<std::uint8_t> numbers(SCREEN_WIDTH * SCREEN_HEIGHT);
  platform::ComposeColourNumbers(numbers.data());
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 0), SCREEN_WIDTH * SCREEN_HEIGHT);

  const unsigned long long version = platform::ThePicture().Version;
  order_.Pointer(100, 100, 0);
  EXPECT_GT(platform::ThePicture().Version, version);
  platform::ComposeColourNumbers(numbers.data());
  EXPECT_EQ(numbers[101 * SCREEN_WIDTH + 101], 15) << "the arrow below its tip";
}

}  // namespace
