// Reading catalogues: the dialects registrars write, and what refuses a catalogue or a subject.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "encoding/latin1.h"
#include "services/catalog.h"

namespace {

// Every section of a subject with its meetings: "L01 Lecture [A]: Mon 9:00-9:50, Wed 9:00-9:50".
std::string Sections(const CatalogueSubject& subject) {
  // Meetings bring their own leading blank, so a separator is needed between sections alone; text
  // is still empty at the first one, which keeps "; " from opening the result. Two sections come
  // out as "a: Mon 9:00-11:00; b: Tue 9:00-9:50".
  std::string text;
  for (const CatalogueSection& s : subject.Sections) {
    if (!text.empty()) text += "; ";
    text += s.Code;
    // Component is an index into the subject's Components, used here without a range check, so a
    // section of a catalogue with no component column must still point at an entry, one with an
    // empty name. The name is then left out and the text reads "01:" instead of "01 :".
    const std::string& kind = subject.Components[static_cast<std::size_t>(s.Component)];
    if (!kind.empty()) text += " " + kind;
    if (!s.Link.empty()) text += " [" + s.Link + "]";
    text += ":";
    // A section whose rows had no usable days or times has no meetings and ends at its colon, as
    // in "e:". The expected texts rely on this to show that the section was kept though its row
    // was left out.
    for (const CatalogueMeeting& m : s.Meetings) {
      text +=
          std::string(" ") + SLOT_NAMES[m.Day] + " " + TimeText(m.Start) + "-" + TimeText(m.Finish);
    }
  }
  return text;
}

// Reads a catalogue that is expected to be accepted. EXPECT_TRUE is used because gtest's ASSERT
// macros return without a value and so do not compile in a function that returns one. After a
// failed read the caller still gets a catalogue, so callers that index Subjects should check its
// size first.
Catalogue Read(std::string_view text) {
  Catalogue catalogue;
  std::string error;
  EXPECT_TRUE(ReadCatalogueText(text, catalogue, error)) << error;
  return catalogue;
}

// Runs one table of small catalogues through Read and compares the first subject's title and its
// sections, flattened to text by Sections. A new dialect needs just a new row in the table, as
// long as its text describes a single subject.
TEST(CatalogReadTest, ReadsTheDialectsOfRegistrars) {
  // What serves the failure message alone. Text is the whole file including its header, and an
  // empty Title is a real expectation: the catalogue has no title column or leaves the field
  // blank.
  struct Case {
    const char* What;
    std::string Text;
    std::string Title;     // of the first subject, as Latin-1
    std::string Sections;  // of the first subject
  };
  // Shared by the cases that test values and not column names; those that test names, separators
  // or other columns write their own header. Rows put after it need six fields in this order, so a
  // row without a title reads "X 1,,a,M,9:00,9:50".
  const std::string HEAD = "Subject,Title,Section,Days,Start,End\n";
  // Some literals are cut in two right after a hex escape. A \x escape takes in as many hex digits
  // as follow it, so "\xA7" directly before "ais" would swallow the "a"; ending the literal there
  // keeps the byte and the letter apart. Keep these cuts when editing the accented cases.
  const Case cases[] = {
      {"commas and LF", HEAD + "MATH 101,Calculus,01,MWF,9:00,9:50\n", "Calculus",
       "01: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-9:50"},
      {"semicolons and CRLF, no line break at the end",
       "Subject;Title;Section;Days;Start;End\r\nMATH 101;Calculus, I;01;TuTh;13:00;14:15",
       "Calculus, I", "01: Tue 13:00-14:15 Thu 13:00-14:15"},
      {"tabs",
       "Subject\tTitle\tSection\tDays\tStart\tEnd\nMATH 101\tCalc, I; II\t01\tF\t8:00\t9:00\n",
       "Calc, I; II", "01: Fri 8:00-9:00"},
      {"quotes: the separator, a doubled quote and a line break inside",
       HEAD + "MATH 101,\"Calculus, \"\"the\"\"\nfirst\",\"01\",\"Mon, Wed\",9:00,9:50\n",
       "Calculus, \"the\" first", "01: Mon 9:00-9:50 Wed 9:00-9:50"},
      {"blanks before an opening quote and after a closing one",
       "Subject, Title, Section, Days, Start, End\nMATH 101, \"Calc, I\" , 01, M, 9:00, 9:50\n",
       "Calc, I", "01: Mon 9:00-9:50"},
      {"a quote inside an unquoted field is kept", HEAD + "MATH 101,The 5\" ruler,01,M,9:00,9:50\n",
       "The 5\" ruler", "01: Mon 9:00-9:50"},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF" + HEAD +
           "FR 1,Fran\xC3\xA7"
           "ais \xE2\x80\x93 d\xC3\xA9"
           "butants,A,M,9:00,9:50\n",
       "Fran\xE7"
       "ais - d\xE9"
       "butants",
       "A: Mon 9:00-9:50"},
      {"UTF-8 without one", HEAD + "FR 1,Caf\xC3\xA9,A,M,9:00,9:50\n", "Caf\xE9",
       "A: Mon 9:00-9:50"},
      {"Windows-1252: accents, typographic quotes and an en dash",
       HEAD + "FR 1,\x93"
              "Caf\xE9\x94 \x96 1,A,M,9:00,9:50\n",
       "\"Caf\xE9\" - 1", "A: Mon 9:00-9:50"},
      {"a title line above the header, empty rows and rows of empty fields",
       "Fall term 2026\n\n" + HEAD + ",,,,,\nMATH 101,Calculus,01,M,9:00,9:50\n\n", "Calculus",
       "01: Mon 9:00-9:50"},
      {"header names in any case, blanks and punctuation",
       "COURSE-CODE,course_title,Class Number,Meeting Days,Start Time,End Time,Room\n"
       "MATH 101,Calculus,01,M,9:00,9:50,H 1\n",
       "Calculus", "01: Mon 9:00-9:50"},
      {"the columns of a listing of one registrar's system",
       "CRN,Subj,Crse,Sec,Cmp,Cred,Title,Days,Time\n"
       "10234,MATH,101,001,M,3.000,Calculus I,MWF,09:00 am-09:50 am\n",
       "Calculus I", "001: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-9:50"},
      {"the columns of another's",
       "Subject,Catalog,Section,Class Nbr,Component,Days,Mtg Start,Mtg End\n"
       "MATH,101,001,12345,LEC,MoWeFr,9:00:00 AM,9:50:00 AM\n",
       "", "001 LEC: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-9:50"},
      {"the names another registrar's listing gives",
       "Dept,Course #,Section #,Schedule Type,Day(s),Begin Time,Stop Time,Class Title\n"
       "MATH,101,01,Lecture,MWF,9:00,9:50,Calculus\n",
       "Calculus", "01 Lecture: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-9:50"},
      {"a module's activities beside their type",
       "Module Code,Module Title,Activity Type,Activity,Day,Start,End,Weeks\n"
       "COMP1001,Programming,Lecture,COMP1001/Lec/01,Monday,09:00,10:00,1-11\n"
       "COMP1001,Programming,Lab,COMP1001/Lab/01,Tuesday,14:00,16:00,2-11\n",
       "Programming",
       "COMP1001/Lec/01 Lecture: Mon 9:00-10:00; COMP1001/Lab/01 Lab: Tue 14:00-16:00"},
      {"a start and a length",
       "Subject,Section,Day,Time,Duration\nX 1,a,Mon,09:00,2 hrs\nX 1,b,Tue,9:00,50\n"
       "X 1,c,Wed,1:30 PM,1.5\nX 1,d,Thu,10:00,1:15\nX 1,e,Fri,10:00,TBA\nX 1,f,Sat,9:00-9:50,\n",
       "",
       "a: Mon 9:00-11:00; b: Tue 9:00-9:50; c: Wed 13:30-15:00; d: Thu 10:00-11:15; e:; f: Sat "
       "9:00-9:50"},
      {"a length in minutes by its column's name",
       "Subject,Section,Days,Start,Duration (mins)\nX 1,a,M,9:00,5\n", "", "a: Mon 9:00-9:05"},
      {"a module's groups",
       "Module,Module Title,Activity,Group,Day,Start,End\n"
       "MA101,Calculus,Lecture,1,Monday,09:00,10:00\n",
       "Calculus", "1 Lecture: Mon 9:00-10:00"},
      {"one time column", "Course,Name,Sec,Days,Time\nMATH 101,Calculus,01,MW,9:00 - 10:15 AM\n",
       "Calculus", "01: Mon 9:00-10:15 Wed 9:00-10:15"},
      {"every form of a day",
       HEAD + "X 1,,a,Monday,9:00,9:50\nX 1,,b,Tue,9:00,9:50\nX 1,,c,We,9:00,9:50\n"
              "X 1,,d,R,9:00,9:50\nX 1,,e,S,9:00,9:50\nX 1,,f,U,9:00,9:50\nX 1,,g,TTh,9:00,9:50\n"
              "X 1,,h,Mon/Wed,9:00,9:50\nX 1,,i,\"Sa, Su\",9:00,9:50\nX 1,,j,MTWRFSU,9:00,9:50\n"
              "X 1,,k,FSU,9:00,9:50\nX 1,,l,M-W-F,9:00,9:50\n",
       "",
       "a: Mon 9:00-9:50; b: Tue 9:00-9:50; c: Wed 9:00-9:50; d: Thu 9:00-9:50; e: Sat 9:00-9:50; "
       "f: Sun 9:00-9:50; g: Tue 9:00-9:50 Thu 9:00-9:50; h: Mon 9:00-9:50 Wed 9:00-9:50; "
       "i: Sat 9:00-9:50 Sun 9:00-9:50; j: Mon 9:00-9:50 Tue 9:00-9:50 Wed 9:00-9:50 Thu "
       "9:00-9:50 Fri 9:00-9:50 Sat 9:00-9:50 Sun 9:00-9:50; k: Fri 9:00-9:50 Sat 9:00-9:50 Sun "
       "9:00-9:50; l: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-9:50"},
      {"every form of a time",
       HEAD + "X 1,,a,M,09:00,0950\nX 1,,b,M,9:00 AM,9:50 am\nX 1,,c,M,2:30pm,3:45pm\n"
              "X 1,,d,M,11:00 AM,12:00 PM\nX 1,,e,M,10:00 PM,12:00 AM\n",
       "",
       "a: Mon 9:00-9:50; b: Mon 9:00-9:50; c: Mon 14:30-15:45; d: Mon 11:00-12:00; "
       "e: Mon 22:00-24:00"},
      {"rows without days or time are left out, the rest of the section kept",
       HEAD + "X 1,,a,TBA,,\nX 1,,a,M,9:00,9:50\nX 1,,b,,,\nX 1,,c,Online,9:00,9:50\n"
              "X 1,,d,W,TBA,TBA\n",
       "", "a: Mon 9:00-9:50; b:; c:; d:"},
      {"days and times in one column",
       "Subject,Title,Section,Days & Times\nMATH 101,Calculus,01,MoWe 10:00AM - 11:15AM\n"
       "MATH 101,Calculus,02,MWF 9:00-9:50\nMATH 101,Calculus,03,TBA\n"
       "MATH 101,Calculus,04,M-F 8:00-8:50\n",
       "Calculus",
       "01: Mon 10:00-11:15 Wed 10:00-11:15; 02: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-9:50; 03:; "
       "04: Mon 8:00-8:50 Tue 8:00-8:50 Wed 8:00-8:50 Thu 8:00-8:50 Fri 8:00-8:50"},
      {"a time column holding the days too, without a column of days",
       "Subject,Section,Meeting Times\nMATH 101,01,MWF 10:00AM-10:50AM\n", "",
       "01: Mon 10:00-10:50 Wed 10:00-10:50 Fri 10:00-10:50"},
      {"the term's dates in Start and End beside a time column",
       "Subject,Section,Days,Time,Start,End\nMATH 101,01,MW,10:00-10:50,2025-01-06,2025-04-30\n",
       "", "01: Mon 10:00-10:50 Wed 10:00-10:50"},
      {"the term's dates in Start and End beside start and end times",
       "Subject,Section,Start,End,Days,Start Time,End Time\n"
       "MATH 101,01,01/06/2025,04/30/2025,F,10:00 AM,10:50 AM\n",
       "", "01: Fri 10:00-10:50"},
      {"meeting patterns in parts apart by bars, and several in one field",
       "Course,Section,Meeting Patterns\n"
       "MATH 101,01,\"01/13/2025 - 05/02/2025 | M/W/F | 10:00 AM - 10:50 AM | Hall 1\"\n"
       "MATH 101,02,\"MW 10:00AM-11:15AM; F 1:00PM-2:50PM\"\n"
       "MATH 101,03,\"Tu 9:00-9:50\nTh 14:00-14:50\n\"\n",
       "",
       "01: Mon 10:00-10:50 Wed 10:00-10:50 Fri 10:00-10:50; 02: Mon 10:00-11:15 Wed 10:00-11:15 "
       "Fri 13:00-14:50; 03: Tue 9:00-9:50 Thu 14:00-14:50"},
      {"a column of days and times beside days without times",
       "Course,Section,Days,Schedule\nMATH 101,01,MW,TuTh 1:00 PM-2:15 PM\n", "",
       "01: Tue 13:00-14:15 Thu 13:00-14:15"},
      {"a row naming no subject and no section goes on with the section above",
       "Subject,Section,Component,Days,Start,End\nMATH 101,L01,Lec,MW,9:00,9:50\n,,,F,14:00,15:50\n"
       "\n,,,TBA,,\nMATH 101,B01,Lab,T,9:00,9:50\n,,,R,9:00,9:50\n",
       "",
       "L01 Lec: Mon 9:00-9:50 Wed 9:00-9:50 Fri 14:00-15:50; B01 Lab: Tue 9:00-9:50 Thu "
       "9:00-9:50"},
      {"a row of the subject above that names no section goes on with the section above",
       "Subject,Catalog,Section,Days,Start,End\nMATH,101,001,MW,9:00,9:50\nMATH,101,,F,14:00,15:"
       "50\n"
       "MATH,101,002,T,9:00,9:50\n",
       "", "001: Mon 9:00-9:50 Wed 9:00-9:50 Fri 14:00-15:50; 002: Tue 9:00-9:50"},
      {"a section's classes of a day that touch or overlap are one class",
       HEAD + "X 1,,B1,Tu,13:00,14:50\nX 1,,B1,Tu,14:50,16:00\nX 1,,B2,MW,9:00,10:00\n"
              "X 1,,B2,MW,9:30,11:00\nX 1,,B2,M,9:30,11:00\nX 1,,B3,F,9:00,9:50\n"
              "X 1,,B3,F,10:00,10:50\n",
       "",
       "B1: Tue 13:00-16:00; B2: Mon 9:00-11:00 Wed 9:00-11:00; B3: Fri 9:00-9:50 Fri "
       "10:00-10:50"},
      {"rows of one section, a meeting written twice",
       "Subject,Section,Component,Link,Days,Start,End,Instructor\n"
       "X 1,01,LEC,,MW,9:00,9:50,Ada\nX 1,01,LEC,A,MW,9:00,9:50,Bob\nX 1,01,LEC,,F,9:00,10:50,Ada\n"
       "x 1,01,lec,,F,9:00,10:50,Ada\n",
       "", "01 LEC [A]: Mon 9:00-9:50 Wed 9:00-9:50 Fri 9:00-10:50"},
  };
  for (const Case& c : cases) {
    // The checks below are the same lines for each case, so a failure would not tell which
    // catalogue it came from; the trace adds the case's name to the message.
    SCOPED_TRACE(c.What);
    const Catalogue catalogue = Read(c.Text);
    // This has to be an ASSERT because the next line takes Subjects[0]. It leaves the whole test,
    // so the cases after a failing one are not run.
    ASSERT_EQ(catalogue.Subjects.size(), 1u);
    const CatalogueSubject& subject = catalogue.Subjects[0];
    // Read succeeds even when a row in error has made a subject unusable, since such an error is
    // kept on the subject. Without this check a refused subject would show up just as a puzzling
    // difference in its sections.
    EXPECT_EQ(subject.Error, "");
    EXPECT_EQ(subject.Title, c.Title);
    // One string compares codes, kinds, links, days, times and their order at once. It shows
    // merged classes too: 13:00-14:50 and 14:50-16:00 on a Tuesday become "Tue 13:00-16:00", while
    // 9:00-9:50 and 10:00-10:50 on a Friday stay two meetings. For a length, 1:30 PM with "1.5"
    // has to give 13:30-15:00.
    EXPECT_EQ(Sections(subject), c.Sections);
  }
}

TEST(CatalogReadTest, SubjectsAreTheirCodesWithCaseAndBlanksIgnored) {
  // Four rows give three subjects: " math  101 " joins "MATH 101" in spite of its case and blanks,
  // while "MATH" alone is a subject of its own. The two shared rows are not adjacent, so the
  // subject has to be found again after PHYS 1 has come between.
  const Catalogue catalogue = Read(
      "Subject,Section,Days,Start,End\nMATH 101,1,M,9:00,9:50\nPHYS 1,1,M,9:00,9:50\n"
      " math  101 ,2,T,9:00,9:50\nMATH,3,W,9:00,9:50\n");
  ASSERT_EQ(catalogue.Subjects.size(), 3u);
  // The code keeps the spelling of the first row that names the subject; the later " math  101 "
  // does not change it.
  EXPECT_EQ(catalogue.Subjects[0].Code, "MATH 101");
  EXPECT_EQ(catalogue.Subjects[0].Sections.size(), 2u);
  // FindSubject returns the index in Subjects, in order of first appearance, and -1 when nothing
  // matches. Index 0 is therefore a hit, and a caller must compare with -1 and not test for zero.
  EXPECT_EQ(FindSubject(catalogue, "math 101"), 0);
  EXPECT_EQ(FindSubject(catalogue, "  MATH   101 "), 0);
  EXPECT_EQ(FindSubject(catalogue, "math101"), 0);  // blanks and punctuation, when unambiguous
  EXPECT_EQ(FindSubject(catalogue, "phys-1"), 1);
  // "math" is also how "MATH 101" begins, yet the subject with exactly that code is the one found:
  // a shared beginning is no match.
  EXPECT_EQ(FindSubject(catalogue, "math"), 2);
  EXPECT_EQ(FindSubject(catalogue, "chem"), -1);
  // A subject written in two columns is one code, in the order of the names' list; a value
  // that already begins with the one before it stands alone.
  const Catalogue two = Read(
      "Catalog,Subject,Section,Days,Start,End\n101,MATH,01,M,9:00,9:50\n"
      "MATH 102,MATH,01,M,9:00,9:50\n103,MATH 103,01,M,9:00,9:50\n");
  // The sizes show that none of the three rows were taken for one another, though two of them have
  // the same value in the Subject column.
  ASSERT_EQ(two.Subjects.size(), 3u);
  // Catalog stands before Subject in this file, so joining the columns from left to right would
  // give "101 MATH".
  EXPECT_EQ(two.Subjects[0].Code, "MATH 101");
  // "MATH 102" already begins with the Subject value "MATH", so the two are not joined into "MATH
  // MATH 102".
  EXPECT_EQ(two.Subjects[1].Code, "MATH 102");
  // Here the full code is in the Subject column and the number is repeated in Catalog; the result
  // must hold 103 once.
  EXPECT_EQ(two.Subjects[2].Code, "MATH 103");
  // The subject's letters come first whatever the names' order; a department or a bare number
  // is read only where no other column gives that part.
  struct Shape {
    // Header and Values are the leading columns of a file and must have the same number of fields,
    // as the loop appends the section, days and times to both.
    const char* Header;
    const char* Values;
    const char* Code;
  };
  // The last three rows belong together: Number supplies the 101 when Subject is its only
  // companion, but once Course gives a number the 12345 is ignored. In the same way Dept supplies
  // MATH beside a course number, while "Mathematics" is ignored where Subject already gives the
  // letters.
  const Shape shapes[] = {
      {"Course,Subject Code", "101,MATH", "MATH 101"},
      {"Subj,Course", "MATH,MATH 101", "MATH 101"},
      {"Dept,Course #", "MATH,101", "MATH 101"},
      {"Subject,Number", "MATH,101", "MATH 101"},
      {"Subject,Catalog,Department", "MATH,101,Mathematics", "MATH 101"},
      {"Subject,Course,Number", "MATH,101,12345", "MATH 101"},
  };
  for (const Shape& shape : shapes) {
    // Header is a plain character pointer, and two of those cannot be joined with +; turning the
    // first operand into a std::string makes the rest of the chain string concatenation.
    const Catalogue one = Read(std::string(shape.Header) + ",Section,Days,Start,End\n" +
                               shape.Values + ",01,M,9:00,9:50\n");
    ASSERT_EQ(one.Subjects.size(), 1u) << shape.Header;
    EXPECT_EQ(one.Subjects[0].Code, shape.Code) << shape.Header;
  }
}

TEST(CatalogReadTest, WarnsOfWhatIsLeftOutOrLooksWrong) {
  const Catalogue catalogue = Read(
      "Spring listing\nSubject,Title,Section,Component,Days,Start,End\n"
      "X 1,Xylophone,L1,Lecture,TBA,,\n,,,,,,\n,note: rooms may change,,,,,\n"
      "SUBJECT,Title,Section,Component,Days,Start,End\nX 1,,L2,Lecture,TR,1:00,2:15\n"
      "X 1,,L3,Lecture,M-W,9:00,9:50\nX 1,,L4,Lecture,Sa-Su,9:00,9:50\n"
      "X 1,,L5,Lecture,Tu-Th,9:00,9:50\nX 1,,L6,Lecture,F,12:30 AM,1:20 AM\n"
      "X 1,,L7,Lecture,F,1:00,2:15 AM\nX 1,,B1,Lab,TuTh,13:00,14:50\n"
      "X 1,,B1,Lab,TuTh,14:50,16:00\nTotal: 13 sections,,,,,,\nY 2,Yodelling,,,TBA,,\n");
  // The row of "Y 2" has neither a section nor a time, so it must not create a subject; it appears
  // among the file's warnings instead.
  ASSERT_EQ(catalogue.Subjects.size(), 1u);
  // A time said to be AM is not warned of as an afternoon without PM.
  const std::vector<std::string> warnings = {
      "line 3: X 1 section L1 (Lecture) has no days or times (\"TBA\"); the row is left out",
      "line 7: X 1 section L2 (Lecture) starts at 1:00 at night (a time without AM or PM is read "
      "as 24-hour)",
      "lines 13 and 14: X 1 section B1 (Lab) has classes on Tuesday and Thursday 13:00-14:50 and "
      "14:50-16:00, which touch: they are one class, 13:00-16:00"};
  // Comparing whole vectors also proves that nothing else was warned of, and it fixes the order,
  // which follows the lines of the file.
  EXPECT_EQ(catalogue.Subjects[0].Warnings, warnings);
  const std::vector<std::string> file_warnings = {
      "line 1 comes before the header row and is left out",
      "line 5 names no subject and no days; it is left out",
      "line 6 repeats the header row and is left out",
      "line 15 names no section and no days or times (\"Total: 13 sections\"); it is left out",
      "line 16 names no section and no days or times (\"Y 2\"); it is left out",
      "line 8, column 5 (Days): \"M-W\" is read as Monday, Tuesday and Wednesday (a dash "
      "between two days is the days from one to the other; MW is Monday and Wednesday alone); 1 "
      "more row has such a range"};
  EXPECT_EQ(catalogue.Warnings, file_warnings);
}

TEST(CatalogReadTest, SaysWhenSectionsAreOfSeveralTerms) {
  const std::string head = "Subject,Section,Session,Days,Start,End\n";
  // Four rows yield two sessions: "Regular" and "regular" differ in case alone, and the empty
  // field of the last row names no session. The message quotes the first spelling met and the name
  // of the column it came from.
  EXPECT_EQ(Read(head + "X,1,Regular,M,9:00,9:50\nX,2,8W1,M,9:00,9:50\nY,1,regular,T,9:00,9:50\n"
                        "Y,2,,T,9:00,9:50\n")
                .Warnings,
            (std::vector<std::string>{
                "the catalogue lists sections of 2 terms or sessions (Session \"Regular\" and "
                "\"8W1\"); they are combined and checked as if they met in the same weeks: import "
                "a catalogue of one term, or leave out the other terms' sections"}));
  // A term column by itself is no reason for a warning; it takes two different values, wherever in
  // the file they stand.
  EXPECT_TRUE(Read(head + "X,1,Fall,M,9:00,9:50\nY,1,Fall,T,9:00,9:50\n").Warnings.empty());
}

// A class number beside the section's code that differs within one section may be two
// sections of one code (a campus's and another's).
TEST(CatalogReadTest, SaysWhenASectionHasTwoClassNumbers) {
  const Catalogue catalogue = Read(
      "Subject,Section,Class Nbr,Days,Start,End\nX,001,111,M,9:00,9:50\nX,001,111,W,9:00,9:50\n"
      "X,001,222,F,9:00,9:50\nX,001,333,F,10:00,10:50\nX,002,,T,9:00,9:50\n");
  // One warning is expected, naming the first line of each of the first two values; the third
  // value, 333, adds neither a warning nor a mention. The rows remain one section in spite of the
  // warning.
  EXPECT_EQ(
      catalogue.Subjects[0].Warnings,
      (std::vector<std::string>{
          "lines 2 and 4: X section 001 has two values of Class Nbr (\"111\" and \"222\"); "
          "its rows are read as one section's, though they may be two sections of one code"}));
}

TEST(CatalogReadTest, SaysWhenAFileIsReadAsWindows1252) {
  const std::string head = "Subject,Title,Section,Days,Start,End\n";
  const Catalogue mixed = Read(head +
                               "FR 1,Fran\xC3\xA7"
                               "ais,01,M,9:00,9:50\nFR 2,Caf\xE9,01,T,9:00,9:50\n");
  // Places count characters and not bytes or fields: "FR 2,Caf" is 8 characters, so the faulty
  // byte is character 9, and "FR 1,Fran" is 9, so the first UTF-8 character is number 10.
  EXPECT_EQ(mixed.Warnings, (std::vector<std::string>{
                                "line 3, character 9: a byte that is not UTF-8, so the whole file "
                                "is read as Windows-1252; the UTF-8 characters it also holds (the "
                                "first on line 2, character 10) then read as two or three "
                                "characters each: save it in one encoding"}));
  const Catalogue cp1252 = Read(head + "FR 2,Caf\xE9,01,T,9:00,9:50\n");
  // With no valid UTF-8 character elsewhere in the file, the warning stops after the encoding and
  // has no advice about mixed text.
  EXPECT_EQ(cp1252.Warnings,
            (std::vector<std::string>{"line 2, character 9: a byte that is not UTF-8, so the whole "
                                      "file is read as Windows-1252"}));
  // The accented letter has the same value, E9, in Windows-1252 and in Latin-1, so the title comes
  // out with the byte that the file holds.
  EXPECT_EQ(cp1252.Subjects[0].Title, "Caf\xE9");
  EXPECT_TRUE(Read(head + "FR 2,Caf\xC3\xA9,01,T,9:00,9:50\n").Warnings.empty());
}

// A catalogue of many rows without a time keeps the first warnings and counts the rest.
TEST(CatalogReadTest, KeepsAHundredWarningsOfASubjectAndCountsTheRest) {
  std::string text = "Subject,Section,Days,Start,End\nX,1,M,9:00,9:50\n";
  // Adds sections 2 to 151, each with one row that is left out and so brings one warning. Of these
  // 150, the subject keeps 100 and counts the other 50 in WarningsNotKept.
  for (int i = 0; i < 150; ++i) text += "X," + std::to_string(i + 2) + ",TBA,,\n";
  const Catalogue catalogue = Read(text);
  EXPECT_EQ(catalogue.Subjects[0].Warnings.size(), 100u);
  EXPECT_EQ(catalogue.Subjects[0].WarningsNotKept, 50u);
  auto schedule = std::make_unique<Schedule>();
  std::vector<std::string> report;
  std::string error;
  // The {0} picks the subject by its index in the catalogue. ASSERT stops the test here if the
  // import fails, as the report would then say nothing about the warnings.
  ASSERT_TRUE(ImportSubjects(catalogue, {0}, {}, *schedule, report, error)) << error;
  // The report has the 100 kept warnings and one closing line for the rest. The size is asserted
  // first because back() on an empty vector is undefined.
  ASSERT_EQ(report.size(), 101u);
  EXPECT_EQ(report.back(), "X: 50 more warnings about its rows, not shown");
}

// What makes the whole catalogue unreadable, with the place.
TEST(CatalogReadTest, RefusesWhatIsNoCatalogue) {
  // An empty Error marks a text that has to be accepted, which lets a near miss stand beside the
  // case it is close to.
  struct Case {
    std::string Text;
    const char* Error;
  };
  // The NUL bytes are added as single characters because a literal turned into a std::string ends
  // at its first NUL. "X,1,M,9:00,9:50" has 15 characters, which puts the NUL at 16. In the
  // blank-line case, replace(0, 0, ...) removes nothing and so inserts the report lines in front
  // of the 24 line breaks.
  const Case cases[] = {
      {"", "the catalogue is empty: it needs a header row and a row for each meeting"},
      {"Subject,Title,Days,Start,End\nX,Y,M,9:00,9:50\n",
       "line 1: the header row has no column for the section (Section, Class, Class Number, Index, "
       "Sec, ...)"},
      {"Subject,Section,Days,Start\nX,1,M,9:00\n",
       "line 1: the header row has no column for the end (End, Finish, To, End Time, Finish Time, "
       "...) or the length (Duration, Length, Class Length, Minutes, Mins, ...)"},
      {"Section,Days,Time\n",
       "line 1: the header row has no column for the subject (Subject, Course, Course Code, "
       "Catalog, Module, ...)"},
      {"Subject,Section,Days,Start,End\n",
       "the catalogue lists no sections: below its header row (line 1, separated by commas) there "
       "is no row"},
      {"Subject,Section,Days,Start,End\nX,1,M,9:00,9:50\nX,\"2,M,9:00,9:50\n",
       "line 3, column 2 (Section), character 3: the quote that opens this field is never closed"},
      {"Subject,Section,Days,Start,End\nX,\"2\"b,M,9:00,9:50\n",
       "line 2, column 2 (Section), character 6: text after the closing quote of a field (a quote "
       "inside a quoted field is written twice: \"\")"},
      {"Subject,Section,Days,Start,End\nX,1,M,9:00,9:50\n,2,M,9:00,9:50\n",
       "line 3, column 1 (Subject): a row with days but no subject code (every row names its "
       "subject; one that goes on with the section above names no section either)"},
      {"Subject,Section,Days,Start,End\n,,M,9:00,9:50\n",
       "line 2, column 1 (Subject): a row with days but no subject code, and no row of a section "
       "above it to go on with"},
      {std::string("Subject,Section,Days,Start,End\nX,1,M,9:00,9:50") + '\0' + "\n",
       "line 2, column 5 (End), character 16: a NUL byte, which a CSV text never holds (is it a "
       "spreadsheet's own file? Save it as CSV)"},
      // Without a header row a NUL is most often a spreadsheet's own file: its place only.
      {std::string("PK\x03\x04\x14") + '\0' + "\x08",
       "line 1, character 6: a NUL byte, which a CSV text never holds (is it a spreadsheet's own "
       "file? Save it as CSV)"},
      {[] {
         // A lambda called on the spot lets a loop build this text inside the table's initializer.
         std::string text = "Subject,Section,Days,Start,End\n";
         for (std::size_t i = 0; i <= MAX_CATALOGUE_SUBJECTS; ++i)
           text += "S" + std::to_string(i) + ",1,M,9:00,9:50\n";
         return text;
       }(),
       "line 50002: a subject more than the 50000 a catalogue may hold (a term of a whole "
       "university has some thousands)"},
      {std::string(24, '\n').replace(0, 0, "Report of the term\nPage 1\n") +
           "Subject,Section,Days,Start,End\nX,1,M,9:00,9:50\n",
       ""},  // blank lines do not count: the header is the third row
      {[] {
         // The counterpart of the blank-line case above: these 24 lines hold text and count as
         // rows, so the header is the 25th and lies beyond the 20 that are searched.
         std::string text;
         for (int i = 0; i < 24; ++i) text += "Report line " + std::to_string(i) + "\n";
         return text + "Subject,Section,Days,Start,End\nX,1,M,9:00,9:50\n";
       }(),
       "no header row found in the first 20 rows (blank ones not counted): the header row names "
       "the columns, at least the subject (Subject, Course, Course Code, Catalog, Module, ...), "
       "the section (Section, Class, Class Number, Index, Sec, ...), the days (Days, Day, "
       "Weekday, Meeting Days, Weekdays, ...) and the times: a start (Start, Begin, From, Start "
       "Time, Begin Time, ...) and an end (End, Finish, To, End Time, Finish Time, ...), or one "
       "time column (Time, Times, Meeting Time, Meeting Times, Mtg Time); or the days and times "
       "in one column (Days & Times, Meeting, Schedule, Day & Time, Days and Times, ...)"},
      {"\xFF\xFES\0u\0",
       "the catalogue is in UTF-16; save it as CSV in UTF-8 (or Windows-1252) and try again"},
      {"\xEF\xBB\xBFSubject,Section,Days,Start,End\nX,\xE9,M,9:00,9:50\n",
       "line 2, character 3: a byte that is not UTF-8, though the file begins with UTF-8's "
       "byte-order mark"},
  };
  for (const Case& c : cases) {
    Catalogue catalogue;
    // A name set beforehand shows whether a refused read has touched the caller's catalogue; a
    // default-constructed one could not show that.
    catalogue.Name = "kept";
    std::string error;
    if (std::string(c.Error).empty()) {
      EXPECT_TRUE(ReadCatalogueText(c.Text, catalogue, error)) << error;
      // After an accepted read the catalogue is meant to be filled, so the checks below, which
      // expect it unchanged, do not apply.
      continue;
    }
    EXPECT_FALSE(ReadCatalogueText(c.Text, catalogue, error)) << c.Text;
    EXPECT_EQ(error, c.Error);
    // A refused read must leave the result as it was. This matters most where the fault comes
    // late, as in the case with too many subjects, where 50000 good ones precede the error.
    EXPECT_EQ(catalogue.Name, "kept");
    EXPECT_TRUE(catalogue.Subjects.empty());
  }
}

// What is wrong in a row makes its subject unusable, with the place, and leaves the others.
TEST(CatalogReadTest, ARowInErrorRefusesItsSubjectOnly) {
  // Row may hold several lines, for faults that show only against an earlier row, such as a second
  // link for one section. Error is the text expected on the second subject, and an empty one means
  // the row is accepted.
  struct Case {
    std::string Row;
    const char* Error;
  };
  const char* HEAD = "Subject,Section,Link,Days,Start,End\nOK 1,1,,M,9:00,9:50\n";
  // Values past the last column are placed by character as well, as they have no column name:
  // "X,1,,M,9:00,9:50," is 17 characters, so "Smith" begins at 18. The unquoted comma in "Smith,
  // J" makes two fields of it, hence 8 against the header's 6. On a row that goes on with X's
  // section, the same fault is charged to X.
  const Case cases[] = {
      {"X,1,,Mx,9:00,9:50",
       "line 3, column 4 (Days): \"Mx\" is not a list of days (Monday, Mon, Mo or M; R for "
       "Thursday, U for Sunday; several as MWF, TuTh, Mon/Wed; a range as M-F)"},
      {"X,1,,F-M,9:00,9:50",
       "line 3, column 4 (Days): \"F-M\" is not a list of days (Monday, "
       "Mon, Mo or M; R for Thursday, U for Sunday; several as MWF, TuTh, "
       "Mon/Wed; a range as M-F)"},
      {"X,1,,M,9:75,9:90",
       "line 3, column 5 (Start): \"9:75\" is not a time (9:00, 09:00, 0900, 9:00 AM, 2:30pm)"},
      {"X,1,,M,9:00,noonish",
       "line 3, column 6 (End): \"noonish\" is not a time (9:00, 09:00, 0900, 9:00 AM, 2:30pm)"},
      {"X,1,,M,10:00,9:00",
       "line 3, column 6 (End): the class ends at \"9:00\", which is not after its start "
       "\"10:00\""},
      {"X,,,M,9:00,9:50", "line 3, column 2 (Section): no section code"},
      {"X,1,,M,9:00,", "line 3, column 6 (End): no end for the class that starts at \"9:00\""},
      {"X,1,,M,,9:50", "line 3, column 5 (Start): no start for the class that ends at \"9:50\""},
      {"X,1,A,M,9:00,9:50\nX,1,B,W,9:00,9:50",
       "line 4, column 3 (Link): section 1 has the link \"B\" here and \"A\" on an earlier row; a "
       "section has one link"},
      {"X,1,,M,9:00,9:50,Smith, J",
       "line 3, column 7 (character 18): a value past the header row's last column: the row has "
       "8 fields, the header row 6 (a value that holds the separator must be in quotes)"},
      {"X,1,,M,9:00,9:50,,,,", ""},  // empty fields past the last column are none
      {"X,1,,M,9:00,9:50\n,,,T,9:00,9:50,Smith, J",
       "line 4, column 7 (character 16): a value past the header row's last column: the row has "
       "8 fields, the header row 6 (a value that holds the separator must be in quotes)"},
      {"X,\xC5\x81"
       "1,,M,9:00,9:50",
       "line 3, column 2 (Section): the section code holds U+0141, which the program cannot show "
       "(only Latin-1 characters can be used)"},
  };
  for (const Case& c : cases) {
    const Catalogue catalogue = Read(std::string(HEAD) + c.Row + "\n");
    // A subject in error stays in the list, in its place and with its reason, and the reading as a
    // whole still succeeds.
    ASSERT_EQ(catalogue.Subjects.size(), 2u) << c.Row;
    EXPECT_EQ(catalogue.Subjects[0].Error, "");
    EXPECT_EQ(catalogue.Subjects[1].Error, c.Error);
  }
  // A row of the subject above without a section goes on with that row's section, and says so.
  const Catalogue going_on = Read(std::string(HEAD) + "OK 1,,,W,9:00,9:50\n");
  EXPECT_EQ(going_on.Subjects[0].Error, "");
  // An empty section is an error in the table above, where X has no earlier row, but here OK 1
  // section 1 stands directly above. The row is then used and leaves a warning, as the blank might
  // be an omission.
  EXPECT_EQ(going_on.Subjects[0].Warnings,
            (std::vector<std::string>{
                "line 3 names no section: it goes on with OK 1 section 1 of the row above"}));
  // With a single time column both faults are charged to that column, column 4, and two subjects
  // in error still do not refuse the catalogue.
  const Catalogue times = Read("Subject,Section,Days,Time\nX,1,M,9:00\nY,1,M,10:00-9:00\n");
  // "9:00" is a good time but no range, so the message shows the form that is wanted and does not
  // call it a bad time.
  EXPECT_EQ(times.Subjects[0].Error,
            "line 2, column 4 (Time): \"9:00\" is not a time from START to END, such as "
            "9:00-10:15");
  EXPECT_EQ(times.Subjects[1].Error,
            "line 3, column 4 (Time): \"10:00-9:00\" ends before it starts");
}

}  // namespace
