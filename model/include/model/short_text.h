#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A short text: a length and at most N characters, as the program's names, codes and edit
// lines are kept. The characters past the length stay in the record: the entry dialogs copy
// characters 1..N in and out as a fixed-width field and leave the length alone, so what lies
// past the length must survive exactly as it would in a fixed character array. A fresh text
// is empty and holds zero bytes.
// A name or code as it is shown and written: without the blanks that pad it on the right.
inline std::string_view WithoutPadding(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

template <std::size_t N>
struct ShortText {
  static constexpr int CAPACITY = static_cast<int>(N);

  std::uint8_t Length = 0;
  std::array<char, N> Chars{};

  ShortText() = default;
  ShortText(std::string_view text) { Assign(text); }  // NOLINT: texts convert freely

  // Character k, 1-based, 1..N, whatever the length (fixed-width access).
  char& operator[](int k) { return Chars[static_cast<std::size_t>(k - 1)]; }
  char operator[](int k) const { return Chars[static_cast<std::size_t>(k - 1)]; }

  int Len() const { return Length; }

  // The text itself: its first Length characters.
  std::string Str() const { return std::string(Chars.data(), Length); }

  // Replaces the text; anything past N characters is cut.
  void Assign(std::string_view text) {
    Length = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    for (std::size_t i = 0; i < Length; ++i) Chars[i] = text[i];
  }

  // Sets the text to `count` blanks (0 to N; a count outside is taken as the nearer bound).
  void Fill(int count, char c = ' ') {
    Length = static_cast<std::uint8_t>(count < 0 ? 0 : count < CAPACITY ? count : CAPACITY);
    for (std::size_t i = 0; i < Length; ++i) Chars[i] = c;
  }

  // Equal records: the same length and the same N characters, also those past the length, which
  // the record keeps (see above). Compare Str() for the texts alone.
  friend bool operator==(const ShortText&, const ShortText&) = default;
};
