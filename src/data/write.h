// SPDX-License-Identifier: MIT
// Writing the changed cells into the file, each at its own byte, and saying which were written
// when a write fails.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/changes.h"

namespace vk::data {

// Opens the existing file for writing, never creating it. False with `error` set when it cannot.
bool open_for_writing(const std::string& path, int& fd, std::string& error);

// Writes every change at its offset, in order of position, then syncs and closes the file. A write
// that fails stops the run: `err` then gets one line naming the file and the reason, and lines
// saying which cells were written and which were not. False on failure.
bool write_changes(int fd, const std::string& path, const std::vector<Change>& changes, std::ostream& err);

// "table number field", as the messages name a cell.
std::string cell_name(const Change& c);

}  // namespace vk::data
