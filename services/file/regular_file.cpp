#include "services/regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "model/digits.h"

namespace {

namespace fs = std::filesystem;

// The mark in the name of every temporary file the program writes, so that a later save can
// tell its own leftovers from other programs' files.
constexpr std::string_view TEMP_MARK = "-slotsmith-";
constexpr std::string_view TEMP_RANDOM = "XXXXXX";  // filled in by mkstemp
// How old a temporary file must be before a later save may take it for a leftover: no save
// takes so long, and a save that has just made its file has had no time to lock it.
constexpr auto STALE_TEMP_AGE = std::chrono::hours(1);

std::string Reason(int error_number) {
  return std::strerror(error_number);
}

// What stands at a path that is not a regular file, for messages.
std::string KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The kernel's own file systems, named for messages, or nothing for any other. Their files
// claim to be regular files of size 0; reading one may wait for ever (/proc/kmsg, trace_pipe)
// or take what it reads from others (the kernel's log), and none is ever a file of ours.
std::optional<std::string> KernelFileSystem(const fs::path& path) {
  // Their numbers in statfs's f_type, as Linux's <linux/magic.h> has them (a header the
  // browser edition's C library lacks).
  constexpr unsigned long PROC_FS = 0x9fa0, SYS_FS = 0x62656572, DEBUG_FS = 0x64626720,
                          TRACE_FS = 0x74726163;
  struct statfs info {};
  if (::statfs(path.c_str(), &info) != 0) return std::nullopt;
  switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_FS:
      return "the proc file system (/proc)";
    case SYS_FS:
      return "the sys file system (/sys)";
    case DEBUG_FS:
      return "the kernel's debug file system";
    case TRACE_FS:
      return "the kernel's trace file system";
    default:
      return std::nullopt;
  }
}

// The system folder a link at `path` stands in (/dev, /proc, /sys or one below them), or
// nothing. Their links are the system's names for every program (/dev/stdout, /dev/fd); a save
// that replaced one, as root, would break them.
std::optional<std::string> SystemFolder(const fs::path& path) {
  std::error_code code;
  const fs::path folder = fs::canonical(fs::absolute(path, code).parent_path(), code);
  if (code) return std::nullopt;
  for (const fs::path root : {"/dev", "/proc", "/sys"}) {
    if (std::mismatch(root.begin(), root.end(), folder.begin(), folder.end()).first == root.end())
      return root.string();
  }
  return std::nullopt;
}

std::string NotAFile(mode_t mode) {
  const std::string kind = KindName(mode);
  return kind.rfind("not ", 0) == 0 ? kind : kind + ", not a file";
}

// Why opening or examining `path` failed with `error_number`: a link that leads nowhere is
// named as such rather than as a missing file.
std::string Unreachable(const fs::path& path, int error_number, const std::string& failure) {
  if (error_number == ELOOP) return "a loop of symbolic links";
  struct stat link {};
  if (error_number == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    return "a symbolic link to a file that does not exist";
  }
  return failure + " (" + Reason(error_number) + ")";
}

// Writes all of `bytes` to `fd`, retrying short writes.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The process id in the name of one of our temporary files, or 0 for any other name.
pid_t TempOwner(std::string_view name) {
  if (name.size() < 1 + TEMP_MARK.size() + 2 + TEMP_RANDOM.size() || name[0] != '.') return 0;
  const std::size_t mark = name.rfind(TEMP_MARK);
  if (mark == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(mark + TEMP_MARK.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || rest.size() != dash + 1 + TEMP_RANDOM.size())
    return 0;
  const std::optional<int> pid = DigitsValue(rest.substr(0, dash));
  return pid ? static_cast<pid_t>(*pid) : 0;
}

// Whether the save that wrote the temporary file `name` of the folder `dir` may still be under
// way. A save holds a lock on its file while it writes it (flock, which reaches other PID
// namespaces on this machine and other hosts over NFS, where the process id tells nothing);
// on a file system without locks the process id is asked, on this machine.
bool SaveMayBeUnderWay(int dir, const char* name, pid_t pid) {
  const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  const int why = errno;
  ::close(fd);
  if (!locked) return false;
  if (why == EWOULDBLOCK) return true;
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Removes the temporary files of saves that ended without renaming them (a killed save):
// regular files of ours, in this folder only, an hour old and held by no save.
void RemoveStaleTemporaries(const fs::path& folder) {
  const std::string where = folder.empty() ? "." : folder.string();
  DIR* dir = ::opendir(where.c_str());
  if (dir == nullptr) return;
  const auto stale_before = std::chrono::system_clock::now() - STALE_TEMP_AGE;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t pid = TempOwner(entry->d_name);
    if (pid <= 0) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (std::chrono::system_clock::from_time_t(st.st_mtime) > stale_before) continue;
    if (SaveMayBeUnderWay(::dirfd(dir), entry->d_name, pid)) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// The file a save writes: `path` itself, or with LinkRule::Follow the end of its link chain.
fs::path SaveTarget(const fs::path& path, LinkRule links) {
  struct stat st {};
  if (links == LinkRule::Follow && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code code;
    fs::path target = fs::canonical(path, code);
    if (!code) return target;
  }
  return path;
}

}  // namespace

bool ReadRegularFile(const fs::path& path, std::uintmax_t max_bytes, std::string& text,
                     std::string& error) {
  // Asked before opening: opening some of them already does something (/proc/kmsg).
  if (const std::optional<std::string> kernel = KernelFileSystem(path)) {
    error = "is a file of " + *kernel + ", not a regular file";
    return false;
  }
  // O_NONBLOCK: a named pipe opens at once (and is then refused) instead of waiting for a
  // writer; O_NOCTTY: a terminal never becomes the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const std::string why = Unreachable(path, errno, "cannot be read");
    error = why.rfind("cannot", 0) == 0 ? why : "is " + why;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "is " + NotAFile(st.st_mode);
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const auto too_large = [&] {
    error = "is larger than " + std::to_string(max_bytes >> 20) + " MB, far too large";
    ::close(fd);
    return false;
  };
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return too_large();
  // Reads one byte past the limit, as the file may have grown since fstat.
  text.assign(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t done = 0;
  while (done <= max_bytes) {
    if (done == text.size()) text.resize(std::min<std::uintmax_t>(2 * done, max_bytes + 1));
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot be read (" + Reason(errno) + ")";
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > max_bytes) return too_large();
  ::close(fd);
  text.resize(done);
  return true;
}

bool CheckReplaceable(const fs::path& path, LinkRule links, bool& exists, std::string& error) {
  exists = false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // a new file
    error = "it cannot be examined (" + Reason(errno) + ")";
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    exists = true;
    if (const std::optional<std::string> system = SystemFolder(path)) {
      error = "it is a link of the system (in " + *system + "), which is never replaced";
      return false;
    }
    if (links == LinkRule::Replace) return true;
    if (::stat(path.c_str(), &st) != 0) {
      error = "it is " + Unreachable(path, errno, "its target cannot be examined");
      return false;
    }
  }
  if (!S_ISREG(st.st_mode)) {
    error = "it is " + NotAFile(st.st_mode);
    return false;
  }
  exists = true;
  // A file without any write permission was protected on purpose, also from the superuser.
  if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
    error = (st.st_mode & 0222) == 0 || errno == EACCES
                ? "it is write-protected"
                : "it cannot be written (" + Reason(errno) + ")";
    return false;
  }
  return true;
}

bool ReplacesFile(const fs::path& path, LinkRule links, const fs::path& other) {
  struct stat target {};
  const bool found = links == LinkRule::Follow ? ::stat(path.c_str(), &target) == 0
                                               : ::lstat(path.c_str(), &target) == 0;
  if (!found) return false;
  struct stat entry {
  }, file{};
  const auto same = [&](const struct stat& st) {
    return st.st_dev == target.st_dev && st.st_ino == target.st_ino;
  };
  return (::lstat(other.c_str(), &entry) == 0 && same(entry)) ||
         (::stat(other.c_str(), &file) == 0 && same(file));
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, LinkRule links, std::string& error) {
  bool exists = false;
  if (!CheckReplaceable(path, links, exists, error)) return false;
  const fs::path target = SaveTarget(path, links);
  // The new file keeps the old one's mode, owner and group; a new file (or one standing for a
  // replaced link) gets the usual mode.
  struct stat old_file {};
  const bool keep = exists && ::lstat(target.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode);
  mode_t mode = 0666;
  if (keep) {
    mode = old_file.st_mode & 07777;
  } else {
    // FIXME: the mask is read by setting it twice; a file another thread created in between
    // would get no mask. Reading it once at start-up would avoid that.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  const fs::path folder = target.parent_path();
  RemoveStaleTemporaries(folder);
  std::string temp = (folder.empty() ? fs::path() : folder / "").string() + "." +
                     target.filename().string() + std::string(TEMP_MARK) +
                     std::to_string(::getpid()) + "-" + std::string(TEMP_RANDOM);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot create a file in its folder (" + Reason(errno) + ")";
    return false;
  }
  // Held until the file is closed, so that no other save takes it for a leftover; a file
  // system without locks leaves that to the file's age.
  [[maybe_unused]] const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
  const std::string unchanged = exists ? "; the old file is unchanged" : "";
  auto give_up = [&](const std::string& what, bool open) {
    error = what + " (" + Reason(errno) + ")" + unchanged;
    if (open) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd, bytes)) return give_up("writing failed", true);
  // As the superuser the owner and group are kept; otherwise the group where the user belongs
  // to it. A file that cannot keep them still keeps its mode.
  if (keep && ::fchown(fd, old_file.st_uid, old_file.st_gid) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old_file.st_gid);
  }
  if (::fchmod(fd, mode) != 0) return give_up("cannot set its permissions", true);
  if (::fsync(fd) != 0) return give_up("cannot flush it to the disk", true);
  if (::close(fd) != 0) return give_up("closing failed", false);
  if (::rename(temp.c_str(), target.c_str()) != 0) return give_up("cannot replace the file", false);
  FlushFolder(folder);
  return true;
}
