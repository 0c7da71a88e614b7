// SPDX-License-Identifier: MIT
// Whole screens as pictures: the 25 rows of a Screen as text with colour marks, so that a test
// compares every cell at once and a failure shows the screen.
//
// A picture is 25 lines, one per row. Cells in the cleared colour (light grey on black) stand as
// they are; a run of cells in another colour is written {m:text}, where m names the foreground:
//
//   K black   B blue        G green        C cyan        R red        M magenta        Y brown   W light grey
//   k dark grey  b light blue  g light green  c light cyan  r light red  m light magenta  y yellow  w white
//
// (a capital is the dark colour, its small letter the bright one). A background other than black
// follows as a capital: {wB:text} is white on blue. The braces of the screen are doubled ({{ }}),
// bytes outside printable ASCII show as their code page 437 glyphs in UTF-8. At the end of a row,
// spaces on black are left out whatever their foreground, since nothing of them shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace vk::test {

// The screen as a picture of 25 lines, each ended by a newline.
std::string picture(const Screen& s);

// The screen matches an expected picture. The expected text may begin with a newline (for a raw
// string literal that opens on its own line), may leave out trailing blank rows, and spaces at
// the end of its lines do not count. A failure gives the rows that differ and both pictures.
::testing::AssertionResult looks_like(const Screen& s, std::string_view expected);

// A picture from a pattern in which each "$" stands for the next of `texts`, as the screen shows
// it (braces doubled, marks allowed). A mark left empty ("{w:}", a value the screen leaves out) is
// dropped, so one pattern serves a record with values and one without. A count of texts that does
// not match the pattern fails the test.
std::string filled(std::string_view pattern, const std::vector<std::string>& texts);

}  // namespace vk::test
