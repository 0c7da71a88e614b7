// SPDX-License-Identifier: MIT
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include "console/curses_keys.h"

#include <curses.h>

#include <string_view>

#include "console/typed_text.h"

namespace vk {
namespace {

std::optional<Key> scan(int code) { return Key{code, true}; }

std::optional<Key> decode_function_key(int n) {
    if (n >= 1 && n <= 10) return scan(58 + n);    // F1..F10: 59..68
    if (n == 11 || n == 12) return scan(122 + n);  // F11, F12: 133, 134
    if (n >= 13 && n <= 22) return scan(71 + n);   // Shift+F1..F10: 84..93
    if (n == 23 || n == 24) return scan(112 + n);  // Shift+F11, F12: 135, 136
    if (n >= 25 && n <= 34) return scan(69 + n);   // Ctrl+F1..F10: 94..103
    if (n == 35 || n == 36) return scan(102 + n);  // Ctrl+F11, F12: 137, 138
    if (n >= 49 && n <= 58) return scan(55 + n);   // Alt+F1..F10: 104..113
    if (n == 59 || n == 60) return scan(80 + n);   // Alt+F11, F12: 139, 140
    return std::nullopt;
}

std::vector<KeySequence> make_key_sequences() {
    std::vector<KeySequence> table;
    auto add = [&](const std::string& bytes, int code) { table.push_back({"\x1b" + bytes, code}); };
    // Cursor keys, Home, End and the keypad's centre key end in a letter, after "[" in normal
    // mode and after "O" in application mode.
    const std::pair<char, int> letters[] = {
        {'A', KEY_UP}, {'B', KEY_DOWN}, {'C', KEY_RIGHT}, {'D', KEY_LEFT},
        {'H', KEY_HOME}, {'F', KEY_END}, {'E', KEY_B2},
    };
    for (auto [letter, code] : letters) {
        add(std::string("[") + letter, code);
        add(std::string("O") + letter, code);
    }
    add("[G", KEY_B2);      // the centre key on some consoles
    add("OM", KEY_ENTER);   // Enter on the keypad in application mode
    // The editing keys as "[n~": Home and End have two numbers each, by terminal family.
    const std::pair<int, int> editing[] = {
        {1, KEY_HOME}, {2, KEY_IC}, {3, KEY_DC}, {4, KEY_END},
        {5, KEY_PPAGE}, {6, KEY_NPAGE}, {7, KEY_HOME}, {8, KEY_END},
    };
    for (auto [n, code] : editing) add('[' + std::to_string(n) + "~", code);
    // F1..F12: F1..F4 as "OP".."OS", "[11~".."[14~" or (consoles) "[[A".."[[E" with F5; the
    // rest as "[n~". With Shift, Ctrl or Alt held, xterm puts the modifier after a ";".
    const int fkey_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int f = 1; f <= 12; ++f) {
        const int n = fkey_numbers[f - 1];
        if (f <= 4) add(std::string("O") + static_cast<char>('P' + f - 1), KEY_F(f));
        if (f <= 5) add(std::string("[[") + static_cast<char>('A' + f - 1), KEY_F(f));
        add('[' + std::to_string(n) + "~", KEY_F(f));
        const std::pair<int, int> modifiers[] = {{2, 12}, {5, 24}, {3, 48}};  // Shift, Ctrl, Alt
        for (auto [mod, shift] : modifiers) {
            if (f <= 4) add("[1;" + std::to_string(mod) + static_cast<char>('P' + f - 1), KEY_F(f + shift));
            else add('[' + std::to_string(n) + ";" + std::to_string(mod) + "~", KEY_F(f + shift));
        }
    }
    return table;
}

std::optional<Key> decode_control(int byte) {
    switch (byte) {
        case 13: case 10: return Key{13, false};
        case 8: case 127: return Key{8, false};
        case 0: return std::nullopt;
        default: return Key{byte, false};  // Esc, Tab and the Ctrl+letter codes
    }
}

bool in_range(int c, int lo, int hi) { return c >= lo && c <= hi; }

// The end of the escape sequence that starts at `i` (an Esc), with `whole` false when the input
// ends inside it; `i + 1` when no sequence starts there. A byte that cannot belong to the
// sequence ends it early, unfinished.
size_t escape_end(const std::vector<int>& in, size_t i, bool& whole) {
    auto at = [&](size_t j) { return j < in.size() ? in[j] : -1; };
    whole = true;
    size_t j = i + 2;
    if (at(i + 1) == 'O') {
        // A single final byte.
    } else if (at(i + 1) == '[') {
        if (at(j) == '[') {
            ++j;  // the consoles' "[[A" form
        } else {
            while (in_range(at(j), 0x30, 0x3F)) ++j;  // parameters
            while (in_range(at(j), 0x20, 0x2F)) ++j;  // intermediates
        }
    } else {
        return i + 1;
    }
    if (in_range(at(j), 0x40, 0x7E)) return j + 1;
    whole = false;
    return j;
}

}  // namespace

std::optional<Key> decode_curses_key(int code) {
    switch (code) {
        case KEY_UP: return scan(72);
        case KEY_DOWN: return scan(80);
        case KEY_LEFT: return scan(75);
        case KEY_RIGHT: return scan(77);
        case KEY_HOME: case KEY_A1: case KEY_FIND: return scan(71);
        case KEY_END: case KEY_C1: case KEY_SELECT: return scan(79);
        case KEY_PPAGE: case KEY_A3: return scan(73);
        case KEY_NPAGE: case KEY_C3: return scan(81);
        case KEY_B2: return scan(76);  // the keypad's centre key
        case KEY_IC: return scan(82);
        case KEY_DC: return scan(83);
        case KEY_BTAB: return scan(15);
        case KEY_ENTER: return Key{13, false};
        case KEY_BACKSPACE: return Key{8, false};
        default: break;
    }
    if (code >= KEY_F0 && code <= KEY_F(63)) return decode_function_key(code - KEY_F0);
    return std::nullopt;
}

const std::vector<KeySequence>& key_sequences() {
    static const std::vector<KeySequence> table = make_key_sequences();
    return table;
}

std::vector<Key> decode_input(std::vector<int>& in) {
    std::vector<Key> keys;
    size_t i = 0;
    while (i < in.size()) {
        const int c = in[i];
        if (c < 0 || c > 255) {
            if (std::optional<Key> key = decode_curses_key(c)) keys.push_back(*key);
            ++i;
            continue;
        }
        if (c == 27) {
            bool whole = true;
            const size_t end = escape_end(in, i, whole);
            if (end == i + 1) {
                keys.push_back(Key{27, false});
            } else if (whole) {
                std::string bytes;
                for (size_t j = i; j < end; ++j) bytes.push_back(static_cast<char>(in[j]));
                for (const KeySequence& known : key_sequences()) {
                    if (known.bytes != bytes) continue;
                    if (std::optional<Key> key = decode_curses_key(known.code)) keys.push_back(*key);
                    break;
                }
            }
            // An unknown or unfinished sequence is dropped whole.
            i = end;
            continue;
        }
        if (c < 32 || c == 127) {
            if (std::optional<Key> key = decode_control(c)) keys.push_back(*key);
            ++i;
            continue;
        }
        // A typed character: one byte, or a whole UTF-8 sequence.
        std::string bytes;
        for (size_t j = i; j < in.size() && j < i + 4 && in_range(in[j], 0x20, 0xFF) && in[j] != 127; ++j)
            bytes.push_back(static_cast<char>(in[j]));
        size_t len = first_character_length(bytes);
        if (len == 0) {
            if (i + bytes.size() == in.size()) break;  // the rest of it may come with the next read
            len = 1;
        }
        keys.push_back(typed_key(std::string_view(bytes).substr(0, len)));
        i += len;
    }
    in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(i));
    return keys;
}

}  // namespace vk
