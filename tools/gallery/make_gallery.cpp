// make-gallery [OUT_DIR]: draws each widget of the program on the headless backend, drives it
// with a short script to the state worth showing, and snaps it as OUT_DIR/<name>.png.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "fields/message_box.h"
#include "fields/number_field.h"
#include "fields/text_field.h"
#include "model/schedule.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "screen/choice_list.h"
#include "screen/face_picture.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"

namespace {

std::filesystem::path out_dir;

void StartScript(const std::string& script) {
  headless::Options options;
  options.OutDir = out_dir;
  headless::Start(script, options);
  SetPanelStyle(Colour::CYAN, Colour::LIGHT_GREY, 5, SharedPanelStyle);
  SetPanelRaised(1, SharedPanelStyle);
}

// A picture that needs no input: written as it stands, without the pointer.
void Write(const char* name) {
  const auto file = out_dir / (std::string(name) + ".png");
  if (!headless::WritePng(file, false)) {
    std::fprintf(stderr, "make-gallery: cannot write %s\n", file.c_str());
    std::exit(1);
  }
}

void Frame() {
  StartScript("");
  DrawScreenFrame();
  DrawPanel(130, 60, 600, 200, SharedPanelStyle);
  SetPanelRaised(0, SharedPanelStyle);
  DrawPanel(130, 230, 600, 370, SharedPanelStyle);
  SetPanelRaised(1, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(150, 120, "A raised panel, the face of every dialog.");
  OutTextXY(150, 290, "A sunken panel: the current item of a list.");
  Write("frame");
}

// The data-input-type screen, "Manual input" current.
void Menu() {
  StartScript("move 330 330\nsnap choice_list\nkey Enter");
  DrawScreenFrame();
  DrawPanel(70, 120, 500, 160, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(80, 135, "Choose data input type:");
  ChoiceList list;
  list.SetNormalColour(Colour::LIGHT_GREEN);
  list.SetCurrentColour(Colour::LIGHT_GREEN);
  list.SetItem(0, "Load data");
  list.SetItem(1, "Manual input");
  list.SetItem(2, "Quit");
  list.PlaceColumn(70, 200, 120, 20, 5, 2);
  list.DrawAll();
  ShowPointer();
  list.Run(1);
  HidePointer();
}

// The name of a subject being entered, the caret after its last letter.
void Field() {
  StartScript("move 420 400\nkey End\nsnap text_field\nkey Enter");
  DrawScreenFrame();
  DrawPanel(70, 150, 500, 180, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(80, 161, "Subject # 1");
  DrawPanel(70, 250, 500, 300, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(80, 260, "Enter the subject's name:");
  TextField field;
  field.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
  field.Place(80, 272, 1, 30, 1);
  EditLine text;
  text.Fill(EDIT_LINE_LENGTH);
  const std::string name = "Linear Algebra";
  for (std::size_t i = 0; i < name.size(); ++i) text[static_cast<int>(i) + 1] = name[i];
  EditText(text, text, field);
  HidePointer();
}

// A course count out of range: the numeric entry answers with its message.
void Message() {
  StartScript("move 420 400\ntext 50\nkey Enter\nsnap message\nkey Esc\nkey Esc");
  DrawScreenFrame();
  DrawPanel(70, 150, 600, 180, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(80, 161, "Subject: Linear Algebra");
  DrawPanel(70, 250, 600, 300, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(80, 260, "How many courses does this subject have?");
  NumberField field;
  field.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
  field.Place(80, 272, 1, 5, 1);
  field.SetRange(1, 40, 0);
  EditLine blank;
  blank.Fill(EDIT_LINE_LENGTH);
  long double value = 0;
  EditNumber(blank, value, field);
  HidePointer();
}

void Question() {
  StartScript("move 520 95\nsnap yes_no\nkey Enter");
  DrawScreenFrame();
  AskYesNo("Quit?");
}

void Faces() {
  StartScript("");
  DrawScreenFrame();
  DrawPanel(70, 215, 500, 355, SharedPanelStyle);
  DrawFacePicture(372, 222, "ecstatic.fst");
  Write("face_happy");

  StartScript("");
  DrawScreenFrame();
  DrawPanel(70, 160, 500, 330, SharedPanelStyle);
  DrawFacePicture(300, 200, "owhelmed.fst");
  Write("face_overwhelmed");
}

}  // namespace

int main(int argc, char** argv) {
  out_dir = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(SLOTSMITH_DOCS_DIR);
  std::filesystem::create_directories(out_dir);
  try {
    Frame();
    Menu();
    Message();
    Question();
    Field();
    Faces();
    // The script backend also writes its text log there; the gallery has no use for it.
    std::filesystem::remove(out_dir / "text.log");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-gallery: %s\n", error.what());
    return 1;
  }
  return 0;
}
