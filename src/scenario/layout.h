// SPDX-License-Identifier: MIT
// Where every value of the scenario file lives. Each table is stored column by column: the cell
// of slot n of a column lies at base + n * width. These constants are the only place in the
// program that knows a byte position of the scenario file.
#pragma once

#include <cstdint>

#include "scenario/mapgrid.h"

namespace vk {

struct Column {
    int32_t base;   // position of slot `first`'s cell minus first * width (so at(n) = base + n * width)
    int32_t width;  // cell width in bytes
    int first;      // lowest slot the column holds
    int count;      // number of slots

    constexpr bool has(int slot) const { return slot >= first && slot < first + count; }
    constexpr int32_t at(int slot) const { return base + static_cast<int32_t>(slot) * width; }
    constexpr int last() const { return first + count - 1; }
    // One past the last byte of the column.
    constexpr int32_t end() const { return at(first + count); }
    constexpr int32_t begin() const { return at(first); }
};

// A single value outside the tables (scenario header, pool block).
struct Cell {
    int32_t pos;
    int32_t width;
};

namespace layout {

// A single value seen as a column of one slot, so it can be edited like any other field.
constexpr Column single(Cell cell) { return Column{cell.pos, cell.width, 0, 1}; }

// ---- City table: 140 slots, bytes 0..2099 ----
inline constexpr int kCitySlots = 140;
inline constexpr Column city_name{0, 12, 0, kCitySlots};
inline constexpr Column city_control{1680, 1, 0, kCitySlots};
inline constexpr Column city_x{1820, 1, 0, kCitySlots};
inline constexpr Column city_y{1960, 1, 0, kCitySlots};

// ---- Air unit table: 200 slots, bytes 2100..6499 (unit u is slot u - 1) ----
inline constexpr int kAirUnitSlots = 200;
inline constexpr Column airunit_name{2100, 15, 0, kAirUnitSlots};
inline constexpr Column airunit_type{5100, 1, 0, kAirUnitSlots};
inline constexpr Column airunit_hq_delay{5300, 1, 0, kAirUnitSlots};
inline constexpr Column airunit_experience{5500, 1, 0, kAirUnitSlots};
inline constexpr Column airunit_missions{5700, 1, 0, kAirUnitSlots};
inline constexpr Column airunit_nonop{5900, 1, 0, kAirUnitSlots};
inline constexpr Column airunit_flown{6100, 1, 0, kAirUnitSlots};
inline constexpr Column airunit_operational{6300, 1, 0, kAirUnitSlots};

// ---- Aircraft table: 54 slots, bytes 6500..7687 ----
inline constexpr int kAircraftSlots = 54;
inline constexpr Column aircraft_name{6500, 12, 0, kAircraftSlots};
inline constexpr Column aircraft_role{7148, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_maneuver{7202, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_guns{7256, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_bombload{7310, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_range{7364, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_durability{7418, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_delay{7472, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_cost{7526, 1, 0, kAircraftSlots};
inline constexpr Column aircraft_pool{7580, 2, 0, kAircraftSlots};

// ---- Factory table: factories 1..400 at base + f, bytes 7701..9700 ----
inline constexpr int kFactoryCount = 400;
inline constexpr Column factory_location{7700, 1, 1, kFactoryCount};
inline constexpr Column factory_product{8100, 1, 1, kFactoryCount};
inline constexpr Column factory_quantity{8500, 1, 1, kFactoryCount};
inline constexpr Column factory_unknown1{8900, 1, 1, kFactoryCount};
inline constexpr Column factory_delay{9300, 1, 1, kFactoryCount};

// ---- Weapon table: 100 slots, bytes 9700..11799 ----
inline constexpr int kWeaponSlots = 100;
inline constexpr Column weapon_name{9700, 15, 0, kWeaponSlots};
inline constexpr Column weapon_attack{11200, 1, 0, kWeaponSlots};
inline constexpr Column weapon_defense{11300, 1, 0, kWeaponSlots};
inline constexpr Column weapon_delay{11400, 1, 0, kWeaponSlots};
inline constexpr Column weapon_cost{11500, 1, 0, kWeaponSlots};
inline constexpr Column weapon_pool{11600, 2, 0, kWeaponSlots};

// ---- HQ table: 50 slots, bytes 11800..12649 ----
inline constexpr int kHqSlots = 50;
inline constexpr Column hq_name{11800, 10, 0, kHqSlots};
inline constexpr Column hq_type{12300, 1, 0, kHqSlots};
inline constexpr Column hq_service{12350, 1, 0, kHqSlots};
inline constexpr Column hq_commander{12400, 1, 0, kHqSlots};
inline constexpr Column hq_reporting_to{12450, 1, 0, kHqSlots};
inline constexpr Column hq_activated{12500, 1, 0, kHqSlots};
inline constexpr Column hq_replacement{12550, 1, 0, kHqSlots};
inline constexpr Column hq_unknown2{12600, 1, 0, kHqSlots};

// ---- Division table: 800 slots, bytes 12650..27849 ----
inline constexpr int kDivisionSlots = 800;
inline constexpr Column division_name{12650, 9, 0, kDivisionSlots};
inline constexpr Column division_type{19850, 1, 0, kDivisionSlots};
inline constexpr Column division_service{20650, 1, 0, kDivisionSlots};
inline constexpr Column division_hq{21450, 1, 0, kDivisionSlots};
inline constexpr Column division_experience{22250, 1, 0, kDivisionSlots};
inline constexpr Column division_readiness{23050, 1, 0, kDivisionSlots};
inline constexpr Column division_recon{23850, 1, 0, kDivisionSlots};
inline constexpr Column division_infantry{24650, 1, 0, kDivisionSlots};
inline constexpr Column division_artillery{25450, 1, 0, kDivisionSlots};
inline constexpr Column division_atg{26250, 1, 0, kDivisionSlots};
inline constexpr Column division_flak{27050, 1, 0, kDivisionSlots};

// ---- Sub-unit table: 1200 slots, bytes 27850..48249 ----
inline constexpr int kSubUnitSlots = 1200;
inline constexpr Column subunit_name{27850, 9, 0, kSubUnitSlots};
inline constexpr Column subunit_type{38650, 1, 0, kSubUnitSlots};
inline constexpr Column subunit_service{39850, 1, 0, kSubUnitSlots};
inline constexpr Column subunit_attached{41050, 2, 0, kSubUnitSlots};
inline constexpr Column subunit_weapon{43450, 1, 0, kSubUnitSlots};
inline constexpr Column subunit_quantity{44650, 1, 0, kSubUnitSlots};
inline constexpr Column subunit_experience{45850, 1, 0, kSubUnitSlots};
inline constexpr Column subunit_readiness{47050, 1, 0, kSubUnitSlots};

// ---- Corps/division unit table: 200 slots, bytes 48250..51449 ----
inline constexpr int kCorpsSlots = 200;
inline constexpr Column corps_name{48250, 10, 0, kCorpsSlots};
inline constexpr Column corps_type{50250, 1, 0, kCorpsSlots};
inline constexpr Column corps_service{50450, 1, 0, kCorpsSlots};
inline constexpr Column corps_hq{50650, 1, 0, kCorpsSlots};
inline constexpr Column corps_entrenchment{50850, 1, 0, kCorpsSlots};
inline constexpr Column corps_unknown1{51050, 1, 0, kCorpsSlots};
inline constexpr Column corps_unknown2{51250, 1, 0, kCorpsSlots};

// ---- Unit counter table: 250 slots, bytes 51450..52449 ----
inline constexpr int kCounterSlots = 250;
inline constexpr Column counter_x{51450, 1, 0, kCounterSlots};
inline constexpr Column counter_y{51700, 1, 0, kCounterSlots};
inline constexpr Column counter_symbol{51950, 1, 0, kCounterSlots};
inline constexpr Column counter_unknown1{52200, 1, 0, kCounterSlots};

// ---- Commander table: 100 slots, bytes 52450..54149 ----
inline constexpr int kCommanderSlots = 100;
inline constexpr Column commander_name{52450, 13, 0, kCommanderSlots};
inline constexpr Column commander_leadership{53750, 1, 0, kCommanderSlots};
inline constexpr Column commander_political{53850, 1, 0, kCommanderSlots};
inline constexpr Column commander_service{53950, 1, 0, kCommanderSlots};
inline constexpr Column commander_delay{54050, 1, 0, kCommanderSlots};

// ---- Scenario header (single bytes) ----
inline constexpr Cell header_min_x{55051, 1};
inline constexpr Cell header_min_y{55052, 1};
inline constexpr Cell header_max_x{55053, 1};
inline constexpr Cell header_max_y{55054, 1};
inline constexpr Cell header_date{55055, 1};
inline constexpr Cell header_month{55056, 1};
inline constexpr Cell header_year{55057, 1};
inline constexpr Cell header_weather{55082, 1};
inline constexpr Cell header_player{55083, 1};
// The scenario ID is the unknown 1 byte of counter slot 1.
inline constexpr Cell header_scenario_id{counter_unknown1.at(1), 1};

// ---- Pool block (words), in file order ----
inline constexpr Cell pool_german_squads{55062, 2};
inline constexpr Cell pool_allied_squads{55064, 2};
inline constexpr Cell pool_german_artillery{55066, 2};
inline constexpr Cell pool_allied_artillery{55068, 2};
inline constexpr Cell pool_german_atg{55070, 2};
inline constexpr Cell pool_allied_atg{55072, 2};
inline constexpr Cell pool_german_flak{55074, 2};
inline constexpr Cell pool_allied_aa{55076, 2};
inline constexpr Cell pool_amphibious_points{55088, 2};
inline constexpr Cell pool_airborne_points{55092, 2};
inline constexpr Cell pool_german_political{55094, 2};
inline constexpr Cell pool_allied_political{55096, 2};

// Every column and single value of the scenario file by its name here, in file order within
// each table: for tools and tests that name a byte position (where a stray byte landed, the
// positions the end-to-end scripts use).
struct NamedColumn {
    const char* name;
    Column column;
};
struct NamedCell {
    const char* name;
    Cell cell;
};
inline constexpr NamedColumn kNamedColumns[] = {
    {"city_name", city_name}, {"city_control", city_control}, {"city_x", city_x}, {"city_y", city_y},
    {"airunit_name", airunit_name}, {"airunit_type", airunit_type}, {"airunit_hq_delay", airunit_hq_delay},
    {"airunit_experience", airunit_experience}, {"airunit_missions", airunit_missions},
    {"airunit_nonop", airunit_nonop}, {"airunit_flown", airunit_flown},
    {"airunit_operational", airunit_operational}, {"aircraft_name", aircraft_name},
    {"aircraft_role", aircraft_role}, {"aircraft_maneuver", aircraft_maneuver},
    {"aircraft_guns", aircraft_guns}, {"aircraft_bombload", aircraft_bombload},
    {"aircraft_range", aircraft_range}, {"aircraft_durability", aircraft_durability},
    {"aircraft_delay", aircraft_delay}, {"aircraft_cost", aircraft_cost}, {"aircraft_pool", aircraft_pool},
    {"factory_location", factory_location}, {"factory_product", factory_product},
    {"factory_quantity", factory_quantity}, {"factory_unknown1", factory_unknown1},
    {"factory_delay", factory_delay}, {"weapon_name", weapon_name}, {"weapon_attack", weapon_attack},
    {"weapon_defense", weapon_defense}, {"weapon_delay", weapon_delay}, {"weapon_cost", weapon_cost},
    {"weapon_pool", weapon_pool}, {"hq_name", hq_name}, {"hq_type", hq_type}, {"hq_service", hq_service},
    {"hq_commander", hq_commander}, {"hq_reporting_to", hq_reporting_to}, {"hq_activated", hq_activated},
    {"hq_replacement", hq_replacement}, {"hq_unknown2", hq_unknown2}, {"division_name", division_name},
    {"division_type", division_type}, {"division_service", division_service}, {"division_hq", division_hq},
    {"division_experience", division_experience}, {"division_readiness", division_readiness},
    {"division_recon", division_recon}, {"division_infantry", division_infantry},
    {"division_artillery", division_artillery}, {"division_atg", division_atg},
    {"division_flak", division_flak}, {"subunit_name", subunit_name}, {"subunit_type", subunit_type},
    {"subunit_service", subunit_service}, {"subunit_attached", subunit_attached},
    {"subunit_weapon", subunit_weapon}, {"subunit_quantity", subunit_quantity},
    {"subunit_experience", subunit_experience}, {"subunit_readiness", subunit_readiness},
    {"corps_name", corps_name}, {"corps_type", corps_type}, {"corps_service", corps_service},
    {"corps_hq", corps_hq}, {"corps_entrenchment", corps_entrenchment}, {"corps_unknown1", corps_unknown1},
    {"corps_unknown2", corps_unknown2}, {"counter_x", counter_x}, {"counter_y", counter_y},
    {"counter_symbol", counter_symbol}, {"counter_unknown1", counter_unknown1},
    {"commander_name", commander_name}, {"commander_leadership", commander_leadership},
    {"commander_political", commander_political}, {"commander_service", commander_service},
    {"commander_delay", commander_delay},
};
inline constexpr NamedCell kNamedCells[] = {
    {"header_min_x", header_min_x}, {"header_min_y", header_min_y}, {"header_max_x", header_max_x},
    {"header_max_y", header_max_y}, {"header_date", header_date}, {"header_month", header_month},
    {"header_year", header_year}, {"header_weather", header_weather}, {"header_player", header_player},
    {"header_scenario_id", header_scenario_id}, {"pool_german_squads", pool_german_squads},
    {"pool_allied_squads", pool_allied_squads}, {"pool_german_artillery", pool_german_artillery},
    {"pool_allied_artillery", pool_allied_artillery}, {"pool_german_atg", pool_german_atg},
    {"pool_allied_atg", pool_allied_atg}, {"pool_german_flak", pool_german_flak},
    {"pool_allied_aa", pool_allied_aa}, {"pool_amphibious_points", pool_amphibious_points},
    {"pool_airborne_points", pool_airborne_points}, {"pool_german_political", pool_german_political},
    {"pool_allied_political", pool_allied_political},
};

// Smallest file that holds every table and single value.
inline constexpr int32_t kScenarioFileSize = 55098;

// ---- Map files: one byte per location of the 110 x 100 grid, location i in slot i ----
constexpr Column map_plane(int32_t start) { return Column{start, 1, 0, mapgrid::kCells}; }
inline constexpr Column terrain_level = map_plane(mapgrid::terrain_offset(0));
inline constexpr Column mapdata_supply = map_plane(mapgrid::plane_offset(mapgrid::kPlaneSupply, 0));
inline constexpr Column mapdata_control = map_plane(mapgrid::plane_offset(mapgrid::kPlaneControl, 0));
inline constexpr Column mapdata_unknown1 = map_plane(mapgrid::plane_offset(mapgrid::kPlaneUnknown1, 0));
inline constexpr Column mapdata_hq = map_plane(mapgrid::plane_offset(mapgrid::kPlaneHq, 0));
inline constexpr Column mapdata_unknown2 = map_plane(mapgrid::plane_offset(mapgrid::kPlaneUnknown2, 0));

// A corps/division unit whose name cell begins with this byte stands for a division: the next
// two bytes give the division slot as 100 * first + second.
inline constexpr unsigned char kDivisionReferenceMark = 'x';

}  // namespace layout
}  // namespace vk
