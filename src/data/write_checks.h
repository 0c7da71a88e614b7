// SPDX-License-Identifier: MIT
// The checks before a command writes into an existing FILE (import, set and every later command
// that changes FILE in place): only into a file of its kind, unless --force. Reading never
// refuses a file; commands that write a whole new file (undump, merge's result) take any length
// and do not call these.
#pragma once

#include <string>

#include "data/commands.h"

namespace vk::data {

// Why the file read whole into `image` is no file of its kind to write into, as the one line
// after "vkdata: " ("NOTES.TXT: 7801 bytes, a scenario file has 55098: nothing written (--force
// writes anyway)"); empty when it may be written:
// (a) it is shorter than its kind's full length (full_size: scenario 55098, terrain 11000, map
//     data 55000);
// (b) a scenario file that holds no zero byte and is valid UTF-8 from end to end (a text file, a
//     CSV).
// When the kind was told by the name and the length is another kind's, the line says so and
// names the --kind that fits.
std::string write_refusal(const Image& image);

// True when the file may be written into: always with `force`; otherwise write_refusal's line goes
// to io.err and false is returned (the command then exits 2, nothing written).
bool may_write_into(const Image& image, bool force, Io& io);

}  // namespace vk::data
