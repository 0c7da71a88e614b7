// SPDX-License-Identifier: MIT
// The weapon editor: the ground weapons, weapon n in slot n. Stepping runs 1..98; select and the
// list reach 99 and 100 too. Weapon 100 lies past the table and shows no values.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

// The text is the same for every weapon; the unused parameter is there because beside() takes a
// callable that receives the running editor.
std::string weeks_note(RunningEditor&) { return "Number of weeks after 1/41"; }

// The breaks are row numbers, not page lengths: pages end after weapons 22, 44, 66, 88 and 100, so
// the last one holds 12 rows. The final break must stay equal to .last if the end of the list is
// to pause too.
ListView weapon_list() {
    return ListView{.header = kWeaponListHeader,
                    .first = 1,
                    .last = 100,
                    .breaks = {22, 44, 66, 88, 100},
                    .prompt = "Press (s) to select a Weapon, (q) to Quit or any other key to continue",
                    .columns = weapon_list_columns()};
}

const EditorDesc& weapon_editor() {
    // Must come before desc, whose initialiser reads t. Both are built once, on the first call,
    // and live until the program ends, so the returned reference stays valid.
    static const fields::Table& t = table_facts("weapons");
    // The weeks note has its own row argument: moving the "available" field means changing .row
    // and the 6 in beside() together.
    static const EditorDesc desc{
        .title = "Valdremarkton Weapon Editor",
        .number_label = "Weapon Number:",
        .numbers = t.numbers,
        .fields = {name_field(t, 3, 13, "Enter new Weapon name"),
                   entry_field(t, "attack", 4, "Enter Attack Rating"),
                   entry_field(t, "defense", 5, "Enter Defense Rating"),
                   Field{.fact = fact(t, "available"), .row = 6,
                         .prompt = "Enter new delay in weeks from 1/41:", .prompt_row = 20,
                         .extra = beside(6, kLookupCol, weeks_note)},
                   entry_field(t, "cost", 7, "Enter Cost"),
                   entry_field(t, "pool", 8, "Enter Pool")},
        .commands = {{'s', 10, "Select Weapon by Number", go(Go::Select)},
                     {'v', 11, "View Weapon List", show_list(weapon_list())},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select Weapon"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Weapon Number",
    };
    return desc;
}

}  // namespace

void AFV(Console& con, const std::string& file_name) { run_record_editor(con, file_name, weapon_editor()); }

}  // namespace vk
