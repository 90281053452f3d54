/*
 * Keeps the program's single picture and single mouse pointer, and turns them into a frame to
 * present. Drawing calls change colour numbers, palette or graphics state in place, and whatever
 * alters the visible result also raises Version. For a frame, the pixels are copied out, the
 * pointer is laid over the copy as colour numbers, and only then does the palette turn numbers
 * into RGB. The pointer therefore takes its colours from the current palette and leaves the stored
 * pixels untouched.
 */
#include "private/picture.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The standard 16-colour VGA palette on the 0..63 scale.
constexpr std::array<PaletteEntry, 16> VGA_PALETTE = {{{0, 0, 0},
                                                       {0, 0, 42},
                                                       {0, 42, 0},
                                                       {0, 42, 42},
                                                       {42, 0, 0},
                                                       {42, 0, 42},
                                                       {42, 21, 0},
                                                       {42, 42, 42},
                                                       {21, 21, 21},
                                                       {21, 21, 63},
                                                       {21, 63, 21},
                                                       {21, 63, 63},
                                                       {63, 21, 21},
                                                       {63, 21, 63},
                                                       {63, 63, 21},
                                                       {63, 63, 63}}};

// The driver's own pointer until the program sets one: an arrow with its hot spot at the tip.
constexpr PointerShape DEFAULT_POINTER = {
    0,
    0,
    {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF, 0x10FF,
     0x30FF, 0xF87F, 0xF87F, 0xFC3F},
    {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600,
     0x0600, 0x0300, 0x0300, 0x0000}};

}  // namespace

Picture& ThePicture() {
  // Ready to draw on even before InitGraph, with the standard palette.
  static Picture* const picture = [] {
    // Never deleted, so the reference stays valid even for code that runs while static objects are
    // being destroyed at exit.
    auto* fresh = new Picture;
    fresh->Palette = VGA_PALETTE;
    return fresh;
  }();
  return *picture;
}

void ResetPicture() {
  Picture& picture = ThePicture();
  picture.Pixels.fill(0);
  picture.Palette = VGA_PALETTE;
  picture.State = GraphState{};
  // Counts on from the old value instead of restarting at 0, so a reader that remembers an earlier
  // Version sees the reset as a change.
  ++picture.Version;
}

Pointer& ThePointer() {
  static Pointer pointer = [] {
    Pointer fresh;
    fresh.Shape = DEFAULT_POINTER;
    return fresh;
  }();
  return pointer;
}

void ResetPointer(bool present) {
  Pointer& pointer = ThePointer();
  // This also hides the pointer (Counter -1) and blanks both masks, so the default shape has to be
  // put back afterwards.
  pointer = Pointer{};
  pointer.Present = present;
  pointer.Shape = DEFAULT_POINTER;
  ++ThePicture().Version;
}

// The caller's buffer must hold SCREEN_WIDTH * SCREEN_HEIGHT bytes; all of them are written,
// whether or not the pointer is visible.
void ComposeColourNumbers(std::uint8_t* numbers) {
  const Picture& picture = ThePicture();
  std::copy(picture.Pixels.begin(), picture.Pixels.end(), numbers);
  const Pointer& pointer = ThePointer();
  if (!pointer.Present || pointer.Counter != 0 || pointer.Away) return;
  // The driver works on colour numbers: AND with the screen mask, then XOR with the pointer
  // mask, each mask bit standing for all four bits of the colour number.
  for (int row = 0; row < 16; ++row) {
    // The shape is clipped row by row: with HotY 0 and the pointer at y 475, rows 0 to 4 land on
    // 475 to 479 and the rest are skipped.
    const int y = pointer.Y - pointer.Shape.HotY + row;
    if (y < 0 || y >= SCREEN_HEIGHT) continue;
    for (int column = 0; column < 16; ++column) {
      const int x = pointer.X - pointer.Shape.HotX + column;
      if (x < 0 || x >= SCREEN_WIDTH) continue;
      const unsigned bit = 0x8000u >> column;
      std::uint8_t& colour = numbers[y * SCREEN_WIDTH + x];
      // Clearing must come before the XOR: a 0/1 pixel becomes 0, then 15, while a 1/1 pixel of
      // colour 2 becomes 13. Results stay within 0..15.
      if (!(pointer.Shape.ScreenMask[row] & bit)) colour = 0;
      if (pointer.Shape.PointerMask[row] & bit) colour ^= 15;
    }
  }
}

void ComposeRgb(std::uint8_t* rgb, bool with_pointer) {
  const Picture& picture = ThePicture();
  std::vector<std::uint8_t> numbers(picture.Pixels.begin(), picture.Pixels.end());
  if (with_pointer) ComposeColourNumbers(numbers.data());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The index is unchecked, so every stored pixel must be a colour number 0..15.
    const PaletteEntry& entry = picture.Palette[numbers[i]];
    // A component of 42 becomes 170, and 21 becomes 85.
    rgb[3 * i] = Component8(entry.Red);
    rgb[3 * i + 1] = Component8(entry.Green);
    rgb[3 * i + 2] = Component8(entry.Blue);
  }
}

}  // namespace platform

void InitGraph(int& driver, int& mode, const std::string& /*driver_path*/) {
  driver = 9;  // VGA
  mode = 2;    // 640 x 480 x 16
  platform::ResetPicture();
}

void CloseGraph() {}

// Unlike InitGraph, keeps the palette, colours and text style.
void ClearDevice() {
  platform::Picture& picture = platform::ThePicture();
  picture.Pixels.fill(0);
  picture.State.X = picture.State.Y = 0;
  ++picture.Version;
}

void SetColor(int colour) {
  // Wraps instead of rejecting: 16 selects 0 and -1 selects 15. Pixels already drawn keep their
  // colour, so Version stays as it is.
  platform::ThePicture().State.Colour = colour & 15;
}
int GetColor() {
  return platform::ThePicture().State.Colour;
}

void SetFillStyle(int /*pattern*/, int colour) {
  platform::ThePicture().State.FillColour = colour & 15;
}

void SetRGBPalette(int colour, int red, int green, int blue) {
  if (colour < 0 || colour > 15) return;
  // Clamps before narrowing to a byte; otherwise 300 would wrap to 44 instead of giving 63.
  auto clamp = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 63)); };
  platform::Picture& picture = platform::ThePicture();
  picture.Palette[colour] = {clamp(red), clamp(green), clamp(blue)};
  // Pixels hold colour numbers, so a new entry recolours everything already drawn with that
  // number.
  ++picture.Version;
}

PaletteEntry GetPaletteEntry(int colour) {
  if (colour < 0 || colour > 15) return {};
  return platform::ThePicture().Palette[colour];
}
