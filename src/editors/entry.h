// SPDX-License-Identifier: MIT
// The entries an editor asks for, each of which the user may cancel with Esc: then nothing is
// returned, nothing may be written, and the editor goes back to where the entry was started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"

namespace vk {

std::optional<std::string> enter_text(Console& con);
std::optional<int> enter_int(Console& con);
std::optional<int32_t> enter_long(Console& con);
// A file name: the bytes the terminal sent, the name the system knows the file by.
std::optional<std::string> enter_file_name(Console& con);

}  // namespace vk
