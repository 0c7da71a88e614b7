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

constexpr int kLastHq = L::kHqSlots - 1;  // 49
constexpr int kHqNameWidth = static_cast<int>(L::hq_name.width);                // 10
constexpr int kCommanderNameWidth = static_cast<int>(L::commander_name.width);  // 13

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
    static const EditorDesc desc{
        .title = "Valdremarkton HQ Editor",
        .number_label = "Unit Number:",
        .numbers = {.first = 0, .last_stepped = kLastHq, .last_selectable = kLastHq},
        .fields =
            {
                Field{.letter = 'a', .row = 3, .label = "Name", .kind = FieldKind::Name, .column = L::hq_name,
                      .shown = kHqNameWidth, .prompt = "Enter new Unit name", .name_slot = kHqNameWidth},
                type_field('b', 4, L::hq_type, upto(39), TypeVariant::Standard, "Enter Type:"),
                service_field('c', 5, L::hq_service, ServiceVariant::Hq),
                Field{.letter = 'd', .row = 6, .label = "Commander", .column = L::hq_commander,
                      .prompt = "Enter Commander", .clamp = upto(99),
                      .extra = beside(6, kLookupCol, commander_name)},
                Field{.letter = 'e', .row = 7, .label = "Reporting to", .column = L::hq_reporting_to,
                      .prompt = "Enter next higher HQ in chain of command", .clamp = upto(kLastHq),
                      .extra = beside(7, kLookupCol, superior_name)},
                Field{.letter = 'f', .row = 8, .label = "Activated (?)", .column = L::hq_activated,
                      .prompt = "Enter value", .clamp = upto(250)},
                Field{.letter = 'g', .row = 9, .label = "Replacement", .column = L::hq_replacement,
                      .prompt = "Enter Replacement Level", .clamp = upto(100)},
                Field{.letter = 'h', .row = 10, .label = "Unknown 2", .column = L::hq_unknown2,
                      .prompt = "Enter Unknown Value 2", .clamp = upto(250)},
                // The counter of HQ h: written 0..109 here, on the map, unlike the counter editor.
                Field{.letter = 'i', .row = 11, .label = "X Location", .column = L::counter_x,
                      .prompt = "Enter X", .clamp = upto(109)},
                Field{.letter = 'j', .row = 12, .label = "Y Location", .column = L::counter_y,
                      .prompt = "Enter Y", .clamp = upto(99)},
                Field{.letter = 'k', .row = 13, .label = "Unit Symbol", .column = L::counter_symbol,
                      .prompt = "Enter Symbol", .clamp = upto(100)},
            },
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
