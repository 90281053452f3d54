#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screen/at_rest.h"
#include "screen/choice_list.h"

// The frame of the catalogue's choosers (its subjects, and a subject's sections): a panel at
// the top for the chooser's own lines, below it the rows in pages of ROWS with the current one
// sunken, the page number, and four buttons: "Previous", "Next", the chooser's own ("Take",
// "Done") and "Cancel". Up and Down move the current row (going round at either end, turning the
// page), PgUp, PgDn, Left, Right, "Previous" and "Next" move a page, Home and End go to the
// first and the last row. Space or a click on a row toggles it, Enter or the chooser's button
// finishes, "Cancel" leaves; every other key (Escape too) goes to the chooser.
class PagedList {
 public:
  enum class Answer { Going, Done, Left };
  static constexpr int ROWS = 12;
  static constexpr int HEADER_Y = 54, SECOND_Y = 78;  // the two lines of the top panel
  // The characters of a row's line that fit inside it (of the 8-pixel font, a margin each side).
  static constexpr std::size_t ROW_CHARS = 59;

  explicit PagedList(std::string finish_label) : finish_label_(std::move(finish_label)) {}
  virtual ~PagedList() = default;

  // Draws the screen and runs it until the chooser finishes (Done) or the user leaves (Left).
  Answer Run();

 protected:
  virtual int RowCount() const = 0;
  virtual std::string RowLine(int row) const = 0;
  virtual std::uint8_t RowColour(int row) const = 0;
  // What the list shows when it has no row.
  virtual std::string EmptyLine() const = 0;
  // The chooser's lines in the top panel, at HEADER_Y and SECOND_Y; the pointer is hidden.
  virtual void DrawHeader() = 0;
  virtual std::string HelpLine() const = 0;
  virtual void Toggle(int row) = 0;
  virtual Answer Finish() = 0;
  // Escape leaves, unless the chooser has another use for it; other keys do nothing.
  virtual Answer OtherKey(unsigned char code);

  void DrawScreen();
  // The rows and the page number again, after the rows or their lines changed.
  void DrawPage();
  // Makes `row` current (going round past either end), turning the page when it is on another.
  void MoveTo(int row);
  int Current() const { return current_; }
  void SetCurrent(int row) { current_ = row; }

 private:
  // The rows of a page: the list's panels, each with its line, sunken when current.
  class Rows : public ChoiceList {
   public:
    std::string Lines[ROWS];
    std::uint8_t Colours[ROWS] = {};
    void PaintItem(std::uint8_t raised, std::uint8_t index) override;
  };

  int Pages() const;
  int Page() const { return current_ / ROWS; }
  Answer Key();
  // A press of the left button: a button follows it until it comes up, elsewhere the click
  // counts where it comes up.
  Answer Press(int x, int y);

  std::string finish_label_;
  int current_ = 0;
  Rows rows_;
  // From the first Run on: this screen, drawn again by DrawScreen.
  std::optional<ScreenAtRest> at_rest_;
};
