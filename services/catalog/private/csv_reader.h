#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them: fields between separators, records ending in
// CRLF, LF or CR, a field in double quotes holding separators, line breaks and doubled quotes.
// Also read as spreadsheets write them: blanks before an opening quote or after a closing one,
// and a quote inside a field that does not begin with one, which is kept as it stands.

struct CsvRecord {
  int Line = 0;                     // the line the record begins on, from 1
  std::vector<std::string> Fields;  // as written, quotes taken off
  // The character (from 1, on the record's first line) each field begins at, for messages.
  std::vector<int> Characters;
};

// Where the text stops being CSV: the line, the field (from 1) and the character (from 1, in
// characters of UTF-8, not bytes), and why.
struct CsvError {
  int Line = 0;
  int Field = 0;
  int Character = 0;
  std::string Reason;
};

// The separators a catalogue may use.
inline constexpr char CSV_SEPARATORS[] = {',', ';', '\t'};

// Reads records from UTF-8 text with the given separator, at most `max_records` of them (the
// rest is not looked at). False at the first place that is not CSV, with the records before
// it in `records`.
bool ReadCsv(std::string_view text, char separator, std::size_t max_records,
             std::vector<CsvRecord>& records, CsvError& error);

// Whether every field of the record is empty or blank (a spreadsheet's empty row).
bool IsBlankRecord(const CsvRecord& record);
