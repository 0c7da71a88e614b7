// SPDX-License-Identifier: MIT
// The screen model read as text, for the tests and the fuzz targets.
#pragma once

#include <cstddef>
#include <string>

#include "console/screen.h"

namespace vk::test {

// The 80 characters of row `r`, one byte per cell.
inline std::string row_text(const Screen& s, int r) {
    std::string text(kCols, ' ');
    for (int c = 0; c < kCols; ++c) text[static_cast<size_t>(c)] = static_cast<char>(s.at(r, c).ch);
    return text;
}

}  // namespace vk::test
