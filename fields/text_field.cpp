/*
 * Runs an edit of one line of character cells on the graphics screen. EditText builds an Editor on
 * the caller's line and field record, and its Run draws the cells and then loops: a waiting key is
 * handled first, otherwise the caret blinks and the mouse is polled. Handlers change the line and
 * the screen together and set done_ to end the loop. The caret is painted over its cell, so it
 * must be erased before the caret cell or the insert mode changes and drawn again afterwards.
 */
#include "fields/text_field.h"

#include <algorithm>
#include <string_view>

#include "fields/caret_blink.h"
#include "fields/message_box.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "screen/pointer.h"

void TextField::SetColours(std::uint8_t back, std::uint8_t text, std::uint8_t caret) {
  BackColour = back;
  TextColour = text;
  CaretColour = caret;
}

// Stores the values unchecked; Editor brings max_len and start_pos into range when an edit begins.
void TextField::Place(std::int16_t x, std::int16_t y, std::int16_t start_pos, std::int16_t max_len,
                      std::int16_t exit_mode) {
  X = x;
  Y = y;
  StartPos = start_pos;
  MaxLen = max_len;
  ExitMode = exit_mode;
}

// 12 seconds and 34 hundredths give 1234. Minutes are dropped, so two readings cannot simply be
// subtracted.
unsigned ClockHundredths() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  GetTime(hour, minute, second, hundredths);
  return static_cast<unsigned>(second * 100 + hundredths);
}

namespace {

// One running edit: the record, the line being edited and the caret cell.
class Editor {
 public:
  // A record placed outside the line (MaxLen beyond 1..77, StartPos beyond 1..MaxLen) is
  // edited within it rather than past the end of the line.
  Editor(EditLine& text, TextField& field)
      : text_(text), field_(field), last_(std::clamp<int>(field.MaxLen, 1, EDIT_LINE_LENGTH)) {}

  int CellX(int cell) const { return field_.X + 8 * (cell - 1); }

  // Uses whatever colour and font are current, so callers set them first.
  void DrawChar(int cell) {
    const char c = text_[cell];
    OutTextXY(CellX(cell), field_.Y, std::string_view(&c, 1));
  }

  // Bar of the cell in the background colour, then its character.
  void RedrawCell(int cell) {
    SetFillStyle(SOLID_FILL, field_.BackColour);
    SetColor(field_.TextColour);
    // The bar is 8 pixels wide, so neighbouring bars meet without a gap: X-1..X+6, then X+7..X+14.
    // It reaches down to the underline's row and so wipes either caret shape too.
    Bar(CellX(cell) - 1, field_.Y + 2, CellX(cell) + 6, field_.Y + 15);
    DrawChar(cell);
  }

  // Erasing is drawing in the background colour, which works only with the InsertMode the caret
  // was drawn in. The block covers the character, which is therefore drawn again on top.
  void DrawCaret(int cell, int colour) {
    HidePointer();
    const int x = CellX(cell);
    if (field_.InsertMode != 0) {
      SetColor(colour);
      Line(x - 1, field_.Y + 15, x + 6, field_.Y + 15);
    } else {
      SetFillStyle(SOLID_FILL, colour);
      Bar(x - 1, field_.Y + 2, x + 6, field_.Y + 15);
      SetColor(field_.TextColour);
      DrawChar(cell);
    }
    ShowPointer();
  }

  void CaretOn() { DrawCaret(caret_, field_.CaretColour); }
  void CaretOff() { DrawCaret(caret_, field_.BackColour); }

  void MoveCaret(int step) {
    CaretOff();
    caret_ += step;
    CaretOn();
  }

  // The area where the pointer takes the text shape and where a click places the caret.
  bool OverField(int x, int y, int last_cell) const {
    return x >= field_.X && x <= field_.X + 8 * last_cell && y >= field_.Y && y <= field_.Y + 15;
  }

  // The cells of a proposal drawn marked (white on the caret colour) or plain again.
  void DrawProposal(bool marked) {
    HidePointer();
    for (int cell = 1; cell <= last_; ++cell) {
      // Blanks are skipped, so the gaps between words are not marked.
      if (text_[cell] == ' ') continue;
      SetFillStyle(SOLID_FILL, marked ? field_.CaretColour : field_.BackColour);
      Bar(CellX(cell) - 1, field_.Y + 2, CellX(cell) + 6, field_.Y + 15);
      SetColor(marked ? Colour::WHITE : field_.TextColour);
      DrawChar(cell);
    }
    ShowPointer();
  }

  // The proposal stays as ordinary text to edit.
  void KeepProposal() {
    if (!proposed_) return;
    proposed_ = false;
    DrawProposal(false);
    // The redrawing may have painted over the caret.
    CaretOn();
  }

  // The proposal goes: the cells are emptied and the caret is at cell 1.
  void DropProposal() {
    if (!proposed_) return;
    proposed_ = false;
    HidePointer();
    CaretOff();
    for (int cell = 1; cell <= last_; ++cell) {
      text_[cell] = ' ';
      RedrawCell(cell);
    }
    caret_ = 1;
    CaretOn();
    ShowPointer();
  }

  bool EscapeEnds() const { return field_.ExitMode == 1 || field_.ExitMode == 3; }
  bool OtherKeysEnd() const { return field_.ExitMode == 2 || field_.ExitMode == 3; }

  void Run(const EditLine& initial);

 private:
  void Blink();
  void PollPointer();
  void HandleKey();
  void HandleOrdinary(int code);
  void HandleExtended(int code);

  // Both refer to the caller's objects, so a change of InsertMode outlives this edit.
  EditLine& text_;
  TextField& field_;
  const int last_;  // the last cell
  int caret_ = 1;
  bool done_ = false;
  bool visible_ = true;
  unsigned last_blink_ = 0;
  int previous_x_ = 0, previous_y_ = 0;
  bool proposed_ = false;
};

void Editor::Run(const EditLine& initial) {
  const EditLine saved = initial;
  ShowPointer();
  int x = 0, y = 0;
  GetPointerPosition(x, y);
  if (OverField(x, y, last_ - 1)) {
    SetTextPointer();
  } else {
    SetArrowPointer();
  }
  // The starting position lets PollPointer change the pointer shape only when the border is
  // crossed.
  GetPointerPosition(previous_x_, previous_y_);

  text_ = initial;
  caret_ = std::clamp<int>(field_.StartPos, 1, last_);
  done_ = false;

  SetFillStyle(SOLID_FILL, field_.BackColour);
  SetColor(field_.TextColour);
  SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
  for (int cell = 1; cell <= last_; ++cell) DrawChar(cell);
  // A proposal of nothing but blanks counts as ordinary empty text.
  for (int cell = 1; cell <= last_ && field_.Proposed != 0; ++cell) {
    if (text_[cell] != ' ') proposed_ = true;
  }
  field_.Proposed = 0;
  if (proposed_) DrawProposal(true);

  // Comes after the marking, whose bars would cover the caret.
  CaretOn();
  visible_ = true;
  last_blink_ = ClockHundredths();

  while (!done_) {
    if (!KeyPressed()) {
      if (SayTextLeftOut()) {
        SetFillStyle(SOLID_FILL, field_.BackColour);
        SetColor(field_.TextColour);
        SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
      }
      Blink();
      PollPointer();
    } else {
      HandleKey();
      // Each key restarts the interval, so the next blink waits until typing pauses.
      last_blink_ = ClockHundredths();
    }
  }

  // Tested only after the loop, so an Escape that was refused or answered with No does not undo
  // anything.
  if (field_.LastKey == Key::ESCAPE) text_ = saved;
  field_.CaretPos = static_cast<std::uint8_t>(caret_);
  CaretOff();
  ShowPointer();
}

void Editor::Blink() {
  const unsigned now = ClockHundredths();
  // After a change at reading 1000 the next is due at 1051.
  if (BlinkDue(last_blink_, now)) {
    if (visible_) {
      CaretOff();
    } else {
      CaretOn();
    }
    visible_ = !visible_;
    last_blink_ = now;
  }
}

void Editor::PollPointer() {
  int x = 0, y = 0, buttons = 0;
  const bool down = ReadPointer(x, y, buttons);
  // Only the left button alone places the caret; the cell is the one under the release.
  if (down && buttons == MOUSE_LEFT && !OverField(x, y, last_) && field_.ClickEnds != 0) {
    field_.LastKey = CLICK_OUTSIDE;
    field_.ClickX = static_cast<std::int16_t>(x);
    field_.ClickY = static_cast<std::int16_t>(y);
    done_ = true;
    return;
  }
  if (down && buttons == MOUSE_LEFT && OverField(x, y, last_)) {
    // Waits for the release while x and y follow the pointer, so they may end up outside the
    // field.
    while (ReadPointer(x, y, buttons)) {
    }
    // Must precede CaretOff: it draws the caret at the old cell, where it would otherwise remain.
    KeepProposal();
    HidePointer();
    CaretOff();
    // With X 100, a release at 117 gives 17 / 8 + 1 = cell 3. OverField includes the pixel just
    // after the last cell, so with 10 cells a release at 180 gives 11 and is held at 10.
    int cell = (x - field_.X) / 8 + 1;
    if (cell < 1) cell = 1;
    if (cell > last_) cell = last_;
    caret_ = cell;
    CaretOn();
    ShowPointer();
  }

  const bool inside_now = OverField(x, y, last_);
  const bool inside_before = OverField(previous_x_, previous_y_, last_);
  if (inside_now && !inside_before) SetTextPointer();
  if (!inside_now && inside_before) SetArrowPointer();
  previous_x_ = x;
  previous_y_ = y;
}

void Editor::HandleKey() {
  const EditLine before = text_;
  const int code = ReadKey();
  if (code == 0) {
    const int second = ReadKey();
    field_.LastKey = static_cast<std::int16_t>(EXTENDED_KEY_BASE + second);
    HandleExtended(second);
  } else {
    field_.LastKey = static_cast<std::int16_t>(code);
    HandleOrdinary(code);
  }
  // Comparing the contents leaves out keys that changed nothing, such as a letter typed over
  // itself. Only the font is set again here, as the drawing methods set their own colours.
  if (field_.Changed && text_.Chars != before.Chars) {
    field_.Changed(text_);
    SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
  }
}

void Editor::HandleOrdinary(int code) {
  // Enter takes the line as it stands, so an untouched proposal is accepted.
  if (code == Key::ENTER) {
    done_ = true;
  } else if (code == Key::ESCAPE) {
    // Returning here keeps Escape from ending the edit as an "other key" in mode 2.
    if (!EscapeEnds()) return;
    HidePointer();
    if (field_.AskQuit == 0) {
      done_ = true;
    } else {
      done_ = AskYesNo("Quit?") == 0;
      // The question draws in the default font; the field's cells go on in their own.
      SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
    }
    ShowPointer();
  } else if (code == Key::BACKSPACE && proposed_) {
    DropProposal();
  } else if (code == Key::BACKSPACE) {
    if (caret_ <= 1) return;
    HidePointer();
    // Going upwards reads each cell before it is overwritten. With "ABCD" and the caret at cell 3,
    // B goes, "ACD" remains and the caret moves to 2.
    for (int cell = caret_ - 1; cell <= last_ - 1; ++cell) {
      text_[cell] = text_[cell + 1];
      RedrawCell(cell);
    }
    text_[last_] = ' ';
    RedrawCell(last_);
    CaretOff();
    --caret_;
    CaretOn();
    ShowPointer();
  } else if ((code >= 32 && code <= 126) || code >= 128) {
    // Also puts the caret at cell 1, so the character typed starts the new text.
    DropProposal();
    HidePointer();
    if (field_.InsertMode != 0 && caret_ < last_) {
      // Runs from the end downwards so that no character is copied twice. The last one falls off:
      // X typed at cell 2 of a full four-cell "ABCD" gives "AXBC".
      for (int cell = last_; cell >= caret_ + 1; --cell) {
        text_[cell] = text_[cell - 1];
        RedrawCell(cell);
      }
    }
    text_[caret_] = static_cast<char>(code);
    RedrawCell(caret_);
    // At the last cell the caret stays, and further characters replace the one there.
    if (caret_ < last_) {
      CaretOff();
      ++caret_;
    }
    CaretOn();
    ShowPointer();
  } else if (OtherKeysEnd()) {
    done_ = true;
  }
}

void Editor::HandleExtended(int code) {
  if (code == ScanCode::DELETE && proposed_) {
    DropProposal();
    return;
  }
  // Keys not listed, such as Up, leave the proposal marked, even when they end the edit.
  if (code == ScanCode::HOME || code == ScanCode::END || code == ScanCode::LEFT ||
      code == ScanCode::RIGHT || code == ScanCode::INSERT) {
    KeepProposal();
  }
  switch (code) {
    case ScanCode::HOME:
      CaretOff();
      caret_ = 1;
      CaretOn();
      break;
    case ScanCode::LEFT:
      // At either edge the key is ignored; it does not end the edit in modes 2 and 3.
      if (caret_ > 1) MoveCaret(-1);
      break;
    case ScanCode::RIGHT:
      if (caret_ < last_) MoveCaret(+1);
      break;
    case ScanCode::END: {
      CaretOff();
      int last_used = 0;
      for (int cell = 1; cell <= last_; ++cell) {
        if (text_[cell] != ' ') last_used = cell;
      }
      // One cell past the last nonblank, inner blanks included: "AB C" in 10 cells gives 5. An
      // empty line gives 1, a full one its last cell.
      caret_ = last_used == 0 ? 1 : (last_used == last_ ? last_ : last_used + 1);
      CaretOn();
      break;
    }
    case ScanCode::INSERT:
      // Erased in the old shape first, or parts of a block would stay behind when the caret
      // becomes an underline.
      CaretOff();
      field_.InsertMode = field_.InsertMode == 0 ? 1 : 0;
      CaretOn();
      break;
    case ScanCode::DELETE:
      HidePointer();
      // Closes the gap from the caret rightwards; the caret keeps its cell but was wiped by the
      // redrawing.
      for (int cell = caret_; cell <= last_ - 1; ++cell) {
        text_[cell] = text_[cell + 1];
        RedrawCell(cell);
      }
      text_[last_] = ' ';
      RedrawCell(last_);
      CaretOn();
      ShowPointer();
      break;
    default:
      if (OtherKeysEnd()) done_ = true;
      break;
  }
}

}  // namespace

// `initial` is taken by value, so it stays intact when the caller passes the same line as `text`.
void EditText(EditLine initial, EditLine& text, TextField& field) {
  Editor editor(text, field);
  editor.Run(initial);
}
