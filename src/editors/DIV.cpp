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

constexpr int kLookupCol = 35;   // names looked up beside a value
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
void show_hq_reference(Record& r) {
    const HqReference ref = resolve_hq_reference(r.file, r.byte(L::division_hq));
    r.con.print_at(6, kLookupCol, ref.name);
    if (!ref.name.empty() && ref.name[0] == static_cast<char>(L::kDivisionReferenceMark))
        r.con.print_at(6, kLookupCol, kSingleUnit);
    r.con.print_at(6, kHqTypeCol, ref.type);
}

void show_type_name(Record& r) {
    r.con.print_at(4, kLookupCol, vocab::unit_type_name(r.byte(L::division_type), TypeVariant::Standard));
}

void show_service_name(Record& r) {
    r.con.print_at(5, kLookupCol, vocab::service_name(r.byte(L::division_service), ServiceVariant::Standard));
}

// ---- Lists ----

// ---- The description ----

const EditorDesc& division_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Division Editor";
        d.number_label = "Division Number:";
        d.first = 1;
        d.step_limit = 799;
        d.lo = 1;
        d.hi = 799;
        d.value_col = 25;
        d.blank = 55;
        d.help = {{14, "(s)  Select Unit by Number"},
                  {15, "(v)  View Unit List"},
                  {16, "(w)  View Corps/Division List:"},
                  {17, "(x)  View HQ List"},
                  {19, "Use cursors to select Unit"},
                  {20, "Esc to quit"}};

        Field name{.letter = 'a', .row = 3, .label = "(a)  Name:", .kind = FieldKind::Name,
                   .column = L::division_name, .shown = 9, .prompt = "Enter new Unit name",
                   .prompt_colour = kWhite, .name_slot = 9};
        Field type = byte_field('b', 4, "(b)  Type:", L::division_type, "Enter Type", within(1, 39));
        type.help = &vocab::unit_type_help();
        type.extra = show_type_name;
        Field service = byte_field('c', 5, "(c)  Service:", L::division_service, "Enter Service", upto(14));
        service.help = &vocab::service_help();
        service.extra = show_service_name;
        Field hq = byte_field('d', 6, "(d)  HQ:", L::division_hq, "Enter HQ", upto(250));
        hq.extra = show_hq_reference;
        Field readiness{.letter = 'f', .row = 8, .label = "(f)  Readiness/Delay:",
                        .column = L::division_readiness, .prompt = {},
                        .show = [](Record& r) { show_readiness_delay(r, 8, L::division_readiness); },
                        .edit = [](Record& r) { return edit_readiness_delay(r, L::division_readiness); }};
        d.fields = {
            name,
            type,
            service,
            hq,
            byte_field('e', 7, "(e)  Experience:", L::division_experience, "Enter Experience", upto(100)),
            readiness,
            byte_field('g', 9, "(g)  Recon:", L::division_recon, "Enter recon", upto(250)),
            byte_field('h', 10, "(h)  Infantry:", L::division_infantry, "Enter Infantry Quantity", upto(250)),
            byte_field('i', 11, "(i)  Artillery:", L::division_artillery, "Enter Artillery Quantity", upto(250)),
            byte_field('j', 12, "(j)  ATG:", L::division_atg, "Enter Anti-Tank Gun Quantity", upto(250)),
            byte_field('k', 13, "(k)  Flak:", L::division_flak, "Enter FLAK Quantity", upto(250)),
        };
        d.select_prompt = "Enter Unit Number";
        // The corps list's "s" selects a division; the HQ list, numbered 200..249 as HQ references
        // are typed, has its own header spacing and its "s" leaves like "q".
        d.lists = {division_list_view(kSelectUnitOrContinue, TypeVariant::Standard), corps_list_view(0, kQuitOrContinue, Go::Select, TypeVariant::Standard),
                   hq_list_view(kHqRefHqBase, "    No. Name      Type      Commander     HQ           Act?   Repl   Unk2",
                                kQuitOrContinue, Go::First)};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}, {'w', list_action(1)}, {'x', list_action(2)},
                  {'o', go(Go::Values)}, {'p', go(Go::Values)}, {'r', go(Go::Values)}};
        return d;
    }();
    return desc;
}

}  // namespace

void DIV(Console& con, const std::string& file_name) { run_record_editor(con, file_name, division_editor()); }

}  // namespace vk
