/*
 * Pairs a file's Latin-1 text for the screen with the path the file system takes, so that both
 * forms travel together in a FolderFile, whether the name was typed or listed from the current
 * folder. ShortenedNames works on shown texts alone: it fits long ones into a given width and
 * keeps them distinct where it can.
 */
#include "private/folder_files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "encoding/latin1.h"

namespace fs = std::filesystem;

FolderFile TypedFile(const std::string& latin1_name) {
  return {latin1_name, fs::path(Latin1ToUtf8(latin1_name))};
}

// A name without an extension gets the whole of DATA_EXTENSION, "fall2026." gets it without its
// dot, and "notes.txt" comes back unchanged.
FolderFile WithDataExtension(const FolderFile& file) {
  const fs::path name = file.Path.filename();
  if (name.empty() || name == "." || name == "..") return file;
  const fs::path extension = name.extension();
  if (!extension.empty() && extension != ".") return file;
  // "fall2026." is only short of the extension's name.
  const std::string_view added = extension.empty() ? DATA_EXTENSION : DATA_EXTENSION.substr(1);
  return {file.Shown + std::string(added), fs::path(file.Path) += added};
}

std::string CurrentFolderShown() {
  std::error_code failed;
  return ShownInLatin1(fs::current_path(failed).string());
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  return fs::exists(fs::symlink_status(path, ec));
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // weakly_canonical also takes a path whose last part does not exist yet, so a file still to be
  // written can be compared.
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return !ec && pa == pb;
}

bool IsCatalogue(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(std::begin(CATALOGUE_EXTENSIONS), std::end(CATALOGUE_EXTENSIONS), extension) !=
         std::end(CATALOGUE_EXTENSIONS);
}

std::vector<FolderFile> DataFilesHere(bool catalogues) {
  std::vector<FolderFile> files;
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    // An entry whose kind cannot be read is skipped; sharing ec would end the whole listing.
    std::error_code kind_ec;
    if (!it->is_regular_file(kind_ec)) continue;
    const fs::path name = it->path().filename();
    if (name.extension() != DATA_EXTENSION && !(catalogues && IsCatalogue(name))) continue;
    files.push_back({ShownInLatin1(name.string()), name});
  }
  // Different files may have the same shown text; the path then settles the order.
  std::sort(files.begin(), files.end(), [](const FolderFile& a, const FolderFile& b) {
    return a.Shown != b.Shown ? a.Shown < b.Shown : a.Path < b.Path;
  });
  return files;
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
        // Compares addresses, not texts, so a second entry with the same text still counts as
        // another name.
        if (&other == &name) continue;
        const bool by_head = common(name.begin(), name.end(), other.begin(), other.end()) < head;
        const bool by_tail =
            common(name.rbegin(), name.rend(), other.rbegin(), other.rend()) < KEPT - head;
        if (!by_head && !by_tail) return false;
      }
      return true;
    };
    // With chars at 20, KEPT is 17 and middle is 10, which leaves 7 for the tail: 10 + 3 + 7 = 20.
    // To cut a name, chars must be at least 5, or the unsigned subtractions wrap.
    const std::size_t middle = KEPT - (KEPT / 2 - 1);
    std::size_t head = middle;
    // Looks outwards from the middle, for 20 characters at 11, 9, 12, 8 and so on, and stops at
    // the first split that works. Identical names have none and keep the middle.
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
