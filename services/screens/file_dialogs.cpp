// The load and save dialogs on the data file: a file name field with a proposal, and the data
// files of the current folder to pick from.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fields/message_box.h"
#include "fields/shared_fields.h"
#include "fields/text_field.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/notice_panel.h"
#include "services/schedule_file.h"
#include "services/services.h"
#include "services/text_helpers.h"

namespace {

namespace fs = std::filesystem;

constexpr int NAME_X = 124, NAME_Y = 78, NAME_CELLS = 60;
constexpr int LIST_X = 124, LIST_Y = 176, LIST_WIDTH = 240, LIST_ROWS = 10;

// The name proposed next: schedule.json at first, then the file last loaded or saved. Kept
// as the user typed it (Latin-1).
std::string last_file_name;
bool last_file_known = false;

std::string Proposal() {
  return last_file_known ? last_file_name : "schedule.json";
}

fs::path PathOf(const std::string& latin1_name) {
  return fs::path(Latin1ToUtf8(latin1_name));
}

// The data file library's reasons name the file by its path, in UTF-8; the screen shows
// Latin-1. A reason that is not UTF-8 is shown as it is.
std::string Shown(const std::string& reason) {
  return Utf8ToLatin1(reason).value_or(reason);
}

// Two names of one file: compared as absolute paths with "." and ".." and links resolved as
// far as the files exist.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const fs::path pa = fs::weakly_canonical(fs::absolute(PathOf(a), ec), ec);
  const fs::path pb = fs::weakly_canonical(fs::absolute(PathOf(b), ec), ec);
  return !ec && pa == pb;
}

// The data files of the current folder whose names a list item can show, sorted.
std::vector<std::string> DataFilesHere() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind_ec;
    if (!it->is_regular_file(kind_ec) || it->path().extension() != ".json") continue;
    const std::optional<std::string> name = Utf8ToLatin1(it->path().filename().string());
    if (name && name->size() <= CHOICE_TEXT_LENGTH - 1) names.push_back(*name);
  }
  std::sort(names.begin(), names.end());
  if (names.size() > MAX_CHOICE_ITEMS) names.resize(MAX_CHOICE_ITEMS);
  return names;
}

class FileDialog {
 public:
  explicit FileDialog(bool save) : save_(save), files_(DataFilesHere()) {}

  // Asks for a name until the user takes one (true, in `name`) or leaves with Escape.
  bool AskName(std::string& name);

 private:
  void DrawScreen();

  bool save_;
  std::vector<std::string> files_;
  std::string typed_ = Proposal();
  ChoiceList list_;
};

void FileDialog::DrawScreen() {
  HidePointer();
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  DrawPanel(110, 40, 630, 112, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(124, 54, save_ ? "Save the data to the file:" : "Load the data from the file:");
  DrawPanel(110, 122, 630, 450, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(124, 136, "Data files in this folder:");
  SetColor(Colour::WHITE);
  if (files_.empty()) {
    OutTextXY(LIST_X, LIST_Y, "(none yet)");
  } else {
    OutTextXY(124, 150, "Down or Tab: pick one, Enter: take it, Tab: back to the name.");
  }
  OutTextXY(124, 426,
            save_ ? "Enter saves, Esc leaves without saving."
                  : "Enter loads, Esc leaves with the data as it is.");
  if (!files_.empty()) {
    list_.Init();
    list_.SetNormalColour(Colour::LIGHT_GREEN);
    list_.SetCurrentColour(Colour::YELLOW);
    for (std::size_t i = 0; i < files_.size(); ++i) {
      list_.SetItem(static_cast<std::uint8_t>(i), " " + files_[i]);
    }
    list_.PlaceColumn(LIST_X, LIST_Y, LIST_WIDTH, 18, 4,
                      static_cast<std::uint8_t>(files_.size() - 1));
    // Past ten names the list goes on in a second column.
    for (std::size_t i = LIST_ROWS; i < files_.size(); ++i) {
      list_.ItemX[i] = static_cast<std::int16_t>(LIST_X + LIST_WIDTH + 12);
      list_.ItemY[i] = static_cast<std::int16_t>(LIST_Y + 22 * (i - LIST_ROWS));
    }
    list_.ExitMode = 3;
    list_.DrawAll();
  }
  ShowPointer();
}

bool FileDialog::AskName(std::string& name) {
  // Escape in these dialogs only leaves the dialog, so it must not ask "Quit?".
  const std::uint8_t ask_quit = SharedTextField.AskQuit;
  SharedTextField.AskQuit = 0;
  bool taken = false;
  for (;;) {
    DrawScreen();
    EditLine buffer;
    buffer.Fill(EDIT_LINE_LENGTH);
    for (int k = 1; k <= NAME_CELLS && k <= static_cast<int>(typed_.size()); ++k) {
      buffer[k] = typed_[static_cast<std::size_t>(k - 1)];
    }
    SharedTextField.Place(NAME_X, NAME_Y - 4, 1, NAME_CELLS, 3);
    ShowPointer();
    EditText(buffer, buffer, SharedTextField);
    HidePointer();
    const int key = SharedTextField.LastKey;
    typed_ = TrimBlanks(std::string_view(buffer.Chars.data(), NAME_CELLS));
    if (key == Key::ESCAPE) break;
    if (key == Key::ENTER) {
      if (typed_.empty()) continue;
      name = typed_;
      taken = true;
      break;
    }
    if (files_.empty()) continue;
    // Any other key ending the name field goes to the list of files.
    auto here = std::find(files_.begin(), files_.end(), typed_);
    ShowPointer();
    const std::uint8_t pick =
        list_.Run(static_cast<std::uint8_t>(here == files_.end() ? 0 : here - files_.begin()));
    if (list_.LastKey == Key::ESCAPE) break;
    if (pick < files_.size()) typed_ = files_[pick];
    if (list_.LastKey == Key::ENTER) {
      name = typed_;
      taken = true;
      break;
    }
  }
  SharedTextField.AskQuit = ask_quit;
  return taken;
}

}  // namespace

std::uint8_t LoadScheduleFile() {
  FileDialog dialog(false);
  std::string name;
  if (!dialog.AskName(name)) return 0;
  // Only a name with nothing at all behind it is missing: a link that leads nowhere or in a
  // circle is named as such by the reader.
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(PathOf(name), ec))) {
    ShowMessage(MSG_NO_FILE);
    return 0;
  }
  std::string error;
  if (!ReadScheduleFile(PathOf(name), TheSchedule, error)) {
    // The library's reason names the file, the place and the rule.
    ShowNotice("Nothing was loaded. " + Shown(error) + ".");
    return 0;
  }
  last_file_name = name;
  last_file_known = true;
  return 1;
}

void SaveScheduleFile() {
  FileDialog dialog(true);
  std::string name;
  while (dialog.AskName(name)) {
    // What cannot be saved onto (a folder, a write-protected file) is refused before
    // "Overwrite?" is asked.
    bool exists = false;
    std::string error;
    if (!CheckScheduleTarget(PathOf(name), exists, error)) {
      ShowNotice(Shown(error) + ".");
      continue;
    }
    if (exists && !(last_file_known && SameFile(name, last_file_name))) {
      if (AskYesNo("Overwrite?") != 0) continue;
    }
    if (!WriteScheduleFile(PathOf(name), TheSchedule, error)) {
      ShowNotice(Shown(error) + ".");
      continue;
    }
    last_file_name = name;
    last_file_known = true;
    ShowNotice("The data is saved in " + name + ".", NoticeKind::Report);
    return;
  }
}
