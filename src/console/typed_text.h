// SPDX-License-Identifier: MIT
// What a terminal sends for a typed character, and what the screen and the scenario file make of
// it. The bytes a terminal sends are UTF-8 in practice, whatever the locale says, so a valid
// UTF-8 sequence is always one character. A byte that is no part of one is the locale's
// character of that byte where the locale has one (an 8-bit locale); in the C locale, which names
// no character above 127, it is taken as the PC byte of the same value, the character set the
// scenario file stores. So nothing typed or pasted in any locale ends or cuts an entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/terminal.h"

namespace vk {

// The number of bytes of the first character of `bytes`: a whole UTF-8 sequence, or 1 for a byte
// that starts none. 0 when `bytes` ends inside a sequence that may still be completed.
size_t first_character_length(std::string_view bytes);

// The key of one typed printable character, given as the bytes the terminal sent for it: its PC
// byte, or, for a character the PC set lacks, code 0 with its nearest form (none when it has no
// near form either). The bytes sent travel with the key.
Key typed_key(std::string_view sent);

// A name as the terminal sent it, for the screen: the PC glyph of every character that has one,
// "?" for one that has none.
std::string shown_name(std::string_view sent);

}  // namespace vk
