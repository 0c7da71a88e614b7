// SPDX-License-Identifier: MIT
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include "console/curses_keys.h"

#include <curses.h>

#include <cstdlib>
#include <initializer_list>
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
    // Esc and the parts after it.
    auto add = [&](std::initializer_list<std::string_view> parts, int code) {
        std::string sequence(1, '\x1b');
        for (std::string_view part : parts) sequence += part;
        table.push_back({std::move(sequence), code});
    };
    // Cursor keys, Home, End and the keypad's centre key end in a letter, after "[" in normal
    // mode and after "O" in application mode.
    const std::pair<char, int> letters[] = {
        {'A', KEY_UP}, {'B', KEY_DOWN}, {'C', KEY_RIGHT}, {'D', KEY_LEFT},
        {'H', KEY_HOME}, {'F', KEY_END}, {'E', KEY_B2},
    };
    for (auto [letter, code] : letters) {
        add({"[", {&letter, 1}}, code);
        add({"O", {&letter, 1}}, code);
    }
    // Shift with a cursor key, in both cursor-key modes (xterm puts the modifier after a ";"), and
    // Shift+Tab.
    const std::pair<char, int> shifted[] = {
        {'A', KEY_SR}, {'B', KEY_SF}, {'C', KEY_SRIGHT}, {'D', KEY_SLEFT},
    };
    for (auto [letter, code] : shifted) add({"[1;2", {&letter, 1}}, code);
    add({"[Z"}, KEY_BTAB);
    add({"[G"}, KEY_B2);     // the centre key on some consoles
    add({"OM"}, KEY_ENTER);  // Enter on the keypad in application mode
    // The editing keys as "[n~": Home and End have two numbers each, by terminal family.
    const std::pair<int, int> editing[] = {
        {1, KEY_HOME}, {2, KEY_IC}, {3, KEY_DC}, {4, KEY_END},
        {5, KEY_PPAGE}, {6, KEY_NPAGE}, {7, KEY_HOME}, {8, KEY_END},
    };
    for (auto [n, code] : editing) add({"[", std::to_string(n), "~"}, code);
    // F1..F12: F1..F4 as "OP".."OS", "[11~".."[14~" or (consoles) "[[A".."[[E" with F5; the
    // rest as "[n~". With Shift, Ctrl or Alt held, xterm puts the modifier after a ";".
    const int fkey_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int f = 1; f <= 12; ++f) {
        const std::string n = std::to_string(fkey_numbers[f - 1]);
        const char pq = static_cast<char>('P' + f - 1);  // "OP".."OS"
        const char console = static_cast<char>('A' + f - 1);  // "[[A".."[[E"
        if (f <= 4) add({"O", {&pq, 1}}, KEY_F(f));
        if (f <= 5) add({"[[", {&console, 1}}, KEY_F(f));
        add({"[", n, "~"}, KEY_F(f));
        const std::pair<int, int> modifiers[] = {{2, 12}, {5, 24}, {3, 48}};  // Shift, Ctrl, Alt
        for (auto [mod, shift] : modifiers) {
            const std::string m = std::to_string(mod);
            if (f <= 4) add({"[1;", m, {&pq, 1}}, KEY_F(f + shift));
            else add({"[", n, ";", m, "~"}, KEY_F(f + shift));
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

// The end of the escape sequence that starts at `i` (an Esc); `i + 1` when no sequence starts
// there. A byte that cannot belong to the sequence ends it early, unfinished, and so does the end
// of the input.
size_t escape_end(const std::vector<int>& in, size_t i) {
    auto at = [&](size_t j) { return j < in.size() ? in[j] : -1; };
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
    return in_range(at(j), 0x40, 0x7E) ? j + 1 : j;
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
        case KEY_BTAB: return scan(kScanShiftTab);
        case KEY_SR: return scan(kScanShiftUp);
        case KEY_SF: return scan(kScanShiftDown);
        case KEY_SLEFT: return scan(kScanShiftLeft);
        case KEY_SRIGHT: return scan(kScanShiftRight);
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

std::vector<KeySequence> terminal_key_sequences() {
    // Every sequence of the table that the description does not name goes to curses first, so
    // that curses settles any clash between the two as it always has; then curses is asked for
    // each key code's sequences. Codes past KEY_MAX are the description's own keys (Ctrl+Right,
    // say), which have no PC key: they are known so that they are dropped whole.
    for (const KeySequence& seq : key_sequences())
        if (key_defined(seq.bytes.c_str()) == 0) define_key(seq.bytes.c_str(), seq.code);
    std::vector<KeySequence> known;
    for (int code = KEY_MIN; code < KEY_MAX + 512; ++code) {
        for (int n = 0;; ++n) {
            char* bytes = keybound(code, n);
            if (bytes == nullptr) break;
            if (bytes[0] != '\0') known.push_back({bytes, code});
            std::free(bytes);
        }
    }
    return known;
}

namespace {

bool is_control(int c) { return (c >= 0 && c < 32) || c == 127; }

// The first known sequence that the input from `i` starts with, as curses finds it: the shortest.
// When there is none, `open` says whether the input ends inside one that it may still become.
const KeySequence* match_known(const std::vector<int>& in, size_t i, const std::vector<KeySequence>& known,
                               bool& open) {
    const KeySequence* found = nullptr;
    open = false;
    for (const KeySequence& seq : known) {
        size_t k = 0;
        while (k < seq.bytes.size() && i + k < in.size() &&
               in[i + k] == static_cast<unsigned char>(seq.bytes[k]))
            ++k;
        if (k == seq.bytes.size()) {
            if (found == nullptr || seq.bytes.size() < found->bytes.size()) found = &seq;
        } else if (i + k == in.size()) {
            open = true;
        }
    }
    return found;
}

}  // namespace

bool unfinished_sequence(const std::vector<int>& in) { return !in.empty() && is_control(in.front()); }

std::vector<Key> decode_input(std::vector<int>& in) { return decode_input(in, key_sequences(), false); }

std::vector<Key> decode_input(std::vector<int>& in, const std::vector<KeySequence>& known,
                              bool more_may_come) {
    std::vector<Key> keys;
    size_t i = 0;
    while (i < in.size()) {
        const int c = in[i];
        if (c < 0 || c > 255) {
            if (std::optional<Key> key = decode_curses_key(c)) keys.push_back(*key);
            ++i;
            continue;
        }
        if (is_control(c)) {
            bool open = false;
            if (const KeySequence* seq = match_known(in, i, known, open)) {
                if (std::optional<Key> key = decode_curses_key(seq->code)) keys.push_back(*key);
                i += seq->bytes.size();
                continue;
            }
            if (open && more_may_come) break;  // the rest of it may come within the escape delay
        }
        if (c == 27) {
            const size_t end = escape_end(in, i);
            // An unknown or unfinished sequence is dropped whole.
            if (end == i + 1) keys.push_back(Key{27, false});
            i = end;
            continue;
        }
        if (is_control(c)) {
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
