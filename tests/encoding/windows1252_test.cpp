#include "encoding/windows1252.h"

#include <gtest/gtest.h>

#include "encoding/latin1.h"

namespace {

TEST(Windows1252Test, ReadsTheCodePagesOwnCharactersAndLatin1ForTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x80", "\xE2\x82\xAC"},  // the euro sign
      {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
      {"9:00\x96"
       "10:00",
       "9:00\xE2\x80\x93"
       "10:00"},                         // an en dash between two times
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},  // S with caron, Y with diaeresis
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined
  };
  for (const auto& [bytes, utf8] : cases) EXPECT_EQ(Windows1252ToUtf8(bytes), utf8) << bytes;
  // Outside 0x80..0x9F every byte is its Latin-1 character.
  std::string others;
  for (int c = 0; c < 256; ++c) {
    if (c < 0x80 || c > 0x9F) others += static_cast<char>(c);
  }
  EXPECT_EQ(Windows1252ToUtf8(others), Latin1ToUtf8(others));
  // Every result is well-formed UTF-8.
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(FirstMalformedUtf8(Windows1252ToUtf8(all)), std::string_view::npos);
}

}  // namespace
