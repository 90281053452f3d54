#include "private/backend_state.h"

namespace platform {

namespace {

std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> backend;
  return backend;
}

}  // namespace

Backend& CurrentBackend() {
  if (!Slot()) Slot() = MakeEmptyScriptBackend();
  return *Slot();
}

void InstallBackend(std::unique_ptr<Backend> backend) {
  // The old backend goes first, so two never hold a device at the same time.
  Slot().reset();
  Slot() = std::move(backend);
}

std::unique_ptr<Backend> TakeBackend() {
  CurrentBackend();
  return std::move(Slot());
}

std::deque<unsigned char>& KeyQueue() {
  static std::deque<unsigned char> queue;
  return queue;
}

}  // namespace platform
