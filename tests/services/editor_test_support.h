#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fields/shared_fields.h"
#include "model/search_options.h"
#include "model/shared_values.h"
#include "platform/headless.h"
#include "screen/panel.h"

// The state the program has when a dialog of the services module runs: the shared panel
// style and field colours the driver sets, default options and a cleared schedule.
inline void StartLikeTheProgram() {
  ResetSharedValues();
  ClearSchedule();
  SetDefaultOptions(Options);
  SetPanelStyle(3, 7, 5, SharedPanelStyle);
  SetPanelRaised(1, SharedPanelStyle);
  SharedTextField = TextField{};
  SharedNumberField = NumberField{};
  SharedTextField.SetColours(8, 14, 9);
  SharedNumberField.SetColours(8, 14, 9);
}

// The first text drawn that contains `part`, or nullptr.
inline const headless::TextRecord* FindText(std::string_view part) {
  for (const headless::TextRecord& r : headless::TextLog()) {
    if (r.Text.find(part) != std::string::npos) return &r;
  }
  return nullptr;
}

inline bool Drawn(std::string_view part) {
  return FindText(part) != nullptr;
}

#include <unistd.h>

#include <filesystem>

// Runs a test in a fresh temporary folder as the current directory, and goes back afterwards.
class InTempFolder {
 public:
  InTempFolder() : old_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/slotsmith_services_XXXXXX";
    dir_ = mkdtemp(pattern);
    std::filesystem::current_path(dir_);
  }
  ~InTempFolder() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

// Runs `call` on `script`; the script must be used up exactly and the call must not wait for
// more.
template <typename Call>
auto RunScript(const std::string& script, Call call) {
  headless::Start(script);
  decltype(call()) result{};
  try {
    result = call();
  } catch (const headless::ScriptExhausted& e) {
    ADD_FAILURE() << "the dialog still waits: " << e.what();
  }
  EXPECT_TRUE(headless::ScriptDone()) << "the dialog ended before the script";
  return result;
}
