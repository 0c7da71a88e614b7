// SPDX-License-Identifier: MIT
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

void show_attached_formation(RunningEditor& ed) {
    const Formation f = attached_formation(ed.file, ed.word(L::subunit_attached));
    if (f.division_reference) ed.con.print_at(6, kLookupCol, spaces(kReferenceBlank));
    ed.con.print_at(6, kLookupCol, f.name);
    ed.con.print_at(6, kFormationTypeCol, f.type);
}

void show_weapon_name(RunningEditor& ed) {
    ed.con.print_at(7, kLookupCol,
                    read_name_at(ed.file, L::weapon_name, ed.byte(L::subunit_weapon), kWeaponNameCut));
}

// ---- Menus ----

// What each choice of the attachment menu asks; its clamp is the field's.
constexpr struct {
    char key;
    const char* prompt;
} kAttachmentPrompts[] = {
    {'a', "Enter Division Unit Number (1-799)"},
    {'b', "Enter Corps or Division Unit Number (1000-1199)"},
    {'c', "Enter HQ Unit Number (2000-2049)"},
};

// Only a, b, c and q are taken; every other key, Esc too, is ignored.
Go edit_attachment(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    con.clear_screen();
    con.set_colour(kWhite);
    con.print_at(0, 0, "(a) Assign Sub-Unit to a Division");
    con.print_at(1, 0, "(b) Assign Sub-Unit to a Corps or attach it to a Division");
    con.print_at(2, 0, "(c) Assign Sub-Unit to a HQ Unit");
    con.print_at(3, 0, "(q) Quit");
    for (;;) {
        const int k = lower_key(con.wait_key());
        if (k == 'q') return Go::Screen;
        const fields::Choice* choice = f.choice(k);
        if (choice == nullptr) continue;
        for (const auto& p : kAttachmentPrompts)
            if (p.key == k) return enter_choice(ed, f, *choice, p.prompt);
        return Go::Screen;
    }
}

// ---- Lists ----

// The attached-to formation's name; a division reference first blanks 10 cells.
ListColumn formation_column(int col) {
    return ListColumn{col, [](ListRow& row) {
                          const Formation f = attached_formation(
                              row.file, read_word_at(row.file, L::subunit_attached, row.slot));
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

constexpr const char* kUnitListHeader =
    "     #   Name           Type        HQ        Wpn              Qty   Exp  Ready";

ListView unit_list() {
    return ListView{.header = kUnitListHeader,
                    .first = 1,
                    .last = 1199,
                    .breaks = every(22, 1188, 1199),
                    .prompt = kSelectUnitOrContinue,
                    .columns = {number_column(0), name_column(8, L::subunit_name, 9),
                                service_column(19, L::subunit_service, ServiceVariant::Standard),
                                type_column(24, L::subunit_type, TypeVariant::SubUnit), formation_column(36),
                                weapon_name_column(46), byte_column(60, L::subunit_quantity),
                                byte_column(66, L::subunit_experience),
                                byte_column(72, L::subunit_readiness)}};
}

ListView weapon_list() {
    return ListView{.header = kWeaponListHeader,
                    .first = 1,
                    .last = 99,
                    .breaks = every(22, 88, 99),
                    .prompt = kQuitOrContinue,
                    .columns = weapon_list_columns()};
}

// ---- The description ----

// In the HQ and corps lists, numbered as they are typed into an attached-to field, "s" leaves
// like "q".
const EditorDesc& sub_unit_editor() {
    static const fields::Table& t = table_facts("subunits");
    static const EditorDesc desc{
        .title = "Valdremarkton Sub Unit Editor",
        .number_label = "Unit Number:",
        .numbers = t.numbers,
        .fields = {name_field(t, 3, 9, "Enter new Unit name"),
                   type_field(t, 4, TypeVariant::SubUnit),
                   service_field(t, 5, ServiceVariant::Standard),
                   Field{.fact = fact(t, "attached_to"), .row = 6, .extra = show_attached_formation,
                         .edit = edit_attachment},
                   Field{.fact = fact(t, "weapon"), .row = 7, .prompt = "Enter Weapon",
                         .prompt_colour = kWhite, .extra = show_weapon_name},
                   entry_field(t, "quantity", 8, "Enter Quantity"),
                   entry_field(t, "experience", 9, "Enter Experience"),
                   readiness_field(t, 10)},
        .commands = {{'s', 12, "Select Unit by Number", go(Go::Select)},
                     {'v', 13, "View Unit List", show_list(unit_list())},
                     {'w', 14, "View Weapon List", show_list(weapon_list())},
                     {'x', 15, "View HQ List",
                      show_list(hq_list_view(kHqBase, kHqListHeader, kQuitOrContinue, Go::First,
                                             TypeVariant::SubUnit))},
                     {'y', 16, "View Division List",
                      show_list(division_list_view(kQuitOrContinue, TypeVariant::SubUnit))},
                     {'z', 17, "View Corps List",
                      show_list(
                          corps_list_view(kCorpsBase, kQuitOrContinue, Go::First, TypeVariant::SubUnit))},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select Unit"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Unit Number",
    };
    return desc;
}

}  // namespace

void SUB(Console& con, const std::string& file_name) { run_record_editor(con, file_name, sub_unit_editor()); }

}  // namespace vk
