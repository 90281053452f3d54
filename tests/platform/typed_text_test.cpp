#include "private/typed_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"

namespace {

// Typed text as key codes: Latin-1 characters are kept, control characters dropped, and
// characters outside Latin-1 left out with word to the program, once.
TEST(TypedTextTest, LeavesOutWhatTheProgramCannotUseAndSaysSo) {
  struct Case {
    const char* utf8;
    std::string codes;
    bool left_out;
  };
  const Case cases[] = {
      {"caf\xC3\xA9", "caf\xE9", false},
      {"a\tb\x7F", "ab", false},
      {"Physik \xCE\xA9 1", "Physik  1", true},  // a Greek capital omega
      {"\xF0\x9F\x98\x80", "", true},            // an emoji
      {"x\xFFy", "xy", true},                    // not UTF-8
  };
  TakeTextLeftOut();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    bool left_out = !c.left_out;
    EXPECT_EQ(platform::TypedCodes(c.utf8, left_out), c.codes);
    EXPECT_EQ(left_out, c.left_out);
    EXPECT_EQ(TakeTextLeftOut(), c.left_out);
    EXPECT_FALSE(TakeTextLeftOut());
  }
}

}  // namespace
