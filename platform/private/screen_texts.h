#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Internal to the platform layer: the texts the screen shows now, for a reader of the screen
// (the browser edition's live region). Every text drawn with OutTextXY counts until something
// covers it: it is shown while the pixels of its box are as they were right after it was drawn
// (a panel, a bar or a message over it hides it; a background put back over it with PutImage
// shows it again), and a newer text drawn at the same place replaces it. A caret that blinks over a
// text changes nothing that is read.

namespace platform {

class ScreenTexts {
 public:
  // After OutTextXY drew `text` (Latin-1) at x, y in the current text style.
  void Drawn(int x, int y, std::string_view text);

  // The texts shown, in reading order: a line for each row of texts of one height (a taller
  // title beside them is a row of its own), top to bottom, its texts left to right (texts that
  // touch run together, as the cells of a field do, others get a blank between them), blanks run
  // together; rows with nothing but blanks are left out.
  std::vector<std::string> Reading() const;

 private:
  struct Piece {
    int X1, Y1, X2, Y2;  // the box, inside the screen
    std::uint64_t Look;  // the box's pixels when it was drawn
    std::string Text;
  };
  static std::uint64_t LookOf(int x1, int y1, int x2, int y2);

  std::vector<Piece> pieces_;
};

}  // namespace platform
