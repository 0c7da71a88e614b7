// SPDX-License-Identifier: MIT
#include "scenario/fields.h"

#include <algorithm>

#include "scenario/mapgrid.h"
#include "scenario/vocab.h"

namespace vk::fields {

namespace {

namespace L = layout;

// A number entry written as one byte.
constexpr Field byte(std::string_view name, std::string_view label, char letter, Column column, Clamp clamp) {
    return Field{.name = name, .label = label, .letter = letter, .column = column, .kind = Kind::Byte,
                 .clamp = clamp};
}
// A number entry written as one 16-bit word.
constexpr Field word(std::string_view name, std::string_view label, char letter, Column column, Clamp clamp) {
    return Field{.name = name, .label = label, .letter = letter, .column = column, .kind = Kind::Word,
                 .clamp = clamp};
}
// A name written in the slot-fill form with a slot of k bytes.
constexpr Field text(std::string_view name, std::string_view label, char letter, Column column, int k) {
    return Field{.name = name, .label = label, .letter = letter, .column = column, .kind = Kind::Name,
                 .name_slot = k};
}
// An entry that first asks which of its choices to make.
constexpr Field menu(std::string_view name, std::string_view label, char letter, Column column, Kind kind,
                     std::span<const Choice> choices) {
    return Field{.name = name, .label = label, .letter = letter, .column = column, .kind = kind,
                 .choices = choices};
}

// The readiness/delay byte of sub-units and divisions: "a" stores a readiness of 0..99, "b" a
// delay of 0..99 turns as 100 + turns.
constexpr Choice kReadinessDelay[] = {
    {'a', upto(99), 0},
    {'b', upto(99), 100},
};

// ---- weapons (AFV): weapon n in slot n; stepping wraps after 98, select reaches 100 ----
constexpr Field kWeapons[] = {
    text("name", "Name", 'a', L::weapon_name, 15),
    byte("attack", "Attack Rating", 'b', L::weapon_attack, within(0, 100)),
    byte("defense", "Defense Rating", 'c', L::weapon_defense, within(1, 100)),
    byte("available", "Available", 'd', L::weapon_delay, upto(222)),
    byte("cost", "Cost", 'e', L::weapon_cost, within(1, 99)),
    word("pool", "Pool", 'f', L::weapon_pool, upto(32000)),
};

// ---- aircraft (AC): aircraft n in slot n, numbered from 0 ----
// The ratings and the role have an upper bound only: a negative entry is stored as its low 8 bits.
constexpr Field kAircraft[] = {
    text("name", "Aircraft Name", 'a', L::aircraft_name, 12),
    byte("role", "Role", 'b', L::aircraft_role, at_most(6)),
    byte("maneuver", "Manuever", 'c', L::aircraft_maneuver, at_most(250)),
    byte("guns", "Guns", 'd', L::aircraft_guns, at_most(250)),
    byte("bomb_load", "Bomb Load", 'e', L::aircraft_bombload, at_most(250)),
    byte("range", "Range", 'f', L::aircraft_range, at_most(250)),
    byte("durability", "Durability", 'g', L::aircraft_durability, at_most(250)),
    byte("cost", "Cost", 'h', L::aircraft_cost, at_most(99)),
    byte("available", "Available", 'i', L::aircraft_delay, upto(222)),
    word("pool", "Pool", 'j', L::aircraft_pool, unclamped()),
};

// The air unit's HQ/delay byte: "a" stores an HQ of 0..49; "b" a delay in turns as 100 + turns,
// clamped to 1..199 after the 100 is added (so typing 0 stores 100, which reads back as HQ 100).
constexpr Choice kHqDelay[] = {
    {'a', upto(49), 0},
    {'b', within(-99, 99), 100},
};

// ---- airunits (AG): unit u in slot u - 1 ----
constexpr Field kAirUnits[] = {
    text("name", "Name", 'a', L::airunit_name, 15),
    byte("type", "Type", 'b', L::airunit_type, upto(53)),
    menu("hq_delay", "HQ/Delay", 'c', L::airunit_hq_delay, Kind::Byte, kHqDelay),
    byte("experience", "Experience", 'd', L::airunit_experience, upto(100)),
    byte("non_op", "Non-Op", 'e', L::airunit_nonop, upto(250)),
    byte("operational", "Operational", 'f', L::airunit_operational, upto(250)),
    byte("used_this_turn", "Used this Turn", 'g', L::airunit_missions, upto(255)),
    byte("flown", "# Flown?", 'h', L::airunit_flown, upto(250)),
};

// The sub-unit's attached-to word: "a" a division 0..799, "b" a corps/division unit as
// 1000 + slot, "c" an HQ as 2000 + slot.
constexpr Choice kAttachment[] = {
    {'a', upto(799), 0},
    {'b', within(1000, 1199), 0},
    {'c', within(2000, 2049), 0},
};

// ---- subunits (SUB): sub-unit n in slot n ----
constexpr Field kSubUnits[] = {
    text("name", "Name", 'a', L::subunit_name, 9),
    byte("type", "Type", 'b', L::subunit_type, upto(39)),
    byte("service", "Service", 'c', L::subunit_service, upto(14)),
    menu("attached_to", "Attached to", 'd', L::subunit_attached, Kind::Word, kAttachment),
    byte("weapon", "Weapon", 'e', L::subunit_weapon, upto(99)),
    byte("quantity", "Quantity", 'f', L::subunit_quantity, upto(250)),
    byte("experience", "Experience", 'g', L::subunit_experience, upto(100)),
    menu("readiness_delay", "Readiness/Delay", 'h', L::subunit_readiness, Kind::Byte, kReadinessDelay),
};

// ---- divisions (DIV): division n in slot n ----
// The HQ byte is a corps/division unit up to 200 and HQ slot v - 200 above it.
constexpr Field kDivisions[] = {
    text("name", "Name", 'a', L::division_name, 9),
    byte("type", "Type", 'b', L::division_type, within(1, 39)),
    byte("service", "Service", 'c', L::division_service, upto(14)),
    byte("hq", "HQ", 'd', L::division_hq, upto(250)),
    byte("experience", "Experience", 'e', L::division_experience, upto(100)),
    menu("readiness_delay", "Readiness/Delay", 'f', L::division_readiness, Kind::Byte, kReadinessDelay),
    byte("recon", "Recon", 'g', L::division_recon, upto(250)),
    byte("infantry", "Infantry", 'h', L::division_infantry, upto(250)),
    byte("artillery", "Artillery", 'i', L::division_artillery, upto(250)),
    byte("atg", "ATG", 'j', L::division_atg, upto(250)),
    byte("flak", "Flak", 'k', L::division_flak, upto(250)),
};

// ---- corps (C): unit n in slot n of the unit table and of the counter table ----
// The name entry "q" writes nothing, and a division reference warns before it is overwritten.
constexpr Field kCorps[] = {
    text("name", "Name", 'a', L::corps_name, 10),
    byte("type", "Type", 'b', L::corps_type, within(1, 54)),
    byte("service", "Service", 'c', L::corps_service, upto(14)),
    byte("hq", "HQ", 'd', L::corps_hq, upto(49)),
    byte("entrenchment", "Entrenchment", 'e', L::corps_entrenchment, upto(100)),
    byte("unknown1", "Unknown 1", 'f', L::corps_unknown1, upto(255)),
    byte("unknown2", "Unknown 2", 'g', L::corps_unknown2, upto(250)),
    byte("x", "X Location", 'h', L::counter_x, upto(109)),
    byte("y", "Y Location", 'i', L::counter_y, upto(99)),
    byte("symbol", "Unit Symbol", 'j', L::counter_symbol, upto(100)),
};

// ---- counters (U): counter n in slot n; X is clamped to 222, past the map ----
constexpr Field kCounters[] = {
    byte("x", "X Location", 'a', L::counter_x, upto(222)),
    byte("y", "Y Location", 'b', L::counter_y, upto(99)),
    byte("symbol", "Counter Symbol", 'c', L::counter_symbol, upto(100)),
    byte("unknown1", "Unknown 1", 'd', L::counter_unknown1, upto(255)),
};

// ---- hqs (HQ): HQ h in slot h, numbered from 0; X, Y and symbol are counter slot h ----
constexpr Field kHqs[] = {
    text("name", "Name", 'a', L::hq_name, 10),
    byte("type", "Type", 'b', L::hq_type, upto(39)),
    byte("service", "Service", 'c', L::hq_service, upto(14)),
    byte("commander", "Commander", 'd', L::hq_commander, upto(99)),
    byte("reporting_to", "Reporting to", 'e', L::hq_reporting_to, upto(49)),
    byte("activated", "Activated (?)", 'f', L::hq_activated, upto(250)),
    byte("replacement", "Replacement", 'g', L::hq_replacement, upto(100)),
    byte("unknown2", "Unknown 2", 'h', L::hq_unknown2, upto(250)),
    byte("x", "X Location", 'i', L::counter_x, upto(109)),
    byte("y", "Y Location", 'j', L::counter_y, upto(99)),
    byte("symbol", "Unit Symbol", 'k', L::counter_symbol, upto(100)),
};

// ---- commanders (CDR): commander c in slot c; stepping wraps after 98, select reaches 99 ----
// The delay byte is labelled "Unknown 1" on the record screen.
constexpr Field kCommanders[] = {
    text("name", "Name", 'a', L::commander_name, 13),
    byte("leadership", "Leadership", 'b', L::commander_leadership, within(0, 100)),
    byte("political", "Political Rating", 'c', L::commander_political, within(1, 100)),
    byte("service", "Service", 'd', L::commander_service, upto(14)),
    byte("delay", "Unknown 1", 'e', L::commander_delay, upto(222)),
};

// ---- cities (CITY): city n in slot n; x and y edit the position ----
constexpr Field kCities[] = {
    text("name", "Name", 'a', L::city_name, 12),
    byte("control", "Control", 'b', L::city_control, within(0, 1)),
    byte("x", "X Position", 'x', L::city_x, upto(109)),
    byte("y", "Y Position", 'y', L::city_y, upto(99)),
};

constexpr int kLastCity = L::kCitySlots - 1;

// ---- factories (F): factory f in slot f ----
// A negative location stores 1 while 0 stays 0 (no city); unknown 1 above 221 stores 222. The
// product is a fixed kind, a weapon as 100 + slot or an aircraft as 200 + slot.
constexpr Field kFactories[] = {
    byte("location", "Location", 'a', L::factory_location, Clamp{kLastCity, kLastCity, 0, 1}),
    byte("product", "Product", 'b', L::factory_product, upto(253)),
    byte("quantity", "Quantity", 'c', L::factory_quantity, upto(250)),
    byte("unknown1", "Unknown 1", 'd', L::factory_unknown1, Clamp{221, 222, 1, 0}),
    byte("delay", "Delay", 'e', L::factory_delay, upto(250)),
};

// ---- pools (P): the pool block, one record; the screen lists political before preparation
// points, although the file holds them after ----
constexpr Field kPools[] = {
    word("german_squads", "German Squads", 'a', L::single(L::pool_german_squads), upto(32000)),
    word("allied_squads", "Allied Squads", 'b', L::single(L::pool_allied_squads), upto(32000)),
    word("german_artillery", "German Artillery", 'c', L::single(L::pool_german_artillery), upto(32000)),
    word("allied_artillery", "Allied Artillery", 'd', L::single(L::pool_allied_artillery), upto(32000)),
    word("german_atg", "German ATG", 'e', L::single(L::pool_german_atg), upto(32000)),
    word("allied_atg", "Allied ATG", 'f', L::single(L::pool_allied_atg), upto(32000)),
    word("german_flak", "German Flak", 'g', L::single(L::pool_german_flak), upto(32000)),
    word("allied_aa", "Allied AA", 'h', L::single(L::pool_allied_aa), upto(32000)),
    word("german_political", "German Political", 'i', L::single(L::pool_german_political), upto(32000)),
    word("allied_political", "Allied Political", 'j', L::single(L::pool_allied_political), upto(32000)),
    word("amphibious_prep", "Amphibious Prep Pts", 'k', L::single(L::pool_amphibious_points), upto(32000)),
    word("airborne_prep", "Airborne Prep Pts", 'l', L::single(L::pool_airborne_points), upto(32000)),
};

// ---- scenario (SCN): the scenario header, one record ----
constexpr Field kScenario[] = {
    byte("date", "Date", 'a', L::single(L::header_date), within(1, 31)),
    byte("month", "Month", 'b', L::single(L::header_month), within(1, 12)),
    byte("year", "Year", 'c', L::single(L::header_year), upto(99)),
    byte("scenario_id", "Scenario ID Number", 'd', L::single(L::header_scenario_id), upto(99)),
    byte("min_x", "Map Minimum X", 'e', L::single(L::header_min_x), upto(100)),
    byte("min_y", "Map Minimum Y", 'f', L::single(L::header_min_y), upto(90)),
    byte("max_x", "Map Maximum X", 'g', L::single(L::header_max_x), upto(109)),
    byte("max_y", "Map Maximum Y", 'h', L::single(L::header_max_y), upto(99)),
    byte("player", "Player", 'i', L::single(L::header_player), upto(1)),
    byte("weather", "Weather", 'j', L::single(L::header_weather), upto(4)),
};

// Records numbered as their editors number them. The pool block and the scenario header are
// one record without a number, record 0 in slot 0.
constexpr Numbering kSingleRecord{.first = 0, .last_stepped = 0, .last_selectable = 0};

constexpr Table kScenarioTables[] = {
    {"weapons", "AFV", {.first = 1, .last_stepped = 98, .last_selectable = 100}, kWeapons},
    {"aircraft", "AC", {.first = 0, .last_stepped = 53, .last_selectable = 53}, kAircraft},
    {"airunits", "AG",
     {.first = 1, .last_stepped = 200, .last_selectable = 200, .slot_offset = -1}, kAirUnits},
    {"subunits", "SUB", {.first = 1, .last_stepped = 1199, .last_selectable = 1199}, kSubUnits},
    {"divisions", "DIV", {.first = 1, .last_stepped = 799, .last_selectable = 799}, kDivisions},
    {"corps", "C", {.first = 1, .last_stepped = 199, .last_selectable = 199}, kCorps},
    {"counters", "U", {.first = 1, .last_stepped = 249, .last_selectable = 249}, kCounters},
    {"hqs", "HQ", {.first = 0, .last_stepped = 49, .last_selectable = 49}, kHqs},
    {"commanders", "CDR", {.first = 1, .last_stepped = 98, .last_selectable = 99}, kCommanders},
    {"cities", "CITY", {.first = 1, .last_stepped = 139, .last_selectable = 139}, kCities},
    {"factories", "F", {.first = 1, .last_stepped = 400, .last_selectable = 400}, kFactories},
    {"pools", "P", kSingleRecord, kPools},
    {"scenario", "SCN", kSingleRecord, kScenario},
};

// ---- terrain (EDITMAP): the terrain byte of every location of VK.MAP ----
constexpr Field kTerrain[] = {
    byte("terrain", "Terrain", 'a', L::terrain_level, upto(55)),
};

// The map data control byte is asked for as a side: the answer "g" stores 1 (Axis) and "a"
// stores 103 (Allied), whatever else; any other answer leaves the byte as it was.
constexpr Choice kMapControl[] = {
    {vocab::kMapControlAnswerAxis.front(), within(0, 0), vocab::kMapControlAxis},
    {vocab::kMapControlAnswerAllied.front(), within(0, 0), vocab::kMapControlAllied},
};

// ---- mapdata (MAP): the five planes of a map data file ----
constexpr Field kMapData[] = {
    byte("supply", "Supply Level", 'a', L::mapdata_supply, upto(250)),
    menu("control", "Control", 'b', L::mapdata_control, Kind::Byte, kMapControl),
    byte("unknown1", "Unknown 1", 'c', L::mapdata_unknown1, upto(255)),
    byte("hq", "HQ", 'd', L::mapdata_hq, upto(249)),
    byte("unknown2", "Unknown 2", 'e', L::mapdata_unknown2, upto(255)),
};

// Locations 0..10999; stepping forward from the last one wraps round to location 0.
constexpr Numbering kLocations{.first = 0, .last_stepped = mapgrid::kLastCell,
                               .last_selectable = mapgrid::kLastCell};

constexpr Table kMapTables[] = {
    {"terrain", "EDITMAP", kLocations, kTerrain},
    {"mapdata", "MAP", kLocations, kMapData},
};

// The fields whose editor shows a name looked up beside the value.
struct Reference {
    std::string_view table;
    std::string_view field;
    Refers to;
};

constexpr Reference kReferences[] = {
    {"airunits", "type", Refers::Aircraft},
    {"airunits", "hq_delay", Refers::HqOrDelay},
    {"subunits", "attached_to", Refers::Attachment},
    {"subunits", "weapon", Refers::Weapon},
    {"divisions", "hq", Refers::DivisionHq},
    {"corps", "name", Refers::DivisionMark},
    {"corps", "hq", Refers::Hq},
    {"hqs", "commander", Refers::Commander},
    {"hqs", "reporting_to", Refers::Hq},
    {"factories", "location", Refers::City},
    {"factories", "product", Refers::Product},
};

// The fields whose editor shows the name of the coded value from a vocabulary.
struct VocabularyName {
    std::string_view table;
    std::string_view field;
    Named by;
};

constexpr VocabularyName kVocabularyNames[] = {
    {"aircraft", "role", Named::Role},
    {"subunits", "type", Named::SubUnitType},
    {"subunits", "service", Named::Service},
    {"divisions", "type", Named::UnitType},
    {"divisions", "service", Named::Service},
    {"corps", "type", Named::UnitType},
    {"corps", "service", Named::Service},
    {"hqs", "type", Named::UnitType},
    {"hqs", "service", Named::HqService},
    {"commanders", "service", Named::CommanderService},
    {"scenario", "player", Named::Player},
    {"scenario", "weather", Named::Weather},
    {"mapdata", "control", Named::MapControl},
};

}  // namespace

Named named(const Table& table, const Field& field) {
    for (const VocabularyName& v : kVocabularyNames)
        if (v.table == table.name && v.field == field.name) return v.by;
    return Named::Nothing;
}

Refers refers(const Table& table, const Field& field) {
    for (const Reference& r : kReferences)
        if (r.table == table.name && r.field == field.name) return r.to;
    return Refers::Nothing;
}

std::string_view kind_name(Kind kind) {
    switch (kind) {
    case Kind::Byte:
        return "byte";
    case Kind::Word:
        return "word";
    case Kind::Name:
        break;
    }
    return "name";
}

std::span<const Table> scenario_tables() { return kScenarioTables; }

std::span<const Table> map_tables() { return kMapTables; }

const std::vector<const Table*>& all_tables() {
    static const std::vector<const Table*> all = [] {
        std::vector<const Table*> out;
        for (std::span<const Table> group : {scenario_tables(), map_tables()})
            for (const Table& t : group) out.push_back(&t);
        return out;
    }();
    return all;
}

const Table* find_table(std::string_view name) {
    for (const Table* t : all_tables())
        if (t->name == name) return t;
    return nullptr;
}

const Field* find_field(const Table& table, std::string_view name) {
    for (const Field& f : table.fields)
        if (f.name == name) return &f;
    return nullptr;
}

bool record_in_table(const Table& table, int number) {
    if (number < table.numbers.first || number > table.numbers.last_selectable) return false;
    const int slot = table.numbers.slot(number);
    return std::all_of(table.fields.begin(), table.fields.end(),
                       [slot](const Field& f) { return f.column.has(slot); });
}

}  // namespace vk::fields
