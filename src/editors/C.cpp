// The corps and division editor: corps/division units 1..199, unit n in slot n of the unit table
// and of the counter table, whose X, Y and symbol cells it edits as the unit's map position. A
// unit whose name cell begins with "x" stands for a division: it shows the division's name in
// light green, and its name is only overwritten after a warning.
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

constexpr int kLookupCol = 35;
constexpr int kHqNameCut = 10;
constexpr int kNameSlot = 10;
// The entry that leaves the name edit without writing.
constexpr std::string_view kCancelEntry = "q";

// ---- Record screen ----

// Row 3: the unit's name, or the referenced division's name in light green; the unit's type
// short name follows at 35 in the same colour.
void show_name(Record& r) {
    const bool reference = is_division_reference(r.file, r.slot());
    Console& con = r.con;
    con.set_colour(reference ? kLightGreen : kWhite);
    con.print_at(3, r.desc.value_col, corps_display_name(r.file, r.slot()));
    con.print_at(3, kLookupCol, vocab::unit_type_name(r.byte(L::corps_type), TypeVariant::Standard));
    con.set_colour(kWhite);
}

void show_type_name(Record& r) {
    r.con.print_at(4, kLookupCol, vocab::unit_type_name(r.byte(L::corps_type), TypeVariant::Standard));
}

void show_service_name(Record& r) {
    r.con.print_at(5, kLookupCol, vocab::service_name(r.byte(L::corps_service), ServiceVariant::Standard));
}

void show_hq_name(Record& r) {
    r.con.print_at(6, kLookupCol, read_name_at(r.file, L::hq_name, r.byte(L::corps_hq), kHqNameCut));
}

// The name edit warns before a division reference is overwritten; the entry "q" writes nothing,
// for every unit.
Go edit_name(Record& r) {
    Console& con = r.con;
    clear_notice(con);
    if (is_division_reference(r.file, r.slot())) {
        con.set_colour(kLightMagenta);
        con.print_at(21, 0, "WARNING!  Change Division Names only in the Division Editor! Enter 'q' to quit.");
    }
    con.set_colour(kWhite);
    con.print_at(22, 0, "Enter new Unit name");
    const std::string entry = con.input_text();
    if (entry != kCancelEntry && !con.entry_cancelled()) r.put_name(L::corps_name, entry, kNameSlot);
    return Go::Screen;
}

// ---- Lists ----

// ---- The description ----

const EditorDesc& corps_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Corps & Division Editor";
        d.number_label = "Unit Number:";
        d.first = 1;
        d.step_limit = 199;
        d.lo = 1;
        d.hi = 199;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{14, "(s)  Select Unit by Number"},
                  {15, "(v)  View Corp/Division Unit List"},
                  {16, "(x)  View HQ List"},
                  {19, "Use cursors to select Unit"},
                  {20, "Esc to quit"}};

        Field name{.letter = 'a', .row = 3, .label = "(a)  Name:", .kind = FieldKind::Name,
                   .column = L::corps_name, .shown = 10, .prompt = {}, .name_slot = kNameSlot, .show = show_name,
                   .edit = edit_name};
        Field type = byte_field('b', 4, "(b)  Type:", L::corps_type, "Enter Type", within(1, 54));
        type.help = &vocab::unit_type_help();
        type.extra = show_type_name;
        Field service = byte_field('c', 5, "(c)  Service:", L::corps_service, "Enter Service", upto(14));
        service.help = &vocab::service_help();
        service.extra = show_service_name;
        Field hq = byte_field('d', 6, "(d)  HQ:", L::corps_hq, "Enter HQ", upto(49));
        hq.extra = show_hq_name;
        d.fields = {
            name,
            type,
            service,
            hq,
            byte_field('e', 7, "(e)  Entrenchment:", L::corps_entrenchment, "Enter Entrenchment", upto(100)),
            byte_field('f', 8, "(f)  Unknown 1:", L::corps_unknown1, "Enter Unknown 1", upto(255)),
            byte_field('g', 9, "(g)  Unknown 2:", L::corps_unknown2, "Enter Unknown 2", upto(250)),
            // The unit's counter: the same cells the unit counter and HQ editors edit.
            byte_field('h', 10, "(h)  X Location:", L::counter_x, "Enter X", upto(109)),
            byte_field('i', 11, "(i)  Y Location:", L::counter_y, "Enter Y", upto(99)),
            byte_field('j', 12, "(j)  Unit Symbol:", L::counter_symbol, "Enter Symbol", upto(100)),
        };
        d.select_prompt = "Enter Unit Number";
        // In the HQ list, numbered 0..49, "s" leaves like "q".
        d.lists = {corps_list_view(0, kSelectUnitOrContinue,
                                   Go::Select, TypeVariant::Standard),
                   hq_list_view(0, kHqListHeader, kQuitOrContinue, Go::First)};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}, {'x', list_action(1)}};
        return d;
    }();
    return desc;
}

}  // namespace

void C(Console& con, const std::string& file_name) { run_record_editor(con, file_name, corps_editor()); }

}  // namespace vk
