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

// The sequences a terminal sends for its keys: those its description names and those of
// key_sequences(), as curses binds them (the description wins where both name the same bytes),
// each with its curses key code. Needs curses started on the terminal.
std::vector<KeySequence> terminal_key_sequences();

// Turns what was read from the terminal in one go (bytes 0..255, and curses key codes, in order)
// into keys. A known sequence (of `known`) is its key: the first one the input starts with. An
// escape sequence that came whole in the same go is otherwise no key at all: it never becomes Esc
// and letters. A UTF-8 sequence is one typed character (see typed_text.h). A character cut off at
// the end stays in `input` for the next go; so, with `more_may_come`, does the start of a known
// sequence (a lone Esc too), whose rest may still be on its way. Everything else is taken out.
std::vector<Key> decode_input(std::vector<int>& input, const std::vector<KeySequence>& known,
                              bool more_may_come);
// The same, once everything has come, with the sequences of key_sequences().
std::vector<Key> decode_input(std::vector<int>& input);
// What decode_input left: the start of a key's sequence (waiting for the escape delay), rather
// than a cut character.
bool unfinished_sequence(const std::vector<int>& input);

}  // namespace vk
