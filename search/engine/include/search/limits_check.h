#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/combo_records.h"
#include "model/limits.h"
#include "model/schedule.h"

// How the student's limits (model/limits.h) bear on the search, for both engines, the reasons
// why nothing fits, the screens and slotsmith-solve.
//
// Real time: a class occupies the minutes from its start up to its finish (a finish that is not
// after the start: the start alone, a class of no length). Every used slot is a class, a special
// slot on its own day.

// Which of the limits a course breaks. A meeting breaks a busy time when the two overlap on one
// of its days (ending as the busy time starts, or starting as it ends, does not), not before
// when it starts earlier, not after when it ends later, and a free day when it falls on one.
struct BrokenLimits {
  std::vector<int> Busy;  // the busy times broken, as indices of StudentLimits::Busy, ascending
  bool NotBefore = false;
  bool NotAfter = false;
  bool Free = false;

  bool Any() const { return !Busy.empty() || NotBefore || NotAfter || Free; }
  // Adds the limits `other` breaks.
  void Join(const BrokenLimits& other);
};

BrokenLimits LimitsBrokenBy(const Course& course, const StudentLimits& limits);

// The broken limits named as LimitTexts names them, in its order: "busy Tue 18:00-22:00",
// "not before 9:00", "not after 17:00", "free Fri".
std::vector<std::string> BrokenTexts(const BrokenLimits& broken, const StudentLimits& limits);

// What the schedule's limits leave out of the search: every course that breaks a busy time, an
// hour limit or a free day. Without limits, nothing.
class LeftOutCourses {
 public:
  explicit LeftOutCourses(const Schedule& schedule);

  bool IsLeftOut(int subject, int course) const { return Broken(subject, course).Any(); }
  const BrokenLimits& Broken(int subject, int course) const {
    return broken_[static_cast<std::size_t>(subject)][static_cast<std::size_t>(course)];
  }
  // The courses of the subject left out, and of all subjects.
  int Count(int subject) const { return count_[static_cast<std::size_t>(subject)]; }
  int Total() const;
  // The first subject that has courses and keeps none of them, or 0.
  int EmptiedSubject() const;
  // Every limit that leaves out a course of the subject.
  BrokenLimits BrokenBySubject(int subject) const;

 private:
  int subject_count_ = 0;
  std::vector<std::vector<BrokenLimits>> broken_;  // [subject][course], from 1
  std::vector<int> count_;
  std::vector<int> course_count_;
};

// The courses the limits keep as a schedule of their own, for the engines and the reasons why
// nothing fits: each subject keeps its kept courses in their order, numbered from 1, and the
// limits stay with it (the lunch rule still applies). Original maps each kept course back to its
// own number in the schedule, so that choices leave an engine with the courses' own numbers.
struct KeptCourses {
  std::unique_ptr<Schedule> Kept;
  std::array<std::array<std::uint8_t, MAX_COURSES + 1>, MAX_SUBJECTS + 1> Original{};

  // A choice of kept courses with the courses' own numbers (subjects 1..Kept->SubjectCount).
  ChoiceVector ToOriginal(const ChoiceVector& kept_choice) const;
};
KeptCourses KeepCourses(const Schedule& schedule, const LeftOutCourses& left_out);

// A class in real time: its day and its minutes since midnight, Start up to End.
struct ClassMinutes {
  int Day = 0;
  int Start = 0;
  int End = 0;
};
// The class of a used slot (Day a weekday); Start = End when the finish is not after the start.
ClassMinutes MinutesOf(const TimeSlot& slot);

// The longest stretch of the lunch window free of the classes (all on one day), in minutes.
int LongestFreeStretch(const LunchRule& lunch, const ClassMinutes* classes, int count);

// Whether the chosen courses of subjects 1..`subjects` keep the lunch rule: on every day where
// one of them has a class, some stretch of at least Minutes inside the window is free of their
// classes. More classes can only break it, so a prefix that breaks it has no completion that
// keeps it.
bool KeepsLunch(const LunchRule& lunch, const Schedule& schedule, const ChoiceVector& choice,
                int subjects);
