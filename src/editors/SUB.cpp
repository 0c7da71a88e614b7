// The sub-unit editor: sub-units 1..1199, sub-unit n in slot n. Beside the values it shows the
// names it finds in other tables: the weapon, and the division, corps/division unit or HQ that
// the attached-to word names. Five lists help to find the numbers to type: units, weapons, HQs,
// divisions and corps/division units.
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

// Attached-to numbers: up to 800 a division slot, from 2000 an HQ slot (v - 2000), between them
// a corps/division unit slot (v - 1000).
constexpr int kLastDivisionNumber = 800;
constexpr int kCorpsBase = 1000;
constexpr int kHqBase = 2000;

// What the attachment menu stores.
constexpr Clamp kDivisionEntry = upto(799);
constexpr Clamp kCorpsEntry = within(1000, 1199);
constexpr Clamp kHqEntry = within(2000, 2049);

constexpr int kLookupCol = 35;     // the looked-up names on the record screen
constexpr int kFormationTypeCol = 46;
constexpr int kWeaponNameCut = 15;
constexpr int kUnitListWeaponCut = 13;
constexpr int kReferenceBlank = 10;  // spaces written before a division reference's name

std::string type_of(ScenarioFile& file, const Column& types, int slot) {
    if (!types.has(slot)) return {};
    return vocab::unit_type_name(read_byte_at(file, types, slot), TypeVariant::SubUnit);
}

// The formation an attached-to value names. A value that points past its table names nothing:
// empty name, empty type.
struct Formation {
    std::string name;
    std::string type;
    bool division_reference = false;
};

Formation attached_formation(ScenarioFile& file, int v) {
    if (v <= kLastDivisionNumber)
        return {read_name_at(file, L::division_name, v, 9), type_of(file, L::division_type, v)};
    if (v < kHqBase) {
        const int slot = v - kCorpsBase;
        // A division reference shows the division's name; the type stays the unit's own.
        return {corps_display_name(file, slot), type_of(file, L::corps_type, slot),
                is_division_reference(file, slot)};
    }
    const int slot = v - kHqBase;
    return {read_name_at(file, L::hq_name, slot, 10), type_of(file, L::hq_type, slot)};
}

// ---- Record screen ----

void show_type_name(Record& r) {
    r.con.print_at(4, kLookupCol, vocab::unit_type_name(r.byte(L::subunit_type), TypeVariant::SubUnit));
}

void show_service_name(Record& r) {
    r.con.print_at(5, kLookupCol, vocab::service_name(r.byte(L::subunit_service), ServiceVariant::Standard));
}

void show_attached_formation(Record& r) {
    const Formation f = attached_formation(r.file, r.word(L::subunit_attached));
    if (f.division_reference) r.con.print_at(6, kLookupCol, spaces(kReferenceBlank));
    r.con.print_at(6, kLookupCol, f.name);
    r.con.print_at(6, kFormationTypeCol, f.type);
}

void show_weapon_name(Record& r) {
    r.con.print_at(7, kLookupCol, read_name_at(r.file, L::weapon_name, r.byte(L::subunit_weapon), kWeaponNameCut));
}

// ---- Menus ----

struct Attachment {
    char key;
    const char* prompt;
    Clamp clamp;
};

constexpr Attachment kAttachments[] = {
    {'a', "Enter Division Unit Number (1-799)", kDivisionEntry},
    {'b', "Enter Corps or Division Unit Number (1000-1199)", kCorpsEntry},
    {'c', "Enter HQ Unit Number (2000-2049)", kHqEntry},
};

// Only a, b, c and q are taken; every other key, Esc too, is ignored.
Go edit_attachment(Record& r) {
    Console& con = r.con;
    con.clear_screen();
    con.set_colour(kWhite);
    con.print_at(0, 0, "(a) Assign Sub-Unit to a Division");
    con.print_at(1, 0, "(b) Assign Sub-Unit to a Corps or attach it to a Division");
    con.print_at(2, 0, "(c) Assign Sub-Unit to a HQ Unit");
    con.print_at(3, 0, "(q) Quit");
    for (;;) {
        const int k = lower_key(con.wait_key());
        if (k == 'q') return Go::Screen;
        for (const Attachment& a : kAttachments) {
            if (a.key != k) continue;
            con.print_at(22, 0, a.prompt);
            const int16_t entry = con.input_int();
            if (!con.entry_cancelled())
                r.put_word(L::subunit_attached, static_cast<int16_t>(a.clamp.apply(entry)));
            return Go::Screen;
        }
    }
}

// ---- Lists ----

// The attached-to formation's name; a division reference first blanks 10 cells.
ListColumn formation_column(int col) {
    return ListColumn{col, [](ListRow& row) {
                          const Formation f =
                              attached_formation(row.file, read_word_at(row.file, L::subunit_attached, row.slot));
                          if (!f.division_reference) return f.name;
                          std::string text = f.name;
                          if (static_cast<int>(text.size()) < kReferenceBlank)
                              text += spaces(kReferenceBlank - static_cast<int>(text.size()));
                          return text;
                      }};
}

ListColumn weapon_name_column(int col) {
    return ListColumn{col, [](ListRow& row) {
                          return read_name_at(row.file, L::weapon_name,
                                              read_byte_at(row.file, L::subunit_weapon, row.slot),
                                              kUnitListWeaponCut);
                      }};
}

ListView unit_list() {
    ListView v;
    v.header = "     #   Name           Type        HQ        Wpn              Qty   Exp  Ready";
    v.first = 1;
    v.last = 1199;
    v.breaks = every(22, 1188, 1199);
    v.prompt = kSelectUnitOrContinue;
    v.columns = {number_column(0),
                 name_column(8, L::subunit_name, 9),
                 service_column(19, L::subunit_service, ServiceVariant::Standard),
                 type_column(24, L::subunit_type, TypeVariant::SubUnit),
                 formation_column(36),
                 weapon_name_column(46),
                 byte_column(60, L::subunit_quantity),
                 byte_column(66, L::subunit_experience),
                 byte_column(72, L::subunit_readiness)};
    return v;
}

ListView weapon_list() {
    ListView v;
    v.header = kWeaponListHeader;
    v.first = 1;
    v.last = 99;
    v.breaks = every(22, 88, 99);
    v.prompt = kQuitOrContinue;
    v.columns = weapon_list_columns();
    return v;
}

// ---- The description ----

const EditorDesc& sub_unit_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Sub Unit Editor";
        d.number_label = "Unit Number:";
        d.first = 1;
        d.step_limit = 1199;
        d.lo = 1;
        d.hi = 1199;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{12, "(s)  Select Unit by Number"}, {13, "(v)  View Unit List"},
                  {14, "(w)  View Weapon List"},      {15, "(x)  View HQ List"},
                  {16, "(y)  View Division List"},    {17, "(z)  View Corps List"},
                  {19, "Use cursors to select Unit"}, {20, "Esc to quit"}};

        Field name = name_field('a', 3, "(a)  Name:", L::subunit_name, 9, "Enter new Unit name", 9);
        Field type = byte_field('b', 4, "(b)  Type:", L::subunit_type, "Enter Type", upto(39));
        type.help = &vocab::unit_type_help();
        type.extra = show_type_name;
        Field service = byte_field('c', 5, "(c)  Service:", L::subunit_service, "Enter Service", upto(14));
        service.help = &vocab::service_help();
        service.extra = show_service_name;
        Field attached{.letter = 'd', .row = 6, .label = "(d)  Attached to:", .kind = FieldKind::Word,
                       .column = L::subunit_attached, .prompt = {}, .extra = show_attached_formation,
                       .edit = edit_attachment};
        Field weapon = byte_field('e', 7, "(e)  Weapon:", L::subunit_weapon, "Enter Weapon", upto(99));
        weapon.extra = show_weapon_name;
        Field readiness{.letter = 'h', .row = 10, .label = "(h)  Readiness/Delay:", .column = L::subunit_readiness,
                        .prompt = {},
                        .show = [](Record& r) { show_readiness_delay(r, 10, L::subunit_readiness); },
                        .edit = [](Record& r) { return edit_readiness_delay(r, L::subunit_readiness); }};
        d.fields = {name,
                    type,
                    service,
                    attached,
                    weapon,
                    byte_field('f', 8, "(f)  Quantity:", L::subunit_quantity, "Enter Quantity", upto(250)),
                    byte_field('g', 9, "(g)  Experience:", L::subunit_experience, "Enter Experience", upto(100)),
                    readiness};
        d.select_prompt = "Enter Unit Number";
        // In the HQ and corps lists, numbered as they are typed into an attached-to field, "s"
        // leaves like "q".
        d.lists = {unit_list(), weapon_list(),
                   hq_list_view(kHqBase, kHqListHeader, kQuitOrContinue, Go::First, TypeVariant::SubUnit),
                   division_list_view(kQuitOrContinue, TypeVariant::SubUnit),
                   corps_list_view(kCorpsBase, kQuitOrContinue, Go::First, TypeVariant::SubUnit)};
        d.keys = {{'s', go(Go::Select)},  {'v', list_action(0)}, {'w', list_action(1)},
                  {'x', list_action(2)},  {'y', list_action(3)}, {'z', list_action(4)}};
        return d;
    }();
    return desc;
}

}  // namespace

void SUB(Console& con, const std::string& file_name) { run_record_editor(con, file_name, sub_unit_editor()); }

}  // namespace vk
