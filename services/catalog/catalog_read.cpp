// Reading a catalogue: its text, its header row, then every row, one at a time.
#include <algorithm>
#include <optional>

#include "encoding/quoted.h"
#include "private/catalog_builder.h"
#include "private/catalog_columns.h"
#include "private/catalog_text.h"
#include "private/csv_reader.h"
#include "services/catalog.h"
#include "services/regular_file.h"

namespace {

// The header row is looked for among this many rows at the top, blank ones not counted (a
// title line or two above it is common in registrars' exports).
constexpr std::size_t HEADER_SEARCH_ROWS = 20;

struct HeaderFound {
  char Separator = ',';
  std::size_t Record = 0;  // index among the records read with the separator
  CsvRecord Row;
  CatalogueColumns Columns;
  bool Complete = false;
};

// The separator and the header row: for each separator the first of the top rows that names
// every required column; of those the one that names the most kinds (then the earliest row,
// then the one of more fields). When no row is complete, the row that comes closest, for the
// message.
std::optional<HeaderFound> FindHeader(std::string_view text) {
  std::optional<HeaderFound> best;
  auto better = [&](const HeaderFound& h) {
    if (!best) return true;
    if (h.Complete != best->Complete) return h.Complete;
    const int found = KindsFound(h.Columns), best_found = KindsFound(best->Columns);
    if (found != best_found) return found > best_found;
    if (h.Row.Line != best->Row.Line) return h.Row.Line < best->Row.Line;
    return h.Row.FieldCount > best->Row.FieldCount;
  };
  for (const char separator : CSV_SEPARATORS) {
    // What is not CSV with one separator may be with another; the rows before it count.
    CsvReader reader(text, separator, MAX_CATALOGUE_COLUMNS);
    CsvRecord record;
    CsvError ignored;
    for (std::size_t i = 0;
         i < HEADER_SEARCH_ROWS && reader.Next(record, ignored) == CsvReader::Step::Record; ++i) {
      HeaderFound h{separator, i, {}, MatchColumns(record), false};
      h.Row.Line = record.Line;
      h.Row.FieldCount = record.FieldCount;
      const bool complete = h.Complete = MissingColumns(h.Columns).empty();
      if (better(h)) {
        best = std::move(h);
        best->Row = record;  // only the best row is kept whole
      }
      if (complete) break;
    }
  }
  return best;
}

// Whether a row holds the header row's values (case and blanks ignored).
bool SameValues(const CsvRecord& a, const CsvRecord& b) {
  if (a.FieldCount != b.FieldCount || a.Fields.size() != b.Fields.size()) return false;
  std::string unshown;
  for (std::size_t i = 0; i < a.Fields.size(); ++i) {
    if (MatchKey(ValueText(a.Fields[i], unshown)) != MatchKey(ValueText(b.Fields[i], unshown))) {
      return false;
    }
  }
  return true;
}

std::string SeparatorName(char separator) {
  return separator == ',' ? "commas" : separator == ';' ? "semicolons" : "tabs";
}

// Where the text is no CSV: the field with its header's name when the header row is above.
std::string CsvPlace(const CsvError& csv, const HeaderFound& header) {
  const auto column = static_cast<std::size_t>(csv.Field);
  const bool named =
      csv.Line > header.Row.Line && column >= 1 && column <= header.Columns.Headers.size();
  return FieldPlace(csv.Line, csv.Field, named ? header.Columns.Headers[column - 1] : "") +
         ", character " + std::to_string(csv.Character);
}

}  // namespace

bool ReadCatalogueText(std::string_view bytes, Catalogue& catalogue, std::string& error) {
  std::string converted, encoding_warning;
  std::string_view text;
  if (!DecodeCatalogue(bytes, converted, text, encoding_warning, error)) return false;
  const std::optional<HeaderFound> header = FindHeader(text);
  const std::size_t nul = text.find('\0');
  if ((!header || !header->Complete) && nul != std::string_view::npos) {
    // Most often no text at all, a spreadsheet's own file.
    error = TextPlace(text, nul) + ": " + CSV_NUL_REASON;
    return false;
  }
  if (!header) {
    error = "the catalogue is empty: it needs a header row and a row for each meeting";
    return false;
  }
  if (!NamesARequiredColumn(header->Columns)) {
    error = "no header row found in the first " + std::to_string(HEADER_SEARCH_ROWS) +
            " rows (blank ones not counted): the header row names the columns, at least " +
            RequiredColumns();
    return false;
  }
  if (!header->Complete) {
    error = LinePlace(header->Row.Line) + ": the header row has " + MissingColumns(header->Columns);
    return false;
  }
  Catalogue read;
  read.Name = catalogue.Name;
  if (!encoding_warning.empty()) read.Warnings.push_back(encoding_warning);
  if (header->Row.FilledPastLimit != 0) {
    read.Warnings.push_back(
        FieldPlace(header->Row.Line, static_cast<int>(header->Row.FilledPastLimit), "") +
        ": the header row names more than " + std::to_string(MAX_CATALOGUE_COLUMNS) +
        " columns; the columns from this one on are not read");
  }
  CatalogueBuilder builder(read, header->Columns);
  CsvReader reader(text, header->Separator, std::min(header->Columns.Width, MAX_CATALOGUE_COLUMNS));
  CsvRecord record;
  CsvError csv;
  std::size_t index = 0;
  for (;; ++index) {
    const CsvReader::Step step = reader.Next(record, csv);
    if (step == CsvReader::Step::End) break;
    if (step == CsvReader::Step::Error) {
      error = CsvPlace(csv, *header) + ": " + csv.Reason;
      return false;
    }
    if (index < header->Record) {
      read.Warnings.push_back(LinePlace(record.Line) +
                              " comes before the header row and is left out");
      continue;
    }
    if (index == header->Record) {
      for (const std::string& unused : header->Columns.Unused) {
        read.Warnings.push_back("the column " + unused +
                                " is not used: another column of the header row gives the same");
      }
      continue;
    }
    // Exports that come in pages repeat the header row on each.
    if (SameValues(record, header->Row)) {
      builder.WarnCatalogue(LinePlace(record.Line) + " repeats the header row and is left out");
      continue;
    }
    if (!builder.Row(record, error)) return false;
  }
  if (read.Subjects.empty()) {
    error = "the catalogue lists no sections: below its header row (line " +
            std::to_string(header->Row.Line) + ", separated by " +
            SeparatorName(header->Separator) + ") there is no row";
    return false;
  }
  builder.Finish();
  catalogue = std::move(read);
  return true;
}

bool ReadCatalogueFile(const std::filesystem::path& path, Catalogue& catalogue,
                       std::string& error) {
  const std::string name = path.string();
  std::string bytes;
  if (!ReadRegularFile(path, MAX_CATALOGUE_BYTES, bytes, error)) {
    error = ShownPath(name) + ": " + error;
    return false;
  }
  catalogue.Name = name;
  if (!ReadCatalogueText(bytes, catalogue, error)) {
    error = ShownPath(name) + ": " + error;
    return false;
  }
  return true;
}
