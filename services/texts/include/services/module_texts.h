#pragma once

#include <array>
#include <string_view>

#include "model/schedule.h"

// The services module's constant texts.

// Row labels of the course editor, by slot (0..6 the weekdays, 7 and 8 the two special slots),
// and the heading of the special rows' day column. The three-letter day names are also the
// choices of a special slot's day and the column heads of the printed timetable.
inline constexpr std::array<std::string_view, SLOT_COUNT> SLOT_ROW_LABELS = {
    "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Lab 1", "Lab 2"};
inline constexpr std::string_view SPECIAL_DAY_HEADING = "Spec";

// Example subject names, shown as hints in the editors.
inline constexpr std::array<std::string_view, 10> SAMPLE_SUBJECTS = {
    "Hist 8", "CIS 22", "Math 6", "Art 1",  "Eco 20",
    "Ph. Ed", "Eng 2",  "Eng 10", "Phil 2", "Film 1"};

// The footers of the printed timetable, one per page in turn.
inline constexpr std::array<std::string_view, 4> SLOGANS = {
    "Fate schedules your life", "Education schedules your fate", "What schedules your education?",
    "Leave it for the Slotsmith..."};
