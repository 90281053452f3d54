#include "private/csv_reader.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Reads the text one record at a time, keeping the line and the character it is at.
class CsvScanner {
 public:
  CsvScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

  bool AtEnd() const { return at_ >= text_.size(); }

  // The next record; false (with `error`) where the text is not CSV.
  bool Next(CsvRecord& record, CsvError& error) {
    record.Line = line_;
    record.Fields.clear();
    record.Characters.clear();
    for (;;) {
      record.Characters.push_back(character_);
      std::string field;
      if (!Field(field, static_cast<int>(record.Fields.size()) + 1, error)) return false;
      record.Fields.push_back(std::move(field));
      if (AtEnd()) return true;
      const char c = text_[at_];
      if (c == separator_) {
        Step();
        continue;
      }
      EndLine();  // the field stopped at a line break
      return true;
    }
  }

 private:
  // One field, up to (not over) the separator, the line break or the end of the text.
  bool Field(std::string& field, int number, CsvError& error) {
    // Blanks before an opening quote belong to no field; elsewhere they are kept. The tab is
    // not a blank when it separates.
    std::size_t look = at_;
    while (look < text_.size() && IsBlank(text_[look]) && text_[look] != separator_) ++look;
    if (look < text_.size() && text_[look] == '"') {
      while (at_ < look) Step();
      return Quoted(field, number, error);
    }
    while (!AtEnd()) {
      const char c = text_[at_];
      if (c == separator_ || c == '\n' || c == '\r') break;
      field += c;
      Step();
    }
    return true;
  }

  bool Quoted(std::string& field, int number, CsvError& error) {
    const int open_line = line_, open_character = character_;
    Step();  // the opening quote
    for (;;) {
      if (AtEnd()) {
        error = {open_line, number, open_character,
                 "the quote that opens this field is never closed"};
        return false;
      }
      const char c = text_[at_];
      if (c == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          field += '"';
          Step();
          Step();
          continue;
        }
        Step();
        break;
      }
      if (c == '\r' || c == '\n') {
        field += '\n';
        EndLine();
        continue;
      }
      field += c;
      Step();
    }
    while (!AtEnd() && IsBlank(text_[at_]) && text_[at_] != separator_) Step();
    if (AtEnd() || text_[at_] == separator_ || text_[at_] == '\n' || text_[at_] == '\r') {
      return true;
    }
    error = {line_, number, character_,
             "text after the closing quote of a field (a quote inside a quoted field is "
             "written twice: \"\")"};
    return false;
  }

  // Over one character of the line; a UTF-8 continuation byte does not count as one.
  void Step() {
    if ((static_cast<unsigned char>(text_[at_]) & 0xC0) != 0x80) ++character_;
    ++at_;
  }

  // Over a line break: CRLF, LF or CR alone.
  void EndLine() {
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
    character_ = 1;
  }

  std::string_view text_;
  char separator_;
  std::size_t at_ = 0;
  int line_ = 1;
  // The character the scanner is at, counted from 1 after the last line break.
  int character_ = 1;
};

}  // namespace

bool ReadCsv(std::string_view text, char separator, std::size_t max_records,
             std::vector<CsvRecord>& records, CsvError& error) {
  CsvScanner scanner(text, separator);
  CsvRecord record;
  while (!scanner.AtEnd() && records.size() < max_records) {
    if (!scanner.Next(record, error)) return false;
    records.push_back(record);
  }
  return true;
}

bool IsBlankRecord(const CsvRecord& record) {
  for (const std::string& field : record.Fields) {
    for (const char c : field) {
      if (!IsBlank(c) && c != '\n') return false;
    }
  }
  return true;
}
