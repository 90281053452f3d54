#include "services/printer_queue.h"

#include <cups/cups.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <thread>

namespace {

constexpr const char* NO_ANSWER = "the print server did not answer";

// Gives up on an answer that has not come within PRINT_ANSWER_SECONDS, noting that it did.
int GiveUp(http_t*, void* timed_out) {
  *static_cast<bool*>(timed_out) = true;
  return 0;
}

// Runs `step` on a thread of its own and waits at most `limit` for it. A step still running
// then is left to end on its own (a libcups call cannot be interrupted): it holds only what it
// shares through its arguments, and nothing when the program ends.
template <typename Step>
auto WithinLimit(std::chrono::milliseconds limit, Step step) -> std::optional<decltype(step())> {
  using Result = decltype(step());
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> future = promise->get_future();
  std::thread([promise, step = std::move(step)]() mutable { promise->set_value(step()); }).detach();
  if (future.wait_for(limit) != std::future_status::ready) return std::nullopt;
  return future.get();
}

}  // namespace

// The connection and the printer; owned by the session and by any step still running.
struct PrintSession::Server {
  http_t* Http = nullptr;
  cups_dest_t* Dest = nullptr;  // the printer, when the server knows it
  bool TimedOut = false;
  bool Wanted = true;       // false with SLOTSMITH_PRINTER=none
  std::string Printer;      // the chosen or default printer
  std::string Unreachable;  // why the server could not be reached, when it could not
  std::string NotFound;     // why the printer was not found, when it was not

  ~Server() {
    if (Dest != nullptr) cupsFreeDests(1, Dest);
    if (Http != nullptr) httpClose(Http);
  }

  // Connects, finds the printer and returns its default paper, if it tells one.
  std::optional<PageSize> LookUp() {
    Http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        PRINT_CONNECT_MS, nullptr);
    if (Http == nullptr) {
      const int error = errno;
      TimedOut = error == ETIMEDOUT;
      Unreachable = std::strerror(error);
      return std::nullopt;
    }
    httpSetTimeout(Http, PRINT_ANSWER_SECONDS, GiveUp, &TimedOut);
    // Without a name, the user's default (lpoptions, PRINTER) or the server's.
    Dest = cupsGetNamedDest(Http, Printer.empty() ? nullptr : Printer.c_str(), nullptr);
    if (Dest == nullptr) {
      const ipp_status_t status = cupsLastError();
      NotFound = status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND
                     ? "there is no printer of that name"
                     : CupsClause(cupsLastErrorString());
      return std::nullopt;
    }
    if (Printer.empty()) Printer = Dest->name;
    cups_dinfo_t* info = cupsCopyDestInfo(Http, Dest);
    if (info == nullptr) return std::nullopt;
    cups_size_t size{};
    const bool known = cupsGetDestMediaDefault(Http, Dest, info, 0, &size) != 0;
    cupsFreeDestInfo(info);
    // Sizes in hundredths of a millimetre.
    if (!known) return std::nullopt;
    return PaperOfSheet(size.width / 100.0, size.length / 100.0);
  }
};

PrintSession::PrintSession() : server_(std::make_shared<Server>()), paper_(LocalePaper()) {
  // SLOTSMITH_PRINTER picks the printer, or "none" for none at all (tests set it so that
  // they never print on a machine that has a printer).
  const char* chosen = std::getenv("SLOTSMITH_PRINTER");
  if (chosen && std::string(chosen) == "none") {
    server_->Wanted = false;
    return;
  }
  if (chosen && *chosen) server_->Printer = chosen;
  const auto found =
      WithinLimit(PRINT_LOOKUP_LIMIT, [server = server_] { return server->LookUp(); });
  if (!found) {
    // The step keeps its own share of the server; this session starts afresh.
    server_ = std::make_shared<Server>();
    if (chosen) server_->Printer = chosen;
    server_->TimedOut = true;
    return;
  }
  if (*found) paper_ = **found;
}

PrintResult PrintSession::Send(const std::string& pdf_path, const std::string& title) {
  const Server& s = *server_;
  PrintResult result;
  result.Printer = s.Printer;
  if (!s.Wanted) return result;
  const auto fail = [&](const std::string& why) {
    result.Outcome = PrintOutcome::Failed;
    result.Error = why;
    return result;
  };
  if (s.TimedOut) return fail(NO_ANSWER);
  if (s.Http == nullptr) {
    // No server at all is the usual desktop without printing; a chosen printer was wanted.
    if (s.Printer.empty()) return result;
    return fail("the print server cannot be reached (" + s.Unreachable + ")");
  }
  if (s.Dest == nullptr) {
    if (s.Printer.empty()) return result;
    return fail(s.NotFound);
  }
  struct Job {
    int Id = 0;
    std::string Error;
  };
  const auto job = WithinLimit(PRINT_JOB_LIMIT, [server = server_, pdf_path, title] {
    Job sent;
    sent.Id = cupsPrintFile2(server->Http, server->Printer.c_str(), pdf_path.c_str(), title.c_str(),
                             0, nullptr);
    if (sent.Id <= 0) sent.Error = server->TimedOut ? NO_ANSWER : CupsClause(cupsLastErrorString());
    return sent;
  });
  if (!job) {
    server_ = std::make_shared<Server>();  // the step keeps the connection it still uses
    server_->TimedOut = true;
    return fail(NO_ANSWER);
  }
  if (job->Id <= 0) return fail(job->Error);
  result.Outcome = PrintOutcome::Sent;
  result.JobId = job->Id;
  return result;
}

std::string CupsClause(const char* message) {
  std::string clause = message && *message ? message : "unknown error";
  while (!clause.empty() && (clause.back() == '.' || clause.back() == ' ')) clause.pop_back();
  return clause.empty() ? "unknown error" : clause;
}

PageSize LocalePaper() {
  // The user's LC_PAPER, read without changing the program's own locale.
  const locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return A4_LANDSCAPE;
  // glibc gives the sizes, in millimetres, as numbers in the place of the text.
  union {
    const char* Text;
    unsigned int Number;
  } width{}, height{};
  width.Text = nl_langinfo_l(_NL_PAPER_WIDTH, locale);
  height.Text = nl_langinfo_l(_NL_PAPER_HEIGHT, locale);
  freelocale(locale);
  return PaperOfSheet(width.Number, height.Number);
}
