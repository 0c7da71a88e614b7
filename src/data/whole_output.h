// SPDX-License-Identifier: MIT
// The whole new file a command makes (undump's FILE, merge's OUT): never one of the command's
// inputs, FILE~ kept first when -B asks for it, and written to a temporary file renamed into
// place, so a failed command leaves an older file whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/commands.h"

namespace vk::data {

// False, with one line on err naming it, when OUT is one of the inputs (by any path or link).
bool output_allowed(const std::string& out, const std::vector<std::string>& inputs, Io& io);

// The bytes as the whole of OUT; with `backup`, an existing regular OUT is kept as OUT~ first.
// On failure one line on err, and false.
bool write_output(const std::string& out, std::string_view bytes, bool backup, Io& io);

}  // namespace vk::data
