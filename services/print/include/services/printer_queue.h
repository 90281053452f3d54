#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/timetable_layout.h"

// Hands a finished PDF file to the default printer through libcups (never through a shell).
// The environment variable SLOTSMITH_PRINTER names another printer, or "none" for no printing
// at all (the test suite sets it, so that no test ever prints).
//
// Every exchange with the print server is bounded, so that a server that accepts and never
// answers holds "Print schedule" for seconds, not minutes: PRINT_CONNECT_MS to connect and
// PRINT_ANSWER_SECONDS for each answer as libcups counts them, and since libcups does not keep
// to its timeouts everywhere (a printer looked up by name waits a minute and more) each step
// runs on a thread of its own that is given up after PRINT_LOOKUP_LIMIT (connecting, finding
// the printer and its paper) or PRINT_JOB_LIMIT (sending the job).

inline constexpr int PRINT_CONNECT_MS = 3000;
inline constexpr double PRINT_ANSWER_SECONDS = 4;
inline constexpr std::chrono::milliseconds PRINT_LOOKUP_LIMIT{6000};
inline constexpr std::chrono::milliseconds PRINT_JOB_LIMIT{8000};

enum class PrintOutcome {
  Sent,       // a job was queued
  NoPrinter,  // no print server or no default printer: a normal situation, the file stays ready
  Failed,     // a printer is set up but the job could not be queued (see PrintResult::Error)
};

struct PrintResult {
  PrintOutcome Outcome = PrintOutcome::NoPrinter;
  std::string Printer;  // the printer's name, when there is one
  int JobId = 0;        // when Sent
  std::string Error;    // when Failed: why, as a clause without a final full stop
};

// One visit to the print server: finding the printer and its paper, then sending the page.
class PrintSession {
 public:
  PrintSession();  // connects, finds the printer and its paper (bounded)

  // The printer's default paper, else the user's (LC_PAPER), else A4.
  PageSize Paper() const { return paper_; }

  PrintResult Send(const std::string& pdf_path, const std::string& title);

 private:
  struct Server;
  std::shared_ptr<Server> server_;  // shared with a step that has been given up
  PageSize paper_;
};

// A message of libcups as a clause of ours: without its final full stop, so that "is not
// accepting jobs." does not end in two; "unknown error" when there is none.
std::string CupsClause(const char* message);

// The paper of the user's locale (LC_PAPER), A4 or Letter; A4 when it names neither.
PageSize LocalePaper();
