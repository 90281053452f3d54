#include "private/folder_files.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

#include "encoding/latin1.h"

namespace fs = std::filesystem;

fs::path PathOf(const std::string& latin1_name) {
  return fs::path(Latin1ToUtf8(latin1_name));
}

std::string WithDataExtension(const std::string& latin1_name) {
  const fs::path file = PathOf(latin1_name).filename();
  if (file.empty() || file == "." || file == "..") return latin1_name;
  const fs::path extension = file.extension();
  if (extension.empty()) return latin1_name + std::string(DATA_EXTENSION);
  if (extension == ".") return latin1_name + std::string(DATA_EXTENSION.substr(1));
  return latin1_name;
}

bool Exists(const std::string& latin1_name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(PathOf(latin1_name), ec));
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const fs::path pa = fs::weakly_canonical(fs::absolute(PathOf(a), ec), ec);
  const fs::path pb = fs::weakly_canonical(fs::absolute(PathOf(b), ec), ec);
  return !ec && pa == pb;
}

bool IsCatalogue(const std::string& latin1_name) {
  std::string extension = PathOf(latin1_name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == CATALOGUE_EXTENSION;
}

std::vector<std::string> DataFilesHere(bool catalogues) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind_ec;
    if (!it->is_regular_file(kind_ec)) continue;
    const bool listed = it->path().extension() == DATA_EXTENSION ||
                        (catalogues && IsCatalogue(it->path().filename().string()));
    if (!listed) continue;
    const std::optional<std::string> name = Utf8ToLatin1(it->path().filename().string());
    if (name) names.push_back(*name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ShortenedNames(const std::vector<std::string>& names, std::size_t chars) {
  constexpr std::string_view ELLIPSIS = "...";
  const std::size_t KEPT = chars - ELLIPSIS.size();
  auto common = [](auto a, auto a_end, auto b, auto b_end) {
    std::size_t n = 0;
    while (a + n != a_end && b + n != b_end && a[n] == b[n]) ++n;
    return n;
  };
  std::vector<std::string> shown;
  for (const std::string& name : names) {
    if (name.size() <= chars) {
      shown.push_back(name);
      continue;
    }
    // The first `head` characters and the last KEPT - head tell the name from every other.
    auto tells_apart = [&](std::size_t head) {
      for (const std::string& other : names) {
        if (&other == &name) continue;
        const bool by_head = common(name.begin(), name.end(), other.begin(), other.end()) < head;
        const bool by_tail =
            common(name.rbegin(), name.rend(), other.rbegin(), other.rend()) < KEPT - head;
        if (!by_head && !by_tail) return false;
      }
      return true;
    };
    const std::size_t middle = KEPT - (KEPT / 2 - 1);
    std::size_t head = middle;
    for (std::size_t step = 1; step < KEPT && !tells_apart(head); ++step) {
      if (middle + step < KEPT && tells_apart(middle + step)) {
        head = middle + step;
      } else if (step < middle && tells_apart(middle - step)) {
        head = middle - step;
      }
    }
    if (!tells_apart(head)) head = middle;
    shown.push_back(name.substr(0, head) + std::string(ELLIPSIS) +
                    name.substr(name.size() - (KEPT - head)));
  }
  return shown;
}
