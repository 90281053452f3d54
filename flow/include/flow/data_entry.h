#pragma once

#include <cstdint>

// Getting a new schedule into the program: the input-type screen and the manual entry of the
// subjects and their courses. After each entry the callers learn whether the user cancelled
// from SharedTextField.LastKey or SharedNumberField.LastKey (27) or AbortFlag (-1).

inline constexpr std::uint8_t INPUT_LOADED = 0;  // "Load data" succeeded
inline constexpr std::uint8_t INPUT_MANUAL = 1;  // "Manual input"
inline constexpr std::uint8_t INPUT_QUIT = 2;    // "Quit", confirmed

// The input-type screen; it comes back after a failed load or a Quit answered No.
std::uint8_t ChooseInputType();

// The number of subjects, 1..10 (not meaningful after Escape).
std::uint8_t AskSubjectCount();

// Edits the name of subject `subject` (1-based) as a 30-character field.
void EnterSubjectName(std::uint8_t subject);

// The name entry screen with its prompt at `prompt_y`; renaming from the change menu uses it
// too. On Escape the name stays as it was.
void EditSubjectName(std::uint8_t subject, int prompt_y);

// The number of courses of a subject, 1..40 (not meaningful after Escape).
std::uint8_t AskCourseCount(std::uint8_t subject);

// The name, the course count and then every course through the course editor; stops at the
// first cancel.
void EnterSubject(std::uint8_t subject);
