#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The checks that run before the search. A course that fails one is handed at once, with a
// beep, to the course editor in correction mode, with the reason in CorrectionMessage. Both
// checks return 13 when every course passed or every correction they started was confirmed
// (Enter); otherwise the key with which the user left the last correction.

// Slot names of exactly nine characters, by slot number; the correction messages use 0..6.
extern const std::array<std::string_view, 9> SlotLabels;

// 1 when no used slot of the course ends before or when it begins, and no special slot meets
// the weekday slot of its own day or, for "Special 2", "Special 1" on the same day (any overlap,
// enclosure included); on a failure CorrectionMessage says why (the last failure in slot order
// wins).
std::uint8_t SlotsOk(std::uint8_t subject, std::uint8_t course);

// 1 when no used slot of the course lasts WrongLengthHours or more (in the hours x 100 + minutes
// encoding); else 0 with CorrectionMessage set.
std::uint8_t ClassLengthOk(std::uint8_t subject, std::uint8_t course);

// A failing course comes back until it passes or the correction is left without Enter.
std::uint8_t CheckSlotConflicts();

// A long class is only a warning: each course is shown for correction at most once.
std::uint8_t CheckClassLengths();
