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

// Where the location's and the product's names stand beside their numbers.
constexpr int kNameCol = 35;
// Product codes: weapon slot w is code 100 + w, aircraft slot a is code 200 + a.
constexpr int kWeaponCodeBase = 100;
constexpr int kAircraftCodeBase = 200;

// Location 0 is no city and shows ten spaces; any other location names the city in that slot,
// cut to its 12-byte cell. A location past the city table shows no name.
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
    return beside(row, kNameCol, [column, name_of](Record& r) { return name_of(r.file, r.byte(column)); });
}

ListView factory_list() {
    ListView v;
    v.header = "    No.   Location          Product          Quantity   Unk 1   Delay";
    v.first = 1;
    v.last = L::kFactoryCount;
    v.breaks = paged_by_hundreds(L::kFactoryCount);
    v.prompt = "Press (s) to select a Factory, (q) to Quit or any other key to continue";
    v.columns = {number_column(0),
                 lookup_column(10, L::factory_location, location_name),
                 lookup_column(28, L::factory_product, product_name),
                 byte_column(42, L::factory_quantity),
                 byte_column(53, L::factory_unknown1),
                 byte_column(61, L::factory_delay)};
    return v;
}

// The weapons numbered by their product codes 101..200; row 200 is weapon slot 100, past the
// table, and shows its number alone.
ListView weapon_list() {
    ListView v;
    v.header = kWeaponListHeader;
    v.first = kWeaponCodeBase + 1;
    v.last = kWeaponCodeBase + 100;
    v.slot_offset = -kWeaponCodeBase;
    for (int b : {22, 44, 66, 88, 100}) v.breaks.push_back(kWeaponCodeBase + b);
    v.prompt = kQuitOrContinue;
    v.s_selects = false;
    v.columns = weapon_list_columns();
    return v;
}

// The aircraft numbered by their product codes 200..253. Past the last page the list returns to
// the factory shown before it; "q" still goes to factory 1.
ListView aircraft_list() {
    ListView v;
    v.header = kAircraftListHeader;
    v.first = kAircraftCodeBase;
    v.last = kAircraftCodeBase + L::kAircraftSlots - 1;
    v.slot_offset = -kAircraftCodeBase;
    for (int row : {20, 40, 54}) v.breaks.push_back(kAircraftCodeBase + row - 1);
    v.prompt = kQuitOrContinue;
    v.s_selects = false;
    v.on_end = Go::Screen;
    v.columns = aircraft_list_columns(false);
    return v;
}

// Cities 1..139 without a header: row 0 stays empty on every page.
ListView city_list() {
    ListView v;
    v.first = 1;
    v.last = L::kCitySlots - 1;
    v.breaks = every(22, 132, v.last);
    v.prompt = kQuitOrContinue;
    v.s_selects = false;
    v.columns = city_list_columns();
    return v;
}

const EditorDesc& factory_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Factory Editor";
        d.number_label = "Factory Number:";
        d.first = 1;
        d.step_limit = L::kFactoryCount;
        d.lo = 1;
        d.hi = L::kFactoryCount;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{10, "(s)  Select Factory by Number"},
                  {11, "(v)  View Factory List"},
                  {12, "(w)  View Weapon List"},
                  {13, "(x)  View Aircraft List"},
                  {14, "(z)  View City List"},
                  {19, "Use cursors to select Factory"},
                  {20, "Esc to quit"}};
        // A negative location stores 1 while 0 stays 0 (no city); unknown 1 above 221 stores 222.
        d.fields = {
            byte_field('a', 3, "(a)  Location:", L::factory_location, "Enter new Factory Location",
                         Clamp{L::kCitySlots - 1, L::kCitySlots - 1, 0, 1}),
            byte_field('b', 4, "(b)  Product:", L::factory_product, "Enter Product", upto(253)),
            byte_field('c', 5, "(c)  Quantity:", L::factory_quantity, "Enter Quantity Rating", upto(250)),
            byte_field('d', 6, "(d)  Unknown 1:", L::factory_unknown1, "Enter Unknown 1", Clamp{221, 222, 1, 0}),
            byte_field('e', 7, "(e)  Delay:", L::factory_delay, "Enter Delay", upto(250)),
        };
        d.fields[0].extra = name_beside(3, L::factory_location, location_name);
        d.fields[1].extra = name_beside(4, L::factory_product, product_name);
        // The product menu is printed on a cleared screen in white: the values leave white current.
        d.fields[1].help = &vocab::product_help();
        d.select_prompt = "Enter Factory Number";
        d.lists = {factory_list(), weapon_list(), aircraft_list(), city_list()};
        d.keys = {{'s', go(Go::Select)},
                  {'v', list_action(0)},
                  {'w', list_action(1)},
                  {'x', list_action(2)},
                  {'z', list_action(3)}};
        return d;
    }();
    return desc;
}

}  // namespace

void F(Console& con, const std::string& file_name) { run_record_editor(con, file_name, factory_editor()); }

}  // namespace vk
