/*
 * Lays out a made-up week of classes as a page and checks the drawing commands, without rendering
 * anything. WholeWeek builds the schedule, LayOutTimetable turns it and a choice of courses into a
 * page, and the tests read that page's commands, paper, title or spoken class list. ClassLabels
 * regroups the flat command list into boxes with their texts, which works only because a box's
 * texts follow it directly. Sizes are in points, with Y growing down the page.
 */
#include "services/timetable_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seven subjects, one class a day from Monday to Sunday, with the longest names and codes the
// records hold, spread over a long day so that the boxes are narrow and short.
Schedule WholeWeek() {
  Schedule s;
  // Every slot is emptied first, so that only the seven set below count as classes.
  for (auto& subject : s.Subjects) {
    for (auto& course : subject.Courses) {
      for (auto& slot : course.Slots) slot = {NO_DAY, EMPTY_TIME, EMPTY_TIME};
    }
  }
  // Indexed by day from Monday as 0, and written as hhmm. The hard cases are Wednesday and
  // Thursday, where a class of ten minutes (10:00 to 10:10, 21:50 to 22:00) leaves a very low box.
  const TimeOfDay starts[7] = {700, 1400, 1000, 2150, 1200, 830, 1900};
  const TimeOfDay finishes[7] = {750, 1550, 1010, 2200, 1340, 920, 2145};
  s.SubjectCount = 7;
  for (int i = 1; i <= 7; ++i) {
    Subject& subject = s.Subjects[i];
    // W and M are among the widest letters, so these two texts need far more room than ordinary
    // ones of the same length.
    subject.Name.Assign(i == 1 ? "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"
                               : "Introduction to Linear Algebra");
    subject.CourseCount = 1;
    subject.Courses[1].Code.Assign(i == 2 ? "MMMMMMMMMMMM" : "MATH1010-01X");
    const int day = i - 1;
    // Subject i meets on day i - 1, in the slot of the same index: subject 4 has Slots[3],
    // Thursday. The label test relies on this pairing.
    subject.Courses[1].Slots[day] = {static_cast<std::uint8_t>(day), starts[day], finishes[day]};
  }
  return s;
}

struct ClassLabel {
  PageBox Box;
  std::vector<PageText> Lines;
};

// The class boxes (filled and outlined, wider than a legend swatch) with the texts after each.
std::vector<ClassLabel> ClassLabels(const TimetablePage& page) {
  // The commands are read in order with one flag: a class box opens a label, texts join the open
  // label, and another box or any other command closes it. Texts of the legend or the footer thus
  // do not end up in the last class.
  std::vector<ClassLabel> labels;
  bool in_class = false;
  for (const PageCommand& command : page.Commands) {
    if (const auto* box = std::get_if<PageBox>(&command)) {
      // Width above 20 leaves out the legend's swatches, and height below 400 leaves out boxes as
      // tall as the grid. A change of these sizes in the layout must be matched here.
      in_class = box->Fill && box->Stroke && box->W > 20 && box->H < 400;
      if (in_class) labels.push_back({*box, {}});
    } else if (const auto* text = std::get_if<PageText>(&command)) {
      if (in_class) labels.back().Lines.push_back(*text);
    } else {
      in_class = false;
    }
  }
  return labels;
}

TEST(TimetableLayoutTest, EveryLabelFitsItsBoxAndTheTimesAreWhole) {
  const Schedule schedule = WholeWeek();
  const ChoiceVector choice = {0, 1, 1, 1, 1, 1, 1, 1};
  for (const PageSize& paper : {A4_LANDSCAPE, LETTER_LANDSCAPE}) {
    SCOPED_TRACE(paper.Name);
    const TimetablePage page = LayOutTimetable(paper, schedule, {}, 1, choice);
    const std::vector<ClassLabel> labels = ClassLabels(page);
    ASSERT_EQ(labels.size(), 7u);
    for (std::size_t d = 0; d < labels.size(); ++d) {
      const ClassLabel& label = labels[d];
      // The boxes are expected in day order, so label d belongs to subject d + 1 and its slot d.
      const TimeSlot& slot = schedule.Subjects[d + 1].Courses[1].Slots[d];
      // Written as the page shows it, with minutes of two digits: 700 gives "7:00 - " and 2150
      // gives "21:50 - ".
      const std::string times = std::to_string(slot.Start / 100) + ":" +
                                (slot.Start % 100 < 10 ? "0" : "") +
                                std::to_string(slot.Start % 100) + " - ";
      SCOPED_TRACE(times);
      ASSERT_FALSE(label.Lines.empty());
      bool times_shown = false;
      for (const PageText& line : label.Lines) {
        SCOPED_TRACE(line.Text);
        EXPECT_EQ(line.Align, TextAlign::Left);
        EXPECT_GE(line.X, label.Box.X);
        EXPECT_LE(line.X + line.Width, label.Box.X + label.Box.W);
        // Y is the baseline, and three quarters of the type size stands for the height of the
        // letters: type of size 8 reaches 6 points above its baseline.
        EXPECT_GT(line.Y - line.Size * 0.75, label.Box.Y) << "the text's top is in the box";
        EXPECT_LE(line.Y, label.Box.Y + label.Box.H) << "the baseline is in the box";
        times_shown = times_shown || line.Text.find(times) != std::string::npos;
      }
      EXPECT_TRUE(times_shown) << "the start and the finish are shown whole";
    }
    for (const PageCommand& command : page.Commands) {
      if (const auto* text = std::get_if<PageText>(&command)) {
        // X is the middle of a centred text, so half the width is taken off to find its left edge.
        const double left = text->X - (text->Align == TextAlign::Centre ? text->Width / 2 : 0);
        EXPECT_GE(left, 0) << text->Text;
        EXPECT_LE(left + text->Width, paper.Width) << text->Text;
        EXPECT_LE(text->Y, paper.Height) << text->Text;
      }
    }
  }
}

TEST(TimetableLayoutTest, TheSheetIsA4OrLetter) {
  struct Case {
    double Width, Height;
    const char* Paper;
  };
  // Sizes are in millimetres and match in either direction, with room for rounding; a sheet of
  // unknown size, 0 x 0, falls back to A4.
  const Case cases[] = {
      {210, 297, "A4"},     {297, 210, "A4"}, {215.9, 279.4, "Letter"},
      {216, 279, "Letter"},  // as the C library gives a US locale's paper
      {216, 356, "A4"},      // Legal is not offered
      {0, 0, "A4"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(PaperOfSheet(c.Width, c.Height).Name, c.Paper) << c.Width << " x " << c.Height;
  }
  const TimetablePage letter = LayOutTimetable(LETTER_LANDSCAPE, WholeWeek(), {}, 1, {0, 1});
  // Letter on its side is 11 by 8.5 inches, at 72 points an inch.
  EXPECT_EQ(letter.Paper.Width, 792);
  EXPECT_EQ(letter.Paper.Height, 612);
}

TEST(TimetableLayoutTest, TitlesNameEveryPlace) {
  EXPECT_EQ(PlaceTitle(1), "The best combination");
  EXPECT_EQ(PlaceTitle(3), "Third best combination");
  EXPECT_EQ(PlaceTitle(10), "Tenth best combination");
  EXPECT_EQ(PlaceTitle(11), "Combination 11");
}

TEST(TimetableLayoutTest, TheFooterNamesTheLimitsWithinThePage) {
  Schedule schedule = WholeWeek();
  const ChoiceVector choice = {0, 1, 1, 1, 1, 1, 1, 1};
  // The schedule is captured by reference, so each call lays the page out with the limits set by
  // then.
  const auto limit_lines = [&](const PageSize& paper) {
    std::vector<PageText> lines;
    for (const PageCommand& command : LayOutTimetable(paper, schedule, {}, 1, choice).Commands) {
      const auto* text = std::get_if<PageText>(&command);
      if (text && text->Text.starts_with("Your limits: ")) lines.push_back(*text);
    }
    return lines;
  };
  EXPECT_TRUE(limit_lines(A4_LANDSCAPE).empty());
  // Bit 0 of a day set is Monday, so 0b10 is Tuesday and 0b10000 is Friday.
  schedule.Limits.Busy = {{DaySet{0b10}, 1800, 2200}};
  schedule.Limits.Free = DaySet{0b10000};
  std::vector<PageText> lines = limit_lines(A4_LANDSCAPE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "Your limits: busy Tue 18:00-22:00, free Fri");
  EXPECT_EQ(lines[0].Size, 8);
  // A long list gets smaller type, and beyond that is cut, within the margins.
  for (int b = 0; b < 40; ++b) schedule.Limits.Busy.push_back({DaySet{0b1111111}, 700, 730});
  for (const PageSize& paper : {A4_LANDSCAPE, LETTER_LANDSCAPE}) {
    lines = limit_lines(paper);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].Text.ends_with("...")) << lines[0].Text;
    EXPECT_LE(lines[0].Width, paper.Width - 72);
    EXPECT_GE(lines[0].Size, 6);
  }
}

}  // namespace

namespace {

// What a reader hears: the title and every class by day and start, whole names and codes
// (however narrow the box that shortens them on the page), a class without a code without one.
TEST(TimetableLayoutTest, ThePageInWords) {
  Schedule schedule = WholeWeek();
  // An empty code must also drop the comma before it, as the Wednesday line shows.
  schedule.Subjects[3].Courses[1].Code.Assign("");
  // Subject 2 now meets twice, which makes eight classes. Its early lab must come before subject
  // 1's class at 7:00, so the list cannot simply follow the subjects.
  schedule.Subjects[2].Courses[1].Slots[7] = {0, 600, 630};  // a lab early on Monday
  const ChoiceVector choice = {0, 1, 1, 1, 1, 1, 1, 1};
  const TimetablePage page = LayOutTimetable(A4_LANDSCAPE, schedule, {}, 2, choice);
  EXPECT_EQ(page.Title, "Second best combination");
  ASSERT_EQ(page.Classes.size(), 8u);
  EXPECT_EQ(page.Classes[0], "Monday 6:00 to 6:30: Introduction to Linear Algebra, MMMMMMMMMMMM");
  EXPECT_EQ(page.Classes[1], "Monday 7:00 to 7:50: WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW, MATH1010-01X");
  EXPECT_EQ(page.Classes[3], "Wednesday 10:00 to 10:10: Introduction to Linear Algebra");
  EXPECT_EQ(page.Classes[7], "Sunday 19:00 to 21:45: Introduction to Linear Algebra, MATH1010-01X");
}

}  // namespace
