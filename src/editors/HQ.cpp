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
constexpr int kNameCol = 35;              // looked-up names beside the codes
constexpr int kHqNameWidth = static_cast<int>(L::hq_name.width);  // 10
constexpr int kCommanderNameWidth = static_cast<int>(L::commander_name.width);  // 13


std::string type_name(Record& r) { return vocab::unit_type_name(r.byte(L::hq_type), TypeVariant::Standard); }
std::string service_name(Record& r) {
    return vocab::service_name(r.byte(L::hq_service), ServiceVariant::Hq);
}
// A commander byte past the commander table, or a reporting-to byte past the HQ table, shows
// its number with an empty name: the guarded read gives nothing for such a slot.
std::string commander_name(Record& r) {
    return read_name_at(r.file, L::commander_name, r.byte(L::hq_commander), kCommanderNameWidth);
}
std::string superior_name(Record& r) {
    return read_name_at(r.file, L::hq_name, r.byte(L::hq_reporting_to), kHqNameWidth);
}

const EditorDesc& hq_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton HQ Editor";
        d.number_label = "Unit Number:";
        d.first = 0;
        d.step_limit = kLastHq;
        d.lo = 0;
        d.hi = kLastHq;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{15, "(s)  Select Unit by Number"},
                  {16, "(v)  View HQ List"},
                  {17, "(w)  View Commander List"},
                  {18, "Use cursors to select Unit"},
                  {19, "Esc to quit"}};
        d.fields = {
            Field{.letter = 'a', .row = 3, .label = "(a)  Name:", .kind = FieldKind::Name, .column = L::hq_name,
                  .shown = kHqNameWidth, .prompt = "Enter new Unit name", .name_slot = kHqNameWidth},
            Field{.letter = 'b', .row = 4, .label = "(b)  Type:", .column = L::hq_type, .prompt = "Enter Type:",
                  .clamp = upto(39), .help = &vocab::unit_type_help(), .extra = beside(4, kNameCol, type_name)},
            Field{.letter = 'c', .row = 5, .label = "(c)  Service:", .column = L::hq_service,
                  .prompt = "Enter Service", .clamp = upto(14), .help = &vocab::service_help(),
                  .extra = beside(5, kNameCol, service_name)},
            Field{.letter = 'd', .row = 6, .label = "(d)  Commander:", .column = L::hq_commander,
                  .prompt = "Enter Commander", .clamp = upto(99), .extra = beside(6, kNameCol, commander_name)},
            Field{.letter = 'e', .row = 7, .label = "(e)  Reporting to:", .column = L::hq_reporting_to,
                  .prompt = "Enter next higher HQ in chain of command", .clamp = upto(kLastHq),
                  .extra = beside(7, kNameCol, superior_name)},
            Field{.letter = 'f', .row = 8, .label = "(f)  Activated (?):", .column = L::hq_activated,
                  .prompt = "Enter value", .clamp = upto(250)},
            Field{.letter = 'g', .row = 9, .label = "(g)  Replacement:", .column = L::hq_replacement,
                  .prompt = "Enter Replacement Level", .clamp = upto(100)},
            Field{.letter = 'h', .row = 10, .label = "(h)  Unknown 2:", .column = L::hq_unknown2,
                  .prompt = "Enter Unknown Value 2", .clamp = upto(250)},
            // The counter of HQ h: written 0..109 here, on the map, unlike the counter editor.
            Field{.letter = 'i', .row = 11, .label = "(i)  X Location:", .column = L::counter_x,
                  .prompt = "Enter X", .clamp = upto(109)},
            Field{.letter = 'j', .row = 12, .label = "(j)  Y Location:", .column = L::counter_y,
                  .prompt = "Enter Y", .clamp = upto(99)},
            Field{.letter = 'k', .row = 13, .label = "(k)  Unit Symbol:", .column = L::counter_symbol,
                  .prompt = "Enter Symbol", .clamp = upto(100)},
        };
        d.select_prompt = "Enter HQ Number";
        ListView hqs = hq_list_view(0, kHqListHeader, kSelectUnitOrContinue, Go::Select);
        hqs.header_after_first_row = true;
        // The commander list takes no select key; "q" goes back to the HQ shown before it and the
        // end of the list to HQ 0.
        ListView commanders = commander_list_view(
            "    No.   Name             Command   Political   Service     Delay", kQuitOrContinue, ServiceVariant::Hq);
        commanders.s_selects = false;
        commanders.on_q = Go::Screen;
        d.lists = {hqs, commanders};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}, {'w', list_action(1)}};
        return d;
    }();
    return desc;
}

}  // namespace

void HQ(Console& con, const std::string& file_name) { run_record_editor(con, file_name, hq_editor()); }

}  // namespace vk
