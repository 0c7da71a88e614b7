// SPDX-License-Identifier: MIT
#include "console/screen.h"

#include <algorithm>

namespace vk {

// Writes bytes into the cell grid and moves the cursor. Text goes through put one byte at a time,
// so column wrap and the scroll it causes are settled there, while line_end scrolls for itself.
// The cursor may be set anywhere: it is pulled inside the grid at the next put.
void Screen::clear() {
    cells.fill(ScreenCell{});
    row = 0;
    col = 0;
}

void Screen::scroll_up() {
    // The destination starts before the source, so this overlapping copy reads each cell before it
    // is overwritten.
    std::copy(cells.begin() + kCols, cells.end(), cells.begin());
    std::fill(cells.end() - kCols, cells.end(), ScreenCell{});
}

// A cursor set outside the grid writes at its nearest cell, never outside the screen.
static void keep_inside(int& row, int& col) {
    row = row < 0 ? 0 : (row >= kRows ? kRows - 1 : row);
    col = col < 0 ? 0 : (col >= kCols ? kCols - 1 : col);
}

void Screen::put(uint8_t ch, uint8_t attr) {
    keep_inside(row, col);
    ScreenCell& cell = at(row, col);
    cell.ch = ch;
    cell.attr = attr;
    // From (24, 79) the column wraps to 0, the row reaches 25, the grid scrolls and the cursor
    // rests at (24, 0).
    if (++col >= kCols) {
        col = 0;
        if (++row >= kRows) {
            scroll_up();
            row = kRows - 1;
        }
    }
}

void Screen::put_keep_attr(uint8_t ch) {
    // at() does no range check, so the cursor must be inside before the attribute is read.
    keep_inside(row, col);
    put(ch, at(row, col).attr);
}

void Screen::write_text(std::string_view text) {
    for (char c : text) put(static_cast<uint8_t>(c), colour);
}

void Screen::line_end() {
    col = 0;
    if (row >= kRows - 1) {
        scroll_up();
        row = kRows - 1;
    } else {
        ++row;
    }
}

}  // namespace vk
