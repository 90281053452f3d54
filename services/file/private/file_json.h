#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "encoding/quoted.h"  // Quoted, for the values a refusal shows

// What the readers and writers of the data file's parts share: the JSON type and the refusals
// that name the place.

namespace file_json {

// Insertion order is kept, so that a saved file lists the slots Monday first.
using Json = nlohmann::ordered_json;

// A refusal: `place: rule`, or the rule alone for the file as a whole.
inline bool Refuse(std::string& error, const std::string& place, const std::string& rule) {
  error = place.empty() ? rule : place + ": " + rule;
  return false;
}

inline std::string TypeName(const Json& value) {
  if (value.is_string()) return "a text";
  if (value.is_number()) return "a number";
  if (value.is_boolean()) return "true or false";
  if (value.is_null()) return "null";
  if (value.is_array()) return "a list";
  return "an object";
}

// The value of a number that is whole, also when written with a fraction of zero (30.0 is 30:
// JSON does not tell the two apart, and some writers add it); a whole number beyond
// +-WHOLE_NUMBER_CAP reads as one past it, which no range of the file holds. Nothing for a
// fraction or any other value.
inline constexpr long long WHOLE_NUMBER_CAP = 1'000'000'000;
inline std::optional<long long> WholeNumber(const Json& value) {
  const auto capped = [](long double n) {
    return static_cast<long long>(
        std::clamp<long double>(n, -WHOLE_NUMBER_CAP - 1, WHOLE_NUMBER_CAP + 1));
  };
  if (value.is_number_unsigned()) return capped(value.get<unsigned long long>());
  if (value.is_number_integer()) return capped(value.get<long long>());
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
  return capped(number);
}

// Every key of `object` must be one of `allowed`.
inline bool OnlyKnownKeys(const Json& object, std::initializer_list<const char*> allowed,
                          const std::string& place, std::string& error) {
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* key : allowed) known = known || item.key() == key;
    if (!known) {
      std::string list;
      for (const char* key : allowed)
        list += (list.empty() ? "\"" : ", \"") + std::string(key) + "\"";
      return Refuse(error, place, "unknown key " + Quoted(item.key()) + " (expected " + list + ")");
    }
  }
  return true;
}

// `object[key]` must be there and hold a value of the kind `is_kind` accepts.
inline const Json* Field(const Json& object, const char* key,
                         bool (Json::*is_kind)() const noexcept, const char* kind,
                         const std::string& place, std::string& error) {
  const auto found = object.find(key);
  if (found == object.end()) {
    Refuse(error, place, std::string("\"") + key + "\" is missing");
    return nullptr;
  }
  if (!((*found).*is_kind)()) {
    Refuse(error, place,
           std::string("\"") + key + "\" must be " + kind + ", not " + TypeName(*found));
    return nullptr;
  }
  return &*found;
}

}  // namespace file_json
