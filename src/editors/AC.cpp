// The aircraft editor: the aircraft models, aircraft n in slot n, numbered from 0. Its values
// stand in column 20, the title is light cyan, "q" leaves as Esc does, "n" and "l" step, and
// "w" edits the name as "a" does. Keys ordering above "w" do nothing.
#include "editors/common_lists.h"
#include "editors/editors.h"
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
void show_role(Record& r) {
    const int code = r.byte(L::aircraft_role);
    const std::string name = vocab::role_long_name(code);
    r.con.set_cursor(kRoleRow, kValueCol);
    if (!L::aircraft_role.has(r.slot()))
        r.con.print_line("");
    else
        r.con.print_line(name.empty() ? char_text(code) : name);
}

// The codes stand in the prompt itself, on two light green lines; the entry comes at row 22.
Go edit_role(Record& r) {
    Console& con = r.con;
    con.set_colour(kLightGreen);
    con.print_at(kRolePromptRow, 0, vocab::kRolePromptLine1);
    con.print_line(vocab::kRolePromptLine2);
    con.set_cursor(kRoleEntryRow, 0);
    const int16_t entry = con.input_int();
    if (!con.entry_cancelled()) r.put_byte(L::aircraft_role, at_most(kHighestRole).apply(entry));
    return Go::Screen;
}

Field rating(char letter, int row, const char* label, Column column, const char* prompt, int hi) {
    return byte_field(letter, row, label, column, prompt, at_most(hi), 20);
}

ListView aircraft_list() {
    ListView v;
    v.header = kAircraftListHeader;
    v.first = 0;
    v.last = L::kAircraftSlots - 1;
    v.breaks = {20, 40, 53};
    v.prompt = "Press (s) to select a Plane, (q) to Quit or any other key to continue";
    v.columns = aircraft_list_columns(true);
    return v;
}

const EditorDesc& aircraft_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Aircraft Editor";
        d.title_colour = kLightCyan;
        d.number_label = "Aircraft Number";
        d.first = 0;
        d.step_limit = 53;
        d.lo = 0;
        d.hi = 53;
        d.value_col = kValueCol;
        d.blank = 59;
        d.help = {{14, "(s)  Select Unit by Number"},
                  {15, "(v)  View Unit Number List"},
                  {19, "Use cursors to select aircraft"},
                  {20, "Esc to quit"}};
        d.fields = {
            Field{.letter = 'a', .row = 3, .label = "(a)  Aircraft Name:", .kind = FieldKind::Name,
                  .column = L::aircraft_name, .shown = 12, .prompt = "Enter new aircraft name",
                  .prompt_row = 20, .name_slot = 12},
            Field{.letter = 'b', .row = kRoleRow, .label = "(b)  Role:", .column = L::aircraft_role,
                  .prompt = {}, .show = show_role, .edit = edit_role},
            rating('c', 5, "(c)  Manuever:", L::aircraft_maneuver, "Enter new manuever level:", 250),
            rating('d', 6, "(d)  Guns:", L::aircraft_guns, "Enter new gun level:", 250),
            rating('e', 7, "(e)  Bomb Load:", L::aircraft_bombload, "Enter new bomb load:", 250),
            rating('f', 8, "(f)  Range:", L::aircraft_range, "Enter new range:", 250),
            rating('g', 9, "(g)  Durability:", L::aircraft_durability, "Enter new durability rating:", 250),
            rating('h', 10, "(h)  Cost:", L::aircraft_cost, "Enter new cost:", 99),
            Field{.letter = 'i', .row = 11, .label = "(i)  Available:", .column = L::aircraft_delay,
                  .prompt = "Enter new delay in weeks from 1/41:", .prompt_row = 20, .clamp = upto(222),
                  .extra = [](Record& r) { r.con.print_at(11, 32, "Number of weeks after 1/41"); }},
            Field{.letter = 'j', .row = 12, .label = "(j)  Pool:", .kind = FieldKind::Word,
                  .column = L::aircraft_pool, .prompt = "Enter new pool quantity:", .prompt_row = 20,
                  .clamp = unclamped()},
        };
        d.select_prompt = "Enter Aircraft Number";
        d.lists = {aircraft_list()};
        d.keys = {{'q', go(Go::Leave)},   {'n', go(Go::Next)},       {'l', go(Go::Prev)},
                  {'w', edit_letter('a')}, {'s', go(Go::Select)},    {'v', list_action(0)}};
        d.above_z_redraws = false;
        return d;
    }();
    return desc;
}

}  // namespace

void AC(Console& con, const std::string& file_name) {
    run_record_editor(con, file_name, aircraft_editor());
    con.clear_screen();
}

}  // namespace vk
