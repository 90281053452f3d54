/*
 * Writes timetable pages to real PDF files and judges them from outside, with pdftotext, pdfinfo
 * and the raw bytes. The fixture builds a small schedule and a choice of courses; LayOutTimetable
 * turns these into a page, which WriteTimetablePdf puts in a temporary folder. Failed writes must
 * give a reason and leave an older file alone. A separate test holds the layout's own text widths
 * against cairo's, since the two must agree for text to land where it was planned.
 */
#include "services/timetable_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "encoding/latin1.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The text of a PDF file as poppler's pdftotext reads it back.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The "-" sends pdftotext's result to standard output, which is read through the pipe. If the tool
// cannot run, the result is empty, so a search for expected words fails. The path stands in single
// quotes and must hold none itself.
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

// Times are hours times 100 plus minutes: 950 is printed as 9:50. Days count from 0 for Monday, so
// 5 is Saturday.
void SetSlot(Course& course, int slot, int day, TimeOfDay start, TimeOfDay finish) {
  course.Slots[slot] = {static_cast<std::uint8_t>(day), start, finish};
}

class TimetablePdfTest : public ::testing::Test {
 protected:
  // Empties every slot, then fills in two subjects. Subjects and courses count from 1, so choice_
  // {0, 2, 1} leaves index 0 unused and takes course 2 of subject 1 and course 1 of subject 2.
  // MATH101-01 is the course not chosen, which must stay off the page.
  void SetUp() override {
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
  TimetablePage Page(const ComboScore& score, int position) const {
    return LayOutTimetable(A4_LANDSCAPE, schedule_, score, position, choice_);
  }

  // Must be declared before dir_, which is initialised from it.
  const TempFolder folder_{"slotsmith_pdf"};
  const fs::path dir_ = folder_.Path();
  Schedule schedule_;
  ChoiceVector choice_{};
};

TEST_F(TimetablePdfTest, PageHoldsTitleFiguresClassesAndFooter) {
  const fs::path pdf = dir_ / "timetable-2.pdf";
  std::string error;
  // Breaks count in steps of five minutes: 14 is 1 hour 10 minutes and 24 is 2 hours. The chosen
  // courses meet on four days, yet the page must say 3, which shows that the figures come from the
  // score and are not counted again.
  ASSERT_TRUE(WriteTimetablePdf(pdf.string(), Page({14, 24, 3}, 2), error)) << error;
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

TEST_F(TimetablePdfTest, UnwritablePlaceIsReported) {
  std::string error;
  EXPECT_FALSE(WriteTimetablePdf((dir_ / "no/such/folder/t.pdf").string(), Page({}, 1), error));
  EXPECT_FALSE(error.empty());
}

TEST_F(TimetablePdfTest, AFailedWriteLeavesNoTornPageAndKeepsTheOlderOne) {
  const fs::path pdf = dir_ / "timetable-1.pdf";
  std::ofstream(pdf) << "the older page";
  // A file size limit makes the write fail part way, as a full disk does.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with "File too large"
  // instead.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered, so it can be raised again without special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // Kept in a variable and checked after the limit and the handler are restored, so that a failed
  // check cannot leave them in force for later tests.
  const bool written = WriteTimetablePdf(pdf.string(), Page({}, 1), error);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("writing failed (File too large); the old file is unchanged"),
            std::string::npos)
      << error;
  EXPECT_EQ(Contents(pdf), "the older page");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

TEST_F(TimetablePdfTest, APlantedLinkIsReplacedNotWrittenThrough) {
  const fs::path victim = dir_ / "victim.txt";
  std::ofstream(victim) << "precious";
  const fs::path pdf = dir_ / "timetable-1.pdf";
  // The target is relative and resolves from the link's own folder, so it leads to the victim
  // file.
  fs::create_symlink("victim.txt", pdf);
  std::string error;
  ASSERT_TRUE(WriteTimetablePdf(pdf.string(), Page({}, 1), error)) << error;
  EXPECT_EQ(Contents(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(pdf));
  EXPECT_EQ(Contents(pdf).substr(0, 5), "%PDF-");
  EXPECT_NE(PdfText(pdf).find("The best combination"), std::string::npos);
}

// The layout measures texts with its own tables; cairo must place them the same way.
TEST(PageTextMetricsTest, WidthsAreCairosForEveryLatin1CharacterAndStyle) {
  // Without a write function cairo discards the output; the surface is here only to measure text.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 100, 100);
  cairo_t* cr = cairo_create(surface);
  const FontStyle styles[] = {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic};
  for (const FontStyle style : styles) {
    cairo_select_font_face(
        cr, PAGE_FONT,
        style == FontStyle::Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        style == FontStyle::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 8.5);
    std::string all;
    for (int code = 0x20; code <= 0xFF; ++code) {
      if (code >= 0x7F && code < 0xA0) continue;
      all += static_cast<char>(code);
    }
    // The last text has letter pairs that kerning would draw together, so a difference in spacing
    // between the two sides would show.
    for (const std::string& text : {all,
                                    std::string("Fran\xE7"
                                                "ais 14:00 - 15:50"),
                                    std::string("AV To WA ...")}) {
      cairo_text_extents_t extents;
      cairo_text_extents(cr, Latin1ToUtf8(text).c_str(), &extents);
      EXPECT_NEAR(TextWidth(text, style, 8.5), extents.x_advance, 0.01)
          << static_cast<int>(style) << " " << Latin1ToUtf8(text);
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST_F(TimetablePdfTest, TheSheetIsThePapersSize) {
  for (const PageSize& paper : {A4_LANDSCAPE, LETTER_LANDSCAPE}) {
    const fs::path pdf = dir_ / (std::string(paper.Name) + ".pdf");
    std::string error;
    ASSERT_TRUE(
        WriteTimetablePdf(pdf.string(), LayOutTimetable(paper, schedule_, {}, 1, choice_), error))
        << error;
    std::string info;
    if (FILE* pipe = popen(("pdfinfo '" + pdf.string() + "'").c_str(), "r")) {
      char buffer[4096];
      std::size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) info.append(buffer, n);
      pclose(pipe);
    }
    // The cast drops the decimals std::to_string would add: A4 gives "842 x 595 pts".
    const std::string size = "Page size:       " + std::to_string(static_cast<int>(paper.Width)) +
                             " x " + std::to_string(static_cast<int>(paper.Height)) + " pts";
    EXPECT_NE(info.find(size), std::string::npos) << info;
  }
}

}  // namespace
