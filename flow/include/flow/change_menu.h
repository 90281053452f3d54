#pragma once

// The change menu: review the options and change the data before the search. It runs until
// "Continue" (MenuChoice 9) or a confirmed "Quit" (MenuChoice 10); Escape is ignored. While it
// runs, Escape in an entry cancels at once instead of asking "Quit?".

inline constexpr int MENU_CONTINUE = 9;
inline constexpr int MENU_QUIT = 10;

void ChangeMenu();

// The change menu's screen: the menu and the options summary.
void DrawChangeMenu();

// The read-only panel beside the menu with the current search options.
void DrawOptionsSummary();
