// SPDX-License-Identifier: MIT
// The one way a vkdata command writes its output (`-o OUT`): never over one of its inputs, "-"
// for standard output, and otherwise the whole output at once through a temporary file renamed
// into place (scenario/safe_write.h), so a failed or interrupted command leaves an older OUT whole.
// A command builds its whole output in one buffer first, then hands it here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/commands.h"

namespace vk::data {

// True when `out` names standard output: "-", or no name at all.
inline bool is_standard_output(const std::string& out) { return out.empty() || out == "-"; }

// Refuses an OUT that is one of `inputs` by device and inode (any path to it: a hard link, a
// symbolic link, "./" or "../"). False, with one line on io.err naming both, when it is; true for
// standard output and for a name that leads to no file yet. A command may call this before its
// work, to refuse early; write_output calls it again.
bool output_allowed(const std::string& out, const std::vector<std::string>& inputs, Io& io);

// Writes `bytes` as the command's whole output:
// - `out` "-" (or empty): to io.out, flushed;
// - `out` one of `inputs` (output_allowed): refused, nothing written anywhere;
// - otherwise through vk::write_whole_file: a regular or new file by a temporary in its folder
//   renamed into place (an older file keeps its mode), a device or FIFO directly.
// With `backup`, an existing regular OUT is first kept as OUT~ by vk::keep_backup, as `vkedit -B`
// keeps it (for a command whose OUT may be a file it changes, such as merge's OURS).
// `inputs` are the files OUT must not be; a command whose OUT may be one of its inputs (merge's
// OURS) leaves that one out. On failure one line on io.err and false: the caller exits 2.
bool write_output(const std::string& out, const std::vector<std::string>& inputs, std::string_view bytes,
                  Io& io, bool backup = false);

// Keeps the open file `fd` (named `path`) as FILE~ by vk::keep_backup, as `vkedit -B` keeps it.
// False, with one line on io.err, when no backup could be made: the command then writes nothing.
bool backup_kept(int fd, const std::string& path, Io& io);

}  // namespace vk::data
