// SPDX-License-Identifier: MIT
#include "editors/map_screen.h"

#include "editors/cells.h"
#include "editors/entry.h"
#include "scenario/mapgrid.h"

namespace vk::mapscreen {

namespace {
// Holds the drawing, prompting and one-byte writing that the two map editors call from their own
// key loops. A location is a single cell index, which mapgrid converts to and from X and Y.
// Nothing is kept here between calls: the file, the cell and the pending notice belong to the
// caller.
constexpr int kValueCol = 20;
constexpr int kPromptRow = 22;
}  // namespace

int next_key(Console& con) { return lower_key(con.wait_key()); }

// Only lower-case letters match, so keys should come through next_key. -1 is no cell and must be
// tested before the result is used as one.
int step(int key, int i) {
    switch (key) {
    case 'x': return mapgrid::next_x(i);
    case 'z': return mapgrid::prev_x(i);
    case 'y': return mapgrid::next_y(i);
    case 't': return mapgrid::prev_y(i);
    default: return -1;
    }
}

void draw_headings(Console& con) {
    con.set_colour(kLightCyan);
    con.print_at(3, 25, "X");
    con.print_at(3, 35, "Y");
}

void draw_location(Console& con, int i) {
    con.set_colour(kWhite);
    con.print_at(4, kValueCol, Console::format_int(static_cast<int16_t>(mapgrid::x_of(i))));
    con.print_at(4, 30, Console::format_int(static_cast<int16_t>(mapgrid::y_of(i))));
}

int draw_byte(Console& con, ScenarioFile& file, int row, int32_t offset) {
    file.seek(offset);
    const int value = file.read_byte();
    con.set_colour(kWhite);
    con.print_at(row, kValueCol, Console::format_int(static_cast<int16_t>(value)));
    return value;
}

std::optional<int> ask_location(Console& con) {
    clear_notice(con);
    con.set_colour(kWhite);
    con.print_at(kPromptRow, 0, "Enter map location in format xxyy (including zeros)");
    // The entry stands on row 23, the notice row, which is why the notice is cleared first.
    con.set_cursor(kPromptRow + 1, 0);
    const auto entry = enter_long(con);
    if (!entry) return std::nullopt;
    return mapgrid::from_xxyy(*entry);
}

std::optional<int> enter_value(Console& con, const fields::Field& field) {
    if (field.choices.empty()) {
        const auto entry = enter_int(con);
        if (!entry) return std::nullopt;
        return field.clamp.apply(*entry);
    }
    const auto answer = enter_text(con);
    // An empty line and one of two or more characters both count as no choice.
    if (!answer || answer->size() != 1) return std::nullopt;
    // Keys are compared as typed, so case matters. The stored value is 0 put through the choice's
    // clamp, plus its add: a clamp that leaves 0 alone and an add of 2 store 2.
    for (const fields::Choice& c : field.choices)
        if (c.key == answer->front()) return c.clamp.apply(0) + c.add;
    return std::nullopt;
}

std::optional<int> ask_value(Console& con, std::string_view prompt, const fields::Field& field) {
    clear_notice(con);
    con.set_colour(kWhite);
    con.print_at(kPromptRow, 0, prompt);
    return enter_value(con, field);
}

void put_byte(ScenarioFile& file, int32_t offset, int value, std::string& notice) {
    file.seek(offset);
    file.write_byte(value);
    // A write that succeeds leaves notice as it was.
    if (file.last_error() != FileError::None) notice = write_notice(WriteResult::Failed, file);
}

void show_notice(Console& con, std::string& notice) {
    // The vk:: is needed: without it the call would pick this same function and never end.
    // Clearing afterwards keeps the notice from showing again at the next draw.
    vk::show_notice(con, notice);
    notice.clear();
}

}  // namespace vk::mapscreen
