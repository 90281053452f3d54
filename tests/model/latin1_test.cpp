/*
 * Converts text between Latin-1 and UTF-8 both ways, and checks that input with no Latin-1 form is
 * refused.
 */
#include "model/latin1.h"

#include <gtest/gtest.h>

namespace {

TEST(Latin1Test, RoundTripsEveryLatin1Character) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
  // U+00E9 takes two bytes in UTF-8: 0xC0 | 0xE9 >> 6 is 0xC3, and 0x80 | 0x29 is 0xA9.
  EXPECT_EQ(Latin1ToUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
}

TEST(Latin1Test, RefusesWhatLatin1CannotHoldAndBrokenUtf8) {
  struct Case {
    const char* utf8;
    unsigned beyond;  // 0: broken UTF-8, nothing reported
  };
  const Case cases[] = {
      {"\xC4\x80", 0x100},          // Ā
      {"ok \xE2\x82\xAC", 0x20AC},  // €
      {"\xF0\x9F\x98\x80", 0x1F600},
      {"\xC3", 0},   // cut short
      {"\xC3(", 0},  // no continuation byte
      {"\x80", 0},   // a continuation byte alone
      {"\xFF", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // Set afresh for each case, so a code point reported by an earlier one cannot pass for this
    // one's.
    unsigned beyond = 0;
    EXPECT_FALSE(Utf8ToLatin1(c.utf8, &beyond).has_value());
    EXPECT_EQ(beyond, c.beyond);
  }
}

}  // namespace
