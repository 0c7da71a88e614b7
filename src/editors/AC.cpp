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
constexpr int kHighestRole = 6;

// A role with a name shows its long name; any other code shows as the character of its byte.
void show_role(RunningEditor& ed) {
    const int code = ed.byte(L::aircraft_role);
    const std::string name = vocab::role_long_name(code);
    ed.con.set_cursor(kRoleRow, kValueCol);
    if (!L::aircraft_role.has(ed.slot()))
        ed.con.print_line("");
    else
        ed.con.print_line(name.empty() ? char_text(code) : name);
}

// The codes stand in the prompt itself, on two light green lines; the entry comes at row 22.
Go edit_role(RunningEditor& ed) {
    Console& con = ed.con;
    con.set_colour(kLightGreen);
    con.print_at(kRolePromptRow, 0, vocab::kRolePromptLine1);
    con.print_line(vocab::kRolePromptLine2);
    con.set_cursor(kRoleEntryRow, 0);
    if (const auto entry = enter_int(con)) ed.put_byte(L::aircraft_role, at_most(kHighestRole).apply(*entry));
    return Go::Screen;
}

Field rating(char letter, int row, const char* label, Column column, const char* prompt, int hi) {
    return byte_field(letter, row, label, column, prompt, at_most(hi), 20);
}

ListView aircraft_list() {
    return ListView{.header = kAircraftListHeader,
                    .first = 0,
                    .last = L::kAircraftSlots - 1,
                    .breaks = {20, 40, 53},
                    .prompt = "Press (s) to select a Plane, (q) to Quit or any other key to continue",
                    .columns = aircraft_list_columns(true)};
}

const EditorDesc& aircraft_editor() {
    static const EditorDesc desc{
        .title = "Valdremarkton Aircraft Editor",
        .title_colour = kLightCyan,
        .number_label = "Aircraft Number",
        .numbers = {.first = 0, .last_stepped = 53, .last_selectable = 53},
        .value_col = kValueCol,
        .blank = 59,
        .fields =
            {
                Field{.letter = 'a', .row = 3, .label = "Aircraft Name", .kind = FieldKind::Name,
                      .column = L::aircraft_name, .shown = 12, .prompt = "Enter new aircraft name",
                      .prompt_row = 20, .name_slot = 12},
                Field{.letter = 'b', .row = kRoleRow, .label = "Role", .column = L::aircraft_role, .show = show_role,
                      .edit = edit_role},
                rating('c', 5, "Manuever", L::aircraft_maneuver, "Enter new manuever level:", 250),
                rating('d', 6, "Guns", L::aircraft_guns, "Enter new gun level:", 250),
                rating('e', 7, "Bomb Load", L::aircraft_bombload, "Enter new bomb load:", 250),
                rating('f', 8, "Range", L::aircraft_range, "Enter new range:", 250),
                rating('g', 9, "Durability", L::aircraft_durability, "Enter new durability rating:", 250),
                rating('h', 10, "Cost", L::aircraft_cost, "Enter new cost:", 99),
                Field{.letter = 'i', .row = 11, .label = "Available", .column = L::aircraft_delay,
                      .prompt = "Enter new delay in weeks from 1/41:", .prompt_row = 20, .clamp = upto(222),
                      .extra = beside(11, 32, [](RunningEditor&) { return "Number of weeks after 1/41"; })},
                Field{.letter = 'j', .row = 12, .label = "Pool", .kind = FieldKind::Word, .column = L::aircraft_pool,
                      .prompt = "Enter new pool quantity:", .prompt_row = 20, .clamp = unclamped()},
            },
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
