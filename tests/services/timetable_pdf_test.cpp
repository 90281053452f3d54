#include "services/timetable_pdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The text of a PDF file as poppler's pdftotext reads it back.
std::string PdfText(const fs::path& pdf) {
  const std::string command = "pdftotext -q '" + pdf.string() + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

void SetSlot(Course& course, int slot, int day, TimeOfDay start, TimeOfDay finish) {
  course.Slots[slot] = {static_cast<std::uint8_t>(day), start, finish};
}

class TimetablePdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("slotsmith_pdf_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (auto& subject : schedule_.Subjects) {
      for (auto& course : subject.Courses) {
        for (auto& slot : course.Slots) slot = {NO_DAY, EMPTY_TIME, EMPTY_TIME};
      }
    }
    schedule_.SubjectCount = 2;
    Subject& a = schedule_.Subjects[1];
    a.Name = NameText("Calculus I                    ");
    a.CourseCount = 2;
    a.Courses[1].Code = CodeText("MATH101-01  ");
    a.Courses[2].Code = CodeText("MATH101-02  ");
    SetSlot(a.Courses[2], 0, 0, 900, 950);
    SetSlot(a.Courses[2], 2, 2, 900, 950);
    SetSlot(a.Courses[2], 7, 1, 1400, 1550);  // a special slot on Tuesday
    Subject& b = schedule_.Subjects[2];
    b.Name = NameText(
        "Fran\xE7"
        "ais");  // Latin-1, as the program keeps it
    b.CourseCount = 1;
    b.Courses[1].Code = CodeText("FR-2");
    SetSlot(b.Courses[1], 5, 5, 1015, 1130);  // Saturday
    choice_ = {0, 2, 1};
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  Schedule schedule_;
  ChoiceVector choice_{};
};

TEST_F(TimetablePdfTest, PageHoldsTitleFiguresClassesAndFooter) {
  const fs::path pdf = dir_ / "timetable-2.pdf";
  std::string error;
  ASSERT_TRUE(WriteTimetablePdf(pdf.string(), schedule_, {14, 24, 3}, 2, choice_, error)) << error;
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = PdfText(pdf);
  const char* expected[] = {
      "Second best combination",
      "Total time of breaks: 1 hour 10 minutes.",
      "Total days: 3",
      "The longest single break: 2 hours 0 minutes.",
      "Calculus I",
      "MATH101-02",
      "9:00 - 9:50",
      "14:00 - 15:50",
      ("Fran\xC3\xA7"
       "ais"),  // two literals: the escape would take the "a" too
      "FR-2",
      "10:15 - 11:30",
      "Mon",
      "Tue",
      "Wed",
      "Thu",
      "Fri",
      "Sat",
      "Education schedules your fate",
  };
  for (const char* e : expected) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
  EXPECT_EQ(text.find("MATH101-01"), std::string::npos) << "only the chosen course is printed";
  EXPECT_EQ(text.find("Sun"), std::string::npos) << "Sunday has no class";
}

TEST_F(TimetablePdfTest, TitlesNameEveryPlace) {
  EXPECT_EQ(PlaceTitle(1), "The best combination");
  EXPECT_EQ(PlaceTitle(3), "Third best combination");
  EXPECT_EQ(PlaceTitle(10), "Tenth best combination");
  EXPECT_EQ(PlaceTitle(11), "Combination 11");
}

TEST_F(TimetablePdfTest, UnwritablePlaceIsReported) {
  std::string error;
  EXPECT_FALSE(WriteTimetablePdf((dir_ / "no/such/folder/t.pdf").string(), schedule_, {}, 1,
                                 choice_, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
