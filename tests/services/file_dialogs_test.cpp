#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "encoding/latin1.h"
#include "platform/file_transfer.h"
#include "services/schedule_file.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;

// Types `name` over the proposal the name field opens with.
std::string TypeName(const std::string& name) {
  return "text " + name + "\n";
}

// Places in the dialog: the first two files of the list, and the two buttons.
constexpr const char* FIRST_FILE = "200 185";
constexpr const char* SECOND_FILE = "200 207";
constexpr const char* OK_BUTTON = "470 408";
constexpr const char* CANCEL_BUTTON = "570 408";
// A click a hand makes: a moment after whatever came before it.
std::string Click(const char* place) {
  return std::string("wait 100\nclick ") + place + "\n";
}

// Runs `call` on `script` until the script runs out while the dialog still waits (in a notice,
// a question or a press held down): the screen is then as the user sees it.
template <typename Call>
void RunUntilItWaits(const std::string& script, Call call) {
  headless::Start(script);
  try {
    call();
    ADD_FAILURE() << "the dialog did not wait";
  } catch (const headless::ScriptExhausted&) {
  }
}

// The data files the folder holds.
std::vector<std::string> JsonFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartLikeTheProgram();
    ForgetDataFile();  // every test starts where the program does: schedule.json proposed
    TheSchedule.SubjectCount = 2;
    for (int i = 1; i <= 2; ++i) {
      Subject& s = TheSchedule.Subjects[i];
      s.Name.Assign(i == 1 ? "Hist 8" : "Eco 20");
      s.CourseCount = 1;
      s.Courses[1].Code = NormaliseCode(CodeText(i == 1 ? "H8-1" : "E20-1"));
      s.Courses[1].Slots[i] = {static_cast<std::uint8_t>(i), 900, 950};
    }
  }

  // Writes the current schedule under `name` and then empties the one in memory.
  void SaveAndForget(const std::string& name) {
    std::string error;
    ASSERT_TRUE(WriteScheduleFile(name, TheSchedule, error)) << error;
    ClearSchedule();
    TheSchedule.SubjectCount = 0;
  }

  std::uint8_t Load(const std::string& script) { return RunScript(script, LoadScheduleFile); }
  void Save(const std::string& script) {
    RunScript(script, [] {
      SaveScheduleFile();
      return 0;
    });
  }

  InTempFolder folder_;
};

TEST_F(FileDialogsTest, EnterAtOnceLoadsScheduleJson) {
  SaveAndForget("schedule.json");
  EXPECT_EQ(Load("key Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_EQ(TheSchedule.Subjects[2].Name.Str().substr(0, 6), "Eco 20");
  EXPECT_EQ(TheSchedule.Subjects[2].CourseCount, 1);
  EXPECT_EQ(TheSchedule.Subjects[2].Courses[1].Slots[2], (TimeSlot{2, 900, 950}));
}

TEST_F(FileDialogsTest, MissingFileIsNamedWithItsFolderAndLoadsNothing) {
  // The notice's lines as one text.
  auto notice = [] {
    std::string text;
    for (const headless::TextRecord& record : headless::TextLog()) text += record.Text + " ";
    return text;
  };
  EXPECT_EQ(Load("key Enter\nwait-text Press ESC\nkey Esc\n"), 0);
  EXPECT_NE(notice().find("File does not exist: schedule.json in this folder."), std::string::npos);
  EXPECT_NE(notice().find("this folder's data files and catalogues (.csv)."), std::string::npos);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);

  // A file named in another folder: that folder, and the one the list shows.
  fs::create_directory("sub");
  EXPECT_EQ(Load(TypeName("sub/gone.json") + "key Enter\nwait-text Press ESC\nkey Esc\n"), 0);
  EXPECT_NE(notice().find("gone.json in "), std::string::npos);
  EXPECT_NE(notice().find("catalogues (.csv) of "), std::string::npos);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
}

TEST_F(FileDialogsTest, RefusedFileSaysWhyAndChangesNothing) {
  struct Case {
    const char* Name;  // Latin-1, as typed
    const char* Text;
    const char* Reason;  // part of the library's message
  };
  const Case cases[] = {
      {"bad.json", "{not json", ""},
      {"bad.json", R"({"format": "slotsmith-schedule", "version": 1, "subjects": [{"name": "A",
          "courses": [{"code": "A1", "slots": {"Wed": {"start": "9:00", "finish": "25:10"}}}]}]})",
       "25:10"},
      // The name is shown as the user typed it, not in the bytes of the file system.
      {"\xE9t\xE9.json", "{not json", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    SetUp();
    std::ofstream(Latin1ToUtf8(c.Name)) << c.Text;
    EXPECT_EQ(Load(TypeName(Latin1ToUtf8(c.Name)) + "key Enter\nwait-text Press ESC\nkey Esc\n"),
              0);
    EXPECT_TRUE(Drawn(std::string("Nothing was loaded. ") + c.Name));
    EXPECT_TRUE(Drawn(c.Reason));
    EXPECT_EQ(TheSchedule.SubjectCount, 2);
    EXPECT_EQ(TheSchedule.Subjects[1].Name.Str().substr(0, 6), "Hist 8");
  }
}

TEST_F(FileDialogsTest, EscapeLeavesWithoutLoading) {
  SaveAndForget("schedule.json");
  EXPECT_EQ(Load("key Esc\n"), 0);
  EXPECT_EQ(TheSchedule.SubjectCount, 0);
}

TEST_F(FileDialogsTest, ADataFileCanBePickedFromTheList) {
  SaveAndForget("a.json");
  std::ofstream("b.json") << "{}";
  // Tab goes to the list, which starts on the first file.
  EXPECT_EQ(Load("key Tab\nkey Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_TRUE(Drawn("b.json"));
}

// With the list's keyboard the name field shows the list's current file, which is what Enter
// takes: at Tab the file the name marks (or the first), then each file the arrows reach.
TEST_F(FileDialogsTest, TheNameFieldFollowsTheListsCurrentFile) {
  SaveAndForget("a.json");
  std::ofstream("b.json") << "{}";
  std::ofstream("c.json") << "{}";
  // The last character drawn in the field's first cell.
  auto first_cell = [] {
    std::string last;
    for (const headless::TextRecord& record : headless::TextLog()) {
      if (record.X == 124 && record.Y == 74) last = record.Text;
    }
    return last;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"key Tab\n", "a"},  // schedule.json is not listed: the first file
      {"key Tab\nkey Down\n", "b"}, {"key Tab\nkey Down x2\nkey Up\n", "b"},
      {"key Tab\nkey Up\n", "c"},   {"text c.json\nkey Tab\n", "c"},
  };
  for (const auto& [script, shown] : cases) {
    SCOPED_TRACE(script);
    RunUntilItWaits(script, LoadScheduleFile);
    EXPECT_EQ(first_cell(), shown);
  }
}

// Every file is listed or counted, whatever its name: what the screen cannot draw of a name (a
// character outside Latin-1, a byte that is not UTF-8) shows as "?", and the file chosen is
// that file: it is loaded, and saving over it again replaces it, not a file named with "?".
TEST_F(FileDialogsTest, NamesTheScreenCannotDrawAreListedAndTheirFilesTaken) {
  const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.json";  // three characters
  const std::string overlong = "\xC1\xA1.json";  // an overlong "a": two bytes that are not UTF-8
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(overlong, TheSchedule, error)) << error;
  TheSchedule.SubjectCount = 1;
  ASSERT_TRUE(WriteScheduleFile(japanese, TheSchedule, error)) << error;
  ClearSchedule();
  TheSchedule.SubjectCount = 0;

  // In the order shown: "??.json", then "???.json".
  EXPECT_EQ(Load(Click(FIRST_FILE) + Click(FIRST_FILE)), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_TRUE(Drawn(" ??.json"));
  EXPECT_FALSE(Drawn("a.json"));
  EXPECT_EQ(Load("key Tab\nkey Down\nkey Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 1);

  // The file loaded is proposed for the save, and saved into.
  TheSchedule.Subjects[1].Name.Assign("Changed");
  Save("key Enter\nwait-text Press ESC\nkey Esc\n");
  EXPECT_TRUE(Drawn("The data is saved in ???.json."));
  EXPECT_FALSE(Drawn("Overwrite?"));
  Schedule back;
  ASSERT_TRUE(ReadScheduleFile(japanese, back, error)) << error;
  EXPECT_EQ(back.Subjects[1].Name.Str().substr(0, 7), "Changed");
  EXPECT_EQ(JsonFiles().size(), 2u);

  // Past the list, they are counted.
  for (int k = 1; k <= 21; ++k) {
    std::ofstream("\xD0\xB6-" + std::to_string(k + 10) + ".json") << "{}";
  }
  EXPECT_EQ(Load("key Esc\n"), 0);
  EXPECT_TRUE(Drawn("3 more: type the name."));
  EXPECT_TRUE(Drawn(" ?-11.json"));

  // A reason that names such a file shows it the same way ("?.json" comes first).
  for (int k = 1; k <= 21; ++k) fs::remove("\xD0\xB6-" + std::to_string(k + 10) + ".json");
  std::ofstream("\xD0\xB6.json") << "{not json";
  EXPECT_EQ(Load(Click(FIRST_FILE) + "key Enter\nwait-text Press ESC\nkey Esc\n"), 0);
  EXPECT_TRUE(Drawn("Nothing was loaded. ?.json: "));
}

TEST_F(FileDialogsTest, SaveProposesScheduleJsonThenTheLastName) {
  Save("key Enter\nwait-text Press ESC\nkey Esc\n");
  ASSERT_TRUE(fs::exists("schedule.json"));
  EXPECT_TRUE(Drawn("The data is saved in schedule.json."));
  // Saving again over the same file asks nothing.
  Save("key Enter\nwait-text Press ESC\nkey Esc\n");
  EXPECT_FALSE(Drawn("Overwrite?"));

  Save(TypeName("copy.json") + "key Enter\nwait-text Press ESC\nkey Esc\n");
  ASSERT_TRUE(fs::exists("copy.json"));
  // The next proposal is the name last used, for loading too.
  ClearSchedule();
  TheSchedule.SubjectCount = 0;
  fs::remove("schedule.json");
  EXPECT_EQ(Load("key Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
}

TEST_F(FileDialogsTest, SavingOverAnotherFileAsksFirst) {
  std::ofstream("other.json") << "keep me";
  // No: the dialog comes back and Escape leaves the file alone.
  Save(TypeName("other.json") + "key Enter\nwait-text Overwrite?\nkey Enter\nkey Esc\n");
  EXPECT_EQ(FileText("other.json"), "keep me");
  // Yes: the file is replaced by the data.
  Save(TypeName("other.json") +
       "key Enter\nwait-text Overwrite?\nkey Up\nkey Enter\nwait-text Press ESC\nkey Esc\n");
  Schedule back;
  std::string error;
  ASSERT_TRUE(ReadScheduleFile("other.json", back, error)) << error;
  EXPECT_EQ(back.SubjectCount, 2);
}

TEST_F(FileDialogsTest, FailedSaveSaysWhyAndKeepsTheDialog) {
  TheSchedule.SubjectCount = 0;  // nothing the file can hold
  Save("key Enter\nwait-text Press ESC\nkey Esc\nkey Esc\n");
  EXPECT_TRUE(Drawn("schedule.json: not saved"));
  EXPECT_FALSE(fs::exists("schedule.json"));
}

// The proposal (schedule.json here) is replaced by the first character typed or removed whole
// by a first Backspace or Delete; a caret key or a click in the field first keeps it to edit.
TEST_F(FileDialogsTest, TypingReplacesTheProposalUnlessTheCaretMovesFirst) {
  struct Case {
    const char* Keys;
    const char* Saved;
  };
  const Case cases[] = {
      {"text term.json\n", "term.json"},
      {"text t.json\n", "t.json"},
      {"key Backspace\ntext new.json\n", "new.json"},
      {"key Del\ntext new.json\n", "new.json"},
      {"key Home\ntext S\n", "Schedule.json"},
      {"key End\nkey Backspace x5\ntext 2.json\n", "schedule2.json"},
      {"key Left x5\nkey Ins\ntext -b\nkey Ins\n", "schedule-b.json"},
      {"wait 100\nclick 126 80\ntext S\n", "Schedule.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Keys);
    // The proposal is the name last saved.
    Save(TypeName("schedule.json") + "key Enter\nwait-text Press ESC\nkey Esc\n");
    for (const std::string& name : JsonFiles()) fs::remove(name);
    Save(std::string(c.Keys) + "key Enter\nwait-text Press ESC\nkey Esc\n");
    EXPECT_EQ(JsonFiles(), std::vector<std::string>{c.Saved});
  }
}

// A name typed without an extension means the data file of that name: it is saved with
// ".json", so that the dialogs list it again, and loaded from it unless a file has the name as
// typed.
TEST_F(FileDialogsTest, ANameWithoutAnExtensionIsTheDataFileOfThatName) {
  const std::pair<const char*, const char*> saves[] = {
      {"fall2026", "fall2026.json"},
      {"spring.", "spring.json"},
      {"summer.json", "summer.json"},
  };
  for (const auto& [typed, saved] : saves) {
    SCOPED_TRACE(typed);
    for (const std::string& name : JsonFiles()) fs::remove(name);
    Save(TypeName(typed) + "key Enter\nwait-text Press ESC\nkey Esc\n");
    EXPECT_EQ(JsonFiles(), std::vector<std::string>{saved});
    if (typed != std::string(saved)) {
      EXPECT_FALSE(fs::exists(typed));
    }
    EXPECT_TRUE(Drawn(std::string("The data is saved in ") + saved + "."));
  }
  SaveAndForget("fall2026.json");
  EXPECT_EQ(Load(TypeName("fall2026") + "key Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  // A file with the name as typed is the one meant.
  std::ofstream("fall2026") << "{not json";
  EXPECT_EQ(Load(TypeName("fall2026") + "key Enter\nwait-text Press ESC\nkey Esc\n"), 0);
  EXPECT_TRUE(Drawn("Nothing was loaded. fall2026:"));
}

TEST_F(FileDialogsTest, ANameTypedOverTheProposalLoadsThatFile) {
  SaveAndForget("other.json");
  EXPECT_EQ(Load(TypeName("other.json") + "key Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_FALSE(Drawn("File does not exist"));
}

// Two columns of twenty names fit above the buttons: more files are counted, not drawn over
// the buttons, and a typed name still takes one of them; the buttons still answer.
TEST_F(FileDialogsTest, FilesPastTheListedOnesAreCountedAndTakenByName) {
  for (int k = 1; k <= 23; ++k) {
    std::ofstream(std::string(k < 10 ? "file-0" : "file-") + std::to_string(k) + ".json") << "{}";
  }
  SaveAndForget("zz.json");
  EXPECT_EQ(Load(TypeName("zz.json") + "key Enter\n"), 1);
  EXPECT_TRUE(Drawn("4 more: type the name."));
  for (const headless::TextRecord& record : headless::TextLog()) {
    if (record.Text.find(".json") == std::string::npos) continue;
    EXPECT_LT(record.Y, 396) << record.Text << " is drawn over the buttons";
  }
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_EQ(Load(Click(CANCEL_BUTTON)), 0);
}

// Every data file is listed or counted, whatever the length of its name; a name longer than an
// item is shown shortened with "...", inside the item and told apart from the others, and is
// taken whole, even when it is longer than the name field.
TEST_F(FileDialogsTest, LongNamesAreShortenedInTheListAndTakenWhole) {
  const std::string longest = std::string(65, 'c') + ".json";
  for (const std::string& name : {std::string(24, 'a') + ".json", std::string(25, 'b') + ".json",
                                  longest, std::string("d-long-common-beginning-1-and-end.json"),
                                  std::string("d-long-common-beginning-2-and-end.json")}) {
    std::ofstream(name) << "{}";
  }
  for (int k = 1; k <= 16; ++k) {
    std::ofstream(std::string(k < 10 ? "f-0" : "f-") + std::to_string(k) + ".json") << "{}";
  }
  SaveAndForget("zz.json");
  EXPECT_EQ(Load(TypeName("zz.json") + "key Enter\n"), 1);
  EXPECT_TRUE(Drawn("2 more: type the name."));
  EXPECT_TRUE(Drawn(" bbbbbbbbbbbbb...bbbbb.json"));
  std::map<std::pair<int, int>, std::string> items;
  for (const headless::TextRecord& record : headless::TextLog()) {
    if (record.Text.find(".json") == std::string::npos || record.Y < 176) continue;
    items[{record.X, record.Y}] = record.Text;
    // Items are 240 pixels wide, their texts start 10 pixels in.
    const int item_right = record.X - 10 + 240;
    EXPECT_LE(record.X + 8 * static_cast<int>(record.Text.size()), item_right - 10)
        << record.Text << " runs into its item's edge";
  }
  std::set<std::string> different;
  for (const auto& [place, text] : items) different.insert(text);
  EXPECT_EQ(items.size(), 20u);
  EXPECT_EQ(different.size(), items.size()) << "two files look the same in the list";

  // The third file, by a double click, and by a click and Enter with the field showing only
  // the beginning of its name.
  const std::string third = "200 229";
  for (const std::string& script :
       {Click(third.c_str()) + Click(third.c_str()), Click(third.c_str()) + "key Enter\n"}) {
    SCOPED_TRACE(script);
    SaveAndForget(longest);
    EXPECT_EQ(Load(script), 1);
    EXPECT_EQ(TheSchedule.SubjectCount, 2);
  }
}

// A click on a listed file takes it into the name field; a second click on it soon after, a
// click on the Load button or Enter loads it; Cancel leaves. Typing replaces a clicked name too.
TEST_F(FileDialogsTest, TheMouseTakesFilesAndWorksTheButtons) {
  struct Case {
    std::string Script;
    int Loaded;    // what the dialog answers
    int Subjects;  // the schedule's subjects afterwards (a.json has 2, b.json 1)
  };
  const Case cases[] = {
      {Click(FIRST_FILE) + Click(FIRST_FILE), 1, 2},
      {Click(SECOND_FILE) + "key Enter\n", 1, 1},
      {Click(SECOND_FILE) + Click(OK_BUTTON), 1, 1},
      {Click(FIRST_FILE) + Click(SECOND_FILE) + Click(OK_BUTTON), 1, 1},
      // In the list the button takes the marked file.
      {Click(SECOND_FILE) + "key Tab\nkey Up\n" + Click(OK_BUTTON), 1, 2},
      // Two clicks a second apart are two single clicks.
      {Click(FIRST_FILE) + "wait 900\n" + Click(FIRST_FILE) + "key Esc\n", 0, 0},
      {Click(FIRST_FILE) + Click(CANCEL_BUTTON), 0, 0},
      {"key Tab\n" + Click(CANCEL_BUTTON), 0, 0},
      {Click(SECOND_FILE) + TypeName("a.json") + "key Enter\n", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    SetUp();
    SaveAndForget("a.json");
    TheSchedule.SubjectCount = 1;
    TheSchedule.Subjects[1].Name.Assign("Only");
    TheSchedule.Subjects[1].CourseCount = 1;
    TheSchedule.Subjects[1].Courses[1].Code = NormaliseCode(CodeText("O-1"));
    SaveAndForget("b.json");
    EXPECT_EQ(Load(c.Script), c.Loaded);
    EXPECT_EQ(TheSchedule.SubjectCount, c.Subjects);
  }
}

// A file loaded from a folder that cannot be written (the installed sample): the save proposes
// its name in the current folder.
TEST_F(FileDialogsTest, TheSaveProposesTheCurrentFolderForAFileLoadedFromAReadOnlyOne) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into a read-only folder";
  fs::create_directory("installed");
  SaveAndForget("installed/sample.json");
  fs::permissions("installed", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(Load(TypeName("installed/sample.json") + "key Enter\n"), 1);
  Save("key Enter\nwait-text Press ESC\nkey Esc\n");
  fs::permissions("installed", fs::perms::owner_all);
  EXPECT_TRUE(Drawn("The data is saved in sample.json."));
  EXPECT_EQ(JsonFiles(), std::vector<std::string>{"sample.json"});
}

TEST_F(FileDialogsTest, TheSaveDialogTakesAClickedFileAndItsButton) {
  std::ofstream("old.json") << "keep me";
  Save(Click(FIRST_FILE) + Click(OK_BUTTON) + "wait-text Overwrite?\nkey Up\nkey Enter\n" +
       "wait-text Press ESC\nkey Esc\n");
  EXPECT_TRUE(Drawn("The data is saved in old.json."));
  EXPECT_EQ(JsonFiles(), std::vector<std::string>{"old.json"});
  Save(Click(CANCEL_BUTTON));
  EXPECT_EQ(JsonFiles(), std::vector<std::string>{"old.json"});
  // Two clicks on a file save into it, as the dialog's help says (old.json is the file last
  // saved now: no question).
  Save(Click(FIRST_FILE) + Click(FIRST_FILE) + "wait-text Press ESC\nkey Esc\n");
  EXPECT_TRUE(Drawn("A click takes a file, two save it."));
  EXPECT_TRUE(Drawn("The data is saved in old.json."));
}

// The buttons are raised, and sunken while pressed; a button counts when the press that began
// on it comes up on it, even after sliding off and back (a press at each place).
TEST_F(FileDialogsTest, TheButtonsSinkWhilePressedAndCountWhereThePressEnds) {
  SaveAndForget("a.json");
  RunUntilItWaits("wait 100\npress 470 408\n", LoadScheduleFile);
  // Load (432 to 519) sunken: dark top and left edges, light bottom and right ones; Cancel
  // (532 to 619) raised.
  EXPECT_EQ(GetPixel(440, 402), Colour::BLACK);
  EXPECT_EQ(GetPixel(432, 410), Colour::BLACK);
  EXPECT_EQ(GetPixel(440, 416), Colour::LIGHT_GREY);
  EXPECT_EQ(GetPixel(519, 410), Colour::LIGHT_GREY);
  EXPECT_EQ(GetPixel(540, 402), Colour::LIGHT_GREY);
  EXPECT_EQ(GetPixel(540, 416), Colour::BLACK);

  struct Case {
    std::string Script;
    int Loaded;
  };
  const Case cases[] = {
      {"press 470 408\nrelease 570 408\nkey Esc\n", 0},    // Load, up on Cancel
      {"press 570 408\nrelease 470 408\nkey Enter\n", 1},  // Cancel, up on Load
      {"press 470 408\npress 300 300\npress 480 410\nrelease 480 410\n", 1},
      {"key Tab\nwait 100\npress 570 408\npress 300 300\nrelease 300 300\nkey Enter\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    SetUp();
    SaveAndForget("a.json");
    EXPECT_EQ(Load(TypeName("a.json") + "wait 100\n" + c.Script), c.Loaded);
  }
}

// The file that the name in the field means is marked in the list as it is typed, with or
// without its extension; a name of no listed file marks none.
TEST_F(FileDialogsTest, ATypedNameMarksItsFileInTheList) {
  std::ofstream("fall.json") << "{}";
  std::ofstream("spring.json") << "{}";
  struct Case {
    const char* Typed;
    const char* Marked;  // the item drawn current last, or nullptr
  };
  const Case cases[] = {
      {"spring.json", " spring.json"},
      {"fall", " fall.json"},
      {"fal", nullptr},
      {"springs", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    Load(TypeName(c.Typed) + "key Esc\n");
    // The list is drawn in light green, its current item in yellow; the last drawing of each
    // item is what the screen shows.
    std::map<std::string, int> colour;
    for (const headless::TextRecord& record : headless::TextLog()) {
      if (record.Y >= 176 && record.Text.find(".json") != std::string::npos) {
        colour[record.Text] = record.Colour;
      }
    }
    ASSERT_EQ(colour.size(), 2u);
    for (const auto& [item, shown] : colour) {
      const bool marked = c.Marked != nullptr && item == c.Marked;
      EXPECT_EQ(shown, marked ? Colour::YELLOW : Colour::LIGHT_GREEN) << item;
    }
  }
}

// A notice or a question stands over the dialog at rest: beside and below it no piece of the
// list, the hints or the buttons shows, and what the question covered is whole again under
// the notice that follows it. Each script ends with the dialog waiting in a notice or the
// question, as the user sees it.
TEST_F(FileDialogsTest, ANoticeOrAQuestionLeavesNoPieceOfTheDialog) {
  std::ofstream("bad.json") << "{not json";
  fs::create_directory("folder.json");
  struct Case {
    const char* What;
    bool Save;
    std::string Script;
    bool Question;  // the question is up (the top panel is partly covered)
  };
  const Case cases[] = {
      {"a missing file", false, TypeName("missing.json") + "key Enter\n", false},
      {"a refused file", false, TypeName("bad.json") + "key Enter\n", false},
      {"a refused save", true, TypeName("folder.json") + "key Enter\n", false},
      {"the question", true, TypeName("bad.json") + "key Enter\n", true},
      {"the notice after Yes", true,
       TypeName("bad.json") + "key Enter\nwait-text Overwrite?\nkey Up\nkey Enter\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    if (c.Save) {
      RunUntilItWaits(c.Script, SaveScheduleFile);
    } else {
      RunUntilItWaits(c.Script, LoadScheduleFile);
    }
    // The lower panel: only its face and bevels, but where a notice of up to three lines is.
    int pieces = 0;
    for (int y = 122; y <= 450; ++y) {
      for (int x = 110; x <= 630; ++x) {
        if (x <= 600 && y >= 376 && y <= 430) continue;
        const int colour = GetPixel(x, y);
        if (colour != Colour::DARK_GREY && colour != Colour::CYAN && colour != Colour::LIGHT_GREY) {
          ++pieces;
        }
      }
    }
    EXPECT_EQ(pieces, 0) << "pixels of the dialog's controls beside the notice";
    if (!c.Question) {
      int black = 0;
      for (int y = 40; y <= 112; ++y) {
        for (int x = 110; x <= 630; ++x) black += GetPixel(x, y) == Colour::BLACK ? 1 : 0;
      }
      EXPECT_EQ(black, 0) << "a hole in the name's panel";
    }
  }
}

// What is not a regular file is named in the dialogs, and a save onto it is refused before
// "Overwrite?" is asked.
TEST_F(FileDialogsTest, WhatIsNotARegularFileIsNamedAndNotOverwritten) {
  fs::create_symlink("loop-b.json", "loop-a.json");
  fs::create_symlink("loop-a.json", "loop-b.json");
  ASSERT_EQ(::mkfifo("pipe.json", 0600), 0);
  fs::create_directory("folder.json");
  const std::pair<const char*, const char*> loads[] = {
      {"loop-a.json", "loop of symbolic links"},
      {"pipe.json", "named pipe"},
  };
  for (const auto& [name, kind] : loads) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Load(TypeName(name) + "key Enter\nwait-text Press ESC\nkey Esc\n"), 0);
    EXPECT_TRUE(Drawn(std::string("Nothing was loaded. ") + name));
    EXPECT_TRUE(Drawn(kind));
    EXPECT_FALSE(Drawn("File does not exist"));
  }
  Save(TypeName("folder.json") + "key Enter\nwait-text Press ESC\nkey Esc\nkey Esc\n");
  EXPECT_TRUE(Drawn("folder.json: not saved"));
  EXPECT_TRUE(Drawn("folder"));
  EXPECT_FALSE(Drawn("Overwrite?"));
  EXPECT_TRUE(fs::is_directory("folder.json"));
}

}  // namespace

namespace {

// The term shared beyond the program is the text a save writes, under the name the dialogs
// propose; a file put into the folder from beyond it is proposed by the load dialog until a
// file is loaded, while a save goes on into the file last loaded and never replaces the
// newcomer unasked.
TEST_F(FileDialogsTest, TheSharedTermAndAFileProposedFromBeyond) {
  ProvideTermToShare(TermAsDataFile);  // as the program's start does
  std::string name, text;
  ASSERT_TRUE(TermToShare(name, text));
  SaveAndForget("saved.json");
  EXPECT_EQ(text, FileText("saved.json"));
  EXPECT_FALSE(TermToShare(name, text));  // no subject

  ProposeFile("shared-t\xe9rm.json");
  fs::rename("saved.json", Latin1ToUtf8("shared-t\xe9rm.json"));
  EXPECT_EQ(Load("key Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  ASSERT_TRUE(TermToShare(name, text));
  EXPECT_EQ(name, "shared-t\xc3\xa9rm.json");

  // A friend's term comes in while this one is loaded: saving goes on into this one.
  const std::string friends = FileText(Latin1ToUtf8("shared-t\xe9rm.json")) + "\n";
  std::ofstream(Latin1ToUtf8("friend.json")) << friends;
  ProposeFile("friend.json");
  Save("key Enter\nwait-text Press ESC\nkey Esc\n");
  EXPECT_EQ(FileText("friend.json"), friends);
  EXPECT_TRUE(Drawn("The data is saved in shared-t\xe9rm.json."));
  ASSERT_TRUE(TermToShare(name, text));
  EXPECT_EQ(name, "shared-t\xc3\xa9rm.json");
  // The load dialog proposes the newcomer, also when it was left the first time.
  EXPECT_EQ(Load("key Esc\n"), 0);
  EXPECT_EQ(Load("key Enter\n"), 1);
  ASSERT_TRUE(TermToShare(name, text));
  EXPECT_EQ(name, "friend.json");
}

}  // namespace
