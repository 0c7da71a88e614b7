// SPDX-License-Identifier: MIT
// The small bitmap font the legend's labels are drawn in: digits, capitals (a small letter is drawn
// as its capital), "-" and the space, each 3 pixels wide and 5 high.
#pragma once

#include <array>
#include <cstdint>

namespace vk::data::font {

inline constexpr int kWidth = 3;
inline constexpr int kHeight = 5;
inline constexpr int kAdvance = kWidth + 1;

// The five rows of a character, top first; in each, bit 2 is the left pixel. A character the font
// lacks is blank.
std::array<uint8_t, kHeight> rows_of(char c);

}  // namespace vk::data::font
