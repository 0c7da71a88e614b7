// SPDX-License-Identifier: MIT
// Key decoding for the real terminal: what curses reads (bytes and its own key codes) becomes the
// keys a PC keyboard reports. Pure: it needs no terminal, so every case can be checked in a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/terminal.h"

namespace vk {

// The PC key of a curses key code (KEY_UP, KEY_F(3), ...): a scan code with `extended` set for
// the cursor, editing and function keys; nothing for keys the PC keyboard has no code for.
std::optional<Key> decode_curses_key(int code);

// The escape sequences that terminals send for the cursor, editing and function keys, in both
// cursor-key modes (application: ESC O A; normal: ESC [ A, ESC [ H, ESC [ 1 ~ ...), each with
// the curses key code it stands for. The terminal defines them all to curses, so that an Esc
// that starts one is never read as Esc and letters.
struct KeySequence {
    std::string bytes;
    int code;
};
const std::vector<KeySequence>& key_sequences();

// Turns what curses has read in one go (bytes 0..255 and curses key codes, in order) into keys.
// An escape sequence that came whole in the same go is one key, or no key at all when it is not
// a known one: it never becomes Esc and letters. A UTF-8 sequence is one typed character (see
// typed_text.h). A character cut off at the end stays in `input` for the next go; everything
// else is taken out.
std::vector<Key> decode_input(std::vector<int>& input);

}  // namespace vk
