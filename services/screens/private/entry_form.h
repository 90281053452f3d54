#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "private/button.h"

// The form under the course editor and the options editor: a set of small entry cells on the
// screen, moved between with Tab, Shift+Tab, Enter, the arrows or a click, and two buttons.
//
// Keys: a typed character replaces the cell's text when the cell has just been entered (its
// text is shown selected) and is added to it otherwise; Backspace takes back the last
// character, Delete empties the cell. Tab, Enter and Right go to the next cell, Shift+Tab
// and Left to the one before, Up and Down to the nearest cell in the row above or below, Home to
// the first cell and End to the "Done" button. In a choice cell Space or a click steps through the
// choices, a letter picks the next choice that starts with it and Backspace or Delete picks the
// first one. F10 (or Ctrl+J), Enter on the "Done" button or a click on it confirms; Escape or a
// click on "Cancel" cancels. In a form of two pages, PgUp, PgDn and the page button go to the
// other page.
//
// Before the focus leaves a cell, and for every cell before the form is confirmed, the
// caller's check may refuse the cell's content with a text: it is shown (ShowNotice) and the
// same cell is edited again.

enum class CellKind { Text, Choice, Button };

// A Button cell is drawn as a button (DrawButton) and is as wide: 10 characters.
struct FormCell {
  CellKind Kind = CellKind::Text;
  int X = 0, Y = 0;                  // top-left corner of the box
  int Chars = 5;                     // width in characters of the default font
  int Row = 0;                       // for Up and Down: cells of one row share this number
  std::string Text;                  // Text cells: the content; Button cells: the label
  std::vector<std::string> Choices;  // Choice cells
  int Choice = 0;
};

// A cell without choices.
inline FormCell MakeCell(CellKind kind, int x, int y, int chars, int row, std::string text) {
  FormCell c;
  c.Kind = kind;
  c.X = x;
  c.Y = y;
  c.Chars = chars;
  c.Row = row;
  c.Text = std::move(text);
  return c;
}

// Page: the user asked for the other page of a form of two (PageCell or PgUp/PgDn).
enum class FormEnd { Confirmed, Cancelled, Page };

class EntryForm {
 public:
  std::vector<FormCell> Cells;

  // The two buttons, which the form draws. The "Done" button is also a cell (the last one,
  // reached with Tab); "Cancel", at (CancelX, CancelY), is only clicked. A button sinks while
  // it is pressed and counts only when the mouse button comes up on it.
  int DoneCell = -1;
  int CancelX = 0, CancelY = 0;

  // A form of two pages: the button cell that ends the form with FormEnd::Page (also PgUp and
  // PgDn then), once the focused cell has passed its check; -1 for a form of one page.
  int PageCell = -1;

  // Refuses a cell's content with a message, or accepts it with an empty text.
  std::function<std::string(int cell)> CheckCell;
  // The last check before the form is confirmed: a message and the cell to edit again, or
  // an empty message. Runs after every cell has passed CheckCell.
  std::function<std::string(int& cell)> CheckForm;
  // Puts an accepted cell's text into its usual form as the focus leaves it (13 becomes 13:00).
  std::function<void(FormCell& cell)> Tidy;
  // Called after a cell's content has changed and been drawn, so that the caller can update
  // what it shows beside it.
  std::function<void(int cell)> Changed;
  // Called after the focus has moved to `cell`.
  std::function<void(int cell)> FocusMoved;
  // Draws the whole screen again (after a question has covered part of it); the form then
  // draws its cells.
  std::function<void()> Redraw;
  // Nonzero: Escape first asks "Quit?" and cancels only on Yes.
  bool AskQuit = false;

  // Runs the form with the focus on `start`; on return `Focus` is the cell that had it.
  FormEnd Run(int start);
  int Focus = 0;

  void DrawCell(int cell, bool focused, bool selected, bool caret);
  void DrawAll();

 private:
  bool Leave();  // checks the focused cell; false when it was refused
  void Move(int to);
  int Next(int step) const;
  int Vertical(int step) const;
  int CellAt(int x, int y) const;
  void Type(unsigned char c);
  void StepChoice(int step);
  void EmptyCell();  // Delete: an empty text, the first choice
  void BlinkCaret();

  // Runs every check and the form's last one; false when one refused (its cell has the focus).
  bool Confirm();
  // True when the form may end as cancelled (after "Quit?" when AskQuit is set).
  bool Cancel();
  std::optional<FormEnd> ConfirmEnd();
  std::optional<FormEnd> CancelEnd();
  std::optional<FormEnd> PageEnd();

  // What a press of the left button at (x, y) (followed until it comes up), an extended key
  // (its scan code) or a plain key does; the end of the form when it ends it.
  std::optional<FormEnd> Press(int x, int y);
  std::optional<FormEnd> ExtendedKey(int scan);
  std::optional<FormEnd> PlainKey(unsigned char key);

  bool selected_ = true;
  bool caret_on_ = true;
  unsigned last_blink_ = 0;
};
