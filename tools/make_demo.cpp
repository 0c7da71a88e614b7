// SPDX-License-Identifier: MIT
// vkdemo <folder>: writes an invented scenario to try the editor on: the scenario file DEMO.OB,
// the terrain map VK.MAP and the map data file DEMO.MD. Every value lies in the range the editors
// themselves write, every name fits its cell, and the output is the same on every run.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace {

using namespace vk;
namespace L = vk::layout;
using Image = std::vector<unsigned char>;

// The terrain map's name is not kept here: main takes it from mapgrid::kTerrainFileName, and only
// these two names belong to the demo itself.
constexpr const char* kScenarioName = "DEMO.OB";
constexpr const char* kMapDataName = "DEMO.MD";

// ---- A small deterministic generator (the standard distributions differ between libraries) ----

class Random {
public:
    // The seed must not be zero. Shifts and exclusive-ors turn a zero state into zero again, so
    // next() would return 0 for ever.
    explicit Random(uint32_t seed) : state_(seed) {}
    // One xorshift step on 32 bits. The arithmetic is unsigned, so bits shifted out at the top are
    // simply dropped and the sequence is the same on every platform.
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Both ends are included: between(1, 100) takes a remainder of 0..99 and adds 1. It needs lo
    // <= hi, because hi - lo + 1 is the divisor and hi == lo - 1 would make it zero.
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
    // Uses up one draw whatever the answer: chance(85) is true for draws 1..85 and false for
    // 86..100.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // Returns a reference into the caller's array, not a copy, so the array must outlive the
    // result. An entry listed twice is picked twice as often.
    template <typename T, size_t N>
    const T& pick(const std::array<T, N>& from) { return from[next() % N]; }

private:
    uint32_t state_;
};

// ---- Cell writers: each refuses what its cell cannot hold ----

[[noreturn]] void internal_error(const char* what, int32_t where, int value) {
    (void)std::fprintf(stderr, "vkdemo: internal error: %s at %ld (value %d)\n", what,
                       static_cast<long>(where), value);
    // Exit code 2 marks a mistake in the tables or ranges of this program, while a file that
    // cannot be written gives 1. The scenario image is complete before its file is opened, so
    // stopping here leaves an existing DEMO.OB untouched.
    std::exit(2);
}

// Every byte of the scenario image goes through here, so this is the one place that keeps writes
// inside the file. The cast keeps only the low 8 bits; the callers check or split their values
// first.
void put_raw(Image& image, int32_t pos, int value) {
    if (pos < 0 || static_cast<size_t>(pos) >= image.size())
        internal_error("position outside the file", pos, value);
    image[static_cast<size_t>(pos)] = static_cast<unsigned char>(value);
}

// The slot is tested before column.at(slot) is used, and the width must match exactly: a byte put
// into a two-byte cell would set only half of it. On a bad slot the message shows the column's
// base as the position and the slot as the value.
void put_byte(Image& image, const Column& column, int slot, int value) {
    if (!column.has(slot) || column.width != 1)
        internal_error("byte in a slot or cell it does not fit", column.base, slot);
    if (value < 0 || value > 255) internal_error("byte value", column.at(slot), value);
    put_raw(image, column.at(slot), value);
}

// Stores a signed 16-bit value with the low byte first, whatever the byte order of the machine.
// For example 1200 is 0x04B0, so B0 goes to pos and 04 to pos + 1; -1 becomes FF FF.
void put_word_at(Image& image, int32_t pos, int value) {
    if (value < INT16_MIN || value > INT16_MAX) internal_error("word value", pos, value);
    const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
    put_raw(image, pos, bits & 0xFF);
    put_raw(image, pos + 1, bits >> 8);
}

void put_word(Image& image, const Column& column, int slot, int value) {
    if (!column.has(slot) || column.width != 2)
        internal_error("word in a slot or cell it does not fit", column.base, slot);
    put_word_at(image, column.at(slot), value);
}

// A name shorter than its cell is followed by one zero byte; a full-width name has none.
void put_name(Image& image, const Column& column, int slot, std::string_view name) {
    if (!column.has(slot)) internal_error("name in a slot the column does not hold", column.base, slot);
    if (name.size() > static_cast<size_t>(column.width))
        internal_error("name longer than its cell", column.at(slot), static_cast<int>(name.size()));
    const int32_t pos = column.at(slot);
    for (size_t k = 0; k < name.size(); ++k)
        put_raw(image, pos + static_cast<int32_t>(k), static_cast<unsigned char>(name[k]));
    if (name.size() < static_cast<size_t>(column.width))
        put_raw(image, pos + static_cast<int32_t>(name.size()), 0);
}

// For single cells outside the slot tables. The cell's own width picks the encoding, so a value
// such as 1200 is accepted only where the layout gives the cell two bytes.
void put_cell(Image& image, const Cell& cell, int value) {
    if (cell.width == 1) {
        if (value < 0 || value > 255) internal_error("byte value", cell.pos, value);
        put_raw(image, cell.pos, value);
    } else if (cell.width == 2) {
        put_word_at(image, cell.pos, value);
    } else {
        internal_error("cell width", cell.pos, cell.width);
    }
}

// ---- Name helpers ----

std::string ordinal(int n) {
    const int tens = n % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1) suffix = "st";
        else if (n % 10 == 2) suffix = "nd";
        else if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// Index 0 holds "I", so callers pass a number less one. fill_weapons uses the first nine entries,
// fill_hqs all twelve and fill_sub_units the first three.
constexpr std::array<const char*, 12> kRoman{
    {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"}};

// ---- Sides ----

enum Side { kAxis, kAllied };
constexpr std::array<int, 3> kAxisServices{{0, 1, 2}};           // SS, Heer, Luftwaffe
constexpr std::array<int, 7> kAlliedServices{{8, 9, 10, 4, 12, 13, 14}};  // Br, US, Cdn, Fr, Ind, SA, NZ

// An Axis call takes one draw or two, an Allied call one. The fallback pick can return 1 as well,
// so service 1 comes up in about 87 of 100 Axis calls, not 80.
int service_for(Side side, Random& rng) {
    if (side == kAxis) return rng.chance(80) ? 1 : rng.pick(kAxisServices);
    return rng.pick(kAlliedServices);
}

// One byte carries two meanings: 40..99 is a readiness, and 101..130 is a delay of 1..30 with 100
// added. The conditional operator finishes the chance() draw before the between() draw, so the
// order of draws does not depend on the compiler.
int readiness_or_delay(Random& rng) {
    return rng.chance(85) ? rng.between(40, 99) : 100 + rng.between(1, 30);
}

// HQ slots 0..24 are Axis, 25..49 Allied.
constexpr int kFirstAlliedHq = 25;
Side hq_side(int h) { return h < kFirstAlliedHq ? kAxis : kAllied; }
// Leaves out slots 0 and 25, the top command of each side, so units drawn here are never placed
// directly under it.
int random_hq(Side side, Random& rng) {
    return side == kAxis ? rng.between(1, kFirstAlliedHq - 1)
                         : rng.between(kFirstAlliedHq + 1, L::kHqSlots - 1);
}

// ---- Tables ----

void fill_cities(Image& image, Random& rng) {
    constexpr std::array<const char*, 25> stems{
        {"Ard", "Bel", "Cor", "Dun",  "Elm", "Fal", "Gar", "Hav", "Ist", "Jur", "Kel", "Lor", "Mar",
         "Nor", "Ost", "Pra", "Quel", "Ros", "Sal", "Tor", "Ulm", "Var", "Wes", "Yss", "Zel"}};
    constexpr std::array<const char*, 10> endings{{"enne", "burg", "ville", "stad", "mont", "haven", "dorf",
                                                   "ford", "gard", "enbrucke"}};
    for (int c = 1; c < L::kCitySlots; ++c) {
        // 37 and 250 share no factor, so k does not repeat within 250 consecutive slots. Slot 1
        // gives k = 37: stem 37 % 25 = 12, "Mar", and ending 37 / 25 = 1, "burg", hence "Marburg".
        const int k = (c * 37) % 250;  // a different stem/ending pair for every city
        std::string name =
            std::string(stems[static_cast<size_t>(k % 25)]) + endings[static_cast<size_t>(k / 25)];
        if (c == L::kCitySlots - 1) name = "Neuhavenburg";  // the last city fills the 12 bytes of its cell
        // Starts at 2 because make_terrain turns columns 0 and 1 into sea.
        const int x = rng.between(2, 107);
        const int y = rng.between(2, 97);
        put_name(image, L::city_name, c, name);
        // Column 55 is the middle of the front line that make_map_data draws between columns 50
        // and 60.
        put_byte(image, L::city_control, c, x < 55 ? 0 : 1);
        put_byte(image, L::city_x, c, x);
        put_byte(image, L::city_y, c, y);
    }
}

// The lo and hi pairs are inclusive bounds for Random::between, before the increase that later
// marks add to attack and defense.
struct WeaponFamily {
    const char* name;
    int attack_lo, attack_hi, defense_lo, defense_hi, cost_lo, cost_hi;
};

void fill_weapons(Image& image, Random& rng) {
    // The order matters beyond this function: SubUnitKind::weapon_family holds indexes into this
    // list, for example 6 for "Panzer". Moving an entry, or changing the number of entries from
    // 11, silently gives sub-units the wrong weapons.
    constexpr std::array<WeaponFamily, 11> families{{
        {"Rifle Sqd", 2, 8, 2, 8, 1, 5},      {"MG Team", 4, 10, 3, 8, 2, 6},
        {"Mortar", 6, 14, 2, 5, 3, 8},          {"Field Gun", 20, 45, 5, 10, 10, 25},
        {"AT Gun", 25, 60, 5, 12, 8, 20},       {"Flak Gun", 15, 40, 4, 10, 8, 20},
        {"Panzer", 30, 80, 30, 90, 25, 70},     {"Cruiser", 25, 60, 20, 60, 20, 50},
        {"Scout Car", 5, 15, 5, 15, 5, 12},     {"Halftrack", 5, 20, 8, 20, 6, 15},
        {"Assault Gn", 35, 90, 40, 100, 30, 99},  // "Assault Gn VIII" fills 15
    }};
    for (int w = 1; w < L::kWeaponSlots; ++w) {
        // The slots run through all families before the mark goes up. Slot 35 has w - 1 = 34:
        // family 34 % 11 = 1 and mark 34 / 11 = 3, hence "MG Team IV".
        const WeaponFamily& f = families[static_cast<size_t>((w - 1) % families.size())];
        const int mark = (w - 1) / static_cast<int>(families.size());  // 0..8
        put_name(image, L::weapon_name, w, std::string(f.name) + " " + kRoman[static_cast<size_t>(mark)]);
        // The cap is needed for the late marks: an "Assault Gn" of mark 8 could reach 90 + 16 =
        // 106.
        put_byte(image, L::weapon_attack, w, std::min(100, rng.between(f.attack_lo, f.attack_hi) + mark * 2));
        put_byte(image, L::weapon_defense, w,
                 std::min(100, rng.between(f.defense_lo, f.defense_hi) + mark * 2));
        // Later marks arrive later. The highest value is 8 * 20 + 12 = 172, so the cap of 222 only
        // matters if the step or the number of marks grows.
        put_byte(image, L::weapon_delay, w, std::min(222, mark * 20 + rng.between(0, 12)));
        put_byte(image, L::weapon_cost, w, std::min(99, rng.between(f.cost_lo, f.cost_hi)));
        put_word(image, L::weapon_pool, w, rng.between(0, 400) * 10);
    }
    // Weapon slot 0 is never shown; its first name byte is factory 400's delay (left at 0).
}

struct AircraftFamily {
    const char* name;
    // Also the index into kAirWing, so it must stay within 0..6.
    int role;
};
constexpr std::array<AircraftFamily, 9> kAircraftFamilies{{
    {"Falke", 0}, {"Sperber", 0}, {"Hornisse", 1}, {"Stoss", 2}, {"Lanze", 3},
    {"Donner", 4}, {"Atlas", 4}, {"Packesel", 5}, {"Eule", 6},
}};
constexpr std::array<const char*, 7> kAirWing{
    {"Ftr Wing", "FB Wing", "Dive Wing", "TD Wing", "Bmr Wing", "Trn Wing", "NF Wing"}};

// Repeats the slot % 9 rule of fill_aircraft, so that an air unit's name agrees with the aircraft
// it flies. The two must change together.
int aircraft_role(int slot) { return kAircraftFamilies[static_cast<size_t>(slot % 9)].role; }

void fill_aircraft(Image& image, Random& rng) {
    // Unlike most of the tables, slot 0 is a real entry here, and fill_air_units and
    // fill_factories can refer to it.
    for (int a = 0; a < L::kAircraftSlots; ++a) {
        const AircraftFamily& f = kAircraftFamilies[static_cast<size_t>(a % 9)];
        // Slot 29 has family 29 % 9 = 2, "Hornisse", and variant 3. Its letter is 'A' + 3 + 2 =
        // 'F' and its number 3 + 1, hence "Hornisse F-4".
        const int variant = a / 9;  // 0..5
        // e.g. "Hornisse F-3": exactly the 12 bytes of the cell
        const std::string name = std::string(f.name) + " " + static_cast<char>('A' + variant + (a % 9) % 3) +
                                 "-" + std::to_string(variant + 1);
        put_name(image, L::aircraft_name, a, name);
        put_byte(image, L::aircraft_role, a, f.role);
        // Roles 0 and 6 get the high maneuver and gun ranges and no bombload. The zero bombload
        // takes no draw, so changing a family's role also changes every random value after it.
        const bool fighter = f.role == 0 || f.role == 6;
        put_byte(image, L::aircraft_maneuver, a, fighter ? rng.between(60, 120) : rng.between(15, 60));
        put_byte(image, L::aircraft_guns, a, fighter ? rng.between(40, 100) : rng.between(5, 40));
        put_byte(image, L::aircraft_bombload, a,
                 f.role == 4 ? rng.between(80, 250)
                 : fighter   ? 0
                             : rng.between(10, 80));
        put_byte(image, L::aircraft_range, a,
                 f.role == 4 || f.role == 5 ? rng.between(120, 250) : rng.between(30, 110));
        put_byte(image, L::aircraft_durability, a, rng.between(10, 90));
        put_byte(image, L::aircraft_delay, a, std::min(222, variant * 26 + rng.between(0, 10)));
        put_byte(image, L::aircraft_cost, a, rng.between(10, 99));
        put_word(image, L::aircraft_pool, a, rng.between(0, 300));
    }
}

void fill_air_units(Image& image, Random& rng) {
    for (int slot = 0; slot < L::kAirUnitSlots; ++slot) {
        const int unit = slot + 1;  // the editor shows slot u - 1 as unit u
        // The first hundred units, slots 0..99, are Axis. The side only steers the choice of HQ;
        // the aircraft type is drawn from the whole table for both sides.
        const Side side = unit <= 100 ? kAxis : kAllied;
        const int type = rng.between(0, L::kAircraftSlots - 1);
        // Unit 3 flying aircraft slot 29 has role 1 and becomes "3rd FB Wing".
        put_name(image, L::airunit_name, slot,
                 ordinal(unit) + " " + kAirWing[static_cast<size_t>(aircraft_role(type))]);
        // Holds an aircraft slot counted from 0, the same number that fill_aircraft uses.
        put_byte(image, L::airunit_type, slot, type);
        // A shared byte: below 100 it is an HQ slot, and 101..140 is a delay of 1..40 with 100
        // added. An HQ slot must therefore stay below 100.
        put_byte(image, L::airunit_hq_delay, slot,
                 rng.chance(85) ? random_hq(side, rng) : 100 + rng.between(1, 40));
        put_byte(image, L::airunit_experience, slot, rng.between(20, 95));
        put_byte(image, L::airunit_missions, slot, 0);
        put_byte(image, L::airunit_nonop, slot, rng.between(0, 12));
        put_byte(image, L::airunit_flown, slot, rng.between(0, 20));
        put_byte(image, L::airunit_operational, slot, rng.between(12, 60));
    }
}

void fill_factories(Image& image, Random& rng) {
    // Factories count from 1 up to and including kFactoryCount, so the bound is <= where the other
    // tables use <.
    for (int f = 1; f <= L::kFactoryCount; ++f) {
        int product;
        // Half of the factories make one of the products 0..6, three in ten a weapon and two in
        // ten an aircraft. The hundreds tell the groups apart: 129 is weapon slot 29 and 229 is
        // aircraft slot 29. The aircraft slots must end at 55 for the code to fit its byte.
        const int kind = rng.between(1, 10);
        if (kind <= 5) product = rng.between(0, 6);
        else if (kind <= 8) product = 100 + rng.between(1, L::kWeaponSlots - 1);
        else product = 200 + rng.between(0, L::kAircraftSlots - 1);
        // About one factory in twenty gets location 0, a slot that fill_cities leaves empty.
        put_byte(image, L::factory_location, f, rng.chance(95) ? rng.between(1, L::kCitySlots - 1) : 0);
        put_byte(image, L::factory_product, f, product);
        put_byte(image, L::factory_quantity, f, rng.between(1, 25) * 10);
        put_byte(image, L::factory_unknown1, f, rng.between(0, 222));
        // Factory 400's delay is also weapon slot 0's first name byte.
        put_byte(image, L::factory_delay, f,
                 f == L::kFactoryCount || rng.chance(80) ? 0 : rng.between(1, 30));
    }
}

void fill_commanders(Image& image, Random& rng) {
    constexpr std::array<const char*, 25> surnames{{
        "Ardell", "Brandhorst", "Castell", "Dorne", "Eckhart", "Falkenrath", "Grau", "Hollis", "Ivers",
        "Jansky", "Kessel", "Lind", "Moravec", "Norrick", "Oberg", "Pell", "Quint", "Rask", "Stahl",
        "Thorne", "Ulbrecht", "Varga", "Wendt", "Yarrow", "Zeller"}};
    for (int c = 1; c < L::kCommanderSlots; ++c) {
        // The split at 50 must match fill_hqs, which takes Axis commanders from slot 1 up and
        // Allied ones from slot 50 up.
        const Side side = c < 50 ? kAxis : kAllied;
        // 7 and 26 share no factor, so the initials pass through the whole alphabet. With 25
        // surnames, a pair of initial and surname comes back only after 26 * 25 = 650 slots. Slot
        // 1 is "H. Brandhorst".
        const char initial = static_cast<char>('A' + (c * 7) % 26);
        // "B. Brandhorst" fills the 13 bytes of the cell.
        put_name(image, L::commander_name, c,
                 std::string(1, initial) + ". " + surnames[static_cast<size_t>(c % 25)]);
        put_byte(image, L::commander_leadership, c, rng.between(30, 95));
        put_byte(image, L::commander_political, c, rng.between(1, 100));
        put_byte(image, L::commander_service, c, service_for(side, rng));
        put_byte(image, L::commander_delay, c, rng.chance(80) ? 0 : rng.between(1, 222));
    }
}

// Builds the same tree twice, once from slot 0 and once from slot 25. Apart from the two top
// commands, each HQ reports to a lower slot of its own side, so following the chain upward always
// ends at the top.
void fill_hqs(Image& image, Random& rng) {
    // Per side, 25 HQs: the top command, 2 army groups, 6 armies, 16 corps.
    for (int h = 0; h < L::kHqSlots; ++h) {
        const Side side = hq_side(h);
        const int base = side == kAxis ? 0 : kFirstAlliedHq;
        const int k = h - base;  // 0..24
        std::string name;
        int type, reports;
        if (k == 0) {
            name = side == kAxis ? "Supreme HQ" : "Allied HQ";
            type = 22;
            reports = h;  // the top of the chain names itself
        } else if (k <= 2) {
            name = std::string("AGrp ") + (k == 1 ? "North" : "South");
            type = 22;
            reports = base;
        } else if (k <= 8) {
            // k 3..8 become the 1st to 6th armies, with the 1st and 4th (k = 3 and 6) as "PzArmy".
            // The first three report to k = 1 and the other three to k = 2.
            name = ordinal(k - 2) + (k % 3 == 0 ? " PzArmy" : " Army");
            type = k % 3 == 0 ? 1 : 23;
            reports = base + 1 + (k - 3) / 3;
        } else if (k <= 20) {
            name = std::string(kRoman[static_cast<size_t>(k - 9)]) + (side == kAxis ? " Korps" : " Corps");
            type = side == kAxis ? 24 : 25;
            reports = base + 3 + (k - 9) % 6;
        } else {
            name = std::string(side == kAxis ? "Pz " : "Armd ") + kRoman[static_cast<size_t>(k - 21)];
            type = side == kAxis ? 2 : 25;
            reports = base + 3 + (k - 21);
        }
        put_name(image, L::hq_name, h, name);
        put_byte(image, L::hq_type, h, type);
        put_byte(image, L::hq_service, h, service_for(side, rng));
        // Gives each HQ a commander of its own: slots 1..25 for the Axis and 50..74 for the
        // Allies, on the same sides as in fill_commanders.
        put_byte(image, L::hq_commander, h, side == kAxis ? 1 + k : 50 + k);
        put_byte(image, L::hq_reporting_to, h, reports);
        put_byte(image, L::hq_activated, h, rng.chance(90) ? 0 : rng.between(1, 20));
        put_byte(image, L::hq_replacement, h, rng.between(20, 100));
        put_byte(image, L::hq_unknown2, h, 0);
    }
}

struct DivisionKind {
    int type;
    const char* abbreviation;
};

void fill_divisions(Image& image, Random& rng) {
    // "Inf" is listed twice to double its odds to 2 in 9.
    constexpr std::array<DivisionKind, 9> axis{{{3, "Pz"}, {4, "PG"}, {5, "Mot"}, {26, "Inf"}, {26, "Inf"},
                                                {27, "Mtn"}, {29, "VG"}, {30, "LW"}, {31, "FJ"}}};
    constexpr std::array<DivisionKind, 6> allied{{{13, "Arm"}, {14, "Arm"}, {33, "Inf"}, {37, "Inf"},
                                                  {32, "Abn"}, {28, "Cav"}}};
    for (int d = 1; d < L::kDivisionSlots; ++d) {
        // Divisions below 400 are Axis. fill_sub_units repeats this limit to find the side of a
        // sub-unit's parent, and kDivisionReferences keeps to it too.
        const Side side = d < 400 ? kAxis : kAllied;
        const DivisionKind& kind = side == kAxis ? rng.pick(axis) : rng.pick(allied);
        put_name(image, L::division_name, d, ordinal(d) + " " + kind.abbreviation);  // "799th Inf" fills 9
        put_byte(image, L::division_type, d, kind.type);
        // Types 30 and 31 belong to service 2 without a draw; the other types get a random service
        // of their side.
        put_byte(image, L::division_service, d,
                 kind.type == 30 || kind.type == 31 ? 2 : service_for(side, rng));
        // Up to 199 a corps/division unit, 201..249 an HQ.
        const int corps = side == kAxis ? rng.between(1, 99) : rng.between(100, L::kCorpsSlots - 1);
        // Both kinds of parent share one byte. 137 is corps/division unit 137, and 212 is HQ slot
        // 12.
        put_byte(image, L::division_hq, d, rng.chance(60) ? corps : 200 + random_hq(side, rng));
        put_byte(image, L::division_experience, d, rng.between(25, 95));
        put_byte(image, L::division_readiness, d, readiness_or_delay(rng));
        // Armoured divisions get more recon, up to 60 instead of 30, and less infantry, 30..120
        // instead of 90..250.
        const bool armoured = kind.type == 3 || kind.type == 13 || kind.type == 14;
        put_byte(image, L::division_recon, d, rng.between(5, armoured ? 60 : 30));
        put_byte(image, L::division_infantry, d, rng.between(armoured ? 30 : 90, armoured ? 120 : 250));
        put_byte(image, L::division_artillery, d, rng.between(10, 80));
        put_byte(image, L::division_atg, d, rng.between(5, 60));
        put_byte(image, L::division_flak, d, rng.between(0, 40));
    }
}

struct SubUnitKind {
    int type;
    const char* tag;
    int weapon_family;  // index into the weapon families (weapon slots family + 1 + 11 * mark)
};

void fill_sub_units(Image& image, Random& rng) {
    constexpr std::array<SubUnitKind, 9> kinds{{{6, "Pz", 6}, {7, "Pz", 6}, {8, "JP", 4}, {10, "SG", 10},
                                                {19, "Tk", 7}, {20, "TD", 4}, {34, "Ar", 3}, {35, "AT", 4},
                                                {36, "Fl", 5}}};
    for (int s = 1; s < L::kSubUnitSlots; ++s) {
        const SubUnitKind& kind = kinds[static_cast<size_t>(s % kinds.size())];
        // Three consecutive slots share a number and are told apart by I, II and III, while the
        // kind changes with every slot. Slot 10 has regiment 9 / 3 + 1 = 4, battalion "I" and kind
        // 10 % 9 = 1, hence "I/Pz4".
        const int regiment = (s - 1) / 3 + 1;  // 1..400
        const std::string battalion = kRoman[static_cast<size_t>((s - 1) % 3)];
        put_name(image, L::subunit_name, s,
                 battalion + "/" + kind.tag + std::to_string(regiment));  // "III/Pz400" fills 9
        put_byte(image, L::subunit_type, s, kind.type);
        int attached;
        // 16 in 20 sub-units go to a division, 3 in 20 to a corps/division unit and 1 in 20 to an
        // HQ. The thousands mark the group: 345 is division 345, 1042 is unit 42 and 2030 is HQ
        // 30.
        const int where = rng.between(1, 20);
        if (where <= 16) attached = rng.between(1, L::kDivisionSlots - 1);
        else if (where <= 19) attached = 1000 + rng.between(1, L::kCorpsSlots - 1);
        else attached = 2000 + rng.between(1, L::kHqSlots - 1);
        // Takes the side from the parent so that the service suits it. The limits 400, 100 and
        // hq_side() must match fill_divisions, fill_corps and fill_hqs.
        const Side side = attached < 1000 ? (attached < 400 ? kAxis : kAllied)
                          : attached < 2000 ? (attached - 1000 < 100 ? kAxis : kAllied)
                                            : hq_side(attached - 2000);
        put_byte(image, L::subunit_service, s, service_for(side, rng));
        put_word(image, L::subunit_attached, s, attached);
        // The reverse of the slot rule in fill_weapons. Family 6 with a draw of 2 gives 6 + 1 + 22
        // = 29, and slot 29 there is (28 % 11, 28 / 11) = (6, 2), "Panzer III".
        const int weapon = kind.weapon_family + 1 + 11 * rng.between(0, 8);  // 1..99
        put_byte(image, L::subunit_weapon, s, weapon);
        put_byte(image, L::subunit_quantity, s, rng.between(4, 60));
        put_byte(image, L::subunit_experience, s, rng.between(20, 100));
        put_byte(image, L::subunit_readiness, s, readiness_or_delay(rng));
    }
}

// Corps/division units standing for a division: unit slot, division slot.
constexpr std::array<std::array<int, 2>, 5> kDivisionReferences{
    {{5, 345}, {17, 112}, {42, 207}, {120, 640}, {199, 799}}};

void fill_corps(Image& image, Random& rng) {
    for (int c = 1; c < L::kCorpsSlots; ++c) {
        const Side side = c < 100 ? kAxis : kAllied;
        int division = 0;
        for (const auto& ref : kDivisionReferences)
            if (ref[0] == c) division = ref[1];
        if (division > 0) {
            // 'x', division / 100, division % 100, then a zero byte.
            const char bytes[] = {static_cast<char>(L::kDivisionReferenceMark),
                                  static_cast<char>(division / 100), static_cast<char>(division % 100)};
            put_name(image, L::corps_name, c, std::string_view(bytes, sizeof bytes));
        } else {
            const char* kind = c % 7 == 0 ? "KGrp " : (side == kAxis ? "Korps " : "Corps ");
            // "Korps Nord" fills the 10 bytes of the cell.
            put_name(image, L::corps_name, c, c == 1 ? "Korps Nord" : kind + std::to_string(c));
        }
        int type = side == kAxis ? (c % 5 == 0 ? 2 : 24) : 25;
        // Each seventh unit takes type 39, in step with its "KGrp " name, and this replaces the
        // type chosen by side.
        if (c % 7 == 0) type = 39;
        // Must come after the line above, because 77 is a multiple of 7 and would otherwise end up
        // as 39.
        if (c == 77) type = 47;  // a code no vocabulary names
        put_byte(image, L::corps_type, c, type);
        put_byte(image, L::corps_service, c, service_for(side, rng));
        put_byte(image, L::corps_hq, c, random_hq(side, rng));
        put_byte(image, L::corps_entrenchment, c, rng.between(0, 60));
        put_byte(image, L::corps_unknown1, c, rng.between(0, 255));
        put_byte(image, L::corps_unknown2, c, rng.between(0, 250));
    }
}

void fill_counters(Image& image, Random& rng, int scenario_id) {
    for (int n = 1; n < L::kCounterSlots; ++n) {
        // Slots below 200 are corps/division units (and HQs 1..49); 200 and above are HQ counters.
        const bool axis = n < 100 || (n >= 200 && n < 225);
        put_byte(image, L::counter_x, n, axis ? rng.between(20, 60) : rng.between(50, 95));
        put_byte(image, L::counter_y, n, rng.between(5, 95));
        put_byte(image, L::counter_symbol, n, rng.between(0, 100));
        // Counter 1's unknown 1 byte is the scenario ID.
        put_byte(image, L::counter_unknown1, n, n == 1 ? scenario_id : rng.between(0, 255));
    }
}

// Takes no random draws, so its values can change without disturbing any table. The largest
// coordinates are inclusive, hence the - 1.
void fill_header(Image& image, int scenario_id) {
    put_cell(image, L::header_min_x, 0);
    put_cell(image, L::header_min_y, 0);
    put_cell(image, L::header_max_x, mapgrid::kWidth - 1);
    put_cell(image, L::header_max_y, mapgrid::kHeight - 1);
    put_cell(image, L::header_date, 6);
    put_cell(image, L::header_month, 6);
    put_cell(image, L::header_year, 44);
    put_cell(image, L::header_weather, 1);
    put_cell(image, L::header_player, 1);
    put_cell(image, L::header_scenario_id, scenario_id);

    put_cell(image, L::pool_german_squads, 1200);
    put_cell(image, L::pool_allied_squads, 2400);
    put_cell(image, L::pool_german_artillery, 150);
    put_cell(image, L::pool_allied_artillery, 320);
    put_cell(image, L::pool_german_atg, 210);
    put_cell(image, L::pool_allied_atg, 260);
    put_cell(image, L::pool_german_flak, 300);
    put_cell(image, L::pool_allied_aa, 180);
    put_cell(image, L::pool_amphibious_points, 40);
    put_cell(image, L::pool_airborne_points, 25);
    put_cell(image, L::pool_german_political, 500);
    put_cell(image, L::pool_allied_political, 750);
}

// All tables draw from one generator, so the order of the calls is part of the result: moving a
// call, or adding a draw, changes everything after it. The image starts as zeros, which is what
// skipped slots and the unused ends of name cells keep.
Image make_scenario() {
    constexpr int kScenarioId = 7;
    Image image(static_cast<size_t>(L::kScenarioFileSize), 0);
    Random rng(0x5EED1944u);
    fill_cities(image, rng);
    fill_weapons(image, rng);
    fill_aircraft(image, rng);
    fill_air_units(image, rng);
    fill_factories(image, rng);
    fill_commanders(image, rng);
    fill_hqs(image, rng);
    fill_divisions(image, rng);
    fill_sub_units(image, rng);
    fill_corps(image, rng);
    // The same ID goes to the counters and the header, so the two places agree.
    fill_counters(image, rng, kScenarioId);
    fill_header(image, kScenarioId);
    return image;
}

// ---- Map files ----

// Terrain from a coarse grid of random levels, blended between its corners.
Image make_terrain() {
    constexpr int kMaxTerrain = 55;
    constexpr int kStep = 10;
    // The + 2 leaves room for the corner to the right of the last column: cx is at most kWidth /
    // kStep, so cx + 1 is still inside the grid. The same holds for the rows.
    constexpr int kCoarseW = mapgrid::kWidth / kStep + 2;
    constexpr int kCoarseH = mapgrid::kHeight / kStep + 2;
    // A generator of its own keeps the terrain independent of the draws made for the scenario and
    // the map data.
    Random rng(0x7E22A1Au);
    std::array<int, kCoarseW * kCoarseH> coarse{};
    for (int& level : coarse) level = rng.between(0, kMaxTerrain);
    Image map(static_cast<size_t>(mapgrid::kTerrainFileSize), 0);
    for (int i = 0; i < mapgrid::kCells; ++i) {
        const int x = mapgrid::x_of(i);
        const int y = mapgrid::y_of(i);
        const int cx = x / kStep, cy = y / kStep, fx = x % kStep, fy = y % kStep;
        auto at = [&](int gx, int gy) { return coarse[static_cast<size_t>(gy * kCoarseW + gx)]; };
        // Blends along x without dividing, so the sum is ten times the level. With corners 20 and
        // 40 and fx = 3 it is 20 * 7 + 40 * 3 = 260.
        const int top = at(cx, cy) * (kStep - fx) + at(cx + 1, cy) * fx;
        const int bottom = at(cx, cy + 1) * (kStep - fx) + at(cx + 1, cy + 1) * fx;
        // Blends the two edges along y and divides once by 100, so rounding happens only here.
        // With top 260, bottom 100 and fy = 5 the level is (1300 + 500) / 100 = 18.
        int level = (top * (kStep - fy) + bottom * fy) / (kStep * kStep);
        if (x < 2) level = 0;  // a strip of sea along the west edge
        map[static_cast<size_t>(mapgrid::terrain_offset(i))] =
            static_cast<unsigned char>(std::clamp(level, 0, kMaxTerrain));
    }
    return map;
}

Image make_map_data() {
    constexpr int kMaxSupply = 250;
    constexpr int kMaxHq = 249;
    Random rng(0xDA7AF11Eu);
    Image data(static_cast<size_t>(mapgrid::kMapDataSize), 0);
    // The value must already lie in 0..255, because the cast would drop any higher bits without a
    // message.
    auto put = [&](int plane, int i, int value) {
        data[static_cast<size_t>(mapgrid::plane_offset(plane, i))] = static_cast<unsigned char>(value);
    };
    for (int i = 0; i < mapgrid::kCells; ++i) {
        const int x = mapgrid::x_of(i);
        const int y = mapgrid::y_of(i);
        // The line swings between columns 50 and 60 and repeats every 20 rows. Row 7 gives 55 + 7
        // - 5 = 57, row 10 gives the peak of 60, and row 13 gives 55 + (10 - 3) - 5 = 57 on the
        // way back.
        const int front = 55 + (y % 20 < 10 ? y % 10 : 10 - y % 10) - 5;  // a wavy front line
        const bool axis = x < front;
        const int distance = axis ? x : mapgrid::kWidth - 1 - x;  // from the side's home edge
        // Supply falls by 4 per column from the home edge: 250 at the edge, 170 at distance 20.
        // From distance 63 on the sum is negative, and the clamp holds it at 0.
        put(mapgrid::kPlaneSupply, i, std::clamp(kMaxSupply - distance * 4, 0, kMaxSupply));
        put(mapgrid::kPlaneControl, i, axis ? 1 : 103);
        put(mapgrid::kPlaneUnknown1, i, rng.between(0, 255));
        // About 3 cells in 100 get an HQ number; the rest stay 0. The second draw happens only for
        // those cells.
        put(mapgrid::kPlaneHq, i, rng.chance(3) ? rng.between(1, kMaxHq) : 0);
        put(mapgrid::kPlaneUnknown2, i, rng.chance(10) ? rng.between(0, 255) : 0);
    }
    return data;
}

bool write_file(const std::filesystem::path& path, const Image& bytes) {
    // Cleared so that the message below cannot show the reason of some earlier failure. Streams
    // need not set errno, hence the plain fallback text.
    errno = 0;
    // Binary mode stops platforms such as Windows from widening each 0x0A byte to two bytes, which
    // would shift everything after it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the last test because buffered bytes may reach the disk only now; a full disk
    // could otherwise go unnoticed. A failed write can leave a partial file behind.
    if (out) out.close();
    if (!out) {
        (void)std::fprintf(stderr, "vkdemo: cannot write %s: %s\n", path.string().c_str(),
                           errno ? std::strerror(errno) : "write failed");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        (void)std::fprintf(stderr,
                           "usage: vkdemo <folder>\n"
                           "writes the demo scenario %s, the terrain map %s and the map data %s there\n",
                           kScenarioName, std::string(mapgrid::kTerrainFileName).c_str(), kMapDataName);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    // The folder must exist already, as it is not created. The form with an error code reports a
    // failure through ec instead of throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
        (void)std::fprintf(stderr, "vkdemo: cannot write into %s: %s\n", argv[1],
                           ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    // The && builds and writes the files one at a time and stops at the first failure. Files
    // written before it stay in the folder, and existing files of the same names are replaced.
    const bool ok = write_file(folder / kScenarioName, make_scenario()) &&
                    write_file(folder / std::string(mapgrid::kTerrainFileName), make_terrain()) &&
                    write_file(folder / kMapDataName, make_map_data());
    return ok ? 0 : 1;
}
