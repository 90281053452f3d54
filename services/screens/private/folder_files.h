#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The files of the load and save dialogs' folder (the current one) and how the dialogs name
// them.

// The data files' extension: the dialogs list these files, and a name typed without an
// extension gets it.
inline constexpr std::string_view DATA_EXTENSION = ".json";
// Registrars' catalogues, which the load dialog lists beside the data files: comma- (or
// semicolon-) separated, and tab-separated as spreadsheets also save them.
inline constexpr std::string_view CATALOGUE_EXTENSIONS[] = {".csv", ".tsv"};

// A file as the dialogs name it: its name as the screen shows it (Latin-1), and the file. A
// name typed into a dialog is the file of that name; a listed file whose name the screen cannot
// draw shows those characters as "?" and is still that file.
struct FolderFile {
  std::string Shown;
  std::filesystem::path Path;
};

// The file a name typed into a dialog stands for.
FolderFile TypedFile(const std::string& latin1_name);

// The file with the data files' extension when its name has none ("fall2026" and "fall2026."
// give "fall2026.json"); any other file as it is.
FolderFile WithDataExtension(const FolderFile& file);

// The current folder as the screen shows it (Latin-1), for messages.
std::string CurrentFolderShown();

// Something is there (a link that leads nowhere too).
bool Exists(const std::filesystem::path& path);

// Two paths of one file: compared as absolute paths with "." and ".." and links resolved as
// far as the files exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// A catalogue's name: its extension one of CATALOGUE_EXTENSIONS, in any case.
bool IsCatalogue(const std::filesystem::path& path);

// Every data file of the current folder (and every catalogue, when `catalogues`), sorted by
// the names shown.
std::vector<FolderFile> DataFilesHere(bool catalogues);

// What a list shows of each name in at most `chars` characters: a longer name keeps its
// beginning and its end with "..." between them. Where that would hide all that tells it from
// another name ("term-1-of-the-year.json" and "term-2-of-the-year.json"), the cut moves, as
// little as it can, so that the difference shows.
std::vector<std::string> ShortenedNames(const std::vector<std::string>& names, std::size_t chars);
