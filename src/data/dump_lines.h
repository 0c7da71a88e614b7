// SPDX-License-Identifier: MIT
// A whole file as text and back, byte for byte. The text is lines of four forms: the length, the
// kind, one line per field cell and the untouched bytes in hex:
//   length 55098
//   kind scenario
//   weapons 7 name "Panzer I"
//   subunits 302 type 20  # TD Bn
//   region 54150 00004a6f01
// The forms are one table, each written and read side by side, so that what is written is what is
// read. The same file always gives the same text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/image.h"

namespace vk::data {

// The bytes outside the cells are written this many a line, as hex: two lower-case digits a byte.
inline constexpr int32_t kRegionBytesPerLine = 32;
void append_hex(std::string& out, int byte);

// The length, the kind, a line for every cell that begins before the length (a cell that
// several tables share once, under its home; a name in double quotes, as UTF-8; a looked-up
// name as a comment after "#"), then every byte outside the cells, at most 32 a line.
std::string dump_text(const Image& image);

struct DumpError {
    int line;  // from 1; 0 for the text as a whole (a length or kind line missing)
    std::string message;
};

// Builds the file the text describes. Blank lines and lines that begin with "#" are passed over;
// the length and kind come before every cell and region line; a cell or byte the text leaves out
// is 0. A line it cannot read (a value outside its cell, a field that is not in the table, a
// region past the length or over a cell, a cell or byte given twice) is refused: false, `image`
// empty and every refusal in `errors`, in order of line, then a missing length or kind line. A
// length above `longest` is refused.
bool undump_text(std::string_view text, Image& image, std::vector<DumpError>& errors,
                 int64_t longest = INT32_MAX);

// A name cell as its dump line holds it: the characters up to its zero byte in double quotes, a
// `"` or `\` escaped with `\`; when the bytes after the zero byte are not all 0, the zero byte
// and those bytes up to the last one that is not 0 follow as \xNN escapes.
std::string quoted_cell(const Image& image, int32_t at, int32_t width);

}  // namespace vk::data
