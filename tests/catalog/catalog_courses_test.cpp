// From sections to courses: linking, the slots, the codes, narrowing and the import as a whole.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "services/catalog.h"
#include "services/schedule_file.h"

namespace {

// Reads a catalogue that the test expects to be readable. EXPECT_TRUE is used rather than
// ASSERT_TRUE, because the ASSERT macros need a function that returns void; after a failure the
// caller still gets whatever was filled in.
Catalogue Read(std::string_view text) {
  Catalogue catalogue;
  std::string error;
  EXPECT_TRUE(ReadCatalogueText(text, catalogue, error)) << error;
  return catalogue;
}

// The full codes of a subject's courses, or its error.
std::string FullCodes(const Catalogue& catalogue, std::size_t subject = 0,
                      const std::vector<bool>& left_out = {}) {
  // at() throws for a subject that is not there, so a catalogue that failed to read ends the test
  // instead of being indexed out of range.
  const SubjectCourses courses = MakeCourses(catalogue.Subjects.at(subject), left_out);
  if (!courses.Error.empty()) return "error: " + courses.Error;
  std::string codes;
  for (const CatalogueCourse& c : courses.Courses) codes += (codes.empty() ? "" : " ") + c.FullCode;
  return codes;
}

// Sections of a subject that meet at different times on Monday, so that no pair meets.
std::string Rows(const char* rows) {
  return std::string("Subject,Section,Component,Link,Days,Start,End\n") + rows;
}

// Runs a table of small catalogues and compares the courses made from the first subject. Two
// things decide whether sections combine: their links, which come from a link column or, failing
// that, from the codes, and their times, which must not meet. The order of the expected codes
// counts too: components stand in the order in which the rows first mention them, so a tutorial
// listed before its lecture gives T1/L1, and the first component changes slowest.
TEST(CatalogCoursesTest, LinksComponentsAsTheirLinksAllow) {
  struct Case {
    const char* What;
    std::string Text;
    const char* Courses;
  };
  // An empty link matches any other, so L2 without a link takes T1, T2 and T3. With three
  // components each pair must agree: B1 has no link, yet L1 (A) with B1 and T2 (B) gives no
  // course, because L1 and T2 differ. Links ignore case, so b matches B. Where codes serve as
  // links, a digit that continues a number breaks the match, so lab 10 does not belong to lecture
  // 1; and a single lab that matches no lecture, such as B1 beside 001A, turns the matching off
  // for the whole subject.
  const Case cases[] = {
      {"no component column: each section is a course",
       "Subject,Section,Days,Start,End\nX,01,M,8:00,8:50\nX,02,T,8:00,8:50\n", "01 02"},
      {"no component column, but codes that begin with their kinds",
       "Subject,Section,Days,Start,End\nX,LEC0101,M,8:00,8:50\nX,TUT0101,T,8:00,8:50\n"
       "X,tut0102,W,8:00,8:50\nX,LEC 0201,R,8:00,8:50\n",
       "LEC0101/TUT0101 LEC0101/tut0102 LEC 0201/TUT0101 LEC 0201/tut0102"},
      {"codes of one kind, or that are not all kinds, are sections as any",
       "Subject,Section,Days,Start,End\nX,LEC01,M,8:00,8:50\nX,LEC02,T,8:00,8:50\n"
       "Y,LEC01,M,8:00,8:50\nY,A01,T,8:00,8:50\n",
       "LEC01 LEC02"},
      {"one component kind: each section is a course",
       Rows("X,01,Lecture,,M,8:00,8:50\nX,02,lecture,,T,8:00,8:50\n"), "01 02"},
      {"two components, no links: every pair, lecture first",
       Rows("X,T1,Tut,,M,10:00,10:50\nX,L1,Lec,,T,8:00,8:50\nX,T2,Tut,,W,10:00,10:50\n"
            "X,L2,Lec,,R,8:00,8:50\n"),
       "T1/L1 T1/L2 T2/L1 T2/L2"},
      {"link groups",
       Rows("X,L1,Lec,A,M,8:00,8:50\nX,L2,Lec,B,T,8:00,8:50\nX,T1,Tut,A,W,8:00,8:50\n"
            "X,T2,Tut,b,R,8:00,8:50\nX,T3,Tut,A,F,8:00,8:50\n"),
       "L1/T1 L1/T3 L2/T2"},
      {"links in a column of associated classes",
       "Subject,Section,Component,Assoc,Days,Start,End\nX,1,LEC,1,M,8:00,8:50\nX,2,LAB,1,T,8:00,8:"
       "50\n"
       "X,3,LAB,1,W,8:00,8:50\nX,4,LEC,4,R,8:00,8:50\nX,5,LAB,4,F,8:00,8:50\n",
       "1/2 1/3 4/5"},
      {"links that name a lecture's code",
       Rows("X,001,LEC,,M,8:00,8:50\nX,002,LEC,,T,8:00,8:50\nX,003,LEC,,R,8:00,8:50\n"
            "X,101,LAB,001,W,8:00,8:50\nX,102,LAB,001,F,8:00,8:50\nX,201,LAB,002,W,9:00,9:50\n"),
       "001/101 001/102 002/201"},
      {"links that name the labs",
       Rows("X,001,LEC,\"101, 102\",M,8:00,8:50\nX,002,LEC,201,T,8:00,8:50\n"
            "X,101,LAB,,W,8:00,8:50\nX,102,LAB,,F,8:00,8:50\nX,201,LAB,,W,9:00,9:50\n"
            "X,T1,TUT,,R,8:00,8:50\n"),
       "001/101/T1 001/102/T1 002/201/T1"},
      {"without links, a code that begins with a lecture's code goes with it",
       Rows("X,001,Lec,,M,8:00,8:50\nX,001A,Lab,,T,8:00,8:50\nX,001B,Lab,,W,8:00,8:50\n"
            "X,002,Lec,,R,8:00,8:50\nX,002a,Lab,,F,8:00,8:50\n"),
       "001/001A 001/001B 002/002a"},
      {"three components linked by their codes",
       Rows("X,A,Lec,,M,8:00,8:50\nX,B,Lec,,M,9:00,9:50\nX,A1,Lab,,T,8:00,8:50\n"
            "X,B1,Lab,,T,9:00,9:50\nX,A2,Tut,,W,8:00,8:50\nX,B2,Tut,,W,9:00,9:50\n"),
       "A/A1/A2 B/B1/B2"},
      {"a lecture of letters and zeros stands for its letters",
       Rows("X,A00,Lec,,M,8:00,8:50\nX,B00,Lec,,T,8:00,8:50\nX,A01,Dis,,W,8:00,8:50\n"
            "X,A02,Dis,,R,8:00,8:50\nX,B01,Dis,,F,8:00,8:50\n"),
       "A00/A01 A00/A02 B00/B01"},
      {"a number that goes on is no lecture's code",
       Rows("X,1,Lec,,M,8:00,8:50\nX,2,Lec,,T,8:00,8:50\nX,10,Lab,,W,8:00,8:50\n"
            "X,21,Lab,,R,8:00,8:50\n"),
       "1/10 1/21 2/10 2/21"},
      {"codes that show no links when one section's does not",
       Rows("X,001,Lec,,M,8:00,8:50\nX,002,Lec,,T,8:00,8:50\nX,001A,Lab,,W,8:00,8:50\n"
            "X,B1,Lab,,R,8:00,8:50\n"),
       "001/001A 001/B1 002/001A 002/B1"},
      {"an empty link goes with every section",
       Rows("X,L1,Lec,A,M,8:00,8:50\nX,L2,Lec,,T,8:00,8:50\nX,T1,Tut,A,W,8:00,8:50\n"
            "X,T2,Tut,B,R,8:00,8:50\nX,T3,Tut,,F,8:00,8:50\n"),
       "L1/T1 L1/T3 L2/T1 L2/T2 L2/T3"},
      {"three components, every pair agreeing",
       Rows("X,L1,Lec,A,M,8:00,8:50\nX,L2,Lec,B,M,9:00,9:50\nX,B1,Lab,,T,8:00,8:50\n"
            "X,B2,Lab,B,T,9:00,9:50\nX,T1,Tut,A,W,8:00,8:50\nX,T2,Tut,B,W,9:00,9:50\n"),
       "L1/B1/T1 L2/B1/T2 L2/B2/T2"},
      {"classes that meet are never combined, touching ones included",
       Rows("X,L1,Lec,,M,9:00,10:00\nX,T1,Tut,,M,10:00,11:00\nX,T2,Tut,,M,9:30,9:45\n"
            "X,T3,Tut,,M,10:05,11:00\n"),
       "L1/T3"},
      {"a component without any timed section takes no part",
       Rows("X,L1,Lec,,M,9:00,10:00\nX,W1,Web,,TBA,,\n"), "L1"},
      {"a section left out by narrowing", Rows("X,01,Lec,,M,8:00,8:50\nX,02,Lec,,T,8:00,8:50\n"),
       "02"},
      {"cancelled sections take no part, closed ones do",
       "Subject,Section,Component,Status,Days,Start,End\nX,L1,Lec,Active,M,8:00,8:50\n"
       "X,L2,Lec,Cancelled,T,8:00,8:50\nX,T1,Tut,Cancelled Section,W,8:00,8:50\n,,,,F,8:00,8:50\n"
       "X,T2,Tut,closed,R,8:00,8:50\nX,T3,Tut,CNCL,F,9:00,9:50\nX,T4,Tut,canceled,F,10:00,10:50\n"
       "X,T4,Tut,Open,T,10:00,10:50\n",
       "L1/T2 L1/T4"},
  };
  // Touching counts as meeting in these cases: with L1 ending at 10:00, T1 at 10:00 is refused and
  // T3 at 10:05 is kept. Cancellation goes by row. The row with blank cells continues T1 and falls
  // away with it, while T4 has one cancelled and one open row and stays with the open one. Closed
  // sections such as T2 are still used.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Catalogue catalogue = Read(c.Text);
    // The text of What chooses the run with a section left out, so renaming that case changes what
    // it tests.
    const bool narrowed = std::string(c.What).find("narrowing") != std::string::npos;
    // A vector of one entry marks section 01 alone; sections past its end are kept, which leaves
    // 02. An empty vector leaves nothing out.
    EXPECT_EQ(FullCodes(catalogue, 0, narrowed ? std::vector<bool>{true} : std::vector<bool>()),
              c.Courses);
  }
}

TEST(CatalogCoursesTest, NotesWhatIsNotCombinedAndWhy) {
  // T2 meets at the lecture's own hour: a clash, not one class. B3's link is no lecture's.
  const Catalogue catalogue =
      Read(Rows("X,L1,Lec,A,M,9:00,10:00\nX,T1,Tut,A,M,10:00,11:00\nX,T2,Tut,,M,9:00,10:00\n"
                "X,T3,Tut,,T,9:00,9:50\nX,T4,Tut,,TBA,,\nX,T5,Tut,C,W,9:00,9:50\n"));
  const SubjectCourses courses = MakeCourses(catalogue.Subjects[0], {});
  ASSERT_EQ(courses.Error, "");
  EXPECT_EQ(FullCodes(catalogue), "L1/T3");
  // T4 has no time and gets no note. T5 gets one note for its missing partner, and it comes before
  // the notes on clashes; the whole vector is compared, so the order matters.
  const std::vector<std::string> expected = {
      "X: T5 (Tut, link C) goes with no Lec section: it gives no course",
      "X: sections L1 (Lec) and T1 (Tut) are not combined: their classes meet (Monday "
      "9:00-10:00 (line 2) and Monday 10:00-11:00 (line 3))",
      "X: sections L1 (Lec) and T2 (Tut) are not combined: their classes meet (Monday "
      "9:00-10:00 (line 2) and Monday 9:00-10:00 (line 4))",
  };
  EXPECT_EQ(courses.Notes, expected);

  // Links that name sections are said, and so is a group of sections that do not all name
  // each other.
  const Catalogue named =
      Read(Rows("Z,001,LEC,,M,8:00,8:50\nZ,002,LEC,,T,8:00,8:50\nZ,101,LAB,001 002,W,8:00,8:50\n"
                "Z,201,LAB,002,R,8:00,8:50\n"));
  // 101 names both lectures and 201 names only 002, so the chain 001, 101, 002, 201 joins all
  // four. 001 and 201 then combine though neither names the other, which the warning gives as its
  // example.
  EXPECT_EQ(named.Subjects[0].Warnings,
            (std::vector<std::string>{
                "Z: its links name sections (101 names 001 002): sections go together when they "
                "name each other, directly or through others; so sections that do not name each "
                "other go together too, such as 001 (LEC) and 201 (LAB)"}));

  // Links read from the codes are said, and a lecture without a lab of its code noted.
  const Catalogue coded =
      Read(Rows("Y,01,LEC,,M,8:00,8:50\nY,01R,REC,,T,8:00,8:50\nY,02,LEC,,W,8:00,8:50\n"));
  // The only REC code, 01R, begins with 01, so the codes serve as links. A lecture without such a
  // partner does not stop this; in the table above, a lab without a lecture did.
  EXPECT_EQ(coded.Subjects[0].Warnings,
            (std::vector<std::string>{
                "Y: its sections have no links, but the code of each REC section begins with a "
                "LEC section's code (01R with 01): each goes with that LEC section only"}));
  EXPECT_EQ(MakeCourses(coded.Subjects[0], {}).Notes,
            (std::vector<std::string>{
                "Y: 02 (LEC, link 02) goes with no REC section: it gives no course"}));
}

// Every row of a cancelled section is warned of; a component all cancelled refuses the subject.
TEST(CatalogCoursesTest, SaysWhichCancelledRowsAreLeftOut) {
  const Catalogue catalogue = Read(
      "Subject,Section,Component,Class Status,Days,Start,End\nX,L1,Lec,Active,M,8:00,8:50\n"
      "X,B1,Lab,Cancelled,T,8:00,8:50\n,,,,R,8:00,8:50\nX,B2,Lab,Canceled,W,9:00,9:50\n");
  EXPECT_EQ(catalogue.Subjects[0].Warnings,
            (std::vector<std::string>{
                "line 3: X section B1 (Lab) is cancelled (\"Cancelled\"); the row is left out",
                "line 4: X section B1 (Lab) is cancelled; the row is left out",
                "line 5: X section B2 (Lab) is cancelled (\"Canceled\"); the row is left out"}));
  // A cancelled component still counts as one the course needs, so the lecture alone does not
  // become a course. A component that has no times, as Web in the table above, is dropped instead.
  EXPECT_EQ(FullCodes(catalogue),
            "error: every Lab section is left out (B1 (Lab, cancelled) and B2 (Lab, cancelled)): "
            "a course takes one section of each component");
}

// A subject that gives no course says why, truly, with the sections and their lines.
TEST(CatalogCoursesTest, ARefusalSaysWhyNoCourseIsLeft) {
  struct Case {
    const char* What;
    const char* Rows;
    std::vector<bool> LeftOut;
    const char* Error;
  };
  const Case cases[] = {
      {"no section has a time",
       "X,01,,,Online,,\nX,02,,,TBA,,\n",
       {},
       "no section has days and times: 01 (line 2) and 02 (line 3)"},
      {"every section left out",
       "X,01,,,M,9:00,9:50\nX,02,,,T,9:00,9:50\n",
       {true, true},
       "every section is left out: 01 and 02"},
      {"some without a time, the others left out",
       "X,01,,,M,9:00,9:50\nX,02,,,TBA,,\nX,03,,,W,9:00,9:50\n",
       {true, false, true},
       "no section is left: 02 (line 3) has no days or times, 01 and 03 are left out"},
      {"a component all of whose sections are left out",
       "X,L1,Lec,,M,9:00,9:50\nX,B1,Lab,,T,13:00,15:50\nX,B2,Lab,,W,13:00,15:50\n",
       {false, true, true},
       "every Lab section is left out (B1 (Lab) and B2 (Lab)): a course takes one section of "
       "each component"},
      {"every pair meets",
       "X,L1,Lec,,M,9:00,9:50\nX,T1,Tut,,M,9:00,9:50\nX,T2,Tut,,M,9:50,10:40\n",
       {},
       "no course can be made: every combination holds two sections that do not go together: "
       "L1 (Lec) and T1 (Tut) meet, Monday 9:00-9:50 (line 2) and Monday 9:00-9:50 (line 3); "
       "L1 (Lec) and T2 (Tut) meet, Monday 9:00-9:50 (line 2) and Monday 9:50-10:40 (line 4)"},
      {"no links agree",
       "X,L1,Lec,A,M,9:00,9:50\nX,T1,Tut,B,T,9:00,9:50\n",
       {},
       "no course can be made: every combination holds two sections that do not go together: "
       "L1 (Lec, link A, line 2) and T1 (Tut, link B, line 3) are not linked"},
  };
  // In the case where every pair meets, T2 starts at 9:50, the minute L1 ends, and that is enough
  // to refuse the pair. Where one section lacks a time and the others are left out, the message
  // gives both reasons.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Catalogue catalogue = Read(Rows(c.Rows));
    const SubjectCourses courses = MakeCourses(catalogue.Subjects[0], c.LeftOut);
    EXPECT_EQ(courses.Error, c.Error);
    EXPECT_TRUE(courses.Courses.empty());
  }
  // More components than a course has slots, or sections in their thousands that never go
  // together, end in a refusal, not in a search without end.
  std::string components, unlinked;
  // The ten classes run from 8:00 to 17:50 on Monday without touching, so only their number, 10
  // against the 9 slots of a course, causes the refusal.
  for (int k = 0; k < 10; ++k) {
    components += "X,S" + std::to_string(k) + ",C" + std::to_string(k) + ",,M," +
                  std::to_string(8 + k) + ":00," + std::to_string(8 + k) + ":50\n";
  }
  // 5000 lectures with link A and 5000 tutorials with link B make 25,000,000 pairs, none of which
  // is linked.
  for (int i = 0; i < 5000; ++i) {
    unlinked += "X,L" + std::to_string(i) + ",Lec,A,M,9:00,9:50\nX,T" + std::to_string(i) +
                ",Tut,B,T,9:00,9:50\n";
  }
  EXPECT_EQ(FullCodes(Read(Rows(components.c_str()))),
            "error: its sections are of 10 components with days and times; a course of one "
            "section of each would have more classes than the 9 a course holds");
  EXPECT_EQ(FullCodes(Read(Rows(unlinked.c_str()))),
            "error: its sections are too many to try in every combination (5000 Lec, 5000 Tut "
            "sections with days and times): leave some out");

  // A lab written as two rows that touch is one class, and the course keeps its lab.
  const Catalogue lab = Read(Rows(
      "BIO 1,L01,Lecture,,MWF,9:00,9:50\nBIO 1,B01,Lab,,Tu,13:00,14:50\nBIO 1,B01,Lab,,Tu,14:50,"
      "16:00\n"));
  const SubjectCourses courses = MakeCourses(lab.Subjects[0], {});
  ASSERT_EQ(courses.Error, "");
  ASSERT_EQ(courses.Courses.size(), 1u);
  EXPECT_EQ(courses.Courses[0].FullCode, "L01/B01");
  // The rows 13:00-14:50 and 14:50-16:00 become one class from 1300 to 1600 in Tuesday's slot,
  // number 1, so the lab needs no special slot.
  EXPECT_EQ(courses.Courses[0].Record.Slots[1], (TimeSlot{1, 1300, 1600}));
}

// The first meeting of a day takes the day's slot, a second one Special 1, a third Special 2.
TEST(CatalogCoursesTest, PutsMeetingsIntoTheSlots) {
  const Catalogue catalogue =
      Read(Rows("X,L1,Lec,,MWF,9:00,9:50\nX,B1,Lab,,M,14:00,16:50\nX,T1,Tut,,W,8:00,8:50\n"));
  const SubjectCourses courses = MakeCourses(catalogue.Subjects[0], {});
  ASSERT_EQ(courses.Error, "");
  ASSERT_EQ(courses.Courses.size(), 1u);
  const Course& c = courses.Courses[0].Record;
  EXPECT_EQ(c.Code.Str(), "L1/B1/T1");
  EXPECT_EQ(c.Slots[0], (TimeSlot{0, 900, 950}));
  EXPECT_EQ(c.Slots[2], (TimeSlot{2, 800, 850}));  // the earlier class of Wednesday
  EXPECT_EQ(c.Slots[4], (TimeSlot{4, 900, 950}));
  // A special slot carries the day of its class. Within a day the earlier class keeps the day's
  // slot: on Wednesday the tutorial at 8:00 displaces the lecture at 9:00, though it comes later
  // in the rows.
  EXPECT_EQ(c.Slots[7], (TimeSlot{0, 1400, 1650}));
  EXPECT_EQ(c.Slots[8], (TimeSlot{2, 900, 950}));
  for (const int unused : {1, 3, 5, 6}) EXPECT_EQ(c.Slots[unused].Day, NO_DAY) << unused;

  // Five lecture days and three labs make 8 classes, three more than the days; with two special
  // slots, one class has no place.
  const Catalogue crowded = Read(Rows("X,L1,Lec,,MTWRF,9:00,9:50\nX,B1,Lab,,MTW,14:00,14:50\n"));
  EXPECT_EQ(FullCodes(crowded),
            "error: course L1/B1 has 8 classes on 5 days; a course holds one "
            "class a day and two more (the special slots)");
}

TEST(CatalogCoursesTest, RefusesMoreThanFortyCoursesWithTheCounts) {
  std::string rows;
  // The lectures lie on Monday and the tutorials on Tuesday, and no links are given, so all 7 * 7
  // = 49 pairs would be courses.
  for (int i = 1; i <= 7; ++i) {
    rows += "X,L" + std::to_string(i) + ",Lecture,,M," + std::to_string(7 + i) + ":00," +
            std::to_string(7 + i) + ":50\n";
    rows += "X,T" + std::to_string(i) + ",Tutorial,,T," + std::to_string(7 + i) + ":00," +
            std::to_string(7 + i) + ":50\n";
  }
  const Catalogue catalogue = Read(Rows(rows.c_str()));
  EXPECT_EQ(FullCodes(catalogue),
            "error: gives 49 courses (from 7 Lecture, 7 Tutorial sections, "
            "as their links allow); a subject holds at most 40");
  // Leaving out one lecture gives 42, and a tutorial more 36.
  LeftOutSections left_out;
  std::string error;
  ASSERT_TRUE(ReadLeaveOut(catalogue, "x:l7", left_out, error)) << error;
  // 6 * 7 = 42 is still above 40. Only the first 16 characters are compared, up to the space after
  // the count.
  EXPECT_EQ(FullCodes(catalogue, 0, left_out[0]).substr(0, 16), "error: gives 42 ");
  // The second call adds to left_out and does not start afresh: L7 and T7 are now both out, so 6 *
  // 6 = 36 courses remain, made from 12 sections. Case and spaces around the code are ignored.
  ASSERT_TRUE(ReadLeaveOut(catalogue, "X: T7 ", left_out, error)) << error;
  const SubjectCourses courses = MakeCourses(catalogue.Subjects[0], left_out[0]);
  EXPECT_EQ(courses.Error, "");
  EXPECT_EQ(courses.Courses.size(), 36u);
  EXPECT_EQ(courses.SectionsUsed, 12);
}

TEST(CatalogCoursesTest, NarrowingNamesSectionsByCodeOrByComponent) {
  const Catalogue catalogue = Read(
      Rows("MATH 1,01,Lec,,M,8:00,8:50\nMATH 1,01,Lab,,T,8:00,8:50\nMATH 1,02,Lab,,W,8:00,8:50\n"));
  LeftOutSections left_out;
  std::string error;
  ASSERT_TRUE(ReadLeaveOut(catalogue, "math1:lab=01", left_out, error)) << error;
  // The flags follow the rows: 01 (Lec), 01 (Lab), 02 (Lab). "lab=01" marks the middle one alone,
  // and math1 finds MATH 1 because case and spaces do not count.
  EXPECT_EQ(left_out[0], (std::vector<bool>{false, true, false}));
  ASSERT_TRUE(ReadLeaveOut(catalogue, "MATH 1:01", left_out, error)) << error;
  EXPECT_EQ(left_out[0], (std::vector<bool>{true, true, false}));
  struct Refusal {
    const char* Text;
    const char* Error;
  };
  // In "MATH 1:02,Lec=02" the first section exists and the second does not. The whole text is
  // refused, and 02 must not stay marked.
  const Refusal refusals[] = {
      {"MATH 1", "\"MATH 1\" is not SUBJECT:SECTION[,SECTION...]"},
      {"CHEM 1:01", "the catalogue has no subject \"CHEM 1\""},
      {"MATH 1:03", "MATH 1 has no section \"03\" (its sections: 01 (Lec), 01 (Lab), 02 (Lab))"},
      {"MATH 1:02,Lec=02",
       "MATH 1 has no section \"Lec=02\" (its sections: 01 (Lec), 01 (Lab), "
       "02 (Lab))"},
      {"MATH 1:", "\"MATH 1:\" names no section to leave out"},
  };
  for (const Refusal& r : refusals) {
    LeftOutSections untouched = left_out;
    EXPECT_FALSE(ReadLeaveOut(catalogue, r.Text, untouched, error)) << r.Text;
    EXPECT_EQ(error, r.Error);
    EXPECT_EQ(untouched, left_out) << r.Text;  // a refused text changes nothing
  }
}

// Codes of up to 12 characters stay; longer ones and repeated ones become unique.
TEST(CatalogCoursesTest, CodesAreCutAndMadeUniqueByTheirCourseNumber) {
  const Catalogue catalogue =
      Read(Rows("X,LEC 001,Lecture,,M,8:00,8:50\nX,TUT 0101,Tutorial,,T,8:00,8:50\n"
                "X,TUT 0102,Tutorial,,W,8:00,8:50\nX,T1,Tutorial,,R,8:00,8:50\n"
                "Y,ABCDEFGHIJKLM,,,M,8:00,8:50\nY,ABCDEFGHIJ~1,,,T,8:00,8:50\nY,abcdefghij~2,,,W,8:"
                "00,8:50\n"));
  const SubjectCourses x = MakeCourses(catalogue.Subjects[0], {});
  ASSERT_EQ(x.Courses.size(), 3u);
  // The joined code has 16 characters, so its first 10 and "~1" for course 1 make the 12 that fit.
  // FullCode keeps the uncut text.
  EXPECT_EQ(x.Courses[0].Record.Code.Str(), "LEC 001/TU~1");
  EXPECT_EQ(x.Courses[0].FullCode, "LEC 001/TUT 0101");
  EXPECT_EQ(x.Courses[1].Record.Code.Str(), "LEC 001/TU~2");
  EXPECT_EQ(x.Courses[2].Record.Code.Str(), "LEC 001/T1");
  const SubjectCourses y = MakeCourses(catalogue.Subjects[1], {});
  ASSERT_EQ(y.Courses.size(), 3u);
  // The first one's shortened code is the second one's own code, which therefore is marked
  // too; the third one's is the second one's but for the case.
  EXPECT_EQ(y.Courses[0].Record.Code.Str(), "ABCDEFGHIJ~1");
  EXPECT_EQ(y.Courses[1].Record.Code.Str(), "ABCDEFGHIJ~2");
  EXPECT_EQ(y.Courses[2].Record.Code.Str(), "abcdefghij~3");
}

TEST(CatalogCoursesTest, ImportsTheChosenSubjectsAsTheDataFileLoadsThem) {
  // BAD 1 has days that cannot be read, yet the catalogue as a whole is accepted: the problem
  // stays with its subject until that subject is chosen.
  const Catalogue catalogue = Read(
      "Subject,Title,Section,Component,Days,Start,End\n"
      "MATH 101,Calculus and Analytic Geometry I,L1,Lec,MWF,9:00,9:50\n"
      "MATH 101,,T1,Tut,R,14:00,14:50\nPHYS 1,,A1,,TR,10:00,11:15\nBAD 1,,1,,Mx,9:00,9:50\n");
  auto schedule = std::make_unique<Schedule>();
  std::vector<std::string> report;
  std::string error;
  // {1, 0} holds indexes into the catalogue in the order wanted, so PHYS 1 becomes subject 1 and
  // MATH 101 subject 2.
  ASSERT_TRUE(ImportSubjects(catalogue, {1, 0}, {}, *schedule, report, error)) << error;
  ASSERT_EQ(schedule->SubjectCount, 2);
  // Names are padded to 30 characters: 6 for PHYS 1 and 24 spaces. A subject without a title is
  // named by its code.
  EXPECT_EQ(schedule->Subjects[1].Name.Str(), "PHYS 1" + std::string(24, ' '));
  EXPECT_EQ(schedule->Subjects[2].Name.Str(), "Calculus and Analytic Geometry");
  EXPECT_EQ(schedule->Subjects[2].CourseCount, 1);
  // Codes are padded to 12 characters after the import: 5 and 7 spaces.
  EXPECT_EQ(schedule->Subjects[2].Courses[1].Code.Str(), "L1/T1       ");
  EXPECT_EQ(report, (std::vector<std::string>{
                        "MATH 101: its name is cut to 30 characters: \"Calculus and Analytic "
                        "Geometry\""}));
  // The same text as the data file's writer gives, so that saving writes what was imported.
  std::string text;
  ASSERT_TRUE(FormatScheduleText(*schedule, text, error)) << error;
  auto loaded = std::make_unique<Schedule>();
  ASSERT_TRUE(ParseScheduleText(text, *loaded, error)) << error;
  EXPECT_EQ(*loaded, *schedule);

  // A refusal names the subject and leaves the schedule as it was.
  const Schedule before = *schedule;
  // Subject 0 alone would be importable; the refusal of 2 has to keep it out of the schedule as
  // well.
  EXPECT_FALSE(ImportSubjects(catalogue, {0, 2}, {}, *schedule, report, error));
  EXPECT_EQ(
      error,
      "BAD 1: line 5, column 5 (Days): \"Mx\" is not a list of days (Monday, Mon, "
      "Mo or M; R for Thursday, U for Sunday; several as MWF, TuTh, Mon/Wed; a range as M-F)");
  EXPECT_EQ(*schedule, before);
  EXPECT_FALSE(ImportSubjects(catalogue, {0, 0}, {}, *schedule, report, error));
  EXPECT_EQ(error, "MATH 101 is chosen twice");
  // All eleven entries name the same subject, so the message shows that the number is checked
  // before repeats.
  EXPECT_FALSE(ImportSubjects(catalogue, std::vector<int>(11, 0), {}, *schedule, report, error));
  EXPECT_EQ(error, "11 subjects chosen; a schedule holds 1 to 10");
  EXPECT_EQ(*schedule, before);
}

}  // namespace
