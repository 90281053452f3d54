#pragma once

#include <string_view>

#include "private/entry_form.h"

// What the two pages of the options editor (the search options and the student's limits) are
// drawn on alike: a title panel, the panel of the cells with a hint line at its foot about the
// focused cell, the buttons and the help panel of two lines below.
namespace options_page {

inline constexpr int LEFT = 110, RIGHT = 630;
inline constexpr int LABEL_X = 124;
inline constexpr int BUTTON_Y = 300, PAGE_X = 280, DONE_X = 380, CANCEL_X = 480;

// The frame, the title panel and the panel of the cells (its texts are the page's own).
void DrawTop(std::string_view title);
// The line over the hint and the help panel (the form draws the buttons); the pointer is shown
// again.
void DrawBottom(std::string_view help, std::string_view keys);
void DrawHint(std::string_view hint);
// The page's buttons as cells of its form on the row `row`: the one to the other page, labelled
// `page_label`, and "Done"; and where "Cancel" stands.
void PlaceButtons(EntryForm& form, int page_cell, int done_cell, int row, const char* page_label);

}  // namespace options_page
