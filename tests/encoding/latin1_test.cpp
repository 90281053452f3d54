#include "encoding/latin1.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Latin1Test, RoundTripsEveryLatin1Character) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
  EXPECT_EQ(Latin1ToUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
}

// The one UTF-8 form of each Latin-1 text is taken; every other byte sequence is refused, so
// that two different names can never turn into the same Latin-1 text.
TEST(Latin1Test, TakesOnlyWellFormedUtf8OfLatin1Characters) {
  constexpr unsigned UNTOUCHED = 1;
  struct Case {
    const char* What;
    std::string Utf8;
    std::optional<std::string> Latin1;
    unsigned Beyond;  // UNTOUCHED: malformed, nothing reported
  };
  const Case cases[] = {
      {"empty", "", "", UNTOUCHED},
      {"ASCII", "plan.json", "plan.json", UNTOUCHED},
      {"lowest two-byte form", "\xC2\x80", "\x80", UNTOUCHED},
      {"highest Latin-1", "\xC3\xBF", "\xFF", UNTOUCHED},
      {"accents", "caf\xC3\xA9", "caf\xE9", UNTOUCHED},
      {"overlong 'a' (C1)", "\xC1\xA1", std::nullopt, UNTOUCHED},
      {"overlong NUL (C0)", "\xC0\x80", std::nullopt, UNTOUCHED},
      {"overlong '/' in three bytes", "\xE0\x80\xAF", std::nullopt, UNTOUCHED},
      {"overlong e-acute in three bytes", "\xE0\x83\xA9", std::nullopt, UNTOUCHED},
      {"overlong 'a' in four bytes", "\xF0\x80\x81\xA1", std::nullopt, UNTOUCHED},
      {"first surrogate", "\xED\xA0\x80", std::nullopt, UNTOUCHED},
      {"last surrogate", "\xED\xBF\xBF", std::nullopt, UNTOUCHED},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, UNTOUCHED},
      {"lead F5", "\xF5\x80\x80\x80", std::nullopt, UNTOUCHED},
      {"cut short", "\xC3", std::nullopt, UNTOUCHED},
      {"three bytes cut short", "\xE2\x82", std::nullopt, UNTOUCHED},
      {"no continuation byte", "\xC3(", std::nullopt, UNTOUCHED},
      {"a continuation byte alone", "\x80", std::nullopt, UNTOUCHED},
      {"byte FF", "\xFF", std::nullopt, UNTOUCHED},
      {"Latin-1 itself, not UTF-8", "caf\xE9", std::nullopt, UNTOUCHED},
      {"U+0100", "\xC4\x80", std::nullopt, 0x100},
      {"euro sign after text", "ok \xE2\x82\xAC", std::nullopt, 0x20AC},
      {"lowest three-byte form", "\xE0\xA0\x80", std::nullopt, 0x800},
      {"U+FFFF", "\xEF\xBF\xBF", std::nullopt, 0xFFFF},
      {"lowest four-byte form", "\xF0\x90\x80\x80", std::nullopt, 0x10000},
      {"emoji", "\xF0\x9F\x98\x80", std::nullopt, 0x1F600},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", std::nullopt, 0x10FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    unsigned beyond = UNTOUCHED;
    EXPECT_EQ(Utf8ToLatin1(c.Utf8, &beyond), c.Latin1);
    EXPECT_EQ(beyond, c.Beyond);
    // Well-formed by the same rules, whether Latin-1 holds the characters or not.
    const bool well_formed = c.Latin1.has_value() || c.Beyond != UNTOUCHED;
    EXPECT_EQ(FirstMalformedUtf8(c.Utf8) == std::string_view::npos, well_formed);
  }
  EXPECT_EQ(FirstMalformedUtf8("ok \xC3\xA9 \xC3("), 6u);
}

// Typed text keeps what Latin-1 holds and leaves out the rest, a character or a byte at a time;
// a text shown (a file's name) shows each of them as "?".
TEST(Latin1Test, TypedTextKeepsTheLatin1CharactersAndShownTextMarksTheRest) {
  struct Case {
    std::string Utf8, Typed, Shown;
  };
  const Case cases[] = {
      {"caf\xC3\xA9", "caf\xE9", "caf\xE9"},
      {"\xE2\x82\xAC 5", " 5", "? 5"},              // the euro sign
      {"a\xF0\x9F\x98\x80-b", "a-b", "a?-b"},        // an emoji
      {"\xC1\xA1x", "x", "??x"},                     // an overlong form: two bytes
      {"\xC3(", "(", "?("},                           // a lead byte without its continuation
      {"\xED\xA0\x80\xC3\xBF", "\xFF", "???\xFF"},  // a surrogate, then the highest letter
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Latin1CharactersOf(c.Utf8), c.Typed) << c.Utf8;
    EXPECT_EQ(ShownInLatin1(c.Utf8), c.Shown) << c.Utf8;
  }
}

}  // namespace
