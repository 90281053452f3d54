#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The files of the load and save dialogs' folder (the current one) and how the dialogs name
// them. Names are Latin-1, as the dialogs show and take them.

// The data files' extension: the dialogs list these files, and a name typed without an
// extension gets it.
inline constexpr std::string_view DATA_EXTENSION = ".json";
// Registrars' catalogues, which the load dialog lists beside the data files.
inline constexpr std::string_view CATALOGUE_EXTENSION = ".csv";

// The file a name stands for.
std::filesystem::path PathOf(const std::string& latin1_name);

// The name with the data files' extension when its last part has none ("fall2026" and
// "fall2026." give "fall2026.json"); any other name as it is.
std::string WithDataExtension(const std::string& latin1_name);

// Something of that name is there (a link that leads nowhere too).
bool Exists(const std::string& latin1_name);

// Two names of one file: compared as absolute paths with "." and ".." and links resolved as
// far as the files exist.
bool SameFile(const std::string& a, const std::string& b);

bool IsCatalogue(const std::string& latin1_name);

// The data files of the current folder (and its catalogues, when `catalogues`) whose names the
// screen can show (Latin-1), sorted.
std::vector<std::string> DataFilesHere(bool catalogues);

// What a list shows of each name in at most `chars` characters: a longer name keeps its
// beginning and its end with "..." between them. Where that would hide all that tells it from
// another name ("term-1-of-the-year.json" and "term-2-of-the-year.json"), the cut moves, as
// little as it can, so that the difference shows.
std::vector<std::string> ShortenedNames(const std::vector<std::string>& names, std::size_t chars);
