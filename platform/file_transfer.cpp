/*
 * Passes files, pages and places on to the current backend, and holds a term source, a proposed
 * file name and a chosen place until they are asked for. The Take functions clear what they
 * return, so a value is handed over once.
 */
#include "platform/file_transfer.h"

#include <utility>

#include "private/backend_state.h"

namespace {

TermAsFile term_to_share;
std::string proposed_file;
int chosen_place = 0;

}  // namespace

void ReportFileSaved(const std::string& path) {
  platform::CurrentBackend().FileSaved(path);
}

bool PrintLaidOutPage(const std::string& file_name, const std::string& page_json) {
  return platform::CurrentBackend().PrintLaidOutPage(file_name, page_json);
}

void ShowBesideScreen(const std::string& page_json) {
  platform::CurrentBackend().ShowBesideScreen(page_json);
}

void ProvideTermToShare(TermAsFile term) {
  term_to_share = std::move(term);
}

bool TermToShare(std::string& name, std::string& text) {
  // False while no source is provided, with `name` and `text` left untouched.
  return term_to_share && term_to_share(name, text);
}

void ProposeFile(const std::string& latin1_name) {
  proposed_file = latin1_name;
}

std::string TakeProposedFile() {
  return std::exchange(proposed_file, std::string());
}

void ShowPlacesBesideScreen(const std::string& places_json) {
  platform::CurrentBackend().ShowPlacesBesideScreen(places_json);
}

// 0 means that no place is chosen; a later choice replaces one not yet taken.
void ChoosePlace(int place) {
  chosen_place = place;
}

bool PlaceChosen() {
  return chosen_place != 0;
}

int TakeChosenPlace() {
  return std::exchange(chosen_place, 0);
}
