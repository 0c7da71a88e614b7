// SPDX-License-Identifier: MIT
// Writing a whole file so that no reader ever sees it half written and a failure leaves the older
// file as it was: the new bytes go to a temporary file in the same folder, which is then renamed
// over the old name. And telling whether two names lead to one file, so that a command's output
// never lands on one of its inputs.
#pragma once

#include <sys/types.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

// A file as the system knows it, whatever path leads to it (links, hard links, "./" and "../").
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path leads to (symbolic links followed); nothing when it leads to none.
std::optional<FileIdentity> identity_of(const std::string& path);

// The first of `inputs` that is the same file as `output`, or nothing. An output that does not exist
// yet is none of them.
std::optional<std::string> output_among_inputs(const std::string& output,
                                               const std::vector<std::string>& inputs);

// Writes `bytes` as the whole content of `path`.
// - A regular file, or a name that leads to no file yet, is written to a temporary file in its
//   folder, synced and renamed into place; an older file keeps its permission bits, a new one gets
//   0666 less the umask. A symbolic link is followed: its target is the file replaced. When the
//   program is ended during the write by a signal it leaves to its default action, the temporary
//   file is removed first.
// - Anything else (a device such as /dev/null, a FIFO) is opened and written directly.
// On failure `error` is the reason (the system's text), no temporary file is left and an older file
// is untouched.
bool write_whole_file(const std::string& path, std::string_view bytes, std::string& error);

// Makes `target` anew from a temporary file in its folder that `fill` writes: given `mode`,
// synced, and renamed over `target` (a symbolic link there is replaced itself, its target never
// written). An ending signal left to its default action removes the temporary first (a signal the
// program handles keeps its own handler). 0 when done, else the
// system's error number, with no temporary left and an older `target` untouched.
int replace_through_temporary(const std::string& target, mode_t mode,
                              const std::function<bool(int fd)>& fill);

// Writes all of `bytes` at the descriptor's position, again after an interrupted or short write;
// false with errno set when the system refuses (ENOSPC when it writes nothing).
bool write_all(int fd, std::string_view bytes);

}  // namespace vk
