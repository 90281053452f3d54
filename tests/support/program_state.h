#pragma once

#include "fields/shared_fields.h"
#include "model/search_options.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "screen/panel.h"

// The state the program gives its screens, for the tests that run one screen alone.

// The shared panel style as the program sets it at the start of every pass: the two greys in
// CYAN and LIGHT_GREY, a bevel of 5, raised.
inline void UseProgramPanelStyle() {
  SetPanelStyle(Colour::CYAN, Colour::LIGHT_GREY, 5, SharedPanelStyle);
  SetPanelRaised(1, SharedPanelStyle);
}

// What a screen finds at the start of a pass: the shared values at zero, a cleared and empty
// schedule, the default options, the shared panel style and the two shared fields fresh, in
// the program's colours.
inline void StartLikeTheProgram() {
  ResetSharedValues();
  ClearSchedule();
  SetDefaultOptions(Options);
  UseProgramPanelStyle();
  SharedTextField = TextField{};
  SharedNumberField = NumberField{};
  SharedTextField.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
  SharedNumberField.SetColours(Colour::DARK_GREY, Colour::YELLOW, Colour::LIGHT_BLUE);
}
