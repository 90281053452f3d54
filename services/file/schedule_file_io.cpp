#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "services/schedule_file.h"

namespace {

std::string Reason() {
  return std::strerror(errno);
}

// Writes all of `text` to `fd`, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be opened or flushed is not an error
// worth failing a save that has already replaced the file.
void FlushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReadScheduleFile(const std::filesystem::path& path, Schedule& schedule, std::string& error) {
  const std::string name = path.string();
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = name + ": is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = name + ": cannot be read (" + Reason() + ")";
    return false;
  }
  // Reads one byte past the limit to tell a file at the limit from a larger one.
  std::string text(MAX_SCHEDULE_FILE_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    error = name + ": cannot be read (" + Reason() + ")";
    return false;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > MAX_SCHEDULE_FILE_BYTES) {
    error = name + ": is larger than " + std::to_string(MAX_SCHEDULE_FILE_BYTES >> 20) +
            " MB, far too large for a schedule";
    return false;
  }
  if (!ParseScheduleText(text, schedule, error)) {
    error = name + ": " + error;
    return false;
  }
  return true;
}

bool WriteScheduleFile(const std::filesystem::path& link_or_file, const Schedule& schedule,
                       std::string& error) {
  const std::string name = link_or_file.string();
  std::string text;
  if (!FormatScheduleText(schedule, text, error)) {
    error = name + ": not saved: " + error;
    return false;
  }
  // Saving through a symbolic link replaces the file it points to and keeps the link, so that
  // the link does not silently become a copy of its own.
  std::filesystem::path path = link_or_file;
  std::error_code code;
  if (std::filesystem::is_symlink(link_or_file, code)) {
    const std::filesystem::path target = std::filesystem::canonical(link_or_file, code);
    if (!code) path = target;
  }
  // The new file keeps the old one's permissions; a new file gets the usual ones.
  mode_t mode = 0666;
  struct stat old_file {};
  if (::stat(path.c_str(), &old_file) == 0) {
    if (S_ISDIR(old_file.st_mode)) {
      error = name + ": not saved: it is a folder";
      return false;
    }
    mode = old_file.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  std::string temp =
      (path.has_parent_path() ? path.parent_path() / "" : std::filesystem::path()).string() + "." +
      path.filename().string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = name + ": not saved: cannot create a file in its folder (" + Reason() + ")";
    return false;
  }
  auto give_up = [&](const std::string& what) {
    error = name + ": not saved: " + what + " (" + Reason() + "); the old file is unchanged";
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd, text)) return give_up("writing failed");
  if (::fchmod(fd, mode) != 0) return give_up("cannot set its permissions");
  if (::fsync(fd) != 0) return give_up("cannot flush it to the disk");
  if (::close(fd) != 0) {
    error = name + ": not saved: closing failed (" + Reason() + "); the old file is unchanged";
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error =
        name + ": not saved: cannot replace the file (" + Reason() + "); the old file is unchanged";
    ::unlink(temp.c_str());
    return false;
  }
  FlushFolder(path.parent_path());
  return true;
}
