#include "encoding/latin1.h"

namespace {

struct Decoded {
  unsigned Code = 0;
  std::size_t Length = 0;  // 0: malformed
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The character that starts at `at`, by the table of well-formed byte sequences of UTF-8:
// the ranges of the second byte after E0, ED, F0 and F4 leave out the overlong forms, the
// surrogates and what lies above U+10FFFF.
Decoded DecodeOne(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  unsigned code = 0;
  unsigned char second_low = 0x80, second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return {};  // a continuation byte alone, C0, C1 or F5..FF
  }
  if (at + length > utf8.size()) return {};
  const auto second = static_cast<unsigned char>(utf8[at + 1]);
  if (second < second_low || second > second_high) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at + k]);
    if (!IsContinuation(next)) return {};
    code = (code << 6) | (next & 0x3Fu);
  }
  return {code, length};
}

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size() * 2);
  for (const char c : latin1) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

std::size_t FirstMalformedUtf8(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    // ASCII runs are the bulk of any text: they are passed over without decoding.
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    const Decoded d = DecodeOne(utf8, i);
    if (d.Length == 0) return i;
    i += d.Length;
  }
  return std::string_view::npos;
}

namespace {

// The Latin-1 characters of `utf8`, with `instead` (when given) for each character outside
// Latin-1 and each malformed byte.
std::string Latin1Of(std::string_view utf8, std::optional<char> instead) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeOne(utf8, i);
    if (d.Code <= 0xFF && d.Length > 0) {
      latin1 += static_cast<char>(d.Code);
    } else if (instead) {
      latin1 += *instead;
    }
    i += d.Length > 0 ? d.Length : 1;
  }
  return latin1;
}

}  // namespace

std::string Latin1CharactersOf(std::string_view utf8) {
  return Latin1Of(utf8, std::nullopt);
}

std::string ShownInLatin1(std::string_view utf8) {
  return Latin1Of(utf8, '?');
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8, unsigned* beyond) {
  std::string latin1;
  latin1.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeOne(utf8, i);
    if (d.Length == 0) return std::nullopt;
    if (d.Code > 0xFF) {
      if (beyond != nullptr) *beyond = d.Code;
      return std::nullopt;
    }
    latin1 += static_cast<char>(d.Code);
    i += d.Length;
  }
  return latin1;
}
