#pragma once

#include <cstdint>
#include <string_view>

#include "model/short_text.h"
#include "screen/panel.h"

inline constexpr int MAX_CHOICE_ITEMS = 21;
inline constexpr int CHOICE_TEXT_LENGTH = 30;
inline constexpr std::uint8_t CHOICE_ESCAPED = 255;  // Run's result when Escape ended it
inline constexpr std::uint8_t CHOICE_NO_ITEM = 100;  // HitTest: a click outside every item
inline constexpr std::uint8_t CHOICE_STOPPED = 254;  // Run's result when StopWhen ended it

// The one menu widget: up to 21 text items on bevelled panels, the current one sunken, chosen
// with the arrows and Enter or with a click. DrawAll and Run reach the items only through the
// three virtual operations, so a derived type can change how an item looks or how a pointer
// position becomes an item. Calls that break the limits (an index above 20, LastIndex above
// 20, Start above LastIndex) are clamped to them; nothing outside the object is touched.
class ChoiceList {
 public:
  ChoiceList() { Init(); }
  virtual ~ChoiceList() = default;

  // Sets every default (and so constructs the list afresh).
  void Init();

  void SetNormalColour(std::uint8_t colour);
  void SetCurrentColour(std::uint8_t colour);
  // Stores the first 30 characters of text as item `index`.
  void SetItem(std::uint8_t index, std::string_view text);
  void PlaceColumn(int x, int y, int width, int height, int gap, std::uint8_t last_index);
  void PlaceRow(int x, int y, int width, int height, int gap, std::uint8_t last_index);
  // Draws items 0..LastIndex in the normal state (pointer hidden meanwhile).
  void DrawAll();
  // Runs the list with item `start` current; returns the chosen index, or 255 when Escape ended
  // it. The ending key is left in LastKey. Called with the pointer shown, it returns with the
  // pointer hidden (as HitTest does), so the caller does not hide it again: a second hide would
  // leave the next screen's single show short of making it visible.
  std::uint8_t Run(std::uint8_t start);

  // Virtual operations, in this slot order.
  virtual void DrawItem(std::uint8_t index);
  virtual void PaintItem(std::uint8_t raised, std::uint8_t index);
  // Waits for a key (255; the key is left unread) or a click (the item under it, or 100 outside
  // every item) and returns once the buttons are up again, so no press is taken twice.
  virtual std::uint8_t HitTest();

  std::int16_t ItemWidth = 100;
  std::int16_t ItemHeight = 20;
  std::uint8_t LastKey = 0;
  std::uint8_t ExitMode = 0;  // 0 Enter only, 1 Escape too, 2 other keys too, 3 both
  // When set, Run also ends (with CHOICE_STOPPED, the current item as it was) as soon as this
  // returns true, while it waits: something beyond the keys and the pointer asks for the program.
  bool (*StopWhen)() = nullptr;
  std::uint8_t NormalTextColour = 14;
  std::uint8_t CurrentTextColour = 14;
  std::int16_t ItemX[MAX_CHOICE_ITEMS] = {};
  std::int16_t ItemY[MAX_CHOICE_ITEMS] = {};
  ShortText<CHOICE_TEXT_LENGTH> ItemText[MAX_CHOICE_ITEMS];
  std::uint8_t LastIndex = 1;
  PanelStyle ItemStyle;
};

// The list of the input-type screen, the change menu and the result menu.
extern ChoiceList MainMenu;
