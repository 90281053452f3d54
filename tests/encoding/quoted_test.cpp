#include "encoding/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A path is shown whole however long a real one is; only an absurd one is cut, keeping its
// beginning and the file's own name at its end, and never inside a character.
TEST(ShownPathTest, KeepsRealPathsWholeAndCutsOnlyAbsurdOnes) {
  const std::string deep = "/home/student/Documents/University/2027 spring term/" +
                           std::string(150, 'd') + "/timetable plan.json";
  ASSERT_LE(deep.size(), MAX_SHOWN_PATH_BYTES);
  EXPECT_EQ(ShownPath(deep), deep);
  EXPECT_EQ(ShownPath("/tmp/a\nb\x1B[2J.json"), "/tmp/a?b?[2J.json");

  const std::string absurd = "/srv/" + std::string(100'000, 'x') + "/last-name.json";
  const std::string shown = ShownPath(absurd);
  EXPECT_LE(shown.size(), MAX_SHOWN_PATH_BYTES);
  EXPECT_EQ(shown.rfind("/srv/xxx", 0), 0u);
  EXPECT_NE(shown.find("..."), std::string::npos);
  EXPECT_TRUE(shown.ends_with("xxx/last-name.json")) << shown;

  // Two-byte characters on both sides of either cut stay whole.
  const std::string wide = [] {
    std::string s;
    for (int i = 0; i < 400; ++i) s += "\xC3\xA9";
    return s;
  }();
  const std::string cut = ShownPath(wide + "x" + wide);
  const std::size_t dots = cut.find("...");
  ASSERT_NE(dots, std::string::npos);
  EXPECT_EQ(dots % 2, 0u);
  EXPECT_EQ((cut.size() - dots - 3) % 2, 0u);
  EXPECT_LE(cut.size(), MAX_SHOWN_PATH_BYTES);
}

}  // namespace
