// SPDX-License-Identifier: MIT
// The command line: vkedit [OPTION]... [FILE].
#pragma once

#include <optional>
#include <string>

namespace vk {

struct Options {
    std::optional<std::string> file;  // opened at once, as if typed at the file prompt
    bool read_only = false;           // -R: every file is opened for reading only
    bool backup = false;              // -B: a copy FILE~ before the first change to a file
};

// What the command line asks for: run with the options, or end at once with `status` after
// printing `out` on standard output and `err` on standard error.
struct CommandLine {
    bool run = false;
    int status = 0;
    std::string out;
    std::string err;
    Options options;
};

inline constexpr int kExitUsage = 2;

CommandLine parse_command_line(int argc, const char* const* argv);

std::string help_text();
std::string version_text();

}  // namespace vk
