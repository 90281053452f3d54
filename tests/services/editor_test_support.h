#pragma once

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
