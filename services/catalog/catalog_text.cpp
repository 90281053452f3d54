/*
 * Turns the bytes of a catalogue into UTF-8 text, and its values into the Latin-1 forms that are
 * compared and shown. DecodeCatalogue settles one encoding for the whole file; ValueText then
 * cleans a single value. MatchKey and LooseKey derive keys for comparing from Latin-1 text, while
 * QuotedValue and ShownValue turn it back into UTF-8 for messages. The place functions word
 * positions, with lines and characters counted from 1.
 */
#include "private/catalog_text.h"

#include <optional>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "encoding/windows1252.h"
#include "services/text_helpers.h"

namespace {

// Characters outside Latin-1 that catalogues use for plain ones, as UTF-8: typographic
// quotes, dashes, the ellipsis, the minus sign, and the blanks of typesetting.
struct Folding {
  const char* From;
  const char* To;
};
constexpr Folding FOLDINGS[] = {
    {"\xE2\x80\x98", "'"},   {"\xE2\x80\x99", "'"},  {"\xE2\x80\x9A", "'"}, {"\xE2\x80\x9C", "\""},
    {"\xE2\x80\x9D", "\""},  {"\xE2\x80\x9E", "\""}, {"\xE2\x80\x90", "-"}, {"\xE2\x80\x91", "-"},
    {"\xE2\x80\x92", "-"},   {"\xE2\x80\x93", "-"},  {"\xE2\x80\x94", "-"}, {"\xE2\x88\x92", "-"},
    {"\xE2\x80\xA6", "..."}, {"\xC2\xA0", " "},      {"\xE2\x80\x89", " "}, {"\xE2\x80\xAF", " "},
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Covers both control ranges of Latin-1, below 0x20 and 0x80 to 0x9F, and the delete character
// 0x7F.
bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
}

std::string Hex(unsigned value) {
  constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  for (int shift = 20; shift >= 0; shift -= 4) {
    // The last four digits are written in any case, higher ones only from the first that is not
    // zero: 0x9 gives U+0009 and 0x1F600 gives U+1F600.
    if (shift < 16 || (value >> shift) != 0 || !out.empty()) out += DIGITS[(value >> shift) & 0xF];
  }
  return "U+" + out;
}

// Where the first character of UTF-8 beyond ASCII stands, well-formed; npos when none does.
std::size_t FirstUtf8Character(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte only suggests a length, and 0 means it cannot start a character beyond ASCII.
    // FirstMalformedUtf8 then judges the whole sequence.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > bytes.size()) continue;
    if (FirstMalformedUtf8(bytes.substr(i, length)) == std::string_view::npos) return i;
  }
  return std::string_view::npos;
}

}  // namespace

// On success text views either the caller's bytes or converted, so both must stay alive and
// unchanged while text is in use. The warning is filled only when the file is read as
// Windows-1252.
bool DecodeCatalogue(std::string_view bytes, std::string& converted, std::string_view& text,
                     std::string& warning, std::string& error) {
  constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
  warning.clear();
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    error = "the catalogue is in UTF-16; save it as CSV in UTF-8 (or Windows-1252) and try again";
    return false;
  }
  const bool marked = bytes.starts_with(UTF8_MARK);
  if (marked) bytes.remove_prefix(UTF8_MARK.size());
  const std::size_t malformed = FirstMalformedUtf8(bytes);
  if (malformed == std::string_view::npos) {
    text = bytes;
    return true;
  }
  // A byte-order mark promises UTF-8, so a malformed byte is then an error and not a reason to
  // fall back to Windows-1252.
  if (marked) {
    error = TextPlace(bytes, malformed) +
            ": a byte that is not UTF-8, though the file begins with UTF-8's byte-order mark";
    return false;
  }
  warning = TextPlace(bytes, malformed) +
            ": a byte that is not UTF-8, so the whole file is read as Windows-1252";
  if (const std::size_t utf8 = FirstUtf8Character(bytes); utf8 != std::string_view::npos) {
    warning += "; the UTF-8 characters it also holds (the first on " + TextPlace(bytes, utf8) +
               ") then read as two or three characters each: save it in one encoding";
  }
  converted = Windows1252ToUtf8(bytes);
  text = converted;
  return true;
}

// Gives a field's value as Latin-1, with runs of blanks made one and none at the ends. Whatever
// has to be dropped is reported through unshown, which names one character and is empty when
// nothing was lost.
std::string ValueText(std::string_view utf8, std::string& unshown) {
  unshown.clear();
  std::string folded;
  folded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      folded += IsSpace(c) ? ' ' : c;
      ++i;
      continue;
    }
    bool done = false;
    for (const Folding& f : FOLDINGS) {
      const std::string_view from(f.From);
      if (utf8.substr(i, from.size()) == from) {
        folded += f.To;
        i += from.size();
        done = true;
        break;
      }
    }
    // Copies an unlisted character byte by byte. Its later bytes cannot match a folding, as each
    // folding begins with a lead byte.
    if (!done) folded += utf8[i++];
  }
  unsigned beyond = 0;
  std::optional<std::string> latin1 = Utf8ToLatin1(folded, &beyond);
  // Folding has already run, so a typographic dash does not end up here; only characters with no
  // listed replacement do.
  if (!latin1) {
    unshown = Hex(beyond);
    latin1 = Latin1CharactersOf(folded);
  }
  std::string out;
  out.reserve(latin1->size());
  for (const char c : *latin1) {
    if (IsControl(c)) {
      // Keeps the first finding: a character beyond Latin-1 goes before a control character. Tabs
      // and line ends became blanks earlier and are not reported.
      if (unshown.empty()) unshown = Hex(static_cast<unsigned char>(c));
      continue;
    }
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The key for comparing without regard to case and spacing: " Math  101 " and "math 101" give the
// same one.
std::string MatchKey(std::string_view latin1) {
  std::string key;
  for (const char c : FoldCase(latin1)) {
    if (c == ' ' && (key.empty() || key.back() == ' ')) continue;
    key += c;
  }
  while (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

std::string LooseKey(std::string_view latin1) {
  std::string key;
  for (const char c : FoldCase(latin1)) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0xC0 up are kept because Latin-1 has its accented letters there. Blanks and
    // punctuation go, so the key can be empty.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || u >= 0xC0) key += c;
  }
  return key;
}

namespace {

// The beginning of a Latin-1 text that holds whatever a message shows of it, as UTF-8.
std::string ShownPart(std::string_view latin1) {
  // One byte more than the limit keeps an overlong text recognisable as such. The cut comes before
  // the conversion, where each character is one byte and none can be split.
  return Latin1ToUtf8(latin1.substr(0, MAX_QUOTED_BYTES + 1));
}

}  // namespace

std::string QuotedValue(std::string_view latin1) {
  return Quoted(ShownPart(latin1));
}

std::string ShownValue(std::string_view latin1) {
  return Shortened(ShownPart(latin1));
}

std::string TextPlace(std::string_view text, std::size_t offset) {
  int line = 1, character = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      character = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++character;
    }
  }
  return "line " + std::to_string(line) + ", character " + std::to_string(character);
}

std::string LinePlace(int line) {
  return "line " + std::to_string(line);
}

std::string FieldPlace(int line, int column, std::string_view header_utf8) {
  std::string place = LinePlace(line) + ", column " + std::to_string(column);
  if (!header_utf8.empty()) place += " (" + std::string(header_utf8) + ")";
  return place;
}
