#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/combo_records.h"

// How a best-list entry is shown: the final results (the last entry, or one before it) or the
// best so far while the search is interrupted. The values are the ones the search passes.
using ShowMode = std::uint8_t;
inline constexpr ShowMode SHOW_LAST = 0;
inline constexpr ShowMode SHOW_NEXT = 1;
inline constexpr ShowMode SHOW_SO_FAR = 2;

// The title words by place in the best list, 1..10 ("The", "Second", ... "Tenth").
extern const std::array<std::string_view, MAX_REPORT + 1> OrdinalWords;

// Draws the result screen of a non-empty entry: its title, every subject with the code of the
// chosen course, the three figures and the happy face.
void ShowCombination(const ComboScore& score, const ChoiceVector& choice, ShowMode mode,
                     std::uint8_t position);

// The lines of the panel that says why nothing fits at all, for `text` (WhyNothingFits): at
// most 51 characters, at most nine of them.
std::vector<std::string> WhyLines(const std::string& text);

// Draws the result screen of an empty entry, with the overwhelmed face.
void ShowNotFound(std::uint8_t position);

// Shows one entry with its menu (save, print, continue or re-start, quit) until the user moves
// on or quits. Returns 1 when "Quit?" or "Quit search?" was confirmed, 0 for "Continue" or a
// confirmed "Re-start?". The score and the choice are the caller's copies. With
// `chosen_place`, a place of the best list chosen beside the screen also ends it, as Continue
// does (0 returned), with that place in *chosen_place (0 otherwise).
std::uint8_t ResultMenu(ComboScore score, ChoiceVector choice, ShowMode mode,
                        std::uint8_t position, std::uint8_t* chosen_place = nullptr);
