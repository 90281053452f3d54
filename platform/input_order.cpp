#include "private/input_order.h"

#include "private/backend_state.h"
#include "private/picture.h"

namespace platform {

void InputOrder::Key(std::uint8_t code) {
  queue_.push_back({true, code});
  HandOn();
}

void InputOrder::Pointer(int x, int y, int buttons) {
  const Entry state{false, 0, x, y, buttons};
  if (!queue_.empty() && !queue_.back().IsKey && queue_.back().Buttons == buttons) {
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

void InputOrder::HandOn() {
  while (!queue_.empty()) {
    const Entry& front = queue_.front();
    if (front.IsKey) {
      KeyQueue().push_back(front.Code);
    } else if (front.Buttons == ThePointer().Buttons) {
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
  HandOn();
}

}  // namespace platform
