/*
 * Turns the argument list into a SolveArgs, or into nothing and a message about the first problem
 * met. ParseSolveArgs walks the list once: it splits off an inline value, settles flags and the
 * file name, then reads the value of each remaining option, passing calendar and limit options to
 * their own readers. Numbers handled here go through WholeNumber with a range before they are
 * stored. Rules between calendar options wait for CheckCalendarOptions after the loop, since
 * options may come in any order.
 */
#include "private/solve_args.h"

#include <charconv>
#include <string>
#include <utility>

#include "encoding/quoted.h"
#include "model/combo_records.h"
#include "private/solve_limits.h"

namespace {

// A whole number in the range, the whole text and nothing else.
bool WholeNumber(const std::string& text, OptionRange range, long& value) {
  // from_chars skips no blanks and stops at the first character that does not fit, so "12x" fails
  // on `ptr` and an empty or overflowing text on `ec`. On a false return `value` may already hold
  // a number outside the range.
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && range.Holds(value);
}

std::string FromTo(OptionRange range) {
  return "from " + std::to_string(range.Min) + " to " + std::to_string(range.Max);
}

// The options of the calendar export.
bool IsCalendarOption(const std::string& name) {
  return name == "--ics" || name == "--position" || name == "--term-start" || name == "--weeks";
}

// Expects a name that IsCalendarOption accepts; the last branch takes whatever remains as --weeks.
bool ReadCalendarOption(const std::string& name, const std::string& value, SolveArgs& out,
                        std::string& error) {
  long number = 0;
  const auto bad = [&](const std::string& expected) {
    error = name + " " + Quoted(value) + ": expected " + expected;
    return false;
  };
  if (name == "--ics") {
    // An empty Ics means that no export was asked for, so "--ics=" would otherwise be ignored
    // silently.
    if (value.empty()) return bad("a file name");
    out.Ics = value;
  } else if (name == "--position") {
    // Only the size of the list is checked here; the count from --report may still follow on the
    // command line.
    if (!WholeNumber(value, OptionRange{1, MAX_REPORT}, number))
      return bad("a whole number from 1 to 10");
    out.Position = static_cast<int>(number);
  } else if (name == "--term-start") {
    out.TermStart = ParseIsoDate(value);
    if (!out.TermStart) {
      return bad("a date YYYY-MM-DD (" + FromTo({MIN_TERM_YEAR, MAX_TERM_YEAR}) + ")");
    }
  } else {
    if (!WholeNumber(value, {MIN_TERM_WEEKS, MAX_TERM_WEEKS}, number)) {
      return bad("a whole number of weeks " + FromTo({MIN_TERM_WEEKS, MAX_TERM_WEEKS}));
    }
    out.Weeks = static_cast<int>(number);
  }
  return true;
}

// The calendar options other than --ics mean nothing without it; a position past the list
// has no combination.
bool CheckCalendarOptions(const SolveArgs& out, std::string& error) {
  if (out.Ics.empty()) {
    // The order of the pairs decides which option is named when several are given without --ics.
    for (const auto& [given, name] : {std::pair{out.Position.has_value(), "--position"},
                                      std::pair{out.TermStart.has_value(), "--term-start"},
                                      std::pair{out.Weeks.has_value(), "--weeks"}}) {
      if (given) {
        error = std::string(name) + " belongs to --ics, which is not given";
        return false;
      }
    }
    return true;
  }
  // main can move the table to standard error, but it prints JSON to standard output in every
  // case.
  if (out.Ics == STANDARD_OUTPUT && out.Json) {
    error = "--json and --ics - would both write to standard output";
    return false;
  }
  // With --report 3, --position 4 is refused; with --report 5 it passes, whichever of the two
  // comes first.
  if (out.Position && *out.Position > out.Options.ReportCount) {
    error = "--position " + std::to_string(*out.Position) + " lies past the " +
            std::to_string(out.Options.ReportCount) + " combinations of --report";
    return false;
  }
  return true;
}

constexpr OptionRange THREADS_RANGE = {0, 1024};

}  // namespace

// Options read directly here may be repeated, and the last value wins. --help does not stop the
// reading, so a wrong argument after it is still an error.
std::optional<SolveArgs> ParseSolveArgs(const std::vector<std::string>& args, std::string& error) {
  SolveArgs out;
  SetDefaultOptions(out.Options);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;
    // The split is at the first equals sign, so --ics=a=b.ics gives the name --ics and the value
    // a=b.ics. A file name without leading dashes keeps its equals signs.
    if (name.rfind("--", 0) == 0 && name.find('=') != std::string::npos) {
      inline_value = name.substr(name.find('=') + 1);
      name = name.substr(0, name.find('='));
    }
    if (name == "--no-limits") {
      if (inline_value) {
        error = name + " takes no value";
        return std::nullopt;
      }
      out.Limits.NoLimits = true;
      continue;
    }
    // The assignment below picks its target by name, with Help as the remaining case for both
    // --help and -h.
    if (name == "--json" || name == "--help" || name == "-h" || name == "--version") {
      if (inline_value) {
        error = name + " takes no value";
        return std::nullopt;
      }
      (name == "--json" ? out.Json : name == "--version" ? out.Version : out.Help) = true;
      continue;
    }
    // A lone "-" counts as a file name. Everything else with a leading dash is an option, so such
    // a file has to be written as ./-name.
    if (name.rfind("-", 0) != 0 || name == "-") {
      if (!out.File.empty()) {
        error = "only one data file can be searched (\"" + ShownPath(out.File) + "\" and \"" +
                ShownPath(name) + "\")";
        return std::nullopt;
      }
      out.File = name;
      continue;
    }
    // Tested before the value is looked for, so a misspelt option at the end is reported as
    // unknown, not as lacking a value.
    const bool known = name == "--mode" || name == "--report" || name == "--max-break" ||
                       name == "--day-limit" || name == "--threads" || name == "--engine" ||
                       IsCalendarOption(name) || IsLimitOption(name);
    if (!known) {
      error = "unknown option " + Quoted(name);
      return std::nullopt;
    }
    if (!inline_value && i + 1 >= args.size()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken even when it starts with a dash, which is what makes "--ics -"
    // work; "--report --json" therefore fails as a bad number. An inline value leaves `i` where it
    // is.
    const std::string value = inline_value ? *inline_value : args[++i];
    long number = 0;
    auto bad = [&](const std::string& expected) {
      error = name + " " + Quoted(value) + ": expected " + expected;
      return std::nullopt;
    };
    if (IsCalendarOption(name)) {
      if (!ReadCalendarOption(name, value, out, error)) return std::nullopt;
    } else if (IsLimitOption(name)) {
      if (!ReadLimitOption(name, value, out.Limits, error)) return std::nullopt;
    } else if (name == "--mode") {
      if (value == "days") {
        out.Options.Mode = 0;
      } else if (value == "breaks") {
        out.Options.Mode = 1;
      } else {
        return bad("days or breaks");
      }
    } else if (name == "--engine") {
      if (value == "fast") {
        out.Engine = EngineKind::Fast;
      } else if (value == "reference") {
        out.Engine = EngineKind::Reference;
      } else {
        return bad("fast or reference");
      }
    } else if (name == "--report") {
      if (!WholeNumber(value, REPORT_COUNT_RANGE, number)) {
        return bad("a whole number " + FromTo(REPORT_COUNT_RANGE));
      }
      // The range check above comes first because this cast would silently cut a larger number:
      // 256 would become 0.
      out.Options.ReportCount = static_cast<std::uint8_t>(number);
    } else if (name == "--max-break") {
      if (!WholeNumber(value, MAX_BREAK_RANGE, number)) {
        return bad("minutes, a whole number " + FromTo(MAX_BREAK_RANGE) + " (0:00 to 23:55)");
      }
      out.Options.MaxBreak = static_cast<std::int16_t>(number);
    } else if (name == "--day-limit") {
      if (!WholeNumber(value, DAY_LIMIT_RANGE, number)) {
        return bad("days, a whole number " + FromTo(DAY_LIMIT_RANGE));
      }
      out.Options.DayLimit = static_cast<std::uint8_t>(number);
    } else {
      // Reached for --threads alone. A new name added to `known` needs its own branch above, or
      // its value would be read as a thread count.
      if (!WholeNumber(value, THREADS_RANGE, number)) {
        return bad("a whole number " + FromTo(THREADS_RANGE));
      }
      out.Threads = static_cast<int>(number);
    }
  }
  // This waits for the end of the loop, as --help or --version may come last and needs no file.
  if (out.File.empty() && !out.Help && !out.Version) {
    error = "no data file given";
    return std::nullopt;
  }
  if (!CheckCalendarOptions(out, error)) return std::nullopt;
  return out;
}
