// SPDX-License-Identifier: MIT
// Writing the changed cells into the file, each at its own byte, and saying which were written
// when a write fails.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/changes.h"
#include "data/commands.h"

namespace vk::data {

// Opens the existing file for writing, never creating it. False with `error` set when it cannot.
bool open_for_writing(const std::string& path, int& fd, std::string& error);

// Writes every change at its offset, in order of position, then syncs and closes the file. A write
// that fails stops the run: `err` then gets one line naming the file and the reason, and lines
// saying which cells were written and which were not. False on failure.
bool write_changes(int fd, const std::string& path, const std::vector<Change>& changes, std::ostream& err);

// The lines that show the changes made to `before`, one per changed cell, each as diff writes a
// changed cell ("weapons 7 attack: 73 -> 80"): the lines of --dry-run and --verbose. The format
// of a cell is diff_lines' (src/data/diff.cpp), so a change there shows here as well.
std::vector<std::string> changed_cell_lines(const Image& before, const Table& table,
                                            const std::vector<Change>& changes);

// The success line of a command that changed FILE: "DEMO.OB: 9 cells changed in 9 weapons"
// ("1 cell changed in 1 weapon", "3 cells changed in 2 locations", "no cell changed").
std::string changed_summary(const Image& image, const Table& table, const std::vector<Change>& changes);

// The end of every command that writes cells into FILE (import, set): the checks before writing
// are done (may_write_into). Writes the changes (with flags.backup, FILE~ first, by the code of
// vkedit -B), then prints the --verbose lines and the success line (none with flags.quiet).
// Returns the exit status: 0 written, 2 trouble (one line saying what, nothing or which cells
// written).
int write_plan(const Image& image, const Table& table, const std::vector<Change>& changes,
               const WriteFlags& flags, Io& io);

}  // namespace vk::data
