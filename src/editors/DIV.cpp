// SPDX-License-Identifier: MIT
// The division editor: divisions 1..799, division n in slot n. Beside the HQ reference it shows
// what the reference names: a corps/division unit (up to 200) or an HQ (above 200, HQ slot
// v - 200) with that HQ's type. Three lists help to find numbers: the divisions, the
// corps/division units and the HQs, the last numbered 200..249 as they are typed into the HQ field.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/lookups.h"
#include "editors/record_editor.h"
#include "scenario/unit_name.h"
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

// The referenced name beside the value, "Single Unit" over a name that begins with "x", then the
// type.
void show_hq_reference(RunningEditor& ed) {
    const HqReference ref = resolve_hq_reference(ed.file, ed.byte(L::division_hq));
    ed.con.print_at(6, kLookupCol, ref.name);
    if (!ref.name.empty() && unit_name::is_division_reference(static_cast<unsigned char>(ref.name[0])))
        ed.con.print_at(6, kLookupCol, kSingleUnit);
    ed.con.print_at(6, kHqTypeCol, ref.type);
}

// ---- The description ----

// The HQ list, numbered 200..249 as HQ references are typed, has its own header spacing and its
// "s" leaves like "q".
ListView hq_list() {
    return hq_list_view(kHqRefHqBase,
                        "    No. Name      Type      Commander     HQ           Act?   Repl   Unk2",
                        kQuitOrContinue, Go::First);
}

// The corps list's "s" selects a division.
const EditorDesc& division_editor() {
    static const fields::Table& t = table_facts("divisions");
    static const EditorDesc desc{
        .title = "Valdremarkton Division Editor",
        .number_label = "Division Number:",
        .numbers = t.numbers,
        .blank = 55,
        .fields = {name_field(t, 3, 9, "Enter new Unit name"),
                   type_field(t, 4, TypeVariant::Standard),
                   service_field(t, 5, ServiceVariant::Standard),
                   Field{.fact = fact(t, "hq"), .row = 6, .prompt = "Enter HQ", .prompt_colour = kWhite,
                         .extra = show_hq_reference},
                   entry_field(t, "experience", 7, "Enter Experience"),
                   readiness_field(t, 8),
                   entry_field(t, "recon", 9, "Enter recon"),
                   entry_field(t, "infantry", 10, "Enter Infantry Quantity"),
                   entry_field(t, "artillery", 11, "Enter Artillery Quantity"),
                   entry_field(t, "atg", 12, "Enter Anti-Tank Gun Quantity"),
                   entry_field(t, "flak", 13, "Enter FLAK Quantity")},
        .commands = {{'s', 14, "Select Unit by Number", go(Go::Select)},
                     {'v', 15, "View Unit List",
                      show_list(division_list_view(kSelectUnitOrContinue, TypeVariant::Standard))},
                     {'w', 16, "View Corps/Division List:",
                      show_list(corps_list_view(0, kQuitOrContinue, Go::Select, TypeVariant::Standard))},
                     {'x', 17, "View HQ List", show_list(hq_list())},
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
