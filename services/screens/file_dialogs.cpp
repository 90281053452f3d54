// The load and save dialogs on the data file: a file name field with a proposal, and the data
// files of the current folder to pick from; the load dialog lists catalogues too, and loading
// one opens its subject picker.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fields/caret_blink.h"
#include "fields/message_box.h"
#include "fields/shared_fields.h"
#include "fields/text_field.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/file_transfer.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "private/button.h"
#include "private/data_file_guard.h"
#include "private/folder_files.h"
#include "private/subject_picker.h"
#include "screen/at_rest.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/catalog.h"
#include "services/notice_panel.h"
#include "services/regular_file.h"
#include "services/schedule_file.h"
#include "services/services.h"
#include "services/text_helpers.h"

namespace {

namespace fs = std::filesystem;

constexpr int NAME_X = 124, NAME_Y = 78, NAME_CELLS = 60;
constexpr int FIELD_Y = NAME_Y - 4;  // the name field's row
constexpr int LIST_X = 124, LIST_Y = 176, LIST_WIDTH = 240, LIST_ROWS = 10;
// What an item shows of a name: after the items' leading blank, 26 characters of the default
// font leave about the same margin on both sides of the item; a longer name is shortened.
constexpr std::size_t LIST_NAME_CHARS = 26;
static_assert(LIST_NAME_CHARS + 1 <= CHOICE_TEXT_LENGTH - 1, "an item holds a shortened name");
// Two columns of names fit above the buttons.
constexpr std::size_t LISTED_FILES = 2 * LIST_ROWS;
constexpr int BUTTON_Y = 402, OK_X = 432, CANCEL_X = 532;
// Two clicks on one file within this time (hundredths of a second) open or save it.
constexpr unsigned DOUBLE_CLICK_HUNDREDTHS = 50;

// The file proposed next: schedule.json at first, then the file last loaded or saved, named
// as the user typed it or as the list showed it.
FolderFile last_file;
bool last_file_known = false;
// After a catalogue is taken, the data file proposed for it: the catalogue's name with the
// data files' extension. It is not "the file last loaded": saving there asks "Overwrite?".
std::optional<FolderFile> catalogue_proposal;

// A file put into the folder from beyond the program (a shared term): the load dialog proposes
// it until a file is loaded. Saving, printing and the term shared go on with the file last
// loaded or saved, so that a save never replaces the newcomer unasked.
std::optional<FolderFile> offered_file;

FolderFile Proposal() {
  if (last_file_known) return last_file;
  return catalogue_proposal.value_or(TypedFile("schedule.json"));
}

FolderFile LoadProposal() {
  if (std::string offered = TakeProposedFile(); !offered.empty()) offered_file = TypedFile(offered);
  return offered_file.value_or(Proposal());
}

// What the save dialog proposes: the proposal, or its name in the current folder when the
// proposal's folder cannot be written (a sample loaded from the installation).
FolderFile SaveProposal() {
  FolderFile file = Proposal();
  const fs::path folder = file.Path.parent_path();
  if (folder.empty() || ::access(folder.c_str(), W_OK) == 0) return file;
  const std::size_t slash = file.Shown.rfind('/');
  return {file.Shown.substr(slash + 1), file.Path.filename()};
}

void Remember(const FolderFile& file) {
  last_file = file;
  last_file_known = true;
  catalogue_proposal.reset();
}

}  // namespace

void ForgetDataFile() {
  TakeProposedFile();
  offered_file.reset();
  last_file_known = false;
  catalogue_proposal.reset();
}

bool IsTheDataFile(const std::string& file) {
  return last_file_known && ReplacesFile(file, LinkRule::Replace, last_file.Path);
}

namespace {

// The data file library's reasons name the file by its path, in UTF-8; the screen shows
// Latin-1.
std::string Shown(const std::string& reason) {
  return ShownInLatin1(reason);
}

// The dialog: the name field (with the proposal, or the file last clicked, marked so that the
// first character typed replaces it), the list of data files, and two buttons. The name field
// or the list has the keyboard; a click works on either.
class FileDialog {
 public:
  explicit FileDialog(bool save) : save_(save), files_(DataFilesHere(!save)) {
    static_assert(LISTED_FILES <= MAX_CHOICE_ITEMS, "every listed file is an item of the list");
    if (files_.size() > LISTED_FILES) {
      unlisted_ = files_.size() - LISTED_FILES;
      files_.resize(LISTED_FILES);
    }
    Offer(save ? SaveProposal() : LoadProposal());
  }

  // Asks for a file until the user takes one (true, in `file`) or leaves.
  bool AskName(FolderFile& file);

  // The dialog at rest, with `name` taken and nothing else to click, under a notice or a
  // question: the frame, the two panels and the name.
  void DrawAtRest(const std::string& name);

 private:
  enum class Answer { Going, Taken, Left };

  // The frame and the two panels with the dialog's title.
  void DrawPanels();
  void DrawScreen();
  // The name field has the keyboard until a key or a click outside it ends the edit.
  Answer EditName();
  // The list has the keyboard until a key or a click sends it back to the name.
  Answer RunList();
  // A press of the left button at (x, y): on a button it is followed until it comes up,
  // elsewhere it counts as a click where it comes up.
  Answer Press(int x, int y);
  Answer Click(int x, int y);
  // Draws `file` as the current one of the list (none: -1).
  void Mark(int file);
  // With the list's keyboard: `file` becomes the current one, and the name field shows it, so
  // that Enter takes what the field shows.
  void MarkInList(int file);
  // The name in the field, as it stands while the field does not edit it, and the field's
  // clean background.
  void DrawName(const std::string& name);
  void ClearName();
  // Marks the listed file that `name` means (as typed, or with the data files' extension).
  void MarkTyped(const std::string& name);
  // Puts `file` into the name field, as the proposal or the file chosen in the list.
  void Offer(const FolderFile& file);

  bool save_;
  std::vector<FolderFile> files_;
  std::size_t unlisted_ = 0;  // data files past the listed ones, which only a typed name takes
  std::string typed_;         // the name in the field
  bool offered_ = true;       // typed_ is the proposal or a chosen file, not what the user typed
  std::filesystem::path offered_path_;  // the file offered, whatever the screen shows of its name
  bool list_focus_ = false;
  int marked_ = -1;  // the file drawn as current in the list
  int last_clicked_ = -1;
  unsigned last_click_time_ = 0;
  ChoiceList list_;
};

void FileDialog::DrawPanels() {
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  DrawPanel(110, 40, 630, 112, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(124, 54, save_ ? "Save the data to the file:" : "Load the data from the file:");
  DrawPanel(110, 122, 630, 450, SharedPanelStyle);
}

void FileDialog::DrawName(const std::string& name) {
  // A character of the field's font in each cell.
  SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
  SetColor(SharedTextField.TextColour);
  for (std::size_t k = 0; k < name.size() && k < NAME_CELLS; ++k) {
    OutTextXY(NAME_X + 8 * static_cast<int>(k), FIELD_Y, name.substr(k, 1));
  }
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
}

void FileDialog::DrawAtRest(const std::string& name) {
  HidePointer();
  DrawPanels();
  DrawName(name);
  ShowPointer();
}

void FileDialog::MarkInList(int file) {
  Mark(file);
  Offer(files_[static_cast<std::size_t>(file)]);
  HidePointer();
  ClearName();
  DrawName(typed_);
  ShowPointer();
}

void FileDialog::ClearName() {
  SetFillStyle(SOLID_FILL, SharedTextField.BackColour);
  Bar(NAME_X - 1, FIELD_Y + 2, NAME_X + 8 * NAME_CELLS, FIELD_Y + 15);
}

void FileDialog::DrawScreen() {
  HidePointer();
  DrawPanels();
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(
      124, 136,
      save_ ? "Data files in this folder:" : "Data files and catalogues (.csv) in this folder:");
  SetColor(Colour::WHITE);
  if (files_.empty()) {
    OutTextXY(LIST_X, LIST_Y, "(none yet)");
  } else {
    OutTextXY(124, 150,
              save_ ? "Tab or Down: to the list. A click takes a file, two save it."
                    : "Tab or Down: to the list. A click takes a file, two open it.");
  }
  OutTextXY(124, 426,
            save_ ? "Enter or Save: save.  Esc or Cancel: leave without saving."
                  : "Enter or Load: load.  Esc or Cancel: leave the data as it is.");
  DrawButton(OK_X, BUTTON_Y, save_ ? "Save" : "Load");
  DrawButton(CANCEL_X, BUTTON_Y, "Cancel");
  if (unlisted_ > 0) {
    SetColor(Colour::WHITE);
    OutTextXY(LIST_X, BUTTON_Y + 4, std::to_string(unlisted_) + " more: type the name.");
  }
  if (!files_.empty()) {
    list_.Init();
    list_.SetNormalColour(Colour::LIGHT_GREEN);
    list_.SetCurrentColour(Colour::YELLOW);
    std::vector<std::string> names;
    for (const FolderFile& file : files_) names.push_back(file.Shown);
    const std::vector<std::string> shown = ShortenedNames(names, LIST_NAME_CHARS);
    for (std::size_t i = 0; i < files_.size(); ++i) {
      list_.SetItem(static_cast<std::uint8_t>(i), " " + shown[i]);
    }
    list_.PlaceColumn(LIST_X, LIST_Y, LIST_WIDTH, 18, 4,
                      static_cast<std::uint8_t>(files_.size() - 1));
    // Past ten names the list goes on in a second column.
    for (std::size_t i = LIST_ROWS; i < files_.size(); ++i) {
      list_.ItemX[i] = static_cast<std::int16_t>(LIST_X + LIST_WIDTH + 12);
      list_.ItemY[i] = static_cast<std::int16_t>(LIST_Y + 22 * (i - LIST_ROWS));
    }
    list_.DrawAll();
    marked_ = -1;
    MarkTyped(typed_);
  }
  ShowPointer();
}

void FileDialog::Mark(int file) {
  HidePointer();
  if (marked_ >= 0) list_.PaintItem(1, static_cast<std::uint8_t>(marked_));
  marked_ = file;
  if (marked_ >= 0) list_.PaintItem(0, static_cast<std::uint8_t>(marked_));
  ShowPointer();
}

void FileDialog::MarkTyped(const std::string& name) {
  auto named = [&](const std::string& shown) {
    return std::find_if(files_.begin(), files_.end(),
                        [&](const FolderFile& f) { return f.Shown == shown; });
  };
  auto at = named(name);
  if (at == files_.end()) at = named(WithDataExtension(TypedFile(name)).Shown);
  const int file = at == files_.end() ? -1 : static_cast<int>(at - files_.begin());
  if (file != marked_) Mark(file);
}

void FileDialog::Offer(const FolderFile& file) {
  typed_ = file.Shown;
  offered_path_ = file.Path;
  offered_ = true;
}

FileDialog::Answer FileDialog::Press(int x, int y) {
  if (OnButton(OK_X, BUTTON_Y, x, y)) {
    if (!FollowButtonPress(OK_X, BUTTON_Y, save_ ? "Save" : "Load")) return Answer::Going;
    if (list_focus_ && marked_ >= 0) Offer(files_[static_cast<std::size_t>(marked_)]);
    return typed_.empty() ? Answer::Going : Answer::Taken;
  }
  if (OnButton(CANCEL_X, BUTTON_Y, x, y)) {
    return FollowButtonPress(CANCEL_X, BUTTON_Y, CANCEL_TEXT) ? Answer::Left : Answer::Going;
  }
  // Elsewhere a click counts where the button comes up.
  int buttons = 0;
  while (ReadPointer(x, y, buttons)) {
  }
  return Click(x, y);
}

FileDialog::Answer FileDialog::Click(int x, int y) {
  auto inside = [&](int x1, int y1, int x2, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
  };
  for (int i = 0; i < static_cast<int>(files_.size()); ++i) {
    if (!inside(list_.ItemX[i], list_.ItemY[i], list_.ItemX[i] + list_.ItemWidth,
                list_.ItemY[i] + list_.ItemHeight)) {
      continue;
    }
    const unsigned now = ClockHundredths();
    const bool second =
        i == last_clicked_ && HundredthsSince(last_click_time_, now) <= DOUBLE_CLICK_HUNDREDTHS;
    last_clicked_ = second ? -1 : i;
    last_click_time_ = now;
    Offer(files_[static_cast<std::size_t>(i)]);
    Mark(i);
    // A click takes the file into the name field, where Enter opens it and typing replaces it.
    list_focus_ = false;
    return second ? Answer::Taken : Answer::Going;
  }
  // A click on the name field gives it the keyboard.
  if (inside(NAME_X, FIELD_Y, NAME_X + 8 * NAME_CELLS, NAME_Y + 11)) list_focus_ = false;
  return Answer::Going;
}

FileDialog::Answer FileDialog::EditName() {
  EditLine buffer;
  buffer.Fill(EDIT_LINE_LENGTH);
  for (int k = 1; k <= NAME_CELLS && k <= static_cast<int>(typed_.size()); ++k) {
    buffer[k] = typed_[static_cast<std::size_t>(k - 1)];
  }
  const EditLine before = buffer;
  // The caret after the name: editing it goes on at its end.
  const int start = std::min<int>(static_cast<int>(typed_.size()) + 1, NAME_CELLS);
  SharedTextField.Place(NAME_X, FIELD_Y, static_cast<std::int16_t>(start), NAME_CELLS, 3);
  // The field's cells are drawn over a clean background: a clicked file's name may be shorter
  // than what stood there.
  HidePointer();
  ClearName();
  ShowPointer();
  SharedTextField.Proposed = offered_ ? 1 : 0;
  SharedTextField.ClickEnds = 1;
  // The file of the name being typed is marked in the list.
  SharedTextField.Changed = [this](const EditLine& text) {
    MarkTyped(TrimBlanks(std::string_view(text.Chars.data(), NAME_CELLS)));
  };
  ShowPointer();
  EditText(buffer, buffer, SharedTextField);
  SharedTextField.ClickEnds = 0;
  SharedTextField.Changed = nullptr;
  // An edit that changed nothing keeps the name whole: a listed name longer than the field,
  // or with blanks at an end, is taken as it is.
  const std::string edited = TrimBlanks(std::string_view(buffer.Chars.data(), NAME_CELLS));
  if (std::string_view(buffer.Chars.data(), NAME_CELLS) !=
      std::string_view(before.Chars.data(), NAME_CELLS)) {
    typed_ = edited;
    offered_ = false;
  }
  const int key = SharedTextField.LastKey;
  Answer answer = Answer::Going;
  if (key == Key::ESCAPE) {
    answer = Answer::Left;
  } else if (key == Key::ENTER) {
    answer = typed_.empty() ? Answer::Going : Answer::Taken;
  } else if (key == CLICK_OUTSIDE) {
    // The edit ended at the press; its button is still down.
    answer = Press(SharedTextField.ClickX, SharedTextField.ClickY);
  } else if (!files_.empty()) {
    // Any other key ending the name field goes to the list of files.
    list_focus_ = true;
    MarkInList(marked_ < 0 ? 0 : marked_);
  }
  HidePointer();
  return answer;
}

FileDialog::Answer FileDialog::RunList() {
  ShowPointer();
  // The keyboard comes first: a key and a press at the same moment count as the key.
  while (!KeyPressed()) {
    int x = 0, y = 0, buttons = 0;
    if (!ReadPointer(x, y, buttons)) continue;
    Answer answer = Answer::Going;
    if (buttons == MOUSE_LEFT) {
      answer = Press(x, y);
    } else {
      // Other buttons do nothing; their press is not seen again.
      while (ReadPointer(x, y, buttons)) {
      }
    }
    HidePointer();
    return answer;
  }
  HidePointer();
  const int last = static_cast<int>(files_.size()) - 1;
  const unsigned char code = ReadKey();
  if (code == Key::ESCAPE) return Answer::Left;
  if (code == Key::ENTER) {
    Offer(files_[static_cast<std::size_t>(marked_)]);
    return Answer::Taken;
  }
  if (code == 0) {
    const int scan = ReadKey();
    if (scan == ScanCode::UP || scan == ScanCode::LEFT) {
      MarkInList(marked_ > 0 ? marked_ - 1 : last);
    }
    if (scan == ScanCode::DOWN || scan == ScanCode::RIGHT) {
      MarkInList(marked_ < last ? marked_ + 1 : 0);
    }
    if (scan != ScanCode::SHIFT_TAB) return Answer::Going;
  }
  // Tab, Shift+Tab or another key: back to the name, which is now the marked file.
  Offer(files_[static_cast<std::size_t>(marked_)]);
  list_focus_ = false;
  return Answer::Going;
}

bool FileDialog::AskName(FolderFile& file) {
  // Escape in these dialogs only leaves the dialog, so it must not ask "Quit?".
  const std::uint8_t ask_quit = SharedTextField.AskQuit;
  SharedTextField.AskQuit = 0;
  DrawScreen();
  list_focus_ = false;
  Answer answer = Answer::Going;
  while (answer == Answer::Going) answer = list_focus_ ? RunList() : EditName();
  SharedTextField.AskQuit = ask_quit;
  if (answer == Answer::Taken)
    file = offered_ ? FolderFile{typed_, offered_path_} : TypedFile(typed_);
  return answer == Answer::Taken;
}

// What a load of a file that is not there says: the file and its folder, and what the list
// offers instead.
std::string MissingFileText(const FolderFile& file) {
  std::error_code failed;
  const std::string here = CurrentFolderShown();
  const std::string folder =
      ShownInLatin1(fs::absolute(file.Path, failed).lexically_normal().parent_path().string());
  const std::string name = ShownInLatin1(file.Path.filename().string());
  // The folder the program runs in is named only where the file would be elsewhere: the list's
  // folder is "this folder" on every screen of the dialog.
  if (folder == here) {
    return "File does not exist: " + name +
           " in this folder. The list shows this folder's data files and catalogues (.csv).";
  }
  return "File does not exist: " + name + " in " + folder +
         ". The list shows the data files and catalogues (.csv) of " + here + ".";
}

// The subject picker of the catalogue read from `file`, and what the import says, over the load
// dialog at rest (`dialog_at_rest`). 1 when TheSchedule holds the subjects taken.
std::uint8_t TakeFromCatalogue(const Catalogue& catalogue, const FolderFile& file,
                               ScreenAtRest& dialog_at_rest) {
  std::vector<std::string> report;
  if (!PickCatalogueSubjects(catalogue, file.Shown, report)) return 0;
  // What the import says stands over the dialog at rest, in place of what the picker left.
  dialog_at_rest.Claim();
  // The schedule comes from no data file now: the next save proposes one named after the
  // catalogue, and asks before it replaces a file.
  last_file_known = false;
  offered_file.reset();
  // In the current folder, where the dialogs' list looks, wherever the catalogue was.
  const fs::path stem =
      fs::path(file.Path).filename().replace_extension(std::string(DATA_EXTENSION));
  catalogue_proposal = FolderFile{ShownInLatin1(stem.string()), stem};
  int courses = 0;
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i)
    courses += TheSchedule.Subjects[i].CourseCount;
  std::string notice = "Taken from " + file.Shown + ": " +
                       std::to_string(TheSchedule.SubjectCount) +
                       (TheSchedule.SubjectCount == 1 ? " subject, " : " subjects, ") +
                       std::to_string(courses) + (courses == 1 ? " course." : " courses.");
  for (const std::string& line : report) {
    std::cerr << "slotsmith: " << line << "\n";
    // Each line of the report is a sentence of the notice.
    notice += "\n" + Shown(line);
    if (!line.empty() && line.back() != '.') notice += '.';
  }
  ShowNotice(notice, NoticeKind::Report);
  return 1;
}

}  // namespace

bool TermAsDataFile(std::string& name, std::string& text) {
  if (TheSchedule.SubjectCount == 0) return false;
  std::string error;
  if (!FormatScheduleText(TheSchedule, text, error)) return false;
  name = Proposal().Path.string();
  return true;
}

std::uint8_t LoadScheduleFile() {
  FileDialog dialog(false);
  FolderFile file;
  if (!dialog.AskName(file)) return 0;
  // A name typed without an extension is the data file of that name when no file has the name
  // as typed. Only a name with nothing at all behind it is missing: a link that leads nowhere
  // or in a circle is named as such by the reader.
  if (!Exists(file.Path) && Exists(WithDataExtension(file).Path)) file = WithDataExtension(file);
  ScreenAtRest rest([&] { dialog.DrawAtRest(file.Shown); });
  if (!Exists(file.Path)) {
    ShowNotice(MissingFileText(file));
    return 0;
  }
  std::string error;
  if (IsCatalogue(file.Path)) {
    auto catalogue = std::make_unique<Catalogue>();
    if (!ReadCatalogueFile(file.Path, *catalogue, error)) {
      ShowNotice("Nothing was loaded. " + Shown(error) + ".");
      return 0;
    }
    return TakeFromCatalogue(*catalogue, file, rest);
  }
  if (!ReadScheduleFile(file.Path, TheSchedule, error)) {
    // A catalogue under another name (a spreadsheet's tab-separated text is often .txt) is
    // taken as one; the data file's reason is given for anything else.
    auto catalogue = std::make_unique<Catalogue>();
    std::string not_catalogue;
    if (file.Path.extension() != DATA_EXTENSION &&
        ReadCatalogueFile(file.Path, *catalogue, not_catalogue)) {
      return TakeFromCatalogue(*catalogue, file, rest);
    }
    // The library's reason names the file, the place and the rule.
    ShowNotice("Nothing was loaded. " + Shown(error) + ".");
    return 0;
  }
  Remember(file);
  offered_file.reset();
  return 1;
}

void SaveScheduleFile() {
  FileDialog dialog(true);
  FolderFile file;
  while (dialog.AskName(file)) {
    // Saved under a name the dialogs list again.
    file = WithDataExtension(file);
    // What cannot be saved onto (a folder, a write-protected file) is refused before
    // "Overwrite?" is asked.
    bool exists = false;
    std::string error;
    const ScreenAtRest rest([&] { dialog.DrawAtRest(file.Shown); });
    if (!CheckScheduleTarget(file.Path, exists, error)) {
      ShowNotice(Shown(error) + ".");
      continue;
    }
    if (exists && !(last_file_known && SameFile(file.Path, last_file.Path))) {
      if (AskYesNo("Overwrite?") != 0) continue;
    }
    if (!WriteScheduleFile(file.Path, TheSchedule, error)) {
      ShowNotice(Shown(error) + ".");
      continue;
    }
    Remember(file);
    ReportFileSaved(file.Path.string());
    ShowNotice("The data is saved in " + file.Shown + ".", NoticeKind::Report);
    return;
  }
}
