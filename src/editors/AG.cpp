// SPDX-License-Identifier: MIT
// The air unit editor: air units 1..200, unit u in slot u - 1. Beside the type stands the
// aircraft's name; the HQ/delay byte is an HQ number up to 100 and a delay of value - 100 turns
// above it. Two lists help with the numbers: the aircraft names ("w") and the HQ names ("x").
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kValueCol = 25;
constexpr int kTypeRow = 4;
constexpr int kHqRow = 5;
constexpr int kAircraftCut = 12;
constexpr int kHqCut = 10;
// An HQ/delay byte above this is a delay of (value - 100) turns.
constexpr int kDelayBase = 100;

bool is_delay(int hq_delay) { return hq_delay > kDelayBase; }

// The names of the aircraft and HQ a stored byte points at; a byte past the table names nothing.
std::string aircraft_name(ScenarioFile& file, int type) {
    return read_name_at(file, L::aircraft_name, type, kAircraftCut);
}
std::string hq_name(ScenarioFile& file, int hq) { return read_name_at(file, L::hq_name, hq, kHqCut); }

void show_aircraft_name(RunningEditor& ed) {
    ed.con.print_at(kTypeRow, kLookupCol, aircraft_name(ed.file, ed.byte(L::airunit_type)));
}

// An HQ shows its number and, in white, its name; a delay shows the turns and, in light
// magenta, what they mean.
void show_hq_delay(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    const int value = ed.byte(f.column());
    if (is_delay(value)) {
        con.print_at(kHqRow, kValueCol, Console::format_int(static_cast<int16_t>(value - kDelayBase)));
        con.set_colour(kLightMagenta);
        con.print_at(kHqRow, kLookupCol, "Air Unit Delayed this Number of Turns");
        con.set_colour(kWhite);
    } else {
        con.print_at(kHqRow, kValueCol, Console::format_int(static_cast<int16_t>(value)));
        con.print_at(kHqRow, kLookupCol, hq_name(ed.file, value));
    }
}

// "a" asks for an HQ, "b" for a delay in turns, stored as 100 + turns. Any other key goes back to
// the keys of the record screen, with the choice line still showing.
Go edit_hq_delay(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    con.clear_screen();
    con.set_colour(kWhite);
    con.print_at(0, 0, "(a) Change HQ  (b) Make Unit appear as reinforcement");
    int k = 0;
    do {
        k = lower_key(con.wait_key());
    } while (key_below(k, 'a'));
    const fields::Choice* choice = f.choice(k);
    if (choice == nullptr) return Go::WaitKey;
    return enter_choice(ed, f, *choice,
                        k == 'a' ? "Enter HQ" : "Enter Number of Turns Delayed from 1st Turn of Scenario");
}

ListColumn aircraft_column(int col) {
    return ListColumn{col, [](ListRow& row) {
                          return aircraft_name(row.file, read_byte_at(row.file, L::airunit_type, row.slot));
                      }};
}

ListColumn hq_column(int col) {
    return ListColumn{col, [](ListRow& row) {
                          const int value = read_byte_at(row.file, L::airunit_hq_delay, row.slot);
                          return is_delay(value) ? std::string("*DELAYED*") : hq_name(row.file, value);
                      }};
}

constexpr const char* kUnitListHeader =
    "    No.   Name           Type          HQ           Exp  Non-Op Oper  Used Flown";

ListView unit_list() {
    return ListView{.header = kUnitListHeader,
                    .first = 1,
                    .last = L::kAirUnitSlots,
                    .slot_offset = -1,
                    .breaks = paged_by_hundreds(L::kAirUnitSlots),
                    .prompt = kSelectUnitOrContinue,
                    .columns = {number_column(0), name_column(8, L::airunit_name, 15), aircraft_column(25),
                                hq_column(39), byte_column(49, L::airunit_experience),
                                byte_column(55, L::airunit_nonop), byte_column(61, L::airunit_operational),
                                byte_column(67, L::airunit_missions), byte_column(73, L::airunit_flown)}};
}

ListView names_of(const Column& names, int cut, std::vector<int> breaks) {
    auto name = [names, cut](ListRow& row) { return read_name_at(row.file, names, row.slot, cut); };
    return reference_list(names.first, names.last(), 0, std::move(breaks), name);
}

const EditorDesc& air_unit_editor() {
    static const fields::Table& t = table_facts("airunits");
    static const EditorDesc desc{
        .title = "Valdremarkton Air Unit Editor",
        .number_label = "Unit Number:",
        .numbers = t.numbers,
        .fields = {name_field(t, 3, 15, "Enter new Unit name"),
                   Field{.fact = fact(t, "type"), .row = kTypeRow, .prompt = "Enter Type",
                         .extra = show_aircraft_name},
                   Field{.fact = fact(t, "hq_delay"), .row = kHqRow, .show = show_hq_delay,
                         .edit = edit_hq_delay},
                   entry_field(t, "experience", 6, "Enter Experience"),
                   entry_field(t, "non_op", 7, "Enter Non Operational Aircraft"),
                   entry_field(t, "operational", 8, "Enter Operational Aircraft"),
                   entry_field(t, "used_this_turn", 9,
                               "Enter codes 251-254 to indicate various missions flown - See Text File."),
                   entry_field(t, "flown", 10,
                               "Enter quantity of aircraft which have already flown missions (?)")},
        .commands = {{'s', 12, "Select Unit by Number", go(Go::Select)},
                     {'v', 13, "View Unit List", show_list(unit_list())},
                     {'w', 14, "View Aircraft List",
                      show_list(names_of(L::aircraft_name, kAircraftCut, {20, 40, 53}))},
                     {'x', 15, "View HQ List", show_list(names_of(L::hq_name, kHqCut, {20, 40, 49}))},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select Unit"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Unit Number",
    };
    return desc;
}

}  // namespace

void AG(Console& con, const std::string& file_name) { run_record_editor(con, file_name, air_unit_editor()); }

}  // namespace vk
