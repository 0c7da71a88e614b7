// The weapon editor: the ground weapons, weapon n in slot n. Stepping runs 1..98; select and the
// list reach 99 and 100 too. Weapon 100 lies past the table and shows no values.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

const EditorDesc& weapon_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Weapon Editor";
        d.number_label = "Weapon Number:";
        d.first = 1;
        d.step_limit = 98;
        d.lo = 1;
        d.hi = 100;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{10, "(s)  Select Weapon by Number"},
                  {11, "(v)  View Weapon List"},
                  {19, "Use cursors to select Weapon"},
                  {20, "Esc to quit"}};
        d.fields = {
            Field{.letter = 'a', .row = 3, .label = "(a)  Name:", .kind = FieldKind::Name,
                  .column = L::weapon_name, .shown = 13, .prompt = "Enter new Weapon name", .name_slot = 15},
            Field{.letter = 'b', .row = 4, .label = "(b)  Attack Rating:", .column = L::weapon_attack,
                  .prompt = "Enter Attack Rating", .clamp = within(0, 100)},
            Field{.letter = 'c', .row = 5, .label = "(c)  Defense Rating:", .column = L::weapon_defense,
                  .prompt = "Enter Defense Rating", .clamp = within(1, 100)},
            Field{.letter = 'd', .row = 6, .label = "(d)  Available:", .column = L::weapon_delay,
                  .prompt = "Enter new delay in weeks from 1/41:", .prompt_row = 20, .clamp = upto(222),
                  .extra = [](Record& r) { r.con.print_at(6, 35, "Number of weeks after 1/41"); }},
            Field{.letter = 'e', .row = 7, .label = "(e)  Cost:", .column = L::weapon_cost,
                  .prompt = "Enter Cost", .clamp = within(1, 99)},
            Field{.letter = 'f', .row = 8, .label = "(f)  Pool:", .kind = FieldKind::Word,
                  .column = L::weapon_pool, .prompt = "Enter Pool", .clamp = upto(32000)},
        };
        d.select_prompt = "Enter Weapon Number";
        ListView list;
        list.header = kWeaponListHeader;
        list.first = 1;
        list.last = 100;
        list.breaks = {22, 44, 66, 88, 100};
        list.prompt = "Press (s) to select a Weapon, (q) to Quit or any other key to continue";
        list.columns = weapon_list_columns();
        d.lists = {list};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}};
        return d;
    }();
    return desc;
}

}  // namespace

void AFV(Console& con, const std::string& file_name) { run_record_editor(con, file_name, weapon_editor()); }

}  // namespace vk
