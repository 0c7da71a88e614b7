// The weapon editor: the ground weapons, weapon n in slot n. Stepping runs 1..98; select and the
// list reach 99 and 100 too. Weapon 100 lies past the table and shows no values.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

ListView weapon_list() {
    return ListView{.header = kWeaponListHeader,
                    .first = 1,
                    .last = 100,
                    .breaks = {22, 44, 66, 88, 100},
                    .prompt = "Press (s) to select a Weapon, (q) to Quit or any other key to continue",
                    .columns = weapon_list_columns()};
}

const EditorDesc& weapon_editor() {
    static const EditorDesc desc{
        .title = "Valdremarkton Weapon Editor",
        .number_label = "Weapon Number:",
        // Stepping stops at 98; select and the list reach 99 and 100 too.
        .numbers = {.first = 1, .last_stepped = 98, .last_selectable = 100},
        .fields =
            {
                Field{.letter = 'a', .row = 3, .label = "Name", .kind = FieldKind::Name, .column = L::weapon_name,
                      .shown = 13, .prompt = "Enter new Weapon name", .name_slot = 15},
                Field{.letter = 'b', .row = 4, .label = "Attack Rating", .column = L::weapon_attack,
                      .prompt = "Enter Attack Rating", .clamp = within(0, 100)},
                Field{.letter = 'c', .row = 5, .label = "Defense Rating", .column = L::weapon_defense,
                      .prompt = "Enter Defense Rating", .clamp = within(1, 100)},
                Field{.letter = 'd', .row = 6, .label = "Available", .column = L::weapon_delay,
                      .prompt = "Enter new delay in weeks from 1/41:", .prompt_row = 20, .clamp = upto(222),
                      .extra = beside(6, kLookupCol, [](RunningEditor&) { return "Number of weeks after 1/41"; })},
                Field{.letter = 'e', .row = 7, .label = "Cost", .column = L::weapon_cost, .prompt = "Enter Cost",
                      .clamp = within(1, 99)},
                Field{.letter = 'f', .row = 8, .label = "Pool", .kind = FieldKind::Word, .column = L::weapon_pool,
                      .prompt = "Enter Pool", .clamp = upto(32000)},
            },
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
