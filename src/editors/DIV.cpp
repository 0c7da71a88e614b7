// The division editor: divisions 1..799, division n in slot n. Beside the HQ reference it shows
// what the reference names: a corps/division unit (up to 200) or an HQ (above 200, HQ slot
// v - 200) with that HQ's type. Three lists help to find numbers: the divisions, the
// corps/division units and the HQs, the last numbered 200..249 as they are typed into the HQ field.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/lookups.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;
using vocab::ServiceVariant;
using vocab::TypeVariant;

constexpr int kHqTypeCol = 46;   // the type of the HQ a division reports to
constexpr int kHqRefLastCorps = 200;  // an HQ reference up to this is a corps/division unit slot
constexpr int kHqRefHqBase = 200;     // above it, HQ slot v - 200
constexpr int kRefNameCut = 10;
constexpr const char* kCorpsTypeText = "    ";
constexpr const char* kSingleUnit = "Single Unit";

// What an HQ reference names. A reference past both tables (200, 250..255) names nothing.
struct HqReference {
    std::string name;
    std::string type;
};

HqReference resolve_hq_reference(ScenarioFile& file, int v) {
    if (v <= kHqRefLastCorps) return {read_name_at(file, L::corps_name, v, kRefNameCut), kCorpsTypeText};
    const int slot = v - kHqRefHqBase;
    if (!L::hq_name.has(slot)) return {};
    return {read_name_at(file, L::hq_name, slot, kRefNameCut),
            vocab::unit_type_name(read_byte_at(file, L::hq_type, slot), TypeVariant::DivisionHqType)};
}

// Row 6: the referenced name at 35, "Single Unit" over a name that begins with "x", the type at 46.
void show_hq_reference(RunningEditor& ed) {
    const HqReference ref = resolve_hq_reference(ed.file, ed.byte(L::division_hq));
    ed.con.print_at(6, kLookupCol, ref.name);
    if (!ref.name.empty() && ref.name[0] == static_cast<char>(L::kDivisionReferenceMark))
        ed.con.print_at(6, kLookupCol, kSingleUnit);
    ed.con.print_at(6, kHqTypeCol, ref.type);
}

// ---- The description ----

// The corps list's "s" selects a division; the HQ list, numbered 200..249 as HQ references are
// typed, has its own header spacing and its "s" leaves like "q".
const EditorDesc& division_editor() {
    static const EditorDesc desc{
        .title = "Valdremarkton Division Editor",
        .number_label = "Division Number:",
        .numbers = {.first = 1, .last_stepped = 799, .last_selectable = 799},
        .blank = 55,
        .fields =
            {
                name_field('a', 3, "Name", L::division_name, 9, "Enter new Unit name", 9),
                type_field('b', 4, L::division_type, within(1, 39), TypeVariant::Standard),
                service_field('c', 5, L::division_service, ServiceVariant::Standard),
                Field{.letter = 'd', .row = 6, .label = "HQ", .column = L::division_hq, .prompt = "Enter HQ",
                      .prompt_colour = kWhite, .clamp = upto(250), .extra = show_hq_reference},
                byte_field('e', 7, "Experience", L::division_experience, "Enter Experience", upto(100)),
                readiness_field('f', 8, L::division_readiness),
                byte_field('g', 9, "Recon", L::division_recon, "Enter recon", upto(250)),
                byte_field('h', 10, "Infantry", L::division_infantry, "Enter Infantry Quantity", upto(250)),
                byte_field('i', 11, "Artillery", L::division_artillery, "Enter Artillery Quantity", upto(250)),
                byte_field('j', 12, "ATG", L::division_atg, "Enter Anti-Tank Gun Quantity", upto(250)),
                byte_field('k', 13, "Flak", L::division_flak, "Enter FLAK Quantity", upto(250)),
            },
        .commands = {{'s', 14, "Select Unit by Number", go(Go::Select)},
                     {'v', 15, "View Unit List",
                      show_list(division_list_view(kSelectUnitOrContinue, TypeVariant::Standard))},
                     {'w', 16, "View Corps/Division List:",
                      show_list(corps_list_view(0, kQuitOrContinue, Go::Select, TypeVariant::Standard))},
                     {'x', 17, "View HQ List",
                      show_list(hq_list_view(
                          kHqRefHqBase, "    No. Name      Type      Commander     HQ           Act?   Repl   Unk2",
                          kQuitOrContinue, Go::First))},
                     {'o', 0, {}, go(Go::Values)},
                     {'p', 0, {}, go(Go::Values)},
                     {'r', 0, {}, go(Go::Values)},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select Unit"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Unit Number",
    };
    return desc;
}

}  // namespace

void DIV(Console& con, const std::string& file_name) { run_record_editor(con, file_name, division_editor()); }

}  // namespace vk
