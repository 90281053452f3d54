#include "fields/text_field.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int FIELD_X = 80, FIELD_Y = 272;
constexpr int BACK = Colour::DARK_GREY, TEXT = Colour::YELLOW, CARET = Colour::LIGHT_BLUE;

int CellX(int cell) {
  return FIELD_X + 8 * (cell - 1);
}

// A 77-character line with `value` over its first characters, as the callers build it.
EditLine Line77(std::string_view value) {
  EditLine line;
  line.Fill(EDIT_LINE_LENGTH);
  for (std::size_t i = 0; i < value.size(); ++i) line[static_cast<int>(i) + 1] = value[i];
  return line;
}

TextField MakeField(int max_len, int start_pos, int exit_mode, int ask_quit = 0) {
  TextField field;
  field.SetColours(BACK, TEXT, CARET);
  field.AskQuit = static_cast<std::uint8_t>(ask_quit);
  field.Place(FIELD_X, FIELD_Y, static_cast<std::int16_t>(start_pos),
              static_cast<std::int16_t>(max_len), static_cast<std::int16_t>(exit_mode));
  return field;
}

// Scripts that use the pointer begin with a wait: the editor reads the pointer position
// twice as it starts, and those reads would take a click delivered at once.
// Starts the script on a panel face of the field's background colour and runs one edit.
std::string Edit(std::string_view script, TextField& field, std::string_view initial) {
  headless::Start(script);
  SetFillStyle(SOLID_FILL, BACK);
  Bar(FIELD_X - 10, FIELD_Y - 5, FIELD_X + 8 * field.MaxLen + 10, FIELD_Y + 20);
  EditLine text = Line77(initial);
  EditText(text, text, field);
  EXPECT_EQ(text.Len(), EDIT_LINE_LENGTH);
  return text.Str().substr(0, static_cast<std::size_t>(field.MaxLen));
}

struct Case {
  const char* name;
  const char* initial;  // the first MaxLen characters; blanks follow
  int max_len, start_pos, exit_mode;
  const char* script;
  const char* text;  // characters 1..MaxLen afterwards
  int caret, last_key;
};

TEST(TextFieldTest, KeyTable) {
  const Case cases[] = {
      {"enter at once", "abc  ", 5, 2, 1, "key Enter", "abc  ", 2, 13},
      {"overwrite typing", "abc  ", 5, 1, 1, "text xy\nkey Enter", "xyc  ", 3, 13},
      {"typing on the last cell", "abcde", 5, 5, 1, "text xy\nkey Enter", "abcdy", 5, 13},
      {"insert pushes the last out", "abcde", 5, 1, 1, "key Ins\ntext x\nkey Enter", "xabcd", 2,
       13},
      {"insert on the last cell", "abcde", 5, 5, 1, "key Ins\ntext xy\nkey Enter", "abcdy", 5, 13},
      {"insert in the middle", "ab   ", 5, 2, 1, "key Ins\ntext x\nkey Enter", "axb  ", 3, 13},
      {"backspace on cell 1", "abcde", 5, 1, 1, "key Backspace\nkey Enter", "abcde", 1, 13},
      {"backspace in the middle", "abcde", 5, 3, 1, "key Backspace\nkey Enter", "acde ", 2, 13},
      {"backspace on the last cell", "abcde", 5, 5, 1, "key Backspace\nkey Enter", "abce ", 4, 13},
      {"delete in the middle", "abcde", 5, 2, 1, "key Del\nkey Enter", "acde ", 2, 13},
      {"delete on the last cell", "abcde", 5, 5, 1, "key Del\nkey Enter", "abcd ", 5, 13},
      {"home", "abcde", 5, 4, 1, "key Home\nkey Enter", "abcde", 1, 13},
      {"left stops on cell 1", "abcde", 5, 2, 1, "key Left x3\nkey Enter", "abcde", 1, 13},
      {"right stops on the last cell", "abcde", 5, 4, 1, "key Right x3\nkey Enter", "abcde", 5, 13},
      {"end after two letters", "ab", 30, 1, 1, "key End\nkey Enter",
       "ab                            ", 3, 13},
      {"end in a full field", "abcdefghijklmnopqrstuvwxyz0123", 30, 1, 1, "key End\nkey Enter",
       "abcdefghijklmnopqrstuvwxyz0123", 30, 13},
      {"end in a blank field", "", 30, 5, 1, "key End\nkey Enter", "                              ",
       1, 13},
      {"end counts inner blanks", "a b  ", 5, 1, 1, "key End\nkey Enter", "a b  ", 4, 13},
      {"escape in mode 1 restores", "abc  ", 5, 1, 1, "text xyz\nkey Esc", "abc  ", 4, 27},
      {"escape in mode 0 is ignored", "abc  ", 5, 1, 0, "key Esc\ntext x\nkey Enter", "xbc  ", 2,
       13},
      {"escape in mode 2 is ignored", "abc  ", 5, 1, 2, "key Esc\ntext x\nkey Enter", "xbc  ", 2,
       13},
      {"escape in mode 3 ends", "abc  ", 5, 1, 3, "text x\nkey Esc", "abc  ", 2, 27},
      {"tab ignored in mode 1", "abc  ", 5, 1, 1, "key Tab\nkey Up\nkey F1\nkey Enter", "abc  ", 1,
       13},
      {"tab ends mode 3", "abc  ", 5, 2, 3, "key Tab", "abc  ", 2, 9},
      {"tab ends mode 2", "abc  ", 5, 2, 2, "key Tab", "abc  ", 2, 9},
      {"up ends mode 3", "abc  ", 5, 1, 3, "text x\nkey Up", "xbc  ", 2, 1072},
      {"down ends mode 3", "abc  ", 5, 1, 3, "key Down", "abc  ", 1, 1080},
      {"page up ends mode 3", "abc  ", 5, 1, 3, "key PgUp", "abc  ", 1, 1073},
      {"F1 ends mode 3", "abc  ", 5, 1, 3, "key F1", "abc  ", 1, 1059},
      {"F1 ends mode 2", "abc  ", 5, 1, 2, "key F1", "abc  ", 1, 1059},
      {"arrows do not end mode 3", "abc  ", 5, 1, 3, "key Right\nkey Left\nkey Home\nkey Enter",
       "abc  ", 1, 13},
      {"latin-1 character", "abc  ", 5, 1, 1, "text \u00e9\nkey Enter",
       "\xe9"
       "bc  ",
       2, 13},
      {"start before cell 1", "abc  ", 5, 0, 1, "text x\nkey Enter", "xbc  ", 2, 13},
      {"start past the last cell", "abc  ", 5, 9, 1, "key Enter", "abc  ", 5, 13},
      {"blank typed like any character", "abc  ", 5, 1, 1, "key Space\nkey Enter", " bc  ", 2, 13},
      {"left click places the caret", "abcde", 5, 1, 1, "wait 100\nclick 100 280\nkey Enter",
       "abcde", 3, 13},
      {"click on the right edge of the area", "abcde", 5, 1, 1,
       "wait 100\nclick 120 280\nkey Enter", "abcde", 5, 13},
      {"right click does nothing", "abcde", 5, 1, 1, "wait 100\nclick 100 280 right\nkey Enter",
       "abcde", 1, 13},
      {"both buttons do nothing", "abcde", 5, 1, 1, "wait 100\nclick 100 280 left+right\nkey Enter",
       "abcde", 1, 13},
      {"click below the field does nothing", "abcde", 5, 1, 1, "wait 100\nclick 100 288\nkey Enter",
       "abcde", 1, 13},
      {"release far right", "abcde", 5, 1, 1, "wait 100\npress 90 280\nrelease 600 280\nkey Enter",
       "abcde", 5, 13},
      {"release left of the field", "abcde", 5, 4, 1,
       "wait 100\npress 90 280\nrelease 0 280\nkey Enter", "abcde", 1, 13},
      {"typing after a click", "abcde", 5, 1, 1, "wait 100\nclick 98 272\ntext x\nkey Enter",
       "abxde", 4, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextField field = MakeField(c.max_len, c.start_pos, c.exit_mode);
    EXPECT_EQ(Edit(c.script, field, c.initial), c.text);
    EXPECT_EQ(field.CaretPos, c.caret);
    EXPECT_EQ(field.LastKey, c.last_key);
    EXPECT_TRUE(headless::ScriptDone());
  }
}

TEST(TextFieldTest, EscapeAsksQuitWhenAskQuitIsSet) {
  struct QuitCase {
    const char* name;
    const char* script;
    const char* text;
    int last_key;
  };
  const QuitCase cases[] = {
      // No is preselected: Enter goes on with the same edit.
      {"no goes on", "text x\nkey Esc\nkey Enter\ntext y\nkey Enter", "xyc  ", 13},
      {"yes ends as escape", "text x\nkey Esc\nkey Up\nkey Enter", "abc  ", 27},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextField field = MakeField(5, 1, 1, 1);
    EXPECT_EQ(Edit(c.script, field, "abc"), c.text);
    EXPECT_EQ(field.LastKey, c.last_key);
    bool asked = false;
    for (const headless::TextRecord& record : headless::TextLog()) {
      asked = asked || record.Text == "Quit?";
    }
    EXPECT_TRUE(asked);
    // Cells drawn after the question are still in the field's font.
    for (const headless::TextRecord& record : headless::TextLog()) {
      if (record.Y == FIELD_Y) {
        EXPECT_EQ(record.Font, SMALL_FONT) << record.Text;
      }
    }
  }
}

TEST(TextFieldTest, FieldLongerThanTheLineStopsAtItsEnd) {
  TextField field = MakeField(100, 1, 1);
  const std::string text = Edit("key End\nkey Right x80\nkey Ins\ntext xy\nkey Enter", field, "ab");
  EXPECT_EQ(field.CaretPos, EDIT_LINE_LENGTH);
  EXPECT_EQ(text, "ab" + std::string(74, ' ') + "y");
}

TEST(TextFieldTest, InsertModePersistsInTheRecord) {
  TextField field = MakeField(5, 1, 1);
  Edit("key Ins\nkey Enter", field, "abc");
  EXPECT_EQ(field.InsertMode, 1);
  EXPECT_EQ(Edit("text x\nkey Enter", field, "abc"), "xabc ");
  EXPECT_EQ(Edit("key Ins\ntext x\nkey Enter", field, "abc"), "xbc  ");
  EXPECT_EQ(field.InsertMode, 0);
}

// A proposal goes whole with the first character, Backspace or Delete; a caret key, Insert or
// a click in the cells first keeps it. It holds for one edit only.
TEST(TextFieldTest, AProposalIsReplacedUnlessTheCaretMovesFirst) {
  struct ProposalCase {
    const char* script;
    const char* text;
  };
  const ProposalCase cases[] = {
      {"text xy\nkey Enter", "xy    "},
      {"key Backspace\nkey Enter", "      "},
      {"key Del\ntext z\nkey Enter", "z     "},
      {"key Enter", "abcd  "},
      {"key Left\ntext x\nkey Enter", "abcx  "},
      {"key Home\ntext x\nkey Enter", "xbcd  "},
      {"key Ins\ntext x\nkey Enter", "abcdx "},
      {"wait 100\nclick 81 280\ntext x\nkey Enter", "xbcd  "},
  };
  for (const ProposalCase& c : cases) {
    SCOPED_TRACE(c.script);
    TextField field = MakeField(6, 5, 1);
    field.Proposed = 1;
    EXPECT_EQ(Edit(c.script, field, "abcd"), c.text);
    EXPECT_EQ(field.Proposed, 0);
    EXPECT_EQ(Edit("text x\nkey Enter", field, "abcd"), "abcdx ") << "the next edit";
  }
}

// With ClickEnds a press outside the cells ends the edit at once and says where it was, the
// button still down for the caller; a click in them still places the caret.
TEST(TextFieldTest, APressOutsideEndsTheEditWhenAsked) {
  TextField field = MakeField(6, 1, 1);
  field.ClickEnds = 1;
  EXPECT_EQ(
      Edit("wait 100\nclick 85 280\ntext x\nwait 100\npress 300 100\nrelease 310 90", field, "abc"),
      "xbc   ");
  EXPECT_EQ(field.LastKey, CLICK_OUTSIDE);
  EXPECT_EQ(field.ClickX, 300);
  EXPECT_EQ(field.ClickY, 100);
  // Where the button comes up is left to the caller.
  int x = 0, y = 0, buttons = 0;
  EXPECT_FALSE(ReadPointer(x, y, buttons));
  EXPECT_EQ(x, 310);
  EXPECT_EQ(y, 90);
  field.ClickEnds = 0;
  EXPECT_EQ(Edit("wait 100\nclick 300 100\nkey Enter", field, "abc"), "abc   ");
  EXPECT_EQ(field.LastKey, 13);
}

TEST(TextFieldTest, EscapeLeavesTheEditedCharactersOnTheScreen) {
  TextField field = MakeField(5, 1, 1);
  Edit("text xy\nkey Esc", field, "abc");
  // The last character drawn in each of the first two cells is the typed one.
  std::string shown = "..";
  for (const headless::TextRecord& record : headless::TextLog()) {
    for (int cell = 1; cell <= 2; ++cell) {
      if (record.X == CellX(cell) && record.Y == FIELD_Y) shown[cell - 1] = record.Text[0];
    }
  }
  EXPECT_EQ(shown, "xy");
}

TEST(TextFieldTest, TextIsDrawnInTheSmallFontCellByCell) {
  TextField field = MakeField(5, 1, 1);
  Edit("key Enter", field, "abcde");
  const auto& log = headless::TextLog();
  ASSERT_GE(log.size(), 5u);
  for (int cell = 1; cell <= 5; ++cell) {
    const headless::TextRecord& record = log[static_cast<std::size_t>(cell - 1)];
    EXPECT_EQ(record.X, CellX(cell));
    EXPECT_EQ(record.Y, FIELD_Y);
    EXPECT_EQ(record.Font, SMALL_FONT);
    EXPECT_EQ(record.Size, 5);
    EXPECT_EQ(record.Colour, TEXT);
    EXPECT_EQ(record.Text, std::string(1, "abcde"[cell - 1]));
  }
}

TEST(TextFieldTest, CaretIsErasedOnReturn) {
  // A blank field: after the edit every pixel of the cells is the background again.
  for (const char* script : {"key Enter", "key Ins\nkey Enter"}) {
    SCOPED_TRACE(script);
    TextField field = MakeField(5, 3, 1);
    Edit(script, field, "");
    for (int x = CellX(1) - 1; x <= CellX(5) + 6; ++x) {
      for (int y = FIELD_Y + 2; y <= FIELD_Y + 15; ++y) ASSERT_EQ(GetPixel(x, y), BACK);
    }
  }
}

// The pointer takes the I-beam over the field and the arrow elsewhere, and keeps the last shape
// set after the edit. The edit starts from the cells 1..MaxLen - 1 of the field but follows the
// pointer over one column more, so a pointer that starts in that column keeps the arrow.
TEST(TextFieldTest, PointerShapeFollowsThePointerOverTheField) {
  struct ShapeCase {
    const char* name;
    int start_x, start_y;  // where the pointer is when the edit begins
    const char* script;    // after a Tab that lets the edit start
    int end_x, end_y;      // where it is when the edit ends
    bool beam;
  };
  const ShapeCase cases[] = {
      {"starts over the field", 90, 280, "", 90, 280, true},
      {"starts beside the field", 300, 300, "", 300, 300, false},
      {"starts in the column past the last cell", 116, 280, "", 116, 280, false},
      {"moves onto the field", 300, 300, "move 81 287\n", 81, 287, true},
      {"moves off the field", 90, 280, "move 90 288\n", 90, 288, false},
      {"moves into the column past the last cell", 300, 300, "move 120 272\n", 120, 272, true},
  };
  constexpr int SCREEN_COLOUR = Colour::MAGENTA;
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    headless::Start("move " + std::to_string(c.start_x) + " " + std::to_string(c.start_y) +
                    "\nkey Tab\n" + c.script + "key Enter");
    SetFillStyle(SOLID_FILL, SCREEN_COLOUR);
    Bar(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    SetFillStyle(SOLID_FILL, BACK);
    Bar(FIELD_X - 10, FIELD_Y - 5, FIELD_X + 50, FIELD_Y + 20);
    int x = 0, y = 0;
    GetPointerPosition(x, y);  // takes the first move
    TextField field = MakeField(5, 1, 1);
    EditLine text = Line77("abcde");
    EditText(text, text, field);
    GetPointerPosition(x, y);
    ASSERT_EQ(x, c.end_x);
    ASSERT_EQ(y, c.end_y);
    // Left of the hot spot the I-beam is black; the arrow leaves the screen showing there.
    const headless::Rgb seen = headless::PresentedPixel(x - 1, y);
    const headless::Rgb screen = headless::PresentedPixel(x - 1, y, false);
    EXPECT_EQ(seen == screen, !c.beam);
    EXPECT_EQ(seen == headless::Rgb{}, c.beam);
  }
}

TEST(TextFieldTest, ClockHundredthsCountsWithinTheMinute) {
  headless::Start("");  // the virtual clock starts at 12:00:00.00
  struct Case {
    int delay_ms;
    unsigned reading;
  };
  const Case cases[] = {{0, 0}, {1234, 123}, {57766, 5900}, {990, 5999}, {10, 0}};
  for (const Case& c : cases) {
    Delay(c.delay_ms);
    EXPECT_EQ(ClockHundredths(), c.reading) << "after " << c.delay_ms << " ms more";
  }
}

// One snapped picture, read back as RGB.
class Snap {
 public:
  explicit Snap(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return;
    image.format = PNG_FORMAT_RGB;
    rgb_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb_.data(), 0, nullptr)) rgb_.clear();
  }
  bool Loaded() const { return rgb_.size() == 3u * SCREEN_WIDTH * SCREEN_HEIGHT; }
  std::vector<unsigned char> At(int x, int y) const {
    const auto at = rgb_.begin() + 3 * (y * SCREEN_WIDTH + x);
    return {at, at + 3};
  }

 private:
  std::vector<unsigned char> rgb_;
};

TEST(TextFieldTest, CaretShapesAndBlink) {
  struct Case {
    const char* name;
    const char* script;  // ends with "snap caret"
    int cell;
    bool insert;   // underline rather than block
    bool visible;  // the caret is on in the snap
  };
  const Case cases[] = {
      {"block on the start cell", "snap caret", 3, false, true},
      {"block moved right", "key Right\nsnap caret", 4, false, true},
      {"underline after insert", "key Ins\nsnap caret", 3, true, true},
      {"off after half a second", "wait 600\nsnap caret", 3, false, false},
      {"on again after a second", "wait 1050\nsnap caret", 3, false, true},
      {"underline blinks too", "key Ins\nwait 600\nsnap caret", 3, true, false},
  };
  const TempFolder folder("fields_caret_test");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path dir = folder / c.name;
    TextField field = MakeField(5, 3, 1);
    // The Tab (ignored in mode 1) lets the edit draw its caret before the script goes on.
    headless::Start("key Tab\n" + std::string(c.script) + "\nkey Enter", {dir, true});
    SetFillStyle(SOLID_FILL, BACK);
    Bar(FIELD_X - 10, FIELD_Y - 5, FIELD_X + 50, FIELD_Y + 20);
    PutPixel(600, 470, CARET);  // colour references for the snapped picture
    PutPixel(601, 470, BACK);
    EditLine text = Line77("");  // blank cells: the caret is all there is to see
    EditText(text, text, field);
    const Snap snap(dir / "caret.png");
    ASSERT_TRUE(snap.Loaded());
    const auto caret = snap.At(600, 470), back = snap.At(601, 470);
    for (int cell = 1; cell <= 5; ++cell) {
      for (int y = FIELD_Y + 2; y <= FIELD_Y + 15; ++y) {
        const bool lit = cell == c.cell && c.visible && (!c.insert || y == FIELD_Y + 15);
        for (int x = CellX(cell) - 1; x <= CellX(cell) + 6; ++x) {
          ASSERT_EQ(snap.At(x, y), lit ? caret : back)
              << "cell " << cell << " at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
