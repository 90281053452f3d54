// A notice or a question over any screen leaves no piece of what it covers beside it: the whole
// program runs to the screen, the notice or question comes up, and the script runs out there.
// Every text the screen drew that the notice's rectangle cuts must then be gone from beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/program.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_DIR = SLOTSMITH_SOURCE_DIR;

// A data file of `subjects` subjects; the first has `first_courses` courses, subject `empty`
// none, the others one each; `limits` is the file's "limits" value, or empty.
std::string DataFile(int subjects, int first_courses, int empty, const std::string& limits) {
  std::string text = R"({"format": "slotsmith-schedule", "version": 1, )";
  if (!limits.empty()) text += R"("limits": )" + limits + ", ";
  text += R"("subjects": [)";
  for (int i = 1; i <= subjects; ++i) {
    text += std::string(i > 1 ? ", " : "") + R"({"name": "Subject )" + std::to_string(i) +
            R"(", "courses": [)";
    const int courses = i == empty ? 0 : i == 1 ? first_courses : 1;
    for (int k = 1; k <= courses; ++k) {
      text += std::string(k > 1 ? ", " : "") + R"({"code": "S)" + std::to_string(i) + "-" +
              std::to_string(k) + R"(", "slots": {"Mon": {"start": "9:00", "finish": "9:50"}}})";
    }
    text += "]}";
  }
  return text + "]}";
}

// Limits enough for five lines of the change menu's summary.
const std::string MANY_LIMITS =
    R"({"busy": [{"days": "Mon", "start": "18:00", "finish": "22:00"},
                 {"days": "Tue", "start": "18:00", "finish": "22:00"},
                 {"days": "Wed", "start": "18:00", "finish": "22:00"},
                 {"days": "Thu", "start": "18:00", "finish": "22:00"},
                 {"days": "Fri", "start": "18:00", "finish": "22:00"}],
        "not_before": "8:00", "free": "Sat,Sun"})";

struct Rect {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

bool Meets(const Rect& a, const Rect& b) {
  return a.X2 >= b.X1 && a.X1 <= b.X2 && a.Y2 >= b.Y1 && a.Y1 <= b.Y2;
}
bool Inside(const Rect& a, const Rect& b) {
  return a.X1 >= b.X1 && a.X2 <= b.X2 && a.Y1 >= b.Y1 && a.Y2 <= b.Y2;
}

// A notice rises from the message area by a line of 12 pixels for each line after the first;
// its lines are the last texts drawn, at x 60, the last one at y 412.
Rect NoticeRect() {
  const std::vector<headless::TextRecord>& log = headless::TextLog();
  int top_line = 412;
  for (auto r = log.rbegin(); r != log.rend() && r->X == 60; ++r)
    top_line = std::min(top_line, r->Y);
  return {50, top_line - 12, 600, 430};
}
const Rect QUESTION{435, 25, 602, 115};

// The pixels of `item` outside `cover` that are not the black behind it.
int ItemPixelsBeside(const Rect& item, const Rect& cover) {
  int pixels = 0;
  for (int y = item.Y1; y <= item.Y2; ++y) {
    for (int x = item.X1; x <= item.X2; ++x) {
      if (!Meets({x, y, x, y}, cover)) pixels += GetPixel(x, y) != Colour::BLACK ? 1 : 0;
    }
  }
  return pixels;
}

// The pixels of the screen's texts (those drawn since its frame, in the default font) that stand
// outside `cover` but belong to a text it cuts.
int PiecesBeside(const Rect& cover) {
  const std::vector<headless::TextRecord>& log = headless::TextLog();
  // The frame's last text is its "Quit" in the bottom left corner.
  std::size_t first = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].X == 108 && log[i].Y == 470 && log[i].Text == "Quit") first = i + 1;
  }
  int pieces = 0;
  for (std::size_t i = first; i < log.size(); ++i) {
    const headless::TextRecord& r = log[i];
    if (r.Font != DEFAULT_FONT || r.Direction != HORIZ_DIR || r.Text.empty()) continue;
    const Rect box{r.X, r.Y, r.X + 8 * r.Size * static_cast<int>(r.Text.size()) - 1,
                   r.Y + 8 * r.Size - 1};
    if (!Meets(box, cover) || Inside(box, cover)) continue;
    for (int y = box.Y1; y <= box.Y2; ++y) {
      for (int x = box.X1; x <= box.X2; ++x) {
        if (Meets({x, y, x, y}, cover)) continue;
        pieces += GetPixel(x, y) == r.Colour ? 1 : 0;
      }
    }
  }
  return pieces;
}

// Loads schedule.json and stands in the change menu.
const std::string LOADED =
    "wait-text Choose data input type:\nkey Up\nkey Enter\n"
    "wait-text Load the data from the file:\nkey Enter\n"
    "wait-text Do you want to change anything\n";
std::string MenuItem(int n) {
  return "key Down x" + std::to_string(n) + "\nkey Enter\n";
}
const std::string PICKER =
    "wait-text Choose data input type:\nkey Up\nkey Enter\n"
    "wait-text Load the data from the file:\ntext catalogue.csv\nkey Enter\n"
    "wait-text Choose up to 10 subjects\n";

TEST(NoticesAtRestTest, LeaveNoPieceOfTheScreenBesideThem) {
  enum class Data { Sample, Full, Empty, Catalogue };
  struct Case {
    const char* What;
    Data Folder;
    std::string Script;  // ends with the notice or the question up
    bool Question;
    Rect Item = {};  // an item's part on black (right of the sidebar) that the cover cuts
  };
  const Case cases[] = {
      {"the result screen's print notice", Data::Sample,
       LOADED + "key Up x2\nkey Enter\nwait-text The best combination is:\nkey Down\nkey Enter\n"
                "wait-text Press ESC\n",
       false},
      // "Save data" and "Continue" stand across the top and the bottom of the notice.
      {"the change menu's message",
       Data::Full,
       LOADED + MenuItem(3) + "wait-text Press ESC\n",
       false,
       {101, 390, 200, 410}},
      {"a check before the search, over the change menu",
       Data::Empty,
       LOADED + "key Up x2\nkey Enter\nwait-text Press ESC\n",
       false,
       {101, 415, 200, 435}},
      // The tenth subject's item.
      {"the subject chooser's message",
       Data::Full,
       LOADED + MenuItem(4) + "wait-text Choose subject:\nkey Enter\nwait-text Press ESC\n",
       false,
       {101, 425, 350, 445}},
      {"the options editor", Data::Sample,
       LOADED + MenuItem(7) +
           "wait-text Options of the search\ntext 99\nkey Tab\n"
           "wait-text Press ESC\n",
       false},
      {"the limits page", Data::Sample,
       LOADED + MenuItem(7) +
           "wait-text Options of the search\nkey PgDn\nwait-text Your limits\n"
           "text zz\nkey Tab\nwait-text Press ESC\n",
       false},
      {"the course editor", Data::Sample,
       LOADED + MenuItem(4) +
           "wait-text Choose subject:\nkey Enter\n"
           "wait-text Type the course code\ntext ZZ1\nkey Enter\n"
           "wait-text Type the start\ntext 2500\nkey Tab\nwait-text Press ESC\n",
       false},
      {"the course editor's question", Data::Sample,
       "wait-text Choose data input type:\nkey Enter\nwait-text How many subjects\ntext 1\n"
       "key Enter\nwait-text Enter the subject's name:\ntext M\nkey Enter\n"
       "wait-text How many courses\ntext 1\nkey Enter\nwait-text Type the course code\n"
       "key Esc\nwait-text Quit?\n",
       true},
      {"the subject picker", Data::Catalogue, PICKER + "key Enter\nwait-text Press ESC\n", false},
      {"what the import says, after the picker", Data::Catalogue,
       PICKER + "key Space\nkey Enter\nwait-text Press ESC\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    InTempFolder folder;
    switch (c.Folder) {
      case Data::Sample:
        fs::copy_file(SOURCE_DIR / "data/sample.json", "schedule.json");
        break;
      case Data::Full:
        std::ofstream("schedule.json") << DataFile(10, 40, 0, MANY_LIMITS);
        break;
      case Data::Empty:
        std::ofstream("schedule.json") << DataFile(3, 1, 2, "");
        break;
      case Data::Catalogue:
        fs::copy_file(SOURCE_DIR / "data/catalogue.csv", "catalogue.csv");
        break;
    }
    headless::Start(c.Script);
    EXPECT_THROW(RunProgram(), headless::ScriptExhausted);
    ASSERT_TRUE(headless::ScriptDone()) << "the notice or the question never came";
    const Rect cover = c.Question ? QUESTION : NoticeRect();
    EXPECT_EQ(PiecesBeside(cover), 0) << "pixels of texts the cover cuts";
    if (c.Item.X2 > 0) {
      EXPECT_EQ(ItemPixelsBeside(c.Item, cover), 0) << "pixels of an item it cuts";
    }
  }
}

}  // namespace
