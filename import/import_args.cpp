/*
 * Turns the command line into an ImportArgs in one pass, stopping at the first wrong argument with
 * a message in `error`. Each argument is taken as a flag, the catalogue's name or an option with a
 * value, in that order of tests. Rules that span several arguments wait until the loop has seen
 * them all.
 */
#include "private/import_args.h"

#include "encoding/quoted.h"

namespace {

// The codes of a comma-separated list, blanks around each taken off; empty ones are skipped.
std::vector<std::string> Codes(const std::string& list) {
  std::vector<std::string> codes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    std::string code =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::size_t first = code.find_first_not_of(" \t");
    if (first != std::string::npos) {
      // `first` exists, so the search for the last non-blank cannot fail either.
      code = code.substr(first, code.find_last_not_of(" \t") - first + 1);
      codes.push_back(code);
    }
    if (comma == std::string::npos) return codes;
    start = comma + 1;
  }
}

}  // namespace

std::optional<ImportArgs> ParseImportArgs(const std::vector<std::string>& args,
                                          std::string& error) {
  ImportArgs out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;
    // The first '=' splits, so "--leave-out=S:LAB=X" keeps "S:LAB=X" as its value. "-o=x" is not
    // split and ends as an unknown option.
    if (name.starts_with("--") && name.find('=') != std::string::npos) {
      inline_value = name.substr(name.find('=') + 1);
      name = name.substr(0, name.find('='));
    }
    if (name == "--list" || name == "--help" || name == "-h" || name == "--version") {
      if (inline_value) {
        error = name + " takes no value";
        return std::nullopt;
      }
      (name == "--list" ? out.List : name == "--version" ? out.Version : out.Help) = true;
      continue;
    }
    if (!name.starts_with("-") || name == "-") {
      if (!out.Catalogue.empty()) {
        error = "only one catalogue can be read (\"" + ShownPath(out.Catalogue) + "\" and \"" +
                ShownPath(name) + "\")";
        return std::nullopt;
      }
      out.Catalogue = name;
      continue;
    }
    if (name != "--subjects" && name != "-o" && name != "--output" && name != "--leave-out") {
      error = "unknown option " + Quoted(name);
      return std::nullopt;
    }
    if (!inline_value && i + 1 >= args.size()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    // ++i consumes the value, so the loop does not read it as an argument of its own; "-o -"
    // therefore stores "-" as the output.
    const std::string value = inline_value ? *inline_value : args[++i];
    if (name == "--subjects") {
      const std::vector<std::string> codes = Codes(value);
      // A value such as " , " must stop here: an empty Subjects later means every subject.
      if (codes.empty()) {
        error = "--subjects " + Quoted(value) + ": expected subject codes separated by commas";
        return std::nullopt;
      }
      // A repeated --subjects adds to the earlier codes.
      out.Subjects.insert(out.Subjects.end(), codes.begin(), codes.end());
    } else if (name == "--leave-out") {
      out.LeaveOut.push_back(value);
    } else {
      if (value.empty()) {
        error = name + ": expected a file name";
        return std::nullopt;
      }
      if (!out.Output.empty()) {
        error = "only one data file can be written (\"" + ShownPath(out.Output) + "\" and \"" +
                ShownPath(value) + "\")";
        return std::nullopt;
      }
      out.Output = value;
    }
  }
  // Help and version need no catalogue, so they leave before the checks below; an error found in
  // the loop still wins over them.
  if (out.Help || out.Version) return out;
  if (out.Catalogue.empty()) {
    error = "no catalogue given";
    return std::nullopt;
  }
  if (out.List && !out.Output.empty()) {
    error = "--list writes no data file: leave out -o, or --list";
    return std::nullopt;
  }
  return out;
}
