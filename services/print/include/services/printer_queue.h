#pragma once

#include <string>

// Hands a finished PDF file to the default printer through libcups (never through a shell).
// The environment variable SLOTSMITH_PRINTER names another printer, or "none" for no printing
// at all (the test suite sets it, so that no test ever prints).

enum class PrintOutcome {
  Sent,       // a job was queued
  NoPrinter,  // no default printer is set up: a normal situation, the file stays ready
  Failed,     // a printer is set up but the job could not be queued
};

struct PrintResult {
  PrintOutcome Outcome = PrintOutcome::NoPrinter;
  std::string Printer;  // the default printer's name, when there is one
  int JobId = 0;        // when Sent
  std::string Error;    // when Failed: what CUPS said
};

PrintResult SendToDefaultPrinter(const std::string& pdf_path, const std::string& title);
