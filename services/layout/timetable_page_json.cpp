/*
 * Turns laid-out timetable pages into JSON text. PageJson visits a page's drawing commands in
 * order, and CommandJson gives each an object whose "kind" tells which other keys to expect. Both
 * public functions go through PageJson, so a page has the same shape alone or in a list of places,
 * and through Dumped for the final text.
 */
#include "services/timetable_page_json.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json Colour(const Rgb& rgb) {
  return json::array({rgb.R, rgb.G, rgb.B});
}

// An absent fill or stroke becomes null, so its key is present either way.
json MaybeColour(const std::optional<Rgb>& rgb) {
  return rgb ? Colour(*rgb) : json(nullptr);
}

const char* AlignName(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return "left";
    case TextAlign::Centre:
      return "centre";
    case TextAlign::Right:
      return "right";
  }
  // Reached only by a value outside the enumerators, which then reads as left-aligned.
  return "left";
}

const char* StyleName(FontStyle style) {
  switch (style) {
    case FontStyle::Regular:
      return "regular";
    case FontStyle::Bold:
      return "bold";
    case FontStyle::Italic:
      return "italic";
  }
  return "regular";
}

// std::visit picks the overload by the type a command holds, so a new kind of command needs one
// here.
struct CommandJson {
  json operator()(const PageBox& box) const {
    return {{"kind", "box"},
            {"x", box.X},
            {"y", box.Y},
            {"w", box.W},
            {"h", box.H},
            {"fill", MaybeColour(box.Fill)},
            {"stroke", MaybeColour(box.Stroke)},
            {"lineWidth", box.LineWidth}};
  }
  json operator()(const PageLine& line) const {
    return {{"kind", "line"},
            {"x1", line.X1},
            {"y1", line.Y1},
            {"x2", line.X2},
            {"y2", line.Y2},
            {"colour", Colour(line.Colour)},
            {"lineWidth", line.LineWidth}};
  }
  json operator()(const PageText& text) const {
    return {{"kind", "text"},
            {"x", text.X},
            {"y", text.Y},
            {"align", AlignName(text.Align)},
            {"size", text.Size},
            {"style", StyleName(text.Style)},
            {"colour", Colour(text.Colour)},
            {"text", text.Text},
            {"width", text.Width}};
  }
};

json PageJson(const TimetablePage& page) {
  // Made an array at once, since a default json value would be written as null for a page without
  // commands.
  json commands = json::array();
  for (const PageCommand& command : page.Commands)
    commands.push_back(std::visit(CommandJson{}, command));
  const json whole = {
      {"paper",
       {{"width", page.Paper.Width}, {"height", page.Paper.Height}, {"name", page.Paper.Name}}},
      {"commands", commands},
      {"title", page.Title},
      {"figures", page.Figures},
      {"classes", page.Classes}};
  return whole;
}

// Texts that are not valid UTF-8 are replaced rather than refused: the page is for showing.
std::string Dumped(const json& value) {
  // The -1 puts everything on one line; false leaves non-ASCII characters as UTF-8 instead of
  // escaping them.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string TimetablePageJson(const TimetablePage& page) {
  return Dumped(PageJson(page));
}

std::string TimetablePlacesJson(const std::vector<PlacePage>& places, int shown) {
  json list = json::array();
  for (const PlacePage& place : places)
    list.push_back({{"position", place.Position}, {"page", PageJson(place.Page)}});
  return Dumped({{"shown", shown}, {"places", list}});
}
