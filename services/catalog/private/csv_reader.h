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
  int Line = 0;  // the line the record begins on, from 1
  // The first fields, up to the reader's limit, as written, quotes taken off; the character
  // (from 1, on the record's first line) each begins at, for messages.
  std::vector<std::string> Fields;
  std::vector<int> Characters;
  std::size_t FieldCount = 0;  // every field, those past the limit too
  // The first field past the limit that holds more than blanks (counted from 1; 0 when none),
  // and the last field of all that does, each with the character it begins at.
  std::size_t FilledPastLimit = 0;
  int FilledPastLimitCharacter = 0;
  std::size_t LastFilled = 0;
  int LastFilledCharacter = 0;
};

// Where the text stops being CSV: the line, the field (from 1) and the character (from 1, in
// characters of UTF-8, not bytes), and why.
struct CsvError {
  int Line = 0;
  int Field = 0;
  int Character = 0;
  std::string Reason;
};

// Why a NUL byte is refused: it is never text (a spreadsheet's own file, a zip, or UTF-16
// without its mark).
inline constexpr const char* CSV_NUL_REASON =
    "a NUL byte, which a CSV text never holds (is it a spreadsheet's own file? Save it as CSV)";

// The separators a catalogue may use.
inline constexpr char CSV_SEPARATORS[] = {',', ';', '\t'};

// Reads UTF-8 text one record at a time, so that what was read costs nothing once passed: an
// empty line and a record whose fields are all empty or blank (a spreadsheet's empty row) are
// passed over; of each record the first `max_fields` fields are kept, the others only counted
// and looked at for a value.
class CsvReader {
 public:
  CsvReader(std::string_view text, char separator, std::size_t max_fields)
      : text_(text), separator_(separator), max_fields_(max_fields) {}

  enum class Step { Record, End, Error };
  // The next record that is not blank, the end of the text, or the first place that is not CSV
  // (a quote never closed, text after a closing quote, a NUL byte), named in `error`.
  Step Next(CsvRecord& record, CsvError& error);

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  bool AtLineBreak() const { return !AtEnd() && (text_[at_] == '\n' || text_[at_] == '\r'); }
  bool Record(CsvRecord& record, CsvError& error);
  // One field, up to (not over) the separator, the line break or the end of the text, into
  // `field` (nullptr: read and not kept); `filled` tells whether it holds more than blanks.
  bool Field(std::string* field, bool& filled, int number, CsvError& error);
  bool QuotedField(std::string* field, bool& filled, int number, CsvError& error);
  bool NotNul(int number, CsvError& error) const;
  void Advance();
  void EndLine();

  std::string_view text_;
  char separator_;
  std::size_t max_fields_;
  std::size_t at_ = 0;
  int line_ = 1;
  // The character the reader is at, counted from 1 after the last line break.
  int character_ = 1;
};
