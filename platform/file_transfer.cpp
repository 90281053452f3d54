/*
 * Passes each call on to the backend installed at that moment, which decides what happens and
 * whether a page is printed.
 */
#include "platform/file_transfer.h"

#include "private/backend_state.h"

void ReportFileSaved(const std::string& path) {
  platform::CurrentBackend().FileSaved(path);
}

bool PrintLaidOutPage(const std::string& file_name, const std::string& page_json) {
  return platform::CurrentBackend().PrintLaidOutPage(file_name, page_json);
}

void ShowBesideScreen(const std::string& page_json) {
  platform::CurrentBackend().ShowBesideScreen(page_json);
}
