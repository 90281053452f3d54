/*
 * Draws the frame, panels and help shared by the pages of the options editor, and places their
 * buttons. A page calls DrawTop, draws its rows and then calls DrawBottom; the pointer is hidden
 * by the first and shown again by the last. DrawHint hides and shows it itself, so it can be
 * called whenever the focus moves.
 */
#include "private/options_page.h"

#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"

namespace options_page {

void DrawTop(std::string_view title) {
  HidePointer();
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  DrawPanel(LEFT, 40, RIGHT, 80, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(LABEL_X, 56, title);
  DrawPanel(LEFT, 90, RIGHT, 390, SharedPanelStyle);
}

void DrawBottom(std::string_view help, std::string_view keys) {
  SetColor(Colour::CYAN);
  Line(LEFT + 10, 350, RIGHT - 10, 350);
  DrawPanel(LEFT, 400, RIGHT, 450, SharedPanelStyle);
  SetColor(Colour::WHITE);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(LABEL_X, 412, help);
  OutTextXY(LABEL_X, 428, keys);
  ShowPointer();
}

void DrawHint(std::string_view hint) {
  HidePointer();
  // The bar wipes the previous hint, which a shorter one would leave partly visible.
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(LEFT + 8, 360, RIGHT - 8, 370);
  SetColor(Colour::WHITE);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(LABEL_X, 362, hint);
  ShowPointer();
}

// form.Cells must already reach both indexes. Cancel gets no cell, only a position.
void PlaceButtons(EntryForm& form, int page_cell, int done_cell, int row, const char* page_label) {
  form.Cells[static_cast<std::size_t>(page_cell)] =
      MakeCell(CellKind::Button, PAGE_X, BUTTON_Y, 10, row, page_label);
  form.Cells[static_cast<std::size_t>(done_cell)] =
      MakeCell(CellKind::Button, DONE_X, BUTTON_Y, 10, row, "Done");
  form.DoneCell = done_cell;
  form.PageCell = page_cell;
  form.CancelX = CANCEL_X;
  form.CancelY = BUTTON_Y;
}

}  // namespace options_page
