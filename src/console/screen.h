// SPDX-License-Identifier: MIT
// The 80 x 25 cell model of the text screen: plain data and the rules for writing into it.
// It knows nothing of terminals, so every screen rule can be checked in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr uint8_t kClearedAttr = 7;  // light grey on black

struct ScreenCell {
    uint8_t ch = ' ';
    uint8_t attr = kClearedAttr;
    bool operator==(const ScreenCell&) const = default;
};

struct Screen {
    std::array<ScreenCell, kRows * kCols> cells{};
    int row = 0;
    int col = 0;
    uint8_t colour = kClearedAttr;  // background * 16 + foreground

    ScreenCell& at(int r, int c) { return cells[static_cast<size_t>(r * kCols + c)]; }
    const ScreenCell& at(int r, int c) const { return cells[static_cast<size_t>(r * kCols + c)]; }

    // Every cell a space in attribute 7, cursor to (0, 0); the colour stays.
    void clear();
    // Row 0 is lost, every row moves up, row 24 becomes blank.
    void scroll_up();
    // Stores one byte at the cursor with the given attribute and advances: past column 79 the
    // cursor goes to the next row, and past row 24 the screen scrolls, at once.
    void put(uint8_t ch, uint8_t attr);
    // As put, keeping the attribute the cell already has (line-entry echo).
    void put_keep_attr(uint8_t ch);
    // Writes a text in the current colour.
    void write_text(std::string_view text);
    // Column 0 of the next row; on row 24 the screen scrolls instead.
    void line_end();

    bool operator==(const Screen&) const = default;
};

}  // namespace vk
