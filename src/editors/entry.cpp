// SPDX-License-Identifier: MIT
#include "editors/entry.h"

namespace vk {

// Wraps each console entry so that a cancelled one comes back as nothing. The cancel state is
// asked for right after its own input, because a value such as 0 or an empty text could also have
// been typed.
std::optional<std::string> enter_text(Console& con) {
    std::string text = con.input_text();
    if (con.entry_cancelled()) return std::nullopt;
    return text;
}

std::optional<int> enter_int(Console& con) {
    const int value = con.input_int();
    if (con.entry_cancelled()) return std::nullopt;
    return value;
}

std::optional<std::string> enter_file_name(Console& con) {
    std::string name = con.input_file_name();
    if (con.entry_cancelled()) return std::nullopt;
    return name;
}

std::optional<int32_t> enter_long(Console& con) {
    const int32_t value = con.input_long();
    if (con.entry_cancelled()) return std::nullopt;
    return value;
}

}  // namespace vk
