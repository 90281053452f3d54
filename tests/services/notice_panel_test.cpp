/*
 * Checks NoticeLines on plain strings: an overlong text is cut to twenty lines, and a short one
 * shares its line with the prompt.
 */
#include "services/notice_panel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NoticePanelTest, ATextTooLongForTheScreenShowsItsBeginning) {
  std::string text = "Nothing was loaded. big.json:";
  // Makes 3919 characters, far beyond the 1320 that twenty lines of 66 can hold.
  for (int i = 0; i < 500; ++i) text += " word" + std::to_string(i);
  const std::vector<std::string> lines = NoticeLines(text);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front().rfind("Nothing was loaded. big.json: word0 ", 0), 0u) << lines.front();
  // Index 18 is the last line before the prompt, so the cut is marked there.
  EXPECT_EQ(lines[18].substr(lines[18].size() - 4), " ...") << lines[18];
  EXPECT_EQ(lines.back(), "Press ESC.");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 66u) << line;

  // A text that fits keeps every line, "Press ESC." at its end.
  const std::vector<std::string> short_lines = NoticeLines("The data is saved in a.json.");
  ASSERT_EQ(short_lines.size(), 1u);
  EXPECT_EQ(short_lines[0], "The data is saved in a.json. Press ESC.");
}

}  // namespace
