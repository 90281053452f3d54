#include "private/input_order.h"

#include "private/backend_state.h"
#include "private/picture.h"

namespace platform {

void InputOrder::Key(std::uint8_t code) {
  queue_.push_back({true, code});
  HandOn();
}

void InputOrder::Pointer(int x, int y, int buttons) {
  // The buttons of the state before this one: the last waiting, else the pointer's own.
  int before = ThePointer().Buttons;
  for (auto entry = queue_.rbegin(); entry != queue_.rend(); ++entry) {
    if (entry->IsKey) continue;
    before = entry->Buttons;
    break;
  }
  const Entry state{false, 0, x, y, buttons, buttons != before};
  // A move may take the place of the move waiting before it, but never of a change of the
  // buttons: a release keeps where it was made, though the mouse goes on at once.
  if (!queue_.empty() && !queue_.back().IsKey && !queue_.back().Change && !state.Change) {
    queue_.back() = state;
  } else {
    queue_.push_back(state);
  }
  HandOn();
}

void InputOrder::TakeState(const Entry& state) {
  platform::Pointer& pointer = ThePointer();
  if (pointer.Counter == 0 && (pointer.Away || state.X != pointer.X || state.Y != pointer.Y))
    ++ThePicture().Version;
  pointer.Away = false;  // a position from the mouse: it is over the picture
  pointer.X = state.X;
  pointer.Y = state.Y;
  pointer.Buttons = state.Buttons;
}

void InputOrder::HandOn(bool moves) {
  while (!queue_.empty()) {
    const Entry& front = queue_.front();
    if (front.IsKey) {
      KeyQueue().push_back(front.Code);
    } else if (moves && front.Buttons == ThePointer().Buttons) {
      TakeState(front);
    } else {
      return;
    }
    queue_.pop_front();
  }
}

void InputOrder::Deliver(bool pointer_unread) {
  HandOn();
  if (!pointer_unread) return;
  while (!queue_.empty()) {
    if (!queue_.front().IsKey)
      TakeState(queue_.front());
    else
      KeyQueue().push_back(queue_.front().Code);
    queue_.pop_front();
  }
  reads_past_keys_ = 0;
}

void InputOrder::PointerRead() {
  HandOn();
  if (queue_.empty()) return;  // the front is a change of the buttons
  const bool keys_unread = !KeyQueue().empty() && ThePointer().Buttons == 0;
  if (keys_unread && ++reads_past_keys_ < READS_PAST_UNREAD_KEYS) return;
  reads_past_keys_ = 0;
  TakeState(queue_.front());
  queue_.pop_front();
  // The moves after the change wait for the next poll: this read shows where it was made.
  HandOn(false);
}

}  // namespace platform
