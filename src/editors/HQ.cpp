// SPDX-License-Identifier: MIT
// The HQ editor: HQs 0 to 49, HQ h in slot h, starting at HQ 0. Beside the type, service,
// commander and superior HQ stand the names they stand for. X, Y and the unit symbol are the
// cells of counter slot h, which the corps and division editor edits as the counter of its
// unit h. Two lists: the HQs, and the commanders (which has no select key and goes back to the
// HQ shown before it).
#include <string>
#include <vector>

#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;
using vocab::ServiceVariant;
using vocab::TypeVariant;

constexpr int kHqNameWidth = static_cast<int>(L::hq_name.width);
constexpr int kCommanderNameWidth = static_cast<int>(L::commander_name.width);

// A commander byte past the commander table, or a reporting-to byte past the HQ table, shows
// its number with an empty name: the guarded read gives nothing for such a slot.
std::string commander_name(RunningEditor& ed) {
    return read_name_at(ed.file, L::commander_name, ed.byte(L::hq_commander), kCommanderNameWidth);
}
std::string superior_name(RunningEditor& ed) {
    return read_name_at(ed.file, L::hq_name, ed.byte(L::hq_reporting_to), kHqNameWidth);
}

ListView hq_list() {
    ListView v = hq_list_view(0, kHqListHeader, kSelectUnitOrContinue, Go::Select);
    v.header_after_first_row = true;
    return v;
}

// The commander list takes no select key; "q" goes back to the HQ shown before it and the end of
// the list to HQ 0.
ListView commander_list() {
    ListView v = commander_list_view("    No.   Name             Command   Political   Service     Delay",
                                     kQuitOrContinue, ServiceVariant::Hq);
    v.s_selects = false;
    v.on_q = Go::Screen;
    return v;
}

const EditorDesc& hq_editor() {
    static const fields::Table& t = table_facts("hqs");
    static const EditorDesc desc{
        .title = "Valdremarkton HQ Editor",
        .number_label = "Unit Number:",
        .numbers = t.numbers,
        .fields = joined({name_field(t, 3, kHqNameWidth, "Enter new Unit name"),
                          type_field(t, 4, TypeVariant::Standard, "Enter Type:"),
                          service_field(t, 5, ServiceVariant::Hq),
                          Field{.fact = fact(t, "commander"), .row = 6, .prompt = "Enter Commander",
                                .extra = beside(6, kLookupCol, commander_name)},
                          Field{.fact = fact(t, "reporting_to"), .row = 7,
                                .prompt = "Enter next higher HQ in chain of command",
                                .extra = beside(7, kLookupCol, superior_name)},
                          entry_field(t, "activated", 8, "Enter value"),
                          entry_field(t, "replacement", 9, "Enter Replacement Level"),
                          entry_field(t, "unknown2", 10, "Enter Unknown Value 2")},
                         // The counter of HQ h: written 0..109 here, on the map, unlike the counter editor.
                         counter_fields(t, 11)),
        .commands = {{'s', 15, "Select Unit by Number", go(Go::Select)},
                     {'v', 16, "View HQ List", show_list(hq_list())},
                     {'w', 17, "View Commander List", show_list(commander_list())},
                     {'/', 0, {}, find_by_name()}},
        .help = {{18, "Use cursors to select Unit"}, {19, "Esc to quit"}},
        .select_prompt = "Enter HQ Number",
    };
    return desc;
}

}  // namespace

void HQ(Console& con, const std::string& file_name) { run_record_editor(con, file_name, hq_editor()); }

}  // namespace vk
