// SPDX-License-Identifier: MIT
#include "soak_writable.h"

#include <cstdio>
#include <cstring>

#include "editors/editors.h"
#include "scenario/mapgrid.h"

namespace vk::soak {

namespace {

namespace L = layout;
using K = Writable::Kind;

// Turns a single value into a column of one slot, so that check_writes can treat it like a table.
// Slot 0 begins at the value's position and slot 1 would begin just after it, which makes the
// range exactly the value's own bytes.
constexpr Column single(Cell c) { return Column{c.pos, c.width, 0, 1}; }
// One byte per map cell from the start of plane k, so the slot number in a message is the cell
// number.
constexpr Column plane(int k) { return Column{mapgrid::plane_offset(k, 0), 1, 0, mapgrid::kCells}; }

// The two zeros are no limits: check_writes accepts any change inside a name before it looks at lo
// and hi.
Writable name(const char* what, Column c, int first, int last) {
    return {what, c, first, last, K::Name, 0, 0};
}
// Both limits are inclusive and are compared with the byte read as 0 to 255, so 0..255 accepts
// whatever is stored.
Writable byte(const char* what, Column c, int first, int last, int lo, int hi) {
    return {what, c, first, last, K::Byte, lo, hi};
}
// Limits apply to the signed 16-bit value of the whole cell, not to its two bytes, so
// -32768..32767 accepts anything.
Writable word(const char* what, Column c, int first, int last, int lo, int hi) {
    return {what, c, first, last, K::Word, lo, hi};
}
// The width of the cell decides how it is read: two bytes as a signed word, anything else as a
// byte.
Writable header(const char* what, Cell c, int lo, int hi) {
    return {what, single(c), 0, 0, c.width == 2 ? K::Word : K::Byte, lo, hi};
}

// Builds the table that check_writes judges by: for each editor its entry point, the kind and size
// of file it works on, and the cells it may change. The two numbers after a column are its first
// and last slot, both included, and the next two the lowest and highest value. Limits belong to
// the entry, not to the column: counter_x ends at 109 under C and HQ but at 222 under U. Order
// matters within an entry where columns share a byte, as the later one is used.
std::vector<EditorInfo> build() {
    constexpr int32_t kScn = L::kScenarioFileSize;
    std::vector<EditorInfo> e;
    // Weapons 1..99; weapon 100 lies past the table and slot 0 is never shown.
    e.push_back({"AFV", &AFV, Target::Scenario, kScn,
                 {name("weapon_name", L::weapon_name, 1, 99),
                  byte("weapon_attack", L::weapon_attack, 1, 99, 0, 100),
                  byte("weapon_defense", L::weapon_defense, 1, 99, 1, 100),
                  byte("weapon_delay", L::weapon_delay, 1, 99, 0, 222),
                  byte("weapon_cost", L::weapon_cost, 1, 99, 1, 99),
                  word("weapon_pool", L::weapon_pool, 1, 99, 0, 32000)}});
    // Sub-units 1..1199.
    e.push_back({"SUB", &SUB, Target::Scenario, kScn,
                 {name("subunit_name", L::subunit_name, 1, 1199),
                  byte("subunit_type", L::subunit_type, 1, 1199, 0, 39),
                  byte("subunit_service", L::subunit_service, 1, 1199, 0, 14),
                  word("subunit_attached", L::subunit_attached, 1, 1199, 0, 2049),
                  byte("subunit_weapon", L::subunit_weapon, 1, 1199, 0, 99),
                  byte("subunit_quantity", L::subunit_quantity, 1, 1199, 0, 250),
                  byte("subunit_experience", L::subunit_experience, 1, 1199, 0, 100),
                  byte("subunit_readiness", L::subunit_readiness, 1, 1199, 0, 199)}});
    // Divisions 1..799.
    e.push_back({"DIV", &DIV, Target::Scenario, kScn,
                 {name("division_name", L::division_name, 1, 799),
                  byte("division_type", L::division_type, 1, 799, 1, 39),
                  byte("division_service", L::division_service, 1, 799, 0, 14),
                  byte("division_hq", L::division_hq, 1, 799, 0, 250),
                  byte("division_experience", L::division_experience, 1, 799, 0, 100),
                  byte("division_readiness", L::division_readiness, 1, 799, 0, 199),
                  byte("division_recon", L::division_recon, 1, 799, 0, 250),
                  byte("division_infantry", L::division_infantry, 1, 799, 0, 250),
                  byte("division_artillery", L::division_artillery, 1, 799, 0, 250),
                  byte("division_atg", L::division_atg, 1, 799, 0, 250),
                  byte("division_flak", L::division_flak, 1, 799, 0, 250)}});
    // Corps/division units 1..199 and their counters.
    e.push_back({"C", &C, Target::Scenario, kScn,
                 {name("corps_name", L::corps_name, 1, 199),
                  byte("corps_type", L::corps_type, 1, 199, 1, 54),
                  byte("corps_service", L::corps_service, 1, 199, 0, 14),
                  byte("corps_hq", L::corps_hq, 1, 199, 0, 49),
                  byte("corps_entrenchment", L::corps_entrenchment, 1, 199, 0, 100),
                  byte("corps_unknown1", L::corps_unknown1, 1, 199, 0, 255),
                  byte("corps_unknown2", L::corps_unknown2, 1, 199, 0, 250),
                  byte("counter_x", L::counter_x, 1, 199, 0, 109),
                  byte("counter_y", L::counter_y, 1, 199, 0, 99),
                  byte("counter_symbol", L::counter_symbol, 1, 199, 0, 100)}});
    // Counters 1..249 (unknown 1 of counter 1 is also the scenario ID).
    e.push_back({"U", &U, Target::Scenario, kScn,
                 {byte("counter_x", L::counter_x, 1, 249, 0, 222),
                  byte("counter_y", L::counter_y, 1, 249, 0, 99),
                  byte("counter_symbol", L::counter_symbol, 1, 249, 0, 100),
                  byte("counter_unknown1", L::counter_unknown1, 1, 249, 0, 255)}});
    // HQs 0..49 and their counters.
    e.push_back({"HQ", &HQ, Target::Scenario, kScn,
                 {name("hq_name", L::hq_name, 0, 49),
                  byte("hq_type", L::hq_type, 0, 49, 0, 39),
                  byte("hq_service", L::hq_service, 0, 49, 0, 14),
                  byte("hq_commander", L::hq_commander, 0, 49, 0, 99),
                  byte("hq_reporting_to", L::hq_reporting_to, 0, 49, 0, 49),
                  byte("hq_activated", L::hq_activated, 0, 49, 0, 250),
                  byte("hq_replacement", L::hq_replacement, 0, 49, 0, 100),
                  byte("hq_unknown2", L::hq_unknown2, 0, 49, 0, 250),
                  byte("counter_x", L::counter_x, 0, 49, 0, 109),
                  byte("counter_y", L::counter_y, 0, 49, 0, 99),
                  byte("counter_symbol", L::counter_symbol, 0, 49, 0, 100)}});
    // Aircraft 0..53. Most bytes have an upper bound only, so a negative entry may leave any
    // byte value.
    e.push_back({"AC", &AC, Target::Scenario, kScn,
                 {name("aircraft_name", L::aircraft_name, 0, 53),
                  byte("aircraft_role", L::aircraft_role, 0, 53, 0, 255),
                  byte("aircraft_maneuver", L::aircraft_maneuver, 0, 53, 0, 255),
                  byte("aircraft_guns", L::aircraft_guns, 0, 53, 0, 255),
                  byte("aircraft_bombload", L::aircraft_bombload, 0, 53, 0, 255),
                  byte("aircraft_range", L::aircraft_range, 0, 53, 0, 255),
                  byte("aircraft_durability", L::aircraft_durability, 0, 53, 0, 255),
                  byte("aircraft_delay", L::aircraft_delay, 0, 53, 0, 222),
                  byte("aircraft_cost", L::aircraft_cost, 0, 53, 0, 255),
                  word("aircraft_pool", L::aircraft_pool, 0, 53, -32768, 32767)}});
    // Air units 1..200 in slots 0..199.
    e.push_back({"AG", &AG, Target::Scenario, kScn,
                 {name("airunit_name", L::airunit_name, 0, 199),
                  byte("airunit_type", L::airunit_type, 0, 199, 0, 53),
                  byte("airunit_hq_delay", L::airunit_hq_delay, 0, 199, 0, 199),
                  byte("airunit_experience", L::airunit_experience, 0, 199, 0, 100),
                  byte("airunit_missions", L::airunit_missions, 0, 199, 0, 255),
                  byte("airunit_nonop", L::airunit_nonop, 0, 199, 0, 250),
                  byte("airunit_flown", L::airunit_flown, 0, 199, 0, 250),
                  byte("airunit_operational", L::airunit_operational, 0, 199, 0, 250)}});
    // Commanders 1..99.
    e.push_back({"CDR", &CDR, Target::Scenario, kScn,
                 {name("commander_name", L::commander_name, 1, 99),
                  byte("commander_leadership", L::commander_leadership, 1, 99, 0, 100),
                  byte("commander_political", L::commander_political, 1, 99, 1, 100),
                  byte("commander_service", L::commander_service, 1, 99, 0, 14),
                  byte("commander_delay", L::commander_delay, 1, 99, 0, 222)}});
    // Cities 1..139.
    e.push_back({"CITY", &CITY, Target::Scenario, kScn,
                 {name("city_name", L::city_name, 1, 139),
                  byte("city_control", L::city_control, 1, 139, 0, 1),
                  byte("city_x", L::city_x, 1, 139, 0, 109),
                  byte("city_y", L::city_y, 1, 139, 0, 99)}});
    // Factories 1..400 (factory 400's delay is byte 9700).
    e.push_back({"F", &F, Target::Scenario, kScn,
                 {byte("factory_location", L::factory_location, 1, 400, 0, 139),
                  byte("factory_product", L::factory_product, 1, 400, 0, 253),
                  byte("factory_quantity", L::factory_quantity, 1, 400, 0, 250),
                  byte("factory_unknown1", L::factory_unknown1, 1, 400, 0, 222),
                  byte("factory_delay", L::factory_delay, 1, 400, 0, 250)}});
    // These are single values, not tables, so each goes through header() and is reported as slot
    // 0.
    e.push_back({"P", &P, Target::Scenario, kScn,
                 {header("pool_german_squads", L::pool_german_squads, 0, 32000),
                  header("pool_allied_squads", L::pool_allied_squads, 0, 32000),
                  header("pool_german_artillery", L::pool_german_artillery, 0, 32000),
                  header("pool_allied_artillery", L::pool_allied_artillery, 0, 32000),
                  header("pool_german_atg", L::pool_german_atg, 0, 32000),
                  header("pool_allied_atg", L::pool_allied_atg, 0, 32000),
                  header("pool_german_flak", L::pool_german_flak, 0, 32000),
                  header("pool_allied_aa", L::pool_allied_aa, 0, 32000),
                  header("pool_amphibious_points", L::pool_amphibious_points, 0, 32000),
                  header("pool_airborne_points", L::pool_airborne_points, 0, 32000),
                  header("pool_german_political", L::pool_german_political, 0, 32000),
                  header("pool_allied_political", L::pool_allied_political, 0, 32000)}});
    // Each value is checked by itself. Day 31 passes with month 2, and a minimum above its maximum
    // passes too, as long as both are within their own limits.
    e.push_back({"SCN", &SCN, Target::Scenario, kScn,
                 {header("header_date", L::header_date, 1, 31),
                  header("header_month", L::header_month, 1, 12),
                  header("header_year", L::header_year, 0, 99),
                  header("header_scenario_id", L::header_scenario_id, 0, 99),
                  header("header_min_x", L::header_min_x, 0, 100),
                  header("header_min_y", L::header_min_y, 0, 90),
                  header("header_max_x", L::header_max_x, 0, 109),
                  header("header_max_y", L::header_max_y, 0, 99),
                  header("header_player", L::header_player, 0, 1),
                  header("header_weather", L::header_weather, 0, 4)}});
    // Only the bytes of cells 0 to kLastCell are listed, so a change to any byte after them counts
    // as a stray write.
    e.push_back({"EDITMAP", &EDITMAP, Target::Terrain, mapgrid::kTerrainFileSize,
                 {byte("terrain", plane(0), 0, mapgrid::kLastCell, 0, 55)}});
    // The side keys write 1 or 103 into the control plane.
    e.push_back({"MAP", &MAP, Target::MapData, mapgrid::kMapDataSize,
                 {byte("supply", plane(mapgrid::kPlaneSupply), 0, mapgrid::kLastCell, 0, 250),
                  byte("control", plane(mapgrid::kPlaneControl), 0, mapgrid::kLastCell, 1, 103),
                  byte("unknown1", plane(mapgrid::kPlaneUnknown1), 0, mapgrid::kLastCell, 0, 255),
                  byte("hq", plane(mapgrid::kPlaneHq), 0, mapgrid::kLastCell, 0, 249),
                  byte("unknown2", plane(mapgrid::kPlaneUnknown2), 0, mapgrid::kLastCell, 0, 255)}});
    return e;
}

// Names the place of a byte that the editor does not own, for the message of a stray. It searches
// the whole layout and not the editor's own cells, so the message can tell whose data was hit.
std::string where(const EditorInfo& editor, int32_t offset) {
    if (editor.target != Target::Scenario) {
        if (editor.target == Target::MapData && offset < mapgrid::kMapDataSize)
            return "plane " + std::to_string(offset / mapgrid::kPlaneSize) + " cell " +
                   std::to_string(offset % mapgrid::kPlaneSize);
        return offset < mapgrid::kCells ? "cell " + std::to_string(offset) : "past the map";
    }
    // The first column that contains the byte gives the name, whereas owner_of takes the last.
    // Single header values are not searched, so such a byte gets a name only if some column covers
    // it as well.
    for (const layout::NamedColumn& n : layout::kNamedColumns) {
        const Column& c = n.column;
        if (offset >= c.begin() && offset < c.end())
            return std::string(n.name) + " slot " + std::to_string((offset - c.base) / c.width);
    }
    return "outside every table";
}

}  // namespace

// The table is built on the first call and then lives until the program ends, so references to it
// and pointers into it stay valid.
const std::vector<EditorInfo>& editors() {
    static const std::vector<EditorInfo> all = build();
    return all;
}

// The name must match exactly, including its case. The result points into the shared table and is
// not to be freed; it is null if no editor has that name.
const EditorInfo* find_editor(const std::string& name) {
    for (const EditorInfo& e : editors())
        if (name == e.name) return &e;
    return nullptr;
}

// Compares the file before and after a run, finds the cell each changed byte belongs to, and
// checks the value now stored there. Bytes that did not change are not judged, so a value that was
// out of range from the start is not reported. An empty result means that every change was
// accepted.
std::vector<Stray> check_writes(const EditorInfo& editor, const std::vector<uint8_t>& before,
                                const std::vector<uint8_t>& after) {
    std::vector<Stray> strays;
    // A change of length is reported at the first offset that only one of the two has, with -1 for
    // both bytes because no single byte is meant. The part they have in common is still compared.
    if (before.size() != after.size()) {
        strays.push_back({static_cast<int32_t>(std::min(before.size(), after.size())), -1, -1,
                          "the length changed from " + std::to_string(before.size()) + " to " +
                              std::to_string(after.size())});
    }
    const size_t n = std::min(before.size(), after.size());
    // The writable cell a changed byte belongs to, or none. Where two columns share a byte, the
    // later one in the table owns it.
    struct Owner {
        const Writable* w;
        int32_t cell;  // offset of the cell's first byte
    };
    auto owner_of = [&editor](int32_t off) {
        Owner o{nullptr, 0};
        for (const Writable& w : editor.cells) {
            // The start of the slot after the last one is the end of the range, so a wide last
            // slot is covered to its final byte. A column at 11200 with width 1 and slots 1..99
            // owns 11201 to 11299, and slot 0 stays outside.
            const int32_t first = w.column.at(w.first);
            if (off < first || off >= w.column.at(w.last + 1)) continue;
            // The whole-number division rounds down to the start of the cell. With cells of width
            // 2 from 202, byte 205 gives 202 + 3 / 2 * 2 = 204. There is no break, so a later
            // match replaces this one.
            o = {&w, first + (off - first) / w.column.width * w.column.width};
        }
        return o;
    };
    constexpr size_t kBlock = 64;  // unchanged stretches are skipped a block at a time
    for (size_t i = 0; i < n; ++i) {
        // The test is made only at a block's start and only if a full block is left, so memcmp
        // stays inside both buffers. A shorter tail is compared byte by byte.
        if (i % kBlock == 0 && i + kBlock <= n && std::memcmp(&before[i], &after[i], kBlock) == 0) {
            // The loop adds the last 1: from 128 this gives 191, and the next pass starts at 192,
            // again on a block boundary.
            i += kBlock - 1;
            continue;
        }
        if (before[i] == after[i]) continue;
        const int32_t off = static_cast<int32_t>(i);
        const Owner o = owner_of(off);
        if (o.w == nullptr) {
            strays.push_back(
                {off, before[i], after[i], "not a cell of this editor (" + where(editor, off) + ")"});
            continue;
        }
        int value = after[i];
        if (o.w->kind == Writable::Kind::Word) {
            // The changed byte may be the high one, so the word is read from the start of its
            // cell. If both bytes changed and the value is out of range, each of them yields a
            // stray.
            const size_t at = static_cast<size_t>(o.cell);
            // With only one byte of the word inside the common length there is no value to check,
            // and reading the second could run past the end.
            if (at + 1 >= n) continue;
            // The low byte comes first: 00 7D is 0x7D00, or 32000. The signed cast turns FF FF
            // into -1, which fails a lower limit of 0.
            value = static_cast<int16_t>(static_cast<uint16_t>(after[at] | (after[at + 1] << 8)));
        } else if (o.w->kind == Writable::Kind::Name) {
            // For a name only the place of the write counts; its characters are not checked.
            continue;
        }
        if (value < o.w->lo || value > o.w->hi)
            strays.push_back({off, before[i], after[i],
                              std::string(o.w->what) + " slot " +
                                  std::to_string((o.cell - o.w->column.base) / o.w->column.width) +
                                  " holds " + std::to_string(value) + ", outside " + std::to_string(o.w->lo) +
                                  ".." + std::to_string(o.w->hi)});
    }
    return strays;
}

// Writes a key script on one line for messages, with control keys as escapes: "a", Enter and scan
// code 72 become a\r<scan 72>.
std::string describe_keys(const std::vector<Key>& keys) {
    std::string out;
    char buf[16];
    for (const Key& k : keys) {
        // This test comes first because the code of an extended key is a scan code. Taken as a
        // character, 72 would show as "H".
        if (k.extended) {
            (void)std::snprintf(buf, sizeof buf, "<scan %d>", k.code);
            out += buf;
        } else if (k.code == 13) {
            out += "\\r";
        } else if (k.code == 27) {
            out += "\\x1b";
        } else if (k.code == 8) {
            out += "\\b";
        } else if (k.code == '\\') {
            // A typed backslash is doubled so that, followed by "r", it does not look like the
            // Enter key.
            out += "\\\\";
        } else if (k.code >= 32 && k.code < 127) {
            out += static_cast<char>(k.code);
        } else {
            (void)std::snprintf(buf, sizeof buf, "\\x%02x", k.code & 0xFF);
            out += buf;
        }
    }
    return out;
}

}  // namespace vk::soak
