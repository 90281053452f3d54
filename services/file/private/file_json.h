#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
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
