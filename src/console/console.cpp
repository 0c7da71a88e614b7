// SPDX-License-Identifier: MIT
#include "console/console.h"

#include <utility>
#include <vector>

#include "scenario/scenario_file.h"

namespace vk {

void Console::draw_later(std::function<void()> draw) {
    pending_.clear();
    pending_.push_back({nullptr, std::move(draw)});
}

void Console::draw_over_later(const void* what, std::function<void()> draw) {
    if (!pending_.empty() && pending_.back().what == what) return;
    pending_.push_back({what, std::move(draw)});
}

void Console::settle() {
    if (pending_.empty()) return;
    // Taken out first: the draws use the console's operations, which settle again.
    std::vector<PendingDraw> draws = std::move(pending_);
    pending_.clear();
    for (PendingDraw& d : draws) d.draw();
}

void Console::clear_screen() {
    settle();
    screen_.clear();
}

void Console::reset_screen() { clear_screen(); }

void Console::set_cursor(int row, int col) {
    settle();
    screen_.row = row;
    screen_.col = col;
}

void Console::set_colour(int foreground, int background) {
    settle();
    screen_.colour = static_cast<uint8_t>(((background & 15) << 4) | (foreground & 15));
}

void Console::print_line(std::string_view text) {
    settle();
    screen_.write_text(text);
    screen_.line_end();
}

void Console::print_at(int row, int col, std::string_view text) {
    set_cursor(row, col);
    print_line(text);
}

namespace {

// Puts a minus or a space before the digits, then pads on the left: -42 in width 6 becomes three
// spaces and "-42". The width is a minimum; a longer number is not cut.
std::string format_signed(int64_t value, size_t width) {
    const bool negative = value < 0;
    uint64_t magnitude = negative ? static_cast<uint64_t>(-value) : static_cast<uint64_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    digits.insert(digits.begin(), negative ? '-' : ' ');
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

// Shared rules of the two number entries: an optional leading "-", then decimal digits only,
// at most max_digits of them, value within +-limit. A lone "-" is 0.
bool parse_entry(std::string_view entry, size_t max_chars, int64_t limit, int64_t& value,
                 bool ten_digit_rule) {
    // Also bounds the sum below: with the callers' limits of 6 and 11 characters, at most ten
    // digits get through, which int64_t holds.
    if (entry.empty() || entry.size() > max_chars) return false;
    const bool negative = entry[0] == '-';
    std::string_view digits = negative ? entry.substr(1) : entry;
    if (!negative && entry.size() == max_chars) return false;  // a full-width entry needs its sign
    int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    if (ten_digit_rule && digits.size() == 10 && digits[0] > '2') return false;
    if (magnitude > limit) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

std::string Console::format_int(int16_t value) { return format_signed(value, 6); }
// The longest value, -2147483648, takes 11 places, so at least one space leads.
std::string Console::format_long(int32_t value) { return format_signed(value, 12); }

// Accepts -32767 to 32767. Leading zeros count towards the length, so "000001" is refused.
bool parse_int_entry(std::string_view entry, int16_t& value) {
    int64_t v = 0;
    if (!parse_entry(entry, 6, 32767, v, false)) return false;
    value = static_cast<int16_t>(v);
    return true;
}

bool parse_long_entry(std::string_view entry, int32_t& value) {
    int64_t v = 0;
    if (!parse_entry(entry, 11, 2147483647, v, true)) return false;
    value = static_cast<int32_t>(v);
    return true;
}

std::string Console::input_text() {
    std::string sent;
    return read_line(false, sent);
}

// Returns the bytes sent, not the echo: a character shown as "?" keeps its own bytes in the name.
std::string Console::input_file_name() {
    std::string sent;
    read_line(true, sent);
    return sent;
}

void Console::refused_notice(int entry_row) {
    // Into the cells, so that the cursor, the colour and the rows stay where the entry has them
    // (a line end on row 24 would scroll the screen).
    const int row = entry_row == kEntryNoticeRow ? kEntryNoticeRow + 1 : kEntryNoticeRow;
    const std::string_view text = kRefusedCharacter;
    // Covers the full row, so that blanks replace whatever stood after the text.
    for (int col = 0; col < kCols; ++col) {
        const size_t i = static_cast<size_t>(col);
        const char ch = i < text.size() ? text[i] : ' ';
        screen_.at(row, col) = ScreenCell{static_cast<uint8_t>(ch), kLightMagenta};
    }
}

std::string Console::read_line(bool file_name, std::string& sent) {
    settle();
    entry_cancelled_ = false;
    screen_.put_keep_attr('?');
    terminal_.drop_pending();
    const int entry_row = screen_.row;
    std::string entry;
    sent.clear();
    // Where each echoed byte landed, so Backspace can take it back even across a wrap; and for
    // each character typed, how many bytes it echoed and how many the terminal sent.
    std::vector<std::pair<int, int>> places;
    std::vector<std::pair<size_t, size_t>> typed;
    auto take_back_last = [&] {
        auto [echoed, bytes_sent] = typed.back();
        typed.pop_back();
        sent.resize(sent.size() - bytes_sent);
        for (; echoed > 0; --echoed) {
            entry.pop_back();
            auto [r, c] = places.back();
            places.pop_back();
            // A scroll since the character was echoed moves its row up.
            if (r < 0) continue;
            screen_.row = r;
            screen_.col = c;
            screen_.at(r, c).ch = ' ';
        }
    };
    for (;;) {
        Key key = next_key();
        if (key.extended || (key.code == 0 && !key.foreign())) continue;
        if (!key.glyph) {
            if (key.code == kKeyEnter) break;
            if (key.code == kKeyEsc) {
                // Esc gives the entry up: the caller writes nothing and redraws.
                entry_cancelled_ = true;
                entry.clear();
                sent.clear();
                break;
            }
            if (key.code == kKeyBackspace) {
                if (!typed.empty()) take_back_last();
                continue;
            }
            if (key.code == kKeyClearLine) {
                while (!typed.empty()) take_back_last();
                continue;
            }
            if (key.code != 0 && key.code < 32) continue;
        }
        // What the character adds to the screen and to what the terminal sent.
        std::string echo;
        if (key.code != 0) echo.assign(1, static_cast<char>(key.code));
        else if (file_name) echo = "?";
        else if (!key.nearest.empty()) echo = key.nearest;
        else {
            refused_notice(entry_row);
            continue;
        }
        if (entry.size() + echo.size() > static_cast<size_t>(kMaxEntry)) continue;
        const std::string bytes = key.sent.empty() ? std::string(1, static_cast<char>(key.code)) : key.sent;
        for (char c : echo) {
            const int before_row = screen_.row;
            places.emplace_back(screen_.row, screen_.col);
            screen_.put_keep_attr(static_cast<uint8_t>(c));
            if (before_row == kRows - 1 && screen_.row == kRows - 1 && screen_.col == 0) {
                // The screen scrolled: every remembered place is one row higher now.
                for (auto& place : places) --place.first;
            }
        }
        entry += echo;
        sent += bytes;
        typed.emplace_back(echo.size(), bytes.size());
    }
    screen_.line_end();
    return entry;
}

int16_t Console::input_int() {
    for (;;) {
        int16_t value = 0;
        const std::string entry = input_text();
        // Must come before parsing: a cancelled entry is empty, which the parser refuses, so the
        // loop would ask again.
        if (entry_cancelled_) return 0;
        if (parse_int_entry(entry, value)) return value;
    }
}

int32_t Console::input_long() {
    for (;;) {
        int32_t value = 0;
        const std::string entry = input_text();
        if (entry_cancelled_) return 0;
        if (parse_long_entry(entry, value)) return value;
    }
}

int Console::poll_key() { return terminal_.poll_key().code; }

Key Console::next_key() {
    if (terminal_.key_pending()) return terminal_.wait_key(screen_);
    settle();
    end_write_burst();
    Key key = terminal_.wait_key(screen_);
    begin_write_burst();
    return key;
}

int Console::wait_key() {
    for (;;) {
        const Key key = next_key();
        if (key.code != 0) return key.code;
    }
}

int lower_key(int code) { return (code >= 'A' && code <= 'Z') ? code + 32 : code; }

std::string left(std::string_view text, int count) {
    if (count <= 0) return {};
    return std::string(text.substr(0, static_cast<size_t>(count)));
}

// Only the low eight bits count: 321 gives 65, "A", while 256 gives an empty text, which char_code
// reads as 0.
std::string char_text(int value) {
    const int low = value & 0xFF;
    if (low == 0) return {};
    return std::string(1, static_cast<char>(low));
}

}  // namespace vk
