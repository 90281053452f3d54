#pragma once

#include <cstdint>
#include <deque>

// Internal to the platform layer: the user's keys and pointer in the order they came, for the
// window backends, whose events can pile up while the program is busy. The program reads keys
// (the key queue) and the pointer (its state) apart; handed on as they come, a click made after
// some typing could be taken before the keys typed first (a name typed fast and Save clicked at
// once saved a name cut short). So:
// - keys go to the key queue at once unless a change of the buttons came before them: then they
//   wait for the program to take that change;
// - a change of the buttons waits until the program reads the pointer, one change a read, and
//   while no button is down also until the keys typed before it have been read (a release never
//   waits for keys typed while the button was held);
// - a move with the same buttons moves the pointer at once, or the last move waiting (never a
//   change waiting: a release keeps the place where it was made);
// - a program that does not read the pointer (a loop on the keyboard only) is not held up by
//   it: with `pointer_unread` the states waiting are taken at once, the last one counting; and
//   one that keeps reading the pointer without taking the keys waiting gets the pointer's next
//   change after READS_PAST_UNREAD_KEYS reads.

namespace platform {

class InputOrder {
 public:
  static constexpr int READS_PAST_UNREAD_KEYS = 100;

  void Key(std::uint8_t code);
  // A state of the pointer, in the picture's coordinates.
  void Pointer(int x, int y, int buttons);

  // At every poll: hands on what may go on now.
  void Deliver(bool pointer_unread);
  // When the program reads the pointer: as Deliver, and the next change of the buttons when it
  // may go.
  void PointerRead();

  bool Waiting() const { return !queue_.empty(); }

 private:
  struct Entry {
    bool IsKey = false;
    std::uint8_t Code = 0;
    int X = 0, Y = 0, Buttons = 0;
    bool Change = false;  // the buttons differ from the state before
  };
  // Takes the entries in front that need no read of the pointer (without `moves`, only keys).
  void HandOn(bool moves = true);
  void TakeState(const Entry& state);

  std::deque<Entry> queue_;
  int reads_past_keys_ = 0;  // pointer reads while keys typed before a change waited unread
};

}  // namespace platform
