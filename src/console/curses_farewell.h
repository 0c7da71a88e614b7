// SPDX-License-Identifier: MIT
// The farewell line on the normal screen, once the terminal has been given back.
#pragma once

#include <cstdio>
#include <string_view>

namespace vk {

// Prints `line` and a line end on `out`: in white when `out` is a terminal that has colours
// (bold white where it has only eight), then back to the terminal's normal colours; plain when
// `out` is not a terminal or its description has no colours.
void print_farewell(std::FILE* out, std::string_view line);

}  // namespace vk
