// SPDX-License-Identifier: MIT
// The fields of every table the editors edit, as plain data: the name a modder uses, the label
// the editor shows, where the value lives, what kind of value it is, how the editor numbers its
// records and what an entry may store. The editors and the data tool both read them from here,
// so the two never disagree.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "scenario/clamp.h"
#include "scenario/layout.h"

namespace vk::fields {

enum class Kind { Byte, Word, Name };
// "byte", "word" or "name".
std::string_view kind_name(Kind kind);

// How an editor numbers its records.
struct Numbering {
    int first = 1;            // the record the editor opens on, and the lowest that select accepts
    int last_stepped = 1;     // stepping forward from this one wraps round to `first`
    int last_selectable = 1;  // select by number and the record list reach this one (it may lie past
                              // the table)
    int slot_offset = 0;      // record n lives in slot n + slot_offset
    constexpr int slot(int number) const { return number + slot_offset; }
};

// One choice of an entry made through a menu (the sub-unit's attachment, a readiness/delay, ...).
struct Choice {
    char key;          // the menu key that picks it
    Clamp clamp;       // applied to the typed number
    int add = 0;       // stored value = clamp.apply(typed) + add (e.g. a delay stored as 100 + turns)
};

struct Field {
    std::string_view name;     // snake_case, unique in its table: "attack", "defense", "pool", "name"
    std::string_view label;    // the editor's screen label without "(b)  " and the trailing colon
    char letter = 0;           // the key that edits it on the record screen
    Column column{};           // where the value lives (a single value is a column of one slot)
    Kind kind = Kind::Byte;
    Clamp clamp{};             // a plain number entry stores clamp.apply(typed)
    int name_slot = 0;         // names: k of the slot-fill form the entry writes
    std::span<const Choice> choices{};  // not empty: the entry goes through this menu instead of `clamp`
};

struct Table {
    std::string_view name;     // "weapons", "aircraft", ..., "terrain", "mapdata"
    std::string_view editor;   // its editor's short name: "AFV", "AC", "AG", "SUB", ...
    Numbering numbers;
    std::span<const Field> fields;   // in screen order
};

// The thirteen scenario tables: weapons, aircraft, airunits, subunits, divisions, corps, counters,
// hqs, commanders, cities, factories, pools, scenario.
std::span<const Table> scenario_tables();
// The two map files: terrain (VK.MAP) and mapdata (a ".MD" file). Their records are locations,
// the cell index Y * 110 + X.
std::span<const Table> map_tables();
// The fifteen tables: the scenario's thirteen, then the two maps.
const std::vector<const Table*>& all_tables();
// Any of the fifteen tables by name; null when unknown.
const Table* find_table(std::string_view name);
// A field of the table by name; null when there is none.
const Field* find_field(const Table& table, std::string_view name);
// What a field's value names, where an editor looks a name up for it in a table of the file.
enum class Refers {
    Nothing,
    Weapon,      // weapon slot v
    Aircraft,    // aircraft slot v
    Hq,          // HQ slot v
    Commander,   // commander slot v
    City,        // city slot v; 0 is no city
    Product,     // 0..6 a fixed kind; above 199 aircraft slot v - 200; above 100 weapon slot v - 100
    Attachment,  // up to 800 division slot v; below 2000 corps/division unit slot v - 1000; else HQ v - 2000
    DivisionHq,  // up to 200 corps/division unit slot v; above it HQ slot v - 200
    HqOrDelay,   // up to 100 HQ slot v; above it a delay of v - 100 turns
    DivisionMark,  // a name beginning with "x": the next two bytes give division slot 100 * a + b
};
// What the field of the table names; Refers::Nothing for a plain value.
Refers refers(const Table& table, const Field& field);

// Which vocabulary names a field's value, where its editor shows that name beside the value (or,
// for the aircraft role, in its place).
enum class Named {
    Nothing,
    UnitType,          // vocab::unit_type_name, TypeVariant::Standard
    SubUnitType,       // vocab::unit_type_name, TypeVariant::SubUnit
    Service,           // vocab::service_name, ServiceVariant::Standard
    HqService,         // vocab::service_name, ServiceVariant::Hq
    CommanderService,  // vocab::service_name, ServiceVariant::Commander
    Role,              // vocab::role_long_name
    Player,            // vocab::player_name
    Weather,           // vocab::weather_name
    MapControl,        // vocab::map_control_name
};
// The vocabulary of the field of the table; Named::Nothing for a value shown alone.
Named named(const Table& table, const Field& field);

// A record number is listed only when its editor can reach it (first..last_selectable) and
// every cell of the record lies inside its column.
bool record_in_table(const Table& table, int number);

}  // namespace vk::fields
