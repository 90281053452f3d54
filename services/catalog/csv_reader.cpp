/*
 * Splits CSV text into records in one forward pass, one record per call of Next. Next passes over
 * rows with nothing filled in; Record gathers a row by calling Field for each field, and Field
 * hands over to QuotedField at an opening quote. They share one position with its line and
 * character, moved by Advance and EndLine, so each must stop exactly where its caller goes on.
 */
#include "private/csv_reader.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

CsvReader::Step CsvReader::Next(CsvRecord& record, CsvError& error) {
  for (;;) {
    // An empty line is no record; it is passed over without one being made.
    while (AtLineBreak()) EndLine();
    if (AtEnd()) return Step::End;
    if (!Record(record, error)) return Step::Error;
    // A row like ",," has three fields but none filled, so LastFilled stays 0 and the loop reads
    // on.
    if (record.LastFilled != 0) return Step::Record;
  }
}

bool CsvReader::Record(CsvRecord& record, CsvError& error) {
  record.Line = line_;
  record.Fields.clear();
  record.Characters.clear();
  record.FieldCount = 0;
  record.FilledPastLimit = 0;
  record.FilledPastLimitCharacter = 0;
  record.LastFilled = 0;
  record.LastFilledCharacter = 0;
  std::string kept;
  for (;;) {
    const int number = static_cast<int>(++record.FieldCount);
    const int character = character_;
    const bool keep = record.FieldCount <= max_fields_;
    bool filled = false;
    kept.clear();
    // A field past max_fields_ gets no buffer but is still parsed, so its quotes and line breaks
    // are followed and FieldCount stays right.
    if (!Field(keep ? &kept : nullptr, filled, number, error)) return false;
    if (keep) {
      record.Fields.push_back(std::move(kept));
      record.Characters.push_back(character);
    }
    if (filled) {
      record.LastFilled = record.FieldCount;
      record.LastFilledCharacter = character;
      if (!keep && record.FilledPastLimit == 0) {
        record.FilledPastLimit = record.FieldCount;
        record.FilledPastLimitCharacter = character;
      }
    }
    if (AtEnd()) return true;
    if (text_[at_] == separator_) {
      // Another field always follows a separator, even at the end of the text: "a," gives two, the
      // second empty.
      Advance();
      continue;
    }
    EndLine();  // the field stopped at a line break
    return true;
  }
}

bool CsvReader::NotNul(int number, CsvError& error) const {
  if (text_[at_] != '\0') return true;
  error = {line_, number, character_, CSV_NUL_REASON};
  return false;
}

bool CsvReader::Field(std::string* field, bool& filled, int number, CsvError& error) {
  // Blanks before an opening quote belong to no field; elsewhere they are kept. The tab is
  // not a blank when it separates.
  std::size_t look = at_;
  while (look < text_.size() && IsBlank(text_[look]) && text_[look] != separator_) ++look;
  // The position has not moved yet: without a quote here, the blanks just looked over are part of
  // the field.
  if (look < text_.size() && text_[look] == '"') {
    while (at_ < look) Advance();
    return QuotedField(field, filled, number, error);
  }
  const std::size_t begin = at_;
  while (!AtEnd()) {
    const char c = text_[at_];
    if (c == separator_ || c == '\n' || c == '\r') break;
    if (!NotNul(number, error)) return false;
    filled = filled || !IsBlank(c);
    Advance();
  }
  if (field != nullptr) field->assign(text_.substr(begin, at_ - begin));
  return true;
}

bool CsvReader::QuotedField(std::string* field, bool& filled, int number, CsvError& error) {
  // A missing closing quote shows only at the end of the text, so the opening place is kept for
  // the error.
  const int open_line = line_, open_character = character_;
  Advance();  // the opening quote
  for (;;) {
    if (AtEnd()) {
      error = {open_line, number, open_character,
               "the quote that opens this field is never closed"};
      return false;
    }
    const char c = text_[at_];
    if (c == '"') {
      // The pair must be tested before a closing quote is assumed: "a""b" in quotes reads as a"b.
      if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
        if (field != nullptr) *field += '"';
        filled = true;
        Advance();
        Advance();
        continue;
      }
      Advance();
      break;
    }
    if (c == '\r' || c == '\n') {
      // CRLF, CR and LF each become one '\n'; line_ moves on while record.Line keeps the row's
      // first line.
      if (field != nullptr) *field += '\n';
      EndLine();
      continue;
    }
    if (!NotNul(number, error)) return false;
    if (field != nullptr) *field += c;
    filled = filled || !IsBlank(c);
    Advance();
  }
  while (!AtEnd() && IsBlank(text_[at_]) && text_[at_] != separator_) Advance();
  // Record relies on this stop: neither end nor separator means a line break, which it passes with
  // EndLine.
  if (AtEnd() || text_[at_] == separator_ || AtLineBreak()) return true;
  error = {line_, number, character_,
           "text after the closing quote of a field (a quote inside a quoted field is "
           "written twice: \"\")"};
  return false;
}

// Over one character of the line; a UTF-8 continuation byte does not count as one.
void CsvReader::Advance() {
  // "é" is the bytes C3 A9: only C3 counts, so the character number grows by one.
  if ((static_cast<unsigned char>(text_[at_]) & 0xC0) != 0x80) ++character_;
  ++at_;
}

// Over a line break: CRLF, LF or CR alone.
void CsvReader::EndLine() {
  if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
  ++at_;
  ++line_;
  character_ = 1;
}
