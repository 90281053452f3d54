/*
 * Gives the search its thread count, 1 when hardware_concurrency reports 0.
 */
#include <algorithm>
#include <thread>

#include "platform/threads.h"

int SearchThreadCount() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
