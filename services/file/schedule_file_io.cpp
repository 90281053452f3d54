/*
 * Moves schedules between disk and memory by pairing the file helpers with the text parser and
 * formatter, and puts the shown path in front of any error they report.
 */
#include "encoding/quoted.h"
#include "services/regular_file.h"
#include "services/schedule_file.h"

bool ReadScheduleFile(const std::filesystem::path& path, Schedule& schedule, std::string& error) {
  const std::string name = ShownPath(path.string());
  std::string text;
  if (!ReadRegularFile(path, MAX_SCHEDULE_FILE_BYTES, text, error)) {
    // Depends on the wording of ReadRegularFile's message: if "larger than" changes there, this
    // suffix silently disappears.
    if (error.find("larger than") != std::string::npos) error += " for a schedule";
    error = name + ": " + error;
    return false;
  }
  if (!ParseScheduleText(text, schedule, error)) {
    error = name + ": " + error;
    return false;
  }
  return true;
}

bool CheckScheduleTarget(const std::filesystem::path& path, bool& exists, std::string& error) {
  if (CheckReplaceable(path, LinkRule::Follow, exists, error)) return true;
  error = ShownPath(path.string()) + ": not saved: " + error;
  return false;
}

bool WriteScheduleFile(const std::filesystem::path& path, const Schedule& schedule,
                       std::string& error) {
  const std::string name = ShownPath(path.string());
  std::string text;
  // Formatting comes first and || short-circuits, so a schedule that cannot be formatted never
  // reaches ReplaceFile.
  if (!FormatScheduleText(schedule, text, error) ||
      !ReplaceFile(path, text, LinkRule::Follow, error)) {
    error = name + ": not saved: " + error;
    return false;
  }
  return true;
}
