// SPDX-License-Identifier: MIT
// How every file the program opens may be written in this run, set once from the command line:
// not at all (read-only), or only after a copy of the file has been kept beside it (backup).
#pragma once

#include <string>

namespace vk {

struct WritePolicy {
    bool read_only = false;  // files are opened for reading only; nothing is ever written
    bool backup = false;     // before the first change to a file, keep a copy of it as FILE~
};

void set_write_policy(const WritePolicy& policy);
const WritePolicy& write_policy();

// The name of the copy kept of a file: the name with "~" added.
std::string backup_name(const std::string& path);

// Keeps a copy of the open file `fd` (named `path`) as FILE~, once per file and name in this run:
// later calls for the same file do nothing and succeed. The copy is written under a new name in the
// same folder with the file's permissions and then renamed into place, so an older FILE~ is
// replaced whatever it is (a symbolic link is replaced itself; its target is never written).
// On failure nothing is left behind, the system's error number is in `error`, and the next call
// tries again.
bool keep_backup(int fd, const std::string& path, int& error);

}  // namespace vk
