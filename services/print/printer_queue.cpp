#include "services/printer_queue.h"

#include <cups/cups.h>

#include <cstdlib>

namespace {

// The default destination: the server's default (cupsGetDefault also honours the user's
// lpoptions and the PRINTER variable), else a destination marked as default.
std::string DefaultPrinter() {
  if (const char* name = cupsGetDefault()) return name;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests(&dests);
  std::string found;
  for (int i = 0; i < count; ++i) {
    if (dests[i].is_default) {
      found = dests[i].name;
      break;
    }
  }
  cupsFreeDests(count, dests);
  return found;
}

}  // namespace

PrintResult SendToDefaultPrinter(const std::string& pdf_path, const std::string& title) {
  PrintResult result;
  // SLOTSMITH_PRINTER picks the printer, or "none" for none at all (tests set it so that
  // they never print on a machine that has a printer).
  const char* chosen = std::getenv("SLOTSMITH_PRINTER");
  if (chosen && std::string(chosen) == "none") return result;
  result.Printer = chosen && *chosen ? chosen : DefaultPrinter();
  if (result.Printer.empty()) return result;
  const int job =
      cupsPrintFile(result.Printer.c_str(), pdf_path.c_str(), title.c_str(), 0, nullptr);
  if (job > 0) {
    result.Outcome = PrintOutcome::Sent;
    result.JobId = job;
  } else {
    result.Outcome = PrintOutcome::Failed;
    const char* why = cupsLastErrorString();
    result.Error = why ? why : "unknown error";
  }
  return result;
}
