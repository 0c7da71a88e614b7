// SPDX-License-Identifier: MIT
// The unit counter editor: counters 1 to 249, counter n in slot n. Counters 1 to 199 belong to
// the corps/division units of the same slot; from 200 on they are HQ counters and show "HQ"
// beside their number. X is clamped to 222, past the map, as it always has been.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kLastCounter = L::kCounterSlots - 1;
constexpr int kFirstHqCounter = L::kCorpsSlots;

// "HQ" beside the number of an HQ counter, three spaces otherwise. The cursor stays where the field
// values left it.
void hq_mark(RunningEditor& ed) {
    const Screen& s = ed.con.screen();
    const int row = s.row;
    const int col = s.col;
    ed.con.print_at(2, kLookupCol, ed.n >= kFirstHqCounter ? "HQ" : "   ");
    ed.con.set_cursor(row, col);
}

ListView counter_list() {
    return ListView{.header = "    No.        X         Y      Symbol    Unknown 1",
                    .first = 1,
                    .last = kLastCounter,
                    // Pages of 22 rows, with a short page ending at 100 and at 200 and a last page of 5.
                    .breaks = paged_by_hundreds(kLastCounter),
                    .prompt = kSelectUnitOrContinue,
                    .columns = {number_column(0), byte_column(10, L::counter_x),
                                byte_column(20, L::counter_y), byte_column(30, L::counter_symbol),
                                byte_column(40, L::counter_unknown1)}};
}

const EditorDesc& counter_editor() {
    static const fields::Table& t = table_facts("counters");
    static const EditorDesc desc{
        .title = "Valdremarkton Unit Counter Editor",
        .number_label = "Unit Number:",
        .numbers = t.numbers,
        .fields = joined(counter_fields(t, 3), {entry_field(t, "unknown1", 6, "Enter Unknown 1")}),
        .commands = {{'s', 14, "Select Unit by Number", go(Go::Select)},
                     {'v', 15, "View Unit Counter List", show_list(counter_list())}},
        .help = {{19, "Use cursors to select Unit"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Unit Number",
        .after_values = hq_mark,
    };
    return desc;
}

}  // namespace

void U(Console& con, const std::string& file_name) { run_record_editor(con, file_name, counter_editor()); }

}  // namespace vk
