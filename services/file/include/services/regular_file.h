#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Reading and replacing the program's files (the data file, the printed timetable, replay
// scripts) so that no file kind can hang, mislead or be destroyed: only regular files, or
// symbolic links to them where the caller allows, are read or written. Every refusal names the
// kind of what stands there ("is a named pipe (FIFO)"), and messages hold no file name: the
// caller puts the name in front.

// What a symbolic link standing at the path of a file to be replaced means.
enum class LinkRule {
  Follow,   // the file it points to is replaced and the link stays (the data file)
  Replace,  // the link itself is replaced by the new file, its target is never written
};

// Reads the whole regular file at `path`, refusing one larger than `max_bytes`. The file is
// opened without blocking, so a named pipe is refused at once instead of waiting for a writer;
// a file of the kernel's proc, sys, debug or trace file system is refused without opening it.
// False with the reason in `error` ("cannot be read (Permission denied)", "is a folder, not a
// file", "is a file of the proc file system (/proc), not a regular file", "is larger than
// 4 MB").
bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t max_bytes, std::string& text,
                     std::string& error);

// Whether `path` can be replaced: nothing stands there, or a regular file the user may write
// (a write-protected one is refused, as editors do), or with LinkRule::Follow a link to such a
// file, with LinkRule::Replace any link. A link in /dev, /proc or /sys (/dev/stdout) is never
// replaced. `exists` tells whether a file would be overwritten. False with the reason in
// `error`.
bool CheckReplaceable(const std::filesystem::path& path, LinkRule links, bool& exists,
                      std::string& error);

// Whether replacing `path` (see LinkRule) would replace the file `other` names: the same
// device and inode as `other` itself or, when `other` is a link, as the file it leads to.
// False when nothing stands at either. Callers ask it to never write over the file they read.
bool ReplacesFile(const std::filesystem::path& path, LinkRule links,
                  const std::filesystem::path& other);

// Replaces the file at `path` by `bytes` without ever leaving a partial file: the bytes go to a
// hidden temporary file in the same folder (".NAME-slotsmith-PID-XXXXXX"), every write and the
// close are checked, the file is flushed to the disk and then renamed over the target. The new
// file keeps the old one's mode, and its owner and group where the process may. A failure
// leaves the old file as it was and says why ("writing failed (No space left on device); the
// old file is unchanged"). A save holds a lock (flock) on its temporary file while it writes
// it. Temporary files of this pattern left by a save that ended without renaming its file (one
// killed during a save) are removed from the folder first: only once they are an hour old and
// no save holds their lock, so that a save in another container or on another host (NFS) that
// shares the folder keeps its file.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, LinkRule links,
                 std::string& error);
