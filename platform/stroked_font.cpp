// The stroked fonts: Hershey glyphs scaled to the character size, with the Latin-1 letters the
// Hershey data lacks composed from their base letter and an accent.

#include "private/stroked_font.h"

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/fonts.h"
#include "platform/graph.h"
#include "private/hershey_file.h"
#include "private/picture.h"

namespace platform {

namespace {

// How a font file is laid out on the screen. The scales are pixels per font unit at size 1;
// the line runs from Top to Bottom (font units, y downwards); Margin is the side bearing put
// around each glyph's strokes, or -1 to keep the file's own spacing; a glyph whose strokes are
// wider than MaxInk units (0: no limit) is narrowed to that width.
//
// Small (futural) is calibrated on the text field: at size 5 every glyph, accents included,
// stays inside a cell of 8 x 14 pixels starting 2 pixels below the text's y (which the few
// widest glyphs, such as m, W and @, reach only by being narrowed), and at size 4 a vertical
// line at x 14 keeps its strokes right of x 15 and left of x 30. Gothic (gothgbt) is
// calibrated on the title: at size 5 "smith" is about 70 pixels wide and two lines 30 pixels
// apart do not touch.
struct FontDesign {
  int Font;
  const char* File;
  double ScaleX, ScaleY;
  int Top, Bottom;
  int Margin;
  int MaxInk;
};

constexpr FontDesign DESIGNS[] = {
    {SMALL_FONT, "futural.jhf", 0.08, 0.08, -21, 17, 1, 15},
    {GOTHIC_FONT, "gothgbt.jhf", 0.17, 0.17, -13, 17, -1, 0},
};

enum class Accent { None, Acute, Grave, Circumflex, Tilde, Diaeresis, Ring, Cedilla, Slash };

struct Composed {
  char Base;  // 0: nothing is drawn (the glyph advances like a blank)
  Accent Mark;
};

// Latin-1 192..255 from base letters. Letters with no ASCII base are drawn as the nearest
// letter (Æ as A, ß as B, Þ as P, ð as d), the signs × as x and ÷ not at all.
constexpr Composed LATIN1_UPPER_HALF[64] = {
    {'A', Accent::Grave},      {'A', Accent::Acute},      {'A', Accent::Circumflex},
    {'A', Accent::Tilde},      {'A', Accent::Diaeresis},  {'A', Accent::Ring},
    {'A', Accent::None},       {'C', Accent::Cedilla},    {'E', Accent::Grave},
    {'E', Accent::Acute},      {'E', Accent::Circumflex}, {'E', Accent::Diaeresis},
    {'I', Accent::Grave},      {'I', Accent::Acute},      {'I', Accent::Circumflex},
    {'I', Accent::Diaeresis},  {'D', Accent::None},       {'N', Accent::Tilde},
    {'O', Accent::Grave},      {'O', Accent::Acute},      {'O', Accent::Circumflex},
    {'O', Accent::Tilde},      {'O', Accent::Diaeresis},  {'x', Accent::None},
    {'O', Accent::Slash},      {'U', Accent::Grave},      {'U', Accent::Acute},
    {'U', Accent::Circumflex}, {'U', Accent::Diaeresis},  {'Y', Accent::Acute},
    {'P', Accent::None},       {'B', Accent::None},       {'a', Accent::Grave},
    {'a', Accent::Acute},      {'a', Accent::Circumflex}, {'a', Accent::Tilde},
    {'a', Accent::Diaeresis},  {'a', Accent::Ring},       {'a', Accent::None},
    {'c', Accent::Cedilla},    {'e', Accent::Grave},      {'e', Accent::Acute},
    {'e', Accent::Circumflex}, {'e', Accent::Diaeresis},  {'i', Accent::Grave},
    {'i', Accent::Acute},      {'i', Accent::Circumflex}, {'i', Accent::Diaeresis},
    {'d', Accent::None},       {'n', Accent::Tilde},      {'o', Accent::Grave},
    {'o', Accent::Acute},      {'o', Accent::Circumflex}, {'o', Accent::Tilde},
    {'o', Accent::Diaeresis},  {0, Accent::None},         {'o', Accent::Slash},
    {'u', Accent::Grave},      {'u', Accent::Acute},      {'u', Accent::Circumflex},
    {'u', Accent::Diaeresis},  {'y', Accent::Acute},      {'p', Accent::None},
    {'y', Accent::Diaeresis},
};

std::string& Folder() {
  static std::string folder = SLOTSMITH_HERSHEY_DIR;
  return folder;
}

struct InkBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Any = false;
};

InkBox Ink(const HersheyGlyph& glyph) {
  InkBox box;
  for (const auto& stroke : glyph.Strokes)
    for (const HersheyPoint& p : stroke) {
      if (!box.Any) box = {p.X, p.Y, p.X, p.Y, true};
      box.Left = std::min(box.Left, p.X);
      box.Right = std::max(box.Right, p.X);
      box.Top = std::min(box.Top, p.Y);
      box.Bottom = std::max(box.Bottom, p.Y);
    }
  return box;
}

// The accent's strokes over (or, for the cedilla, under) a base glyph.
std::vector<std::vector<HersheyPoint>> AccentStrokes(Accent accent, const InkBox& base) {
  const int cx = (base.Left + base.Right) / 2;
  const int low = base.Top - 2, high = base.Top - 5;  // the band above the letter
  switch (accent) {
    case Accent::None:
      return {};
    case Accent::Acute:
      return {{{cx - 1, low}, {cx + 2, high}}};
    case Accent::Grave:
      return {{{cx + 1, low}, {cx - 2, high}}};
    case Accent::Circumflex:
      return {{{cx - 3, low}, {cx, high}, {cx + 3, low}}};
    case Accent::Tilde:
      return {{{cx - 4, low}, {cx - 2, high}, {cx + 2, low}, {cx + 4, high}}};
    case Accent::Diaeresis:
      return {{{cx - 3, low}, {cx - 3, low - 1}}, {{cx + 3, low}, {cx + 3, low - 1}}};
    case Accent::Ring:
      return {{{cx, high}, {cx + 2, high + 2}, {cx, low}, {cx - 2, high + 2}, {cx, high}}};
    case Accent::Cedilla:
      return {{{cx, base.Bottom}, {cx + 2, base.Bottom + 2}, {cx - 1, base.Bottom + 4}}};
    case Accent::Slash:
      return {{{base.Left, base.Bottom}, {base.Right, base.Top}}};
  }
  return {};
}

}  // namespace

class StrokedFont {
 public:
  struct Point {
    double X = 0, Y = 0;
  };
  struct Glyph {
    bool Drawn = false;
    double Left = 0, Right = 0;
    std::vector<std::vector<Point>> Strokes;
  };

  StrokedFont(const FontDesign& design, const std::vector<HersheyGlyph>& ascii) : design_(design) {
    for (int code = 32; code < 127 && code - 32 < static_cast<int>(ascii.size()); ++code)
      glyphs_[code] = Fitted(ascii[code - 32]);
    blank_ = glyphs_[' '];
    blank_.Drawn = false;
    glyphs_[0xA0] = blank_;
    for (int code = 192; code < 256; ++code) {
      const Composed& composed = LATIN1_UPPER_HALF[code - 192];
      if (composed.Base == 0) continue;
      HersheyGlyph base = ascii[composed.Base - 32];
      if (composed.Base == 'i' && composed.Mark != Accent::None) {
        // The accent takes the place of the dot.
        std::erase_if(base.Strokes, [](const auto& stroke) { return stroke.front().Y < -6; });
      }
      for (auto& stroke : AccentStrokes(composed.Mark, Ink(base))) base.Strokes.push_back(stroke);
      glyphs_[code] = Fitted(base);
    }
  }

  const Glyph& Of(unsigned char code) const { return glyphs_[code].Drawn ? glyphs_[code] : blank_; }
  const FontDesign& Design() const { return design_; }

 private:
  Glyph Fitted(const HersheyGlyph& source) const {
    Glyph glyph{true, static_cast<double>(source.Left), static_cast<double>(source.Right), {}};
    const InkBox ink = Ink(source);
    const int width = ink.Right - ink.Left;
    const double centre = (ink.Left + ink.Right) / 2.0;
    const double narrowing =
        design_.MaxInk > 0 && width > design_.MaxInk ? double(design_.MaxInk) / width : 1.0;
    for (const auto& stroke : source.Strokes) {
      auto& points = glyph.Strokes.emplace_back();
      for (const HersheyPoint& p : stroke)
        points.push_back({centre + (p.X - centre) * narrowing, double(p.Y)});
    }
    if (design_.Margin >= 0 && ink.Any) {
      glyph.Left = centre - width * narrowing / 2 - design_.Margin;
      glyph.Right = centre + width * narrowing / 2 + design_.Margin;
    }
    return glyph;
  }

  FontDesign design_;
  std::array<Glyph, 256> glyphs_{};
  Glyph blank_;
};

namespace {

// Each font file is read once; a file that could not be read is not tried again until the
// folder changes.
std::map<int, std::unique_ptr<StrokedFont>>& Loaded() {
  static std::map<int, std::unique_ptr<StrokedFont>> loaded;
  return loaded;
}

std::unique_ptr<StrokedFont> Load(const FontDesign& design) {
  std::ifstream file(Folder() + "/" + design.File, std::ios::binary);
  if (!file) return nullptr;
  std::stringstream text;
  text << file.rdbuf();
  const auto glyphs = ParseHershey(text.str());
  if (!glyphs || glyphs->size() < 127 - 32) return nullptr;
  return std::make_unique<StrokedFont>(design, *glyphs);
}

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

const StrokedFont* FindStrokedFont(int font) {
  auto& loaded = Loaded();
  if (auto found = loaded.find(font); found != loaded.end()) return found->second.get();
  for (const FontDesign& design : DESIGNS)
    if (design.Font == font) return (loaded[font] = Load(design)).get();
  return nullptr;
}

void DrawStrokedText(const StrokedFont& font, int x, int y, std::string_view text, int direction,
                     int size, int colour) {
  const FontDesign& design = font.Design();
  const double sx = design.ScaleX * size, sy = design.ScaleY * size;
  double pen = 0;  // font units along the text, so rounding does not add up over a line
  for (const char c : text) {
    const StrokedFont::Glyph& glyph = font.Of(static_cast<unsigned char>(c));
    for (const auto& stroke : glyph.Strokes) {
      int last_x = 0, last_y = 0;
      for (std::size_t i = 0; i < stroke.size(); ++i) {
        const int u = Round((pen + stroke[i].X - glyph.Left) * sx);
        const int v = Round((stroke[i].Y - design.Top) * sy);
        const int px = direction == VERT_DIR ? x + v : x + u;
        const int py = direction == VERT_DIR ? y - u : y + v;
        if (stroke.size() == 1) DrawLine(px, py, px, py, colour);
        if (i > 0) DrawLine(last_x, last_y, px, py, colour);
        last_x = px;
        last_y = py;
      }
    }
    pen += glyph.Right - glyph.Left;
  }
}

int StrokedTextWidth(const StrokedFont& font, std::string_view text, int size) {
  double units = 0;
  for (const char c : text) {
    const StrokedFont::Glyph& glyph = font.Of(static_cast<unsigned char>(c));
    units += glyph.Right - glyph.Left;
  }
  return Round(units * font.Design().ScaleX * size);
}

int StrokedTextHeight(const StrokedFont& font, int size) {
  const FontDesign& design = font.Design();
  return Round((design.Bottom - design.Top) * design.ScaleY * size);
}

}  // namespace platform

void SetStrokedFontFolder(std::string_view folder) {
  platform::Folder() = std::string(folder);
  platform::Loaded().clear();
}
