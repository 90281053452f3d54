/*
 * Checks the JSON made from timetable pages by parsing it back and comparing values, so spacing
 * and key order do not matter. Two tests build a page by hand and pass it through
 * TimetablePageJson, one for the shape of its commands and one for broken text. The last passes
 * pages to TimetablePlacesJson and takes TimetablePageJson's result as its yardstick.
 */
#include "services/timetable_page_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Every kind of command keeps its figures, colours, alignment and style, in painting order.
TEST(TimetablePageJsonTest, EveryCommandKeepsWhatARendererNeeds) {
  TimetablePage page;
  page.Paper = A4_LANDSCAPE;
  // Room for all six at once: gcc 12 sees an uninitialised string where a growing vector moves
  // the commands it holds (a false warning of that version).
  page.Commands.reserve(6);
  // Filled without an outline, and the next box the other way round: together they show that an
  // absent fill or stroke is written as null.
  page.Commands.push_back(PageBox{10, 20, 30, 40, Rgb{1, 0.5, 0}, std::nullopt, 0});
  page.Commands.push_back(PageBox{1, 2, 3, 4, std::nullopt, Rgb{0, 0, 1}, 0.5});
  page.Commands.push_back(PageLine{5, 6, 7, 8, Rgb{0.25, 0.25, 0.25}, 1.5});
  const std::pair<TextAlign, FontStyle> kinds[] = {{TextAlign::Left, FontStyle::Regular},
                                                   {TextAlign::Centre, FontStyle::Bold},
                                                   {TextAlign::Right, FontStyle::Italic}};
  for (const auto& [align, style] : kinds)
    page.Commands.push_back(PageText{100, 200, align, 9, style, Rgb{0, 0, 0}, "Caf\xc3\xa9", 21.5});

  page.Title = "The best combination";
  page.Classes = {"Monday 8:00 to 8:50: Math 6, MATH6-01"};

  const json parsed = json::parse(TimetablePageJson(page));
  EXPECT_EQ(parsed["paper"], json({{"width", 842}, {"height", 595}, {"name", "A4"}}));
  EXPECT_EQ(parsed["title"], "The best combination");
  EXPECT_EQ(parsed["classes"], json({"Monday 8:00 to 8:50: Math 6, MATH6-01"}));
  const json& commands = parsed["commands"];
  ASSERT_EQ(commands.size(), 6u);
  EXPECT_EQ(commands[0], json({{"kind", "box"},
                               {"x", 10},
                               {"y", 20},
                               {"w", 30},
                               {"h", 40},
                               {"fill", {1, 0.5, 0}},
                               {"stroke", nullptr},
                               {"lineWidth", 0}}));
  EXPECT_TRUE(commands[1]["fill"].is_null());
  EXPECT_EQ(commands[1]["stroke"], json({0, 0, 1}));
  EXPECT_EQ(commands[2], json({{"kind", "line"},
                               {"x1", 5},
                               {"y1", 6},
                               {"x2", 7},
                               {"y2", 8},
                               {"colour", {0.25, 0.25, 0.25}},
                               {"lineWidth", 1.5}}));
  const char* const aligns[] = {"left", "centre", "right"};
  const char* const styles[] = {"regular", "bold", "italic"};
  for (int i = 0; i < 3; ++i) {
    // Texts start at index 3, after two boxes and a line: i = 1 is command 4, built from the
    // Centre and Bold pair.
    const json& text = commands[3 + i];
    EXPECT_EQ(text["kind"], "text");
    EXPECT_EQ(text["align"], aligns[i]);
    EXPECT_EQ(text["style"], styles[i]);
    EXPECT_EQ(text["text"], "Caf\xc3\xa9");
    EXPECT_EQ(text["width"], 21.5);
    EXPECT_EQ(text["size"], 9);
  }
}

// A text that is not UTF-8 still gives a page (with the replacement character), not an error.
TEST(TimetablePageJsonTest, ABrokenTextIsReplacedNotRefused) {
  TimetablePage page;
  page.Paper = LETTER_LANDSCAPE;
  page.Commands.push_back(PageText{0, 0, TextAlign::Left, 9, FontStyle::Regular, {}, "Caf\xe9", 1});
  const json parsed = json::parse(TimetablePageJson(page));
  // In UTF-8 the byte E9 opens a three-byte sequence, but the string ends right after it. That
  // lone byte becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(parsed["commands"][0]["text"], "Caf\xef\xbf\xbd");
  EXPECT_EQ(parsed["paper"]["name"], "Letter");
}

}  // namespace

namespace {

TEST(TimetablePageJsonTest, PlacesKeepTheirPositionsAndPages) {
  TimetablePage page;
  page.Paper = A4_LANDSCAPE;
  page.Title = "Third best combination";
  // With position 2 left out, index 1 of the array must still say position 3; numbering by index
  // would give 2. The last argument comes back as "shown", 3 here though two places are listed.
  const json parsed = json::parse(TimetablePlacesJson({{1, page}, {3, page}}, 3));
  EXPECT_EQ(parsed["shown"], 3);
  ASSERT_EQ(parsed["places"].size(), 2u);
  EXPECT_EQ(parsed["places"][1]["position"], 3);
  EXPECT_EQ(parsed["places"][1]["page"], json::parse(TimetablePageJson(page)));
}

}  // namespace
