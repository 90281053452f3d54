#include "platform/file_transfer.h"

#include "private/backend_state.h"

void ReportFileSaved(const std::string& path) {
  platform::CurrentBackend().FileSaved(path);
}
