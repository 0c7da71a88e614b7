// Prints the byte positions of the scenario and map files as shell assignments, for the
// end-to-end scripts: `weapon_attack=11200 weapon_attack_width=1` for each column (slot n at
// base + n * width), `header_weather=55082` for each single value, and the map grid's sizes.
// tests/e2e/lib.sh evaluates the output, so the scripts name cells instead of numbers.
#include <cstdio>

#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace {

void column(const char* name, const vk::Column& c) {
    std::printf("%s=%d\n%s_width=%d\n", name, int(c.base), name, int(c.width));
}

void value(const char* name, long v) { std::printf("%s=%ld\n", name, v); }

}  // namespace

int main() {
    namespace L = vk::layout;
    namespace M = vk::mapgrid;
#define COLUMN(n) column(#n, L::n);
#define CELL(n) value(#n, L::n.pos);
    COLUMN(city_name) COLUMN(city_control) COLUMN(city_x) COLUMN(city_y) COLUMN(airunit_name)
    COLUMN(airunit_type) COLUMN(airunit_hq_delay) COLUMN(airunit_experience) COLUMN(airunit_missions)
    COLUMN(airunit_nonop) COLUMN(airunit_flown) COLUMN(airunit_operational) COLUMN(aircraft_name)
    COLUMN(aircraft_role) COLUMN(aircraft_maneuver) COLUMN(aircraft_guns) COLUMN(aircraft_bombload)
    COLUMN(aircraft_range) COLUMN(aircraft_durability) COLUMN(aircraft_delay) COLUMN(aircraft_cost)
    COLUMN(aircraft_pool) COLUMN(factory_location) COLUMN(factory_product) COLUMN(factory_quantity)
    COLUMN(factory_unknown1) COLUMN(factory_delay) COLUMN(weapon_name) COLUMN(weapon_attack)
    COLUMN(weapon_defense) COLUMN(weapon_delay) COLUMN(weapon_cost) COLUMN(weapon_pool) COLUMN(hq_name)
    COLUMN(hq_type) COLUMN(hq_service) COLUMN(hq_commander) COLUMN(hq_reporting_to) COLUMN(hq_activated)
    COLUMN(hq_replacement) COLUMN(hq_unknown2) COLUMN(division_name) COLUMN(division_type)
    COLUMN(division_service) COLUMN(division_hq) COLUMN(division_experience) COLUMN(division_readiness)
    COLUMN(division_recon) COLUMN(division_infantry) COLUMN(division_artillery) COLUMN(division_atg)
    COLUMN(division_flak) COLUMN(subunit_name) COLUMN(subunit_type) COLUMN(subunit_service)
    COLUMN(subunit_attached) COLUMN(subunit_weapon) COLUMN(subunit_quantity) COLUMN(subunit_experience)
    COLUMN(subunit_readiness) COLUMN(corps_name) COLUMN(corps_type) COLUMN(corps_service) COLUMN(corps_hq)
    COLUMN(corps_entrenchment) COLUMN(corps_unknown1) COLUMN(corps_unknown2) COLUMN(counter_x)
    COLUMN(counter_y) COLUMN(counter_symbol) COLUMN(counter_unknown1) COLUMN(commander_name)
    COLUMN(commander_leadership) COLUMN(commander_political) COLUMN(commander_service)
    COLUMN(commander_delay)
    CELL(header_min_x) CELL(header_min_y) CELL(header_max_x) CELL(header_max_y) CELL(header_date)
    CELL(header_month) CELL(header_year) CELL(header_weather) CELL(header_player) CELL(header_scenario_id)
    CELL(pool_german_squads) CELL(pool_allied_squads) CELL(pool_german_artillery)
    CELL(pool_allied_artillery) CELL(pool_german_atg) CELL(pool_allied_atg) CELL(pool_german_flak)
    CELL(pool_allied_aa) CELL(pool_amphibious_points) CELL(pool_airborne_points) CELL(pool_german_political)
    CELL(pool_allied_political)
#undef COLUMN
#undef CELL
    value("scenario_file_size", L::kScenarioFileSize);
    value("map_width", M::kWidth);
    value("map_height", M::kHeight);
    value("map_plane_size", M::kPlaneSize);
    value("map_data_size", M::kMapDataSize);
    value("terrain_file_size", M::kTerrainFileSize);
    value("map_plane_supply", M::kPlaneSupply);
    value("map_plane_control", M::kPlaneControl);
    value("map_plane_unknown1", M::kPlaneUnknown1);
    value("map_plane_hq", M::kPlaneHq);
    value("map_plane_unknown2", M::kPlaneUnknown2);
    return 0;
}
