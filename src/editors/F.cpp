// SPDX-License-Identifier: MIT
// The factory editor: factories 1..400, each with its location (a city), its product (a fixed
// kind, a weapon or an aircraft), quantity, unknown 1 and delay. Beside the numbers stand the
// city's and the product's names, read from the city, weapon and aircraft tables. Four lists help
// with the codes: the factories, the weapons and the aircraft numbered by their product codes,
// and the cities.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;
using vocab::ProductKind;

// Product codes: weapon slot w is code 100 + w, aircraft slot a is code 200 + a.
constexpr int kWeaponCodeBase = 100;
constexpr int kAircraftCodeBase = 200;

// Location 0 is no city and shows ten spaces; any other location names the city in that slot,
// cut to its cell. A location past the city table shows no name.
std::string location_name(ScenarioFile& file, int location) {
    if (location == 0) return spaces(10);
    return read_name_at(file, L::city_name, location, 12);
}

// The product's name, by the class of its code: the aircraft test comes before the weapon test,
// so 254 and 255 are aircraft slots 54 and 55, past the table, and show no name.
std::string product_name(ScenarioFile& file, int code) {
    const vocab::ProductRef p = vocab::classify_product(code);
    switch (p.kind) {
    case ProductKind::Fixed:
        return vocab::product_fixed_name(code);
    case ProductKind::Aircraft:
        return read_name_at(file, L::aircraft_name, p.slot, 12);
    case ProductKind::Weapon:
        return read_name_at(file, L::weapon_name, p.slot, 15);
    case ProductKind::None:
        break;
    }
    return {};
}

Draw name_beside(int row, Column column, std::string (*name_of)(ScenarioFile&, int)) {
    return beside(row, kLookupCol,
                  [column, name_of](RunningEditor& ed) { return name_of(ed.file, ed.byte(column)); });
}

ListView factory_list() {
    return ListView{.header = "    No.   Location          Product          Quantity   Unk 1   Delay",
                    .first = 1,
                    .last = L::kFactoryCount,
                    .breaks = paged_by_hundreds(L::kFactoryCount),
                    .prompt = "Press (s) to select a Factory, (q) to Quit or any other key to continue",
                    .columns = {number_column(0), lookup_column(10, L::factory_location, location_name),
                                lookup_column(28, L::factory_product, product_name),
                                byte_column(42, L::factory_quantity), byte_column(53, L::factory_unknown1),
                                byte_column(61, L::factory_delay)}};
}

// The weapons numbered by their product codes 101..200; row 200 is weapon slot 100, past the
// table, and shows its number alone.
ListView weapon_list() {
    return ListView{.header = kWeaponListHeader,
                    .first = kWeaponCodeBase + 1,
                    .last = kWeaponCodeBase + 100,
                    .slot_offset = -kWeaponCodeBase,
                    .breaks = {kWeaponCodeBase + 22, kWeaponCodeBase + 44, kWeaponCodeBase + 66,
                               kWeaponCodeBase + 88, kWeaponCodeBase + 100},
                    .prompt = kQuitOrContinue,
                    .s_selects = false,
                    .columns = weapon_list_columns()};
}

// The aircraft numbered by their product codes 200..253, pausing after the 20th, 40th and 54th
// row. Past the last page the list returns to the factory shown before it; "q" still goes to
// factory 1.
ListView aircraft_list() {
    return ListView{.header = kAircraftListHeader,
                    .first = kAircraftCodeBase,
                    .last = kAircraftCodeBase + L::kAircraftSlots - 1,
                    .slot_offset = -kAircraftCodeBase,
                    .breaks = {kAircraftCodeBase + 19, kAircraftCodeBase + 39, kAircraftCodeBase + 53},
                    .prompt = kQuitOrContinue,
                    .s_selects = false,
                    .on_end = Go::Screen,
                    .columns = aircraft_list_columns(false)};
}

// Cities 1..139 without a header: row 0 stays empty on every page.
ListView city_list() {
    return ListView{.first = 1,
                    .last = L::kCitySlots - 1,
                    .breaks = every(22, 132, L::kCitySlots - 1),
                    .prompt = kQuitOrContinue,
                    .s_selects = false,
                    .columns = city_list_columns()};
}

const EditorDesc& factory_editor() {
    static const fields::Table& t = table_facts("factories");
    static const EditorDesc desc{
        .title = "Valdremarkton Factory Editor",
        .number_label = "Factory Number:",
        .numbers = t.numbers,
        .fields = {Field{.fact = fact(t, "location"), .row = 3, .prompt = "Enter new Factory Location",
                         .prompt_colour = kWhite,
                         .extra = name_beside(3, L::factory_location, location_name)},
                   // The product menu is printed on a cleared screen in white: the values leave white
                   // current.
                   Field{.fact = fact(t, "product"), .row = 4, .prompt = "Enter Product",
                         .prompt_colour = kWhite, .help = &vocab::product_help(),
                         .extra = name_beside(4, L::factory_product, product_name)},
                   entry_field(t, "quantity", 5, "Enter Quantity Rating"),
                   entry_field(t, "unknown1", 6, "Enter Unknown 1"),
                   entry_field(t, "delay", 7, "Enter Delay")},
        .commands = {{'s', 10, "Select Factory by Number", go(Go::Select)},
                     {'v', 11, "View Factory List", show_list(factory_list())},
                     {'w', 12, "View Weapon List", show_list(weapon_list())},
                     {'x', 13, "View Aircraft List", show_list(aircraft_list())},
                     {'z', 14, "View City List", show_list(city_list())}},
        .help = {{19, "Use cursors to select Factory"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Factory Number",
    };
    return desc;
}

}  // namespace

void F(Console& con, const std::string& file_name) { run_record_editor(con, file_name, factory_editor()); }

}  // namespace vk
