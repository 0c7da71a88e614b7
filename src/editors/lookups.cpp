// SPDX-License-Identifier: MIT
#include "editors/lookups.h"

#include "scenario/unit_name.h"

namespace vk {

namespace L = layout;

// Works out what a stored number or name cell stands for, and shows and edits the byte that holds
// either a readiness or a delay. The lookups check the corps slot before they read, so a slot
// outside the table is no division reference and has an empty name.
bool is_division_reference(ScenarioFile& file, int corps_slot) {
    if (!L::corps_name.has(corps_slot)) return false;
    return unit_name::is_division_reference(read_byte_at(file, L::corps_name, corps_slot));
}

std::string corps_display_name(ScenarioFile& file, int corps_slot) {
    if (!L::corps_name.has(corps_slot)) return {};
    // The whole cell is read, not just the text up to a zero byte, because unit_name::shown
    // decides from it whether to show the unit's own name or ask the callback for a division's.
    const std::string cell = file.read_block(L::corps_name.at(corps_slot), L::corps_name.width);
    return unit_name::shown(cell, [&](int division) {
        return read_name_at(file, L::division_name, division, unit_name::kDivisionCut);
    });
}

void show_readiness_delay(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    if (!f.column().has(ed.slot())) return;
    const int value = ed.byte(f.column());
    // 100 itself is still a readiness; 101 shows as 1 turn and 130 as 30.
    if (value > 100) {
        con.set_colour(kLightMagenta);
        con.print_at(f.row, 5, "Appears in      ");
        con.print_at(f.row, ed.desc.value_col, Console::format_int(static_cast<int16_t>(value - 100)));
        con.print_at(f.row, kLookupCol, "turns");
        con.set_colour(kWhite);
    } else {
        con.print_at(f.row, ed.desc.value_col, Console::format_int(static_cast<int16_t>(value)));
    }
}

Go edit_readiness_delay(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    con.clear_screen();
    con.set_colour(kWhite);
    con.print_at(0, 0, "(a)  Enter Readiness");
    con.print_at(1, 0, "(b)  Enter Delay in Turns");
    const fields::Choice* choice = nullptr;
    // Keys that match none of the field's choices are ignored, so choice is not null after the
    // loop.
    do {
        choice = f.choice(lower_key(con.wait_key()));
    } while (choice == nullptr);
    return enter_choice(ed, f, *choice, choice->key == 'a' ? "Enter Readiness" : "Enter Delay in Turns");
}

Field readiness_field(const fields::Table& table, int row) {
    return Field{.fact = fact(table, "readiness_delay"),
                 .row = row,
                 .show = show_readiness_delay,
                 .edit = edit_readiness_delay};
}

}  // namespace vk
