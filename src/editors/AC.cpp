// SPDX-License-Identifier: MIT
// The aircraft editor: the aircraft models, aircraft n in slot n, numbered from 0. Its values
// stand in column 20, the title is light cyan, "q" leaves as Esc does, "n" and "l" step, and
// "w" edits the name as "a" does. Keys ordering above "w" do nothing.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/entry.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kValueCol = 20;
constexpr int kRoleRow = 4;
// The role prompt takes two lines above the entry, which comes at row 22.
constexpr int kRolePromptRow = 19;
constexpr int kRoleEntryRow = 22;

// A role with a name shows its long name; any other code shows as the character of its byte.
void show_role(RunningEditor& ed, const Field& f) {
    const int code = ed.byte(f.column());
    const std::string name = vocab::role_long_name(code);
    ed.con.set_cursor(f.row, kValueCol);
    if (!f.column().has(ed.slot()))
        ed.con.print_line("");
    else
        ed.con.print_line(name.empty() ? char_text(code) : name);
}

// The codes stand in the prompt itself, on two light green lines; the entry comes at row 22.
Go edit_role(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    con.set_colour(kLightGreen);
    con.print_at(kRolePromptRow, 0, vocab::kRolePromptLine1);
    con.print_line(vocab::kRolePromptLine2);
    con.set_cursor(kRoleEntryRow, 0);
    if (const auto entry = enter_int(con)) ed.put_byte(f.column(), f.clamp().apply(*entry));
    return Go::Screen;
}

Field rating(const fields::Table& t, std::string_view name, int row, const char* prompt) {
    return entry_field(t, name, row, prompt, 20);
}

std::string weeks_note(RunningEditor&) { return "Number of weeks after 1/41"; }

ListView aircraft_list() {
    return ListView{.header = kAircraftListHeader,
                    .first = 0,
                    .last = L::kAircraftSlots - 1,
                    .breaks = {20, 40, 53},
                    .prompt = "Press (s) to select a Plane, (q) to Quit or any other key to continue",
                    .columns = aircraft_list_columns(true)};
}

const EditorDesc& aircraft_editor() {
    static const fields::Table& t = table_facts("aircraft");
    static const EditorDesc desc{
        .title = "Valdremarkton Aircraft Editor",
        .title_colour = kLightCyan,
        .number_label = "Aircraft Number",
        .numbers = t.numbers,
        .value_col = kValueCol,
        .blank = 59,
        .fields = {name_field(t, 3, 12, "Enter new aircraft name", 20),
                   Field{.fact = fact(t, "role"), .row = kRoleRow, .show = show_role, .edit = edit_role},
                   rating(t, "maneuver", 5, "Enter new manuever level:"),
                   rating(t, "guns", 6, "Enter new gun level:"),
                   rating(t, "bomb_load", 7, "Enter new bomb load:"),
                   rating(t, "range", 8, "Enter new range:"),
                   rating(t, "durability", 9, "Enter new durability rating:"),
                   rating(t, "cost", 10, "Enter new cost:"),
                   Field{.fact = fact(t, "available"), .row = 11,
                         .prompt = "Enter new delay in weeks from 1/41:", .prompt_row = 20,
                         .extra = beside(11, 32, weeks_note)},
                   Field{.fact = fact(t, "pool"), .row = 12, .prompt = "Enter new pool quantity:",
                         .prompt_row = 20}},
        .commands = {{'q', 0, {}, go(Go::Leave)},
                     {'n', 0, {}, go(Go::Next)},
                     {'l', 0, {}, go(Go::Prev)},
                     {'w', 0, {}, edit_letter('a')},
                     {'s', 14, "Select Unit by Number", go(Go::Select)},
                     {'v', 15, "View Unit Number List", show_list(aircraft_list())},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select aircraft"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Aircraft Number",
        .above_z = AboveZ::Nothing,
    };
    return desc;
}

}  // namespace

void AC(Console& con, const std::string& file_name) {
    run_record_editor(con, file_name, aircraft_editor());
    con.clear_screen();
}

}  // namespace vk
