#include "screen/choice_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "screen/pointer.h"

namespace {

// Items at x 200..320 and y 100 + 25 i .. 120 + 25 i.
constexpr int LIST_X = 200;
constexpr int LIST_Y = 100;
constexpr int STEP = 25;

// The outer corner of an item's top-left band: light when raised, dark when sunken.
bool IsSunken(const ChoiceList& list, int i) {
  return GetPixel(list.ItemX[i], list.ItemY[i]) == list.ItemStyle.DarkColour;
}

TEST(ChoiceListRun, KeysAndClicks) {
  struct Case {
    const char* Name;
    int Mode, Last, Start;
    const char* Script;
    int Result, LastKey;
    int Current;  // the item left sunken
  } const cases[] = {
      {"up on the first wraps to the last", 0, 3, 0, "key Up\nkey Enter", 3, 13, 3},
      {"down on the last wraps to the first", 0, 3, 3, "key Down\nkey Enter", 0, 13, 0},
      {"left acts as up", 0, 3, 2, "key Left\nkey Enter", 1, 13, 1},
      {"right acts as down", 0, 3, 2, "key Right\nkey Enter", 3, 13, 3},
      {"a single item keeps the mark", 0, 0, 0, "key Down\nkey Up\nkey Enter", 0, 13, 0},
      {"capital H moves up", 0, 3, 1, "key H\nkey Enter", 0, 13, 0},
      {"capital P moves down", 0, 3, 1, "key P\nkey Enter", 2, 13, 2},
      {"capital K and M move too", 1, 3, 1, "key K\nkey K\nkey M\nkey Enter", 0, 13, 0},
      {"h is ignored in mode 0", 0, 3, 1, "key h\nkey Enter", 1, 13, 1},
      {"h is ignored in mode 1", 1, 3, 1, "key h\nkey Enter", 1, 13, 1},
      {"h ends mode 2", 2, 3, 1, "key h", 1, 104, 1},
      {"h ends mode 3", 3, 3, 2, "key h", 2, 104, 2},
      {"escape is ignored in mode 0", 0, 3, 1, "key Esc\nkey Enter", 1, 13, 1},
      {"escape is ignored in mode 2", 2, 3, 1, "key Esc\nkey Enter", 1, 13, 1},
      {"escape ends mode 1", 1, 3, 2, "key Esc", 255, 27, 2},
      {"escape ends mode 3 after a move", 3, 3, 2, "key Down\nkey Esc", 255, 27, 3},
      {"F1 ends mode 2 with its second code", 2, 3, 1, "key F1", 1, 59, 1},
      {"F1 ends mode 3 with its second code", 3, 3, 0, "key F1", 0, 59, 0},
      {"F1 is ignored in mode 1", 1, 3, 0, "key F1\nkey Enter", 0, 13, 0},
      {"a digit ends mode 2", 2, 3, 3, "key 5", 3, '5', 3},
      {"a click chooses at once", 0, 3, 0, "click 210 130", 1, 13, 1},
      {"a click on an edge counts", 0, 3, 0, "click 320 145", 1, 13, 1},
      {"a middle click chooses", 0, 3, 0, "click 210 180 middle", 3, 13, 3},
      {"left counts where it is released", 0, 3, 0, "press 210 130\nrelease 210 155", 2, 13, 2},
      {"a click outside is ignored", 0, 3, 1, "click 321 145\nclick 500 400\nkey Enter", 1, 13, 1},
      {"a right click is ignored", 0, 3, 1, "click 210 180 right\nkey Enter", 1, 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    headless::Start(c.Script);
    ChoiceList list;
    list.PlaceColumn(LIST_X, LIST_Y, 120, 20, STEP - 20, static_cast<std::uint8_t>(c.Last));
    list.ExitMode = static_cast<std::uint8_t>(c.Mode);
    list.DrawAll();
    ShowPointer();
    EXPECT_EQ(list.Run(static_cast<std::uint8_t>(c.Start)), c.Result);
    EXPECT_EQ(list.LastKey, c.LastKey);
    EXPECT_EQ(MouseCounter(), -1) << "the pointer is hidden after a run";
    for (int i = 0; i <= c.Last; ++i) EXPECT_EQ(IsSunken(list, i), i == c.Current) << "item " << i;
    EXPECT_EQ(list.ItemStyle.Raised, 1) << "the style is left raised";
  }
}

TEST(ChoiceListRun, AMoveRepaintsOnlyTheTwoItemsThatChange) {
  headless::Start("key Down\nkey Enter");
  ChoiceList list;
  for (int i = 0; i <= 3; ++i) list.SetItem(static_cast<std::uint8_t>(i), std::to_string(i));
  list.PlaceColumn(LIST_X, LIST_Y, 120, 20, 5, 3);
  headless::ClearTextLog();
  EXPECT_EQ(list.Run(1), 2);
  std::string painted;
  for (const auto& text : headless::TextLog()) painted += text.Text;
  EXPECT_EQ(painted, "112");
}

// A middle or two-button press chooses before the buttons come up. The same press, still held
// while the pointer slides onto another item (a second press line), must not choose again:
// neither in the list that goes on after a click outside every item, nor in the next list.
TEST(ChoiceListRun, AHeldPressChoosesOnce) {
  struct Case {
    const char* Name;
    const char* Script;
    int First, Second;  // the results of two runs of the list, started on item 0
  } const cases[] = {
      {"middle, then the next list",
       "press 210 130 middle\npress 210 155 middle\nrelease 210 155\nkey Enter", 1, 0},
      {"both buttons, then the next list",
       "press 210 130 left+right\npress 210 180 left+right\nrelease 210 180\nkey Enter", 1, 0},
      {"outside, then onto an item",
       "press 400 130 middle\npress 210 155 middle\nrelease 210 155\nkey Enter\nkey Enter", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    headless::Start(c.Script);
    ChoiceList list;
    list.PlaceColumn(LIST_X, LIST_Y, 120, 20, STEP - 20, 3);
    list.DrawAll();
    EXPECT_EQ(list.Run(0), c.First);
    EXPECT_EQ(list.Run(0), c.Second);
    EXPECT_TRUE(headless::ScriptDone());
  }
}

TEST(ChoiceListHitTest, TheLowerIndexWinsWhereItemsOverlap) {
  headless::Start("click 210 115\nclick 210 125");
  ChoiceList list;
  list.PlaceColumn(LIST_X, LIST_Y, 120, 20, -10, 2);  // item 1 starts at y 110
  EXPECT_EQ(list.HitTest(), 0);
  EXPECT_EQ(list.HitTest(), 1);
}

TEST(ChoiceList, DefaultsAndTexts) {
  headless::Start("");
  ChoiceList list;
  list.LastIndex = 2;
  list.SetItem(0, std::string(40, 'x'));
  EXPECT_EQ(list.ItemText[0].Str(), std::string(30, 'x'));
  EXPECT_EQ(list.ItemText[1].Str(), std::string(29, ' '));
  EXPECT_EQ(list.ItemStyle.BevelWidth, 2);
  list.DrawAll();
  // Never placed: every item at (100, 100), its text 10 right and 6 down, in yellow.
  ASSERT_EQ(headless::TextLog().size(), 3u);
  for (const auto& text : headless::TextLog()) {
    EXPECT_EQ(text.X, 110);
    EXPECT_EQ(text.Y, 106);
    EXPECT_EQ(text.Colour, 14);
  }
  EXPECT_EQ(headless::TextLog()[0].Text, std::string(30, 'x'));
}

// Indices past the limits reach item 20 at most; nothing outside the object is written (the
// sanitizer build checks the memory side).
TEST(ChoiceList, IndicesPastTheLimitsAreClamped) {
  struct Case {
    const char* Name;
    int Last;  // given to PlaceColumn, or written to LastIndex directly when negative
    int Start;
    const char* Script;
    int Result;
  } const cases[] = {
      {"start past the last item starts on it", 3, 9, "key Enter", 3},
      {"start past 20", 20, 250, "key Down\nkey Enter", 0},
      {"PlaceColumn past 20", 30, 0, "key Up\nkey Enter", 20},
      {"LastIndex written past 20", -40, 0, "key Up\nkey Enter", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    headless::Start(c.Script);
    ChoiceList list;
    if (c.Last >= 0) {
      list.PlaceColumn(LIST_X, 0, 120, 20, 2, static_cast<std::uint8_t>(c.Last));
    } else {
      list.PlaceColumn(LIST_X, 0, 120, 20, 2, 20);
      list.LastIndex = static_cast<std::uint8_t>(-c.Last);
    }
    EXPECT_LE(list.LastIndex, c.Last >= 0 ? 20 : -c.Last);
    list.DrawAll();
    EXPECT_EQ(list.Run(static_cast<std::uint8_t>(c.Start)), c.Result);
  }

  headless::Start("");
  ChoiceList list;
  list.SetItem(200, "far");
  EXPECT_EQ(list.ItemText[MAX_CHOICE_ITEMS - 1].Str(), "far");
  list.PaintItem(0, 200);
}

}  // namespace
