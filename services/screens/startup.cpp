// The two start-up steps: quick checks that report on standard error what the program will
// miss, so that a missing package or a run from the wrong folder is explained at once. Neither
// step is slow or waits for anything; the program goes on in every case.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/data_files.h"
#include "platform/file_transfer.h"
#include "services/services.h"

namespace {

// The Hershey font files the platform layer loads for the Small and the Gothic font.
constexpr const char* FONT_FOLDER = SLOTSMITH_HERSHEY_DIR;
constexpr const char* FONT_FILES[] = {"futural.jhf", "gothgbt.jhf"};
constexpr const char* FACE_FILES[] = {"ecstatic.fst", "owhelmed.fst"};

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// The face pictures: found in the current folder, the installed data folder or the source
// tree's data folder; without them the result screens show no face.
void StartupStep1() {
  for (const char* face : FACE_FILES) {
    if (!IsFile(FindDataFile(face))) {
      std::cerr << "slotsmith: face picture " << face
                << " not found (looked in the current folder and the data folder); result "
                   "screens will show no face\n";
    }
  }
}

// The stroked fonts and a folder where the data file and the printed timetable can be
// written.
void StartupStep2() {
  ProvideTermToShare(TermAsDataFile);
  for (const char* font : FONT_FILES) {
    const std::string path = std::string(FONT_FOLDER) + "/" + font;
    if (!IsFile(path)) {
      std::cerr << "slotsmith: font file " << path
                << " not found (package hershey-fonts-data); texts fall back to the 8x8 font\n";
    }
  }
  if (access(".", W_OK) != 0) {
    std::cerr << "slotsmith: the current folder is not writable; saving data and printing "
                 "timetables will fail here\n";
  }
}
