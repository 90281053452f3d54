/*
 * Plays key scripts into EditNumber and checks which entries it accepts, which message it shows
 * and how the edit goes on after a rejection. CountField builds the field record, and Enter runs
 * one script from a blank line and hands back the messages drawn. A rejection needs an Escape to
 * close its message, after which the same edit resumes, so a script must hold keys up to the Enter
 * or Escape that finally leaves the field. The record brings settings in and LastKey out, while
 * the bound of a range message stays in the global MessageLimit.
 */
#include "fields/number_field.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fields/message_box.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"

namespace {

// The count field of the data entry: 5 cells, whole numbers 1..40.
NumberField CountField(int exit_mode = 1, int ask_quit = 0) {
  NumberField field;
  field.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
  field.AskQuit = static_cast<std::uint8_t>(ask_quit);
  // After the position come the start cell, the number of cells and the exit mode.
  field.Place(80, 272, 1, 5, static_cast<std::int16_t>(exit_mode));
  // The last argument decides whether fractions pass: with 0 here 2.5 is refused, while
  // RealsAllowedAcceptsFractions sets 1.
  field.SetRange(1, 40, 0);
  return field;
}

// Runs one numeric entry from a blank line; returns the lines of the messages it showed.
std::vector<std::string> Enter(std::string_view script, NumberField& field, long double& value) {
  headless::Start(script);
  EditLine blank;
  blank.Fill(EDIT_LINE_LENGTH);
  EditNumber(blank, value, field);
  // Keys left in the script would mean that EditNumber returned earlier than the test planned.
  EXPECT_TRUE(headless::ScriptDone());
  std::vector<std::string> messages;
  for (const headless::TextRecord& record : headless::TextLog()) {
    if (record.X == 60 && record.Y == 412) messages.push_back(record.Text);
  }
  return messages;
}

const char* const TOO_SMALL = "No less than 1. Press ESC.";
const char* const TOO_LARGE = "No more than 40. Press ESC.";
const char* const NO_REALS = "No real numbers allowed. Press ESC.";
const char* const NOT_A_NUMBER = "Not a number. Type digits, for instance 12. Press ESC.";

TEST(NumberFieldTest, EntriesInTheOneToFortyField) {
  struct Case {
    const char* typed;    // a script line that types the entry
    const char* message;  // nullptr: none
    bool accepted;
    long double value;  // when accepted
  };
  // Wholeness is a matter of the value, not the spelling: 3.0 and 4e1 pass, while 25e-1 is refused
  // because it is 2.5. The entries 3e9 and -3e9 do not fit a 32-bit int and must still be reported
  // against the right bound.
  const Case cases[] = {
      {"text 5", nullptr, true, 5},
      {"text 40", nullptr, true, 40},
      {"text 1", nullptr, true, 1},
      {"text 0", TOO_SMALL, false, 0},
      {"text 50", TOO_LARGE, false, 0},
      {"text -3", TOO_SMALL, false, 0},
      {"text 2.5", NO_REALS, false, 0},
      {"text 3.0", nullptr, true, 3},
      {"text 4e1", nullptr, true, 40},
      {"text 5e1", TOO_LARGE, false, 0},
      {"text 25e-1", NO_REALS, false, 0},
      {"key Space\ntext 7", nullptr, true, 7},
      {"key Right x3\ntext 12", nullptr, true, 12},
      {"text 1 2", NOT_A_NUMBER, false, 0},
      {"text +3", NOT_A_NUMBER, false, 0},
      {"text a", NOT_A_NUMBER, false, 0},
      {"text 5a", NOT_A_NUMBER, false, 0},
      {"text -", TOO_SMALL, false, 0},  // reads as minus zero
      {"text 9e99", TOO_LARGE, false, 0},
      {"text -9e99", TOO_SMALL, false, 0},
      {"text 3e9", TOO_LARGE, false, 0},
      {"text -3e9", TOO_SMALL, false, 0},
      {"text 9e999", TOO_LARGE, false, 0},
      {"text inf", NOT_A_NUMBER, false, 0},
      {"text nan", NOT_A_NUMBER, false, 0},
      {"text 0x10", NOT_A_NUMBER, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NumberField field = CountField();
    long double value = -1;
    // A rejected entry: Escape closes the message (if any), a second one leaves the field.
    const std::string script = std::string(c.typed) + "\nkey Enter\n" +
                               (c.accepted  ? ""
                                : c.message ? "key Esc\nkey Esc"
                                            : "key Esc");
    const std::vector<std::string> messages = Enter(script, field, value);
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(messages, expected);
    // 13 is Enter, which ends an accepted entry; 27 is the Escape that leaves the field after a
    // rejected one.
    EXPECT_EQ(field.LastKey, c.accepted ? 13 : 27);
    // What value holds after a rejected entry is left open, so it is compared for accepted ones
    // alone.
    if (c.accepted) {
      EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(field.ExitMode, 1);
  }
}

TEST(NumberFieldTest, BlankEntryRestartsSilently) {
  NumberField field = CountField();
  long double value = 17;
  // The two blank Enters must each start the edit again without a message, and the old 17 must
  // give way to the 6 typed last.
  EXPECT_TRUE(Enter("key Enter\nkey Enter\ntext 6\nkey Enter", field, value).empty());
  EXPECT_EQ(field.LastKey, 13);
  EXPECT_EQ(value, 6);
}

TEST(NumberFieldTest, RejectedEntryComesBackAsTypedWithTheCaretWhereItWas) {
  NumberField field = CountField();
  long double value = 0;
  // After 50 the caret is on cell 3: Backspace takes the 0 away and leaves 5.
  EXPECT_EQ(Enter("text 50\nkey Enter\nkey Esc\nkey Backspace\nkey Enter", field, value),
            std::vector<std::string>{TOO_LARGE});
  EXPECT_EQ(field.LastKey, 13);
  EXPECT_EQ(value, 5);
  // The bound that refused 50 stays in the global even though 5 was accepted afterwards.
  EXPECT_EQ(MessageLimit, 40);
}

TEST(NumberFieldTest, ClearedEntryAfterARejectionStartsAgainFromTheRejectedText) {
  NumberField field = CountField();
  long double value = 0;
  // Two Backspaces empty the cells, and Enter on the blank line brings the refused 50 back. The
  // next Enter submits that 50 again, hence the second message; the last two Escapes close it and
  // leave the field.
  const auto messages =
      Enter("text 50\nkey Enter\nkey Esc\nkey Backspace x2\nkey Enter\nkey Enter\nkey Esc\nkey Esc",
            field, value);
  EXPECT_EQ(messages, (std::vector<std::string>{TOO_LARGE, TOO_LARGE}));
  EXPECT_EQ(field.LastKey, 27);
}

TEST(NumberFieldTest, BoundsGoIntoMessageLimit) {
  NumberField field = CountField();
  long double value = 0;
  Enter("text 0\nkey Enter\nkey Esc\nkey Esc", field, value);
  EXPECT_EQ(MessageLimit, 1);
  Enter("text 41\nkey Enter\nkey Esc\nkey Esc", field, value);
  EXPECT_EQ(MessageLimit, 40);
}

TEST(NumberFieldTest, RealsAllowedAcceptsFractions) {
  NumberField field = CountField();
  field.SetRange(-1.5L, 2.5L, 1);
  long double value = 0;
  EXPECT_TRUE(Enter("text -1.5\nkey Enter", field, value).empty());
  // The lower bound itself is accepted, and -1.5 has an exact binary form, so plain equality is
  // enough.
  EXPECT_EQ(value, -1.5L);
  EXPECT_TRUE(Enter("text 3e9\nkey Enter\nkey Esc\nkey Esc", field, value).size() == 1);
}

TEST(NumberFieldTest, ModeThreeIgnoresOtherKeysAndIsRestored) {
  NumberField field = CountField(3);
  long double value = 0;
  // In the text field tests Tab, F1 and Up end an edit in mode 3; a numeric entry must pass over
  // them and still take the 7.
  EXPECT_TRUE(Enter("key Tab\nkey F1\nkey Up\ntext 7\nkey Enter", field, value).empty());
  EXPECT_EQ(field.LastKey, 13);
  EXPECT_EQ(value, 7);
  // A caller that uses the record again relies on finding its own mode in it.
  EXPECT_EQ(field.ExitMode, 3);
}

TEST(NumberFieldTest, EscapeWithAskQuit) {
  struct Case {
    const char* script;
    int last_key;
  };
  // The question opens on No, so Enter alone resumes the edit and Up is needed to reach Yes.
  const Case cases[] = {
      {"key Esc\nkey Up\nkey Enter", 27},             // Yes: left with Escape
      {"key Esc\nkey Enter\ntext 5\nkey Enter", 13},  // No: the same edit goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    NumberField field = CountField(1, 1);
    long double value = 0;
    EXPECT_TRUE(Enter(c.script, field, value).empty());
    EXPECT_EQ(field.LastKey, c.last_key);
  }
}

}  // namespace
