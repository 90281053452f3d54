#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "editor_test_support.h"
#include "encoding/latin1.h"
#include "services/schedule_file.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;

// Clears the name field (it opens with the proposal) and types `name`.
std::string TypeName(const std::string& name) {
  return "key Home\nkey Del x40\ntext " + name + "\n";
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

TEST_F(FileDialogsTest, MissingFileShowsMessageSixAndLoadsNothing) {
  EXPECT_EQ(Load("key Enter\nwait-text Press ESC\nkey Esc\n"), 0);
  EXPECT_TRUE(Drawn("File does not exist. Press ESC."));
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

// A name that is not strict UTF-8 (here an overlong form of "a") would read as another file's
// name; it is left out of the list.
TEST_F(FileDialogsTest, AFileNameInOverlongUtf8IsNotListed) {
  std::ofstream("\xC1\xA1.json") << "{}";
  SaveAndForget("b.json");
  EXPECT_EQ(Load("key Tab\nkey Enter\n"), 1);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_FALSE(Drawn("a.json"));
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
