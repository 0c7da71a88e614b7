// SPDX-License-Identifier: MIT
// Line entry and number entry fed arbitrary keys, checked against a model of the entry rules
// written apart from the console's own code.
//
// Input: the first byte picks the entry (text, 16-bit or 32-bit number) and where on the screen
// entries start; the rest are keys, one byte each, except that 0xE0 makes the next byte the scan
// code of a key without a character. The raw bytes after the first are also parsed directly as
// one entry.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/script_terminal.h"
#include "screen_text.h"

namespace {

using vk::Key;
using vk::test::row_text;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    (void)std::fprintf(stderr, "fuzz_console: %s: %s\n", what, detail.c_str());
    std::abort();
}

std::string show(std::string_view s) {
    std::string out = "\"";
    char buf[8];
    for (unsigned char c : s) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            (void)std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out + "\"";
}

// ---- The model ----

// A number entry: an optional leading "-", then only digits; at most max_chars characters, and a
// full-width entry must carry the sign; the magnitude, compared as a digit string, at most `max`.
// A lone "-" is 0.
std::optional<int64_t> model_number(std::string_view e, size_t max_chars, std::string_view max,
                                    bool ten_digit_rule) {
    if (e.empty() || e.size() > max_chars) return std::nullopt;
    const bool negative = e.front() == '-';
    if (!negative && e.size() == max_chars) return std::nullopt;
    const std::string_view digits = negative ? e.substr(1) : e;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    if (ten_digit_rule && digits.size() == 10 && digits.front() > '2') return std::nullopt;
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    const std::string_view significant = digits.substr(lead);
    if (significant.size() > max.size() || (significant.size() == max.size() && significant > max))
        return std::nullopt;
    int64_t v = 0;
    for (char c : significant) v = v * 10 + (c - '0');
    return negative ? -v : v;
}
std::optional<int64_t> model_int(std::string_view e) { return model_number(e, 6, "32767", false); }
std::optional<int64_t> model_long(std::string_view e) { return model_number(e, 11, "2147483647", true); }

// The lines a key list makes: Enter ends a line, Esc gives it up (its text is empty, what was
// typed stays in the echo), Backspace takes back the last character, Ctrl+U all of them, keys
// without a character and other control codes do nothing, and a line holds at most 79
// characters. `ends[i]` is the index of the key after line i's Enter or Esc.
struct Lines {
    std::vector<std::string> text;
    std::vector<std::string> echo;
    std::vector<bool> cancelled;
    std::vector<size_t> ends;
};
Lines model_lines(const std::vector<Key>& keys) {
    Lines out;
    std::string cur;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        if (k.extended) continue;
        if (k.code == 13 || k.code == 27) {
            out.text.push_back(k.code == 13 ? cur : std::string());
            out.echo.push_back(cur);
            out.cancelled.push_back(k.code == 27);
            out.ends.push_back(i + 1);
            cur.clear();
        } else if (k.code == 21) {
            cur.clear();
        } else if (k.code == 8) {
            if (!cur.empty()) cur.pop_back();
        } else if (k.code >= 32 && cur.size() < 79) {
            cur.push_back(static_cast<char>(k.code));
        }
    }
    return out;
}

void check_parsers(std::string_view entry) {
    int16_t i = 0;
    const bool ok_i = vk::parse_int_entry(entry, i);
    const auto want_i = model_int(entry);
    if (ok_i != want_i.has_value() || (ok_i && i != *want_i))
        fail("parse_int_entry", show(entry) + (ok_i ? " gave " + std::to_string(i) : " refused"));
    int32_t l = 0;
    const bool ok_l = vk::parse_long_entry(entry, l);
    const auto want_l = model_long(entry);
    if (ok_l != want_l.has_value() || (ok_l && l != *want_l))
        fail("parse_long_entry", show(entry) + (ok_l ? " gave " + std::to_string(l) : " refused"));
}

void check_cursor(const vk::Console& con, int row, int col, const std::string& entry) {
    const vk::Screen& s = con.screen();
    if (s.row != row || s.col != col)
        fail("cursor after the entry", show(entry) + " left it at (" + std::to_string(s.row) + ", " +
                                           std::to_string(s.col) + "), expected (" + std::to_string(row) +
                                           ", " + std::to_string(col) + ")");
}

// An entry started at (0, 0) of a cleared screen: "?" then the entry, nothing else, on rows 0
// and 1; the cursor at column 0 of the row below.
void check_top_echo(const vk::Console& con, const std::string& entry) {
    const vk::Screen& s = con.screen();
    const std::string want = "?" + entry;
    std::string got = row_text(s, 0) + row_text(s, 1);
    std::string expect = want + std::string(got.size() - want.size(), ' ');
    if (got != expect) fail("echo", show(entry) + " shows " + show(got));
    check_cursor(con, static_cast<int>(want.size()) / vk::kCols + 1, 0, entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int mode = data[0] % 3;        // 0 text, 1 16-bit number, 2 32-bit number
    const bool bottom = (data[0] & 0x80) != 0;  // entries start on row 24 instead of (0, 0)
    const int start_col = (data[0] >> 2) % 20;

    check_parsers(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    std::vector<Key> keys;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0xE0 && i + 1 < size) {
            keys.push_back(Key{data[++i], true});
        } else {
            keys.push_back(Key{data[i], false});
        }
    }
    const Lines lines = model_lines(keys);
    for (const std::string& line : lines.text) check_parsers(line);

    vk::ScriptTerminal term;
    for (const Key& k : keys) term.key(k);
    vk::Console con(term);

    size_t line = 0;
    try {
        for (;;) {
            con.clear_screen();
            con.set_cursor(bottom ? 24 : 0, bottom ? start_col : 0);
            if (mode == 0) {
                const std::string got = con.input_text();
                if (line >= lines.text.size() || got != lines.text[line])
                    fail("input_text", "line " + std::to_string(line) + " gave " + show(got) + ", expected " +
                                           (line < lines.text.size() ? show(lines.text[line]) : "no line"));
                if (con.entry_cancelled() != lines.cancelled[line])
                    fail("input_text", "line " + std::to_string(line) + " cancelled is wrong");
                const std::string& echo = lines.echo[line];
                if (bottom) {
                    check_cursor(con, 24, 0, echo);
                    // Unwrapped, the entry stands on row 23 once its line end has scrolled.
                    if (start_col + 1 + echo.size() < static_cast<size_t>(vk::kCols) &&
                        row_text(con.screen(), 23).substr(static_cast<size_t>(start_col), echo.size() + 1) !=
                            "?" + echo)
                        fail("echo at the bottom", show(echo) + " shows " + show(row_text(con.screen(), 23)));
                } else {
                    check_top_echo(con, echo);
                }
                ++line;
            } else {
                // The value of the first valid line from here on, or 0 for a line given up by Esc.
                size_t want = line;
                while (want < lines.text.size() && !lines.cancelled[want] &&
                       !(mode == 1 ? model_int(lines.text[want]) : model_long(lines.text[want])).has_value())
                    ++want;
                const int64_t got = mode == 1 ? static_cast<int64_t>(con.input_int()) : con.input_long();
                if (want >= lines.text.size())
                    fail("number entry", "returned " + std::to_string(got) + " with no valid line left");
                if (con.entry_cancelled() != lines.cancelled[want])
                    fail("number entry", "cancelled is wrong after " + show(lines.echo[want]));
                const int64_t expect = lines.cancelled[want] ? 0
                                                             : *(mode == 1 ? model_int(lines.text[want])
                                                                           : model_long(lines.text[want]));
                if (got != expect)
                    fail("number entry", show(lines.text[want]) + " gave " + std::to_string(got));
                if (keys.size() - term.keys_left() != lines.ends[want])
                    fail("number entry", "read past the Enter of " + show(lines.text[want]));
                if (bottom) check_cursor(con, 24, 0, lines.echo[want]);
                line = want + 1;
            }
        }
    } catch (const vk::ScriptEnded&) {
    }
    // Every complete line has been read; what is left is an unfinished one.
    if (mode == 0 && line != lines.text.size())
        fail("input_text",
             "read " + std::to_string(line) + " of " + std::to_string(lines.text.size()) + " lines");
    return 0;
}
