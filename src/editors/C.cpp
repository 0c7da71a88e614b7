// SPDX-License-Identifier: MIT
// The corps and division editor: corps/division units 1..199, unit n in slot n of the unit table
// and of the counter table, whose X, Y and symbol cells it edits as the unit's map position. A
// unit whose name cell begins with "x" stands for a division: it shows the division's name in
// light green, and its name is only overwritten after a warning.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/entry.h"
#include "editors/lookups.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;
using vocab::ServiceVariant;
using vocab::TypeVariant;

constexpr int kHqNameCut = 10;
// The entry that leaves the name edit without writing.
constexpr std::string_view kCancelEntry = "q";

// ---- Record screen ----

// The unit's name, or the referenced division's name in light green; the unit's type short name
// follows beside it in the same colour.
void show_name(RunningEditor& ed, const Field& f) {
    const bool reference = is_division_reference(ed.file, ed.slot());
    Console& con = ed.con;
    con.set_colour(reference ? kLightGreen : kWhite);
    con.print_at(f.row, ed.desc.value_col, corps_display_name(ed.file, ed.slot()));
    con.print_at(f.row, kLookupCol, vocab::unit_type_name(ed.byte(L::corps_type), TypeVariant::Standard));
    con.set_colour(kWhite);
}

void show_hq_name(RunningEditor& ed) {
    ed.con.print_at(6, kLookupCol, read_name_at(ed.file, L::hq_name, ed.byte(L::corps_hq), kHqNameCut));
}

// The name edit warns before a division reference is overwritten; the entry "q" writes nothing,
// for every unit.
Go edit_name(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    clear_notice(con);
    if (is_division_reference(ed.file, ed.slot())) {
        con.set_colour(kLightMagenta);
        con.print_at(21, 0,
                     "WARNING!  Change Division Names only in the Division Editor! Enter 'q' to quit.");
    }
    con.set_colour(kWhite);
    con.print_at(22, 0, "Enter new Unit name");
    const auto entry = enter_text(con);
    if (entry && *entry != kCancelEntry) ed.put_name(f.column(), *entry, f.fact->name_slot);
    return Go::Screen;
}

// ---- The description ----

// In the HQ list, numbered 0..49, "s" leaves like "q".
const EditorDesc& corps_editor() {
    static const fields::Table& t = table_facts("corps");
    static const EditorDesc desc{
        .title = "Valdremarkton Corps & Division Editor",
        .number_label = "Unit Number:",
        .numbers = t.numbers,
        .fields = joined({Field{.fact = fact(t, "name"), .row = 3, .shown = 10, .show = show_name,
                                .edit = edit_name},
                          type_field(t, 4, TypeVariant::Standard),
                          service_field(t, 5, ServiceVariant::Standard),
                          Field{.fact = fact(t, "hq"), .row = 6, .prompt = "Enter HQ",
                                .prompt_colour = kWhite, .extra = show_hq_name},
                          entry_field(t, "entrenchment", 7, "Enter Entrenchment"),
                          entry_field(t, "unknown1", 8, "Enter Unknown 1"),
                          entry_field(t, "unknown2", 9, "Enter Unknown 2")},
                         // The unit's counter: the same cells the unit counter and HQ editors edit.
                         counter_fields(t, 10)),
        .commands = {{'s', 14, "Select Unit by Number", go(Go::Select)},
                     {'v', 15, "View Corp/Division Unit List",
                      show_list(corps_list_view(0, kSelectUnitOrContinue, Go::Select,
                                                TypeVariant::Standard))},
                     {'x', 16, "View HQ List",
                      show_list(hq_list_view(0, kHqListHeader, kQuitOrContinue, Go::First))},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select Unit"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Unit Number",
        // A division reference is found by the division's name it shows.
        .shown_name = corps_display_name,
    };
    return desc;
}

}  // namespace

void C(Console& con, const std::string& file_name) { run_record_editor(con, file_name, corps_editor()); }

}  // namespace vk
