/*
 * Feeds short input scripts to the headless platform and checks what a program sees of them
 * through the ordinary key, pointer, clock, text and sound calls. headless::Start loads a script,
 * or throws BadScript, and sets the virtual clock back to zero, so it has to come before the calls
 * under test. After that the script moves on only as the program polls or reads, which makes the
 * number and order of polls part of what is tested. Time is virtual too: delays and empty polls
 * advance it, so long waits cost little real time.
 */
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "tests/support/temp_folder.h"

namespace {

// Every code the script types, read the way the program reads keys.
std::vector<int> TypedCodes(const char* script) {
  headless::Start(script);
  std::vector<int> codes;
  // The loop ends only when no script line is left and no code waits. Up, for example, gives two
  // codes, 0 and then 72, and the inner loop takes both.
  while (!headless::ScriptDone() || KeyPressed())
    while (KeyPressed()) codes.push_back(ReadKey());
  return codes;
}

TEST(HeadlessTest, KeyNamesGiveTheirCodes) {
  struct Case {
    const char* script;
    std::vector<int> codes;
  };
  // Keys without a character give 0 and then a second code. Characters arrive as Latin-1, so the
  // two UTF-8 bytes C3 A9 become the single code E9. Blank lines, comment lines and a carriage
  // return at the end of a line add nothing.
  const Case cases[] = {
      {"key a", {'a'}},
      {"key Enter\nkey esc\nkey Tab\nkey Backspace\nkey Space", {13, 27, 9, 8, 32}},
      {"key Up\nkey Down\nkey Left\nkey Right", {0, 72, 0, 80, 0, 75, 0, 77}},
      {"key Home\nkey End\nkey PgUp\nkey PgDn\nkey Ins\nkey Del",
       {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
      {"key F1\nkey F10\nkey F11\nkey F12\nkey ShiftTab", {0, 59, 0, 68, 0, 133, 0, 134, 0, 15}},
      {"key x x3", {'x', 'x', 'x'}},
      {"key \xC3\xA9", {0xE9}},
      {"text a b#", {'a', ' ', 'b', '#'}},
      {"# a comment\n\n   \nkey 1\r\n", {'1'}},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedCodes(c.script), c.codes) << c.script;
}

TEST(HeadlessTest, BadLinesAreRefusedWithTheirLineNumber) {
  const char* const bad[] = {
      "key",
      "key Foo",
      "key a x0",
      "key a 3",
      "click 640 0",
      "click 1 2 up",
      "move 1",
      "wait -1",
      "wait soon",
      "jump 1 2",
      "text",
      "snap a/b",
      "key \xE2\x82\xAC",
      "release 1 2 3",
      "wait-text",
      // What one line may ask is bounded: the clock cannot overflow, the memory not run out.
      "wait 9223372036854775807",
      "wait 86400001",
      "key a x100000",
  };
  for (const char* line : bad) {
    try {
      headless::Start(std::string("key a\n") + line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const headless::BadScript& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
}

TEST(HeadlessTest, AScriptOfTooManyStepsIsRefused) {
  std::string script;
  for (int i = 0; i < 201; ++i) script += "key a x1000\n";
  try {
    headless::Start(script);
    ADD_FAILURE() << "accepted 201,000 keys";
  } catch (const headless::BadScript& error) {
    EXPECT_NE(std::string(error.what()).find("line 201: the script asks for more than 200000"),
              std::string::npos)
        << error.what();
  }
}

TEST(HeadlessTest, OneKeyIsDeliveredAtATimeAfterTheLastOneWasRead) {
  headless::Start("key a x2\nkey b");
  EXPECT_TRUE(KeyPressed());
  EXPECT_TRUE(KeyPressed());  // still the first key: nothing piles up
  EXPECT_EQ(ReadKey(), 'a');
  // Reading the first 'a' does not fetch its repeat; that takes another poll or read.
  EXPECT_FALSE(headless::ScriptDone());
  EXPECT_EQ(ReadKey(), 'a');  // ReadKey fetches the next line itself
  EXPECT_EQ(ReadKey(), 'b');
  EXPECT_TRUE(headless::ScriptDone());
}

TEST(HeadlessTest, ClickIsAPressThenAReleaseEachSeenOnAPoll) {
  headless::Start("click 10 20 right\npress 5 6 left+right\nrelease 7 8\nmove 630 470");
  struct Seen {
    int x, y, buttons;
  };
  // One poll takes one step, so a click needs two. Left counts 1 and right 2, which makes
  // left+right 3.
  const Seen expected[] = {{10, 20, 2}, {10, 20, 0}, {5, 6, 3}, {7, 8, 0}, {630, 470, 0}};
  for (const Seen& e : expected) {
    int x = -1, y = -1, buttons = -1;
    MouseGetState(x, y, buttons);
    EXPECT_EQ(x, e.x);
    EXPECT_EQ(y, e.y);
    EXPECT_EQ(buttons, e.buttons);
  }
  EXPECT_TRUE(headless::ScriptDone());
}

TEST(HeadlessTest, ALoopThatReadsOnlyKeysIsNotHeldUpByThePointer) {
  headless::Start("click 1 1\nkey q");
  EXPECT_EQ(ReadKey(), 'q');
}

TEST(HeadlessTest, WaitTextHoldsTheNextLineUntilTheTextIsDrawn) {
  headless::Start("wait-text Hello\nkey x");
  // Fifty empty polls use only about 50 ms of virtual time, far below the limit at which the wait
  // gives up.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(KeyPressed());
  OutTextXY(0, 0, "Say Hello!");
  EXPECT_TRUE(KeyPressed());
  // A text drawn after the previous line was delivered counts even before the wait is reached.
  headless::Start("key a\nwait-text Done\nkey b");
  EXPECT_EQ(ReadKey(), 'a');
  OutTextXY(0, 0, "Done");
  EXPECT_EQ(ReadKey(), 'b');
}

TEST(HeadlessTest, WaitTextGivesUpAfterSixtySecondsOfVirtualTime) {
  headless::Start("wait-text Never");
  // Only the exception can end this loop.
  EXPECT_THROW(while (true) KeyPressed(), headless::ScriptExhausted);
  EXPECT_GE(headless::VirtualMillis(), 60'000);
  EXPECT_LT(headless::VirtualMillis(), 61'000);
}

TEST(HeadlessTest, RunningOutOfScript) {
  headless::Start("key a");
  EXPECT_EQ(ReadKey(), 'a');
  // A blocking read with nothing left to deliver throws at once, unlike the polling below.
  EXPECT_THROW(ReadKey(), headless::ScriptExhausted);
  // Polling goes on for a while after the end, so work between polls can finish.
  headless::Start("key a");
  EXPECT_EQ(ReadKey(), 'a');
  for (int i = 0; i < 5000; ++i) EXPECT_FALSE(KeyPressed());
  EXPECT_THROW(while (true) KeyPressed(), headless::ScriptExhausted);
  EXPECT_LT(headless::VirtualMillis(), 11'000);
}

TEST(HeadlessTest, VirtualClockStartsAtNoonAndMovesWithDelaysPollsAndWaits) {
  headless::Start("wait 500\nkey a");
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  GetTime(hour, minute, second, hundredths);
  // The time is packed as hhmmss and hundredths. The delay of 61,234 ms is 1 minute 1.234 seconds,
  // so noon becomes 12:01:01.23, or 12010123, with the last 4 ms cut off.
  EXPECT_EQ(hour * 1000000 + minute * 10000 + second * 100 + hundredths, 12000000);
  Delay(61'234);
  GetTime(hour, minute, second, hundredths);
  EXPECT_EQ(hour * 1000000 + minute * 10000 + second * 100 + hundredths, 12010123);
  // The wait is measured from the poll that reached it; each empty poll is a millisecond.
  headless::Start("wait 500\nkey a");
  int polls = 0;
  while (!KeyPressed()) ++polls;
  EXPECT_EQ(polls, 500);
  EXPECT_EQ(headless::VirtualMillis(), 500);
}

// A wait that the program only waits out (a menu polling keys and the pointer) passes at once;
// the input after it arrives at the same moment as for a program that reads the clock on every
// turn and so polls its way through the wait.
TEST(HeadlessTest, AWaitThatNothingWatchesPassesAtOnce) {
  struct Run {
    long long polls = 0;
    long long key_at_ms = 0;
  };
  const auto run = [](const std::string& script, bool read_clock) {
    headless::Start(script);
    Run r;
    int x = 0, y = 0, buttons = 0, h = 0, m = 0, s = 0, c = 0;
    while (!KeyPressed()) {
      // Reading the clock is what makes the wait watched: it then passes one millisecond per poll
      // instead of in one jump.
      if (read_clock) GetTime(h, m, s, c);
      MouseGetState(x, y, buttons);
      r.polls += 2;
    }
    r.key_at_ms = headless::VirtualMillis();
    EXPECT_EQ(ReadKey(), 'a');
    return r;
  };
  // A turn polls twice, so an odd and an even wait end on different polls of the turn. The third
  // script splits its wait over two lines.
  for (const char* wait : {"wait 600001", "wait 600000", "wait 1000\nwait 599999"}) {
    SCOPED_TRACE(wait);
    const std::string script = std::string(wait) + "\nkey a\n";
    const Run watched = run(script, true), waiting = run(script, false);
    EXPECT_EQ(waiting.key_at_ms, watched.key_at_ms);
    EXPECT_GE(watched.polls, 600'000);
    EXPECT_LT(waiting.polls, 5'000);
  }
  // Two days, as a script may hold them.
  const Run days = run("wait 86400000\nwait 86400000\nkey a\n", false);
  EXPECT_GE(days.key_at_ms, 2 * 86'400'000LL);
  EXPECT_LT(days.polls, 5'000);
}

TEST(HeadlessTest, TextLogRecordsEveryTextWithItsStyle) {
  const TempFolder folder("slotsmith_headless_test");
  const std::filesystem::path& dir = folder.Path();
  headless::Start("snap first\nkey a", {.OutDir = dir, .Mouse = true});
  SetColor(10);
  SetTextStyle(DEFAULT_FONT, VERT_DIR, 2);
  OutTextXY(3, 4, "say \"caf\xE9\" \\o/");
  ASSERT_EQ(headless::TextLog().size(), 1u);
  const headless::TextRecord& record = headless::TextLog()[0];
  // The fields are x, y, colour, font, direction and size, then the text in UTF-8 with quotes and
  // backslashes escaped.
  EXPECT_EQ(headless::FormatTextRecord(record), "3 4 10 0 1 2 \"say \\\"caf\xC3\xA9\\\" \\\\o/\"");
  // Reading the key also carries the script past the snap line, so first.png exists by the checks
  // below.
  EXPECT_EQ(ReadKey(), 'a');
  std::ifstream log(dir / "text.log");
  std::stringstream content;
  content << log.rdbuf();
  EXPECT_EQ(content.str(), headless::FormatTextRecord(record) + "\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "first.png"));
  ASSERT_TRUE(headless::WritePng(dir / "final.png"));
  std::ifstream png(dir / "final.png", std::ios::binary);
  char signature[4] = {};
  png.read(signature, 4);
  // A PNG file starts with a byte that is not a letter, followed by "PNG", hence the offset of 1.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  headless::ClearTextLog();
  EXPECT_TRUE(headless::TextLog().empty());
}

TEST(HeadlessTest, SoundLogKeepsEveryTone) {
  headless::Start("");
  Sound(400);
  Delay(250);
  NoSound();
  // NoSound is logged as a tone of 0. Neither call takes virtual time, so the clock shows just the
  // 250 ms delay.
  EXPECT_EQ(headless::SoundLog(), (std::vector<int>{400, 0}));
  EXPECT_EQ(headless::VirtualMillis(), 250);
}

}  // namespace
