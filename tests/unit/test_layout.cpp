// SPDX-License-Identifier: MIT
// Pins every column and single cell of the scenario file to the file map: where each table lies,
// its cell widths and slot counts, that its columns follow each other without gaps, that tables
// overlap only at the two shared bytes, and that the regions no editor touches stay untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/layout.h"

namespace {

using namespace vk;
using namespace vk::layout;

// The name is the constant's identifier as text. Failure messages print it, and the overlap test
// finds its permitted pairs by comparing it, so it has to match the spelling of the constant.
struct NamedColumn {
    const char* name;
    Column column;
};

// The expected place and shape of one table. The cells of all its columns have to fill the span
// exactly: a city takes 12 + 1 + 1 + 1 = 15 bytes, and 140 slots of them make 2100, which is bytes
// 0 to 2099.
struct Table {
    const char* name;
    int32_t first_byte;  // inclusive
    int32_t last_byte;   // inclusive
    // 1 for the factories, whose slots run from 1 to 400, and 0 for the other tables.
    int first_slot;
    int slots;
    // The order matters, because the gap check expects a column to begin where the one before it
    // ended.
    std::vector<NamedColumn> columns;  // in file order
};

// Text and value come from the same token, so a name cannot drift away from its column.
#define COL(c) NamedColumn{#c, c}

// The list is built on the first call and shared by reference afterwards. A new column has to be
// added both here and to the cases of ColumnBasesAndCellWidths, which compares the two counts.
// Factory and weapon both claim byte 9700: five columns of 400 one-byte cells starting at 7701 end
// there, and weapon 0 begins there.
const std::vector<Table>& tables() {
    static const std::vector<Table> all = {
        {"city", 0, 2099, 0, 140,
         {COL(city_name), COL(city_control), COL(city_x), COL(city_y)}},
        {"air unit", 2100, 6499, 0, 200,
         {COL(airunit_name), COL(airunit_type), COL(airunit_hq_delay), COL(airunit_experience),
          COL(airunit_missions), COL(airunit_nonop), COL(airunit_flown),
          COL(airunit_operational)}},
        {"aircraft", 6500, 7687, 0, 54,
         {COL(aircraft_name), COL(aircraft_role), COL(aircraft_maneuver), COL(aircraft_guns),
          COL(aircraft_bombload), COL(aircraft_range), COL(aircraft_durability),
          COL(aircraft_delay), COL(aircraft_cost), COL(aircraft_pool)}},
        {"factory", 7701, 9700, 1, 400,
         {COL(factory_location), COL(factory_product), COL(factory_quantity),
          COL(factory_unknown1), COL(factory_delay)}},
        {"weapon", 9700, 11799, 0, 100,
         {COL(weapon_name), COL(weapon_attack), COL(weapon_defense), COL(weapon_delay),
          COL(weapon_cost), COL(weapon_pool)}},
        {"HQ", 11800, 12649, 0, 50,
         {COL(hq_name), COL(hq_type), COL(hq_service), COL(hq_commander), COL(hq_reporting_to),
          COL(hq_activated), COL(hq_replacement), COL(hq_unknown2)}},
        {"division", 12650, 27849, 0, 800,
         {COL(division_name), COL(division_type), COL(division_service), COL(division_hq),
          COL(division_experience), COL(division_readiness), COL(division_recon),
          COL(division_infantry), COL(division_artillery), COL(division_atg),
          COL(division_flak)}},
        {"sub-unit", 27850, 48249, 0, 1200,
         {COL(subunit_name), COL(subunit_type), COL(subunit_service), COL(subunit_attached),
          COL(subunit_weapon), COL(subunit_quantity), COL(subunit_experience),
          COL(subunit_readiness)}},
        {"corps/division unit", 48250, 51449, 0, 200,
         {COL(corps_name), COL(corps_type), COL(corps_service), COL(corps_hq),
          COL(corps_entrenchment), COL(corps_unknown1), COL(corps_unknown2)}},
        {"unit counter", 51450, 52449, 0, 250,
         {COL(counter_x), COL(counter_y), COL(counter_symbol), COL(counter_unknown1)}},
        {"commander", 52450, 54149, 0, 100,
         {COL(commander_name), COL(commander_leadership), COL(commander_political),
          COL(commander_service), COL(commander_delay)}},
    };
    return all;
}

// Keeps the cell from the layout beside the position and width it should have. The range tests
// work with the cell's own numbers; the expected ones serve HeaderAndPoolPositions.
struct NamedCell {
    const char* name;
    Cell cell;
    int32_t expected_pos;
    int32_t expected_width;
};

#define CELL(c, pos, width) NamedCell{#c, c, pos, width}

// Values that occur once instead of once per slot. header_scenario_id lies apart from the rest of
// the header: 52201 is inside the unit counter table, at counter_unknown1 of slot 1 (52200 + 1).
const std::vector<NamedCell>& cells() {
    static const std::vector<NamedCell> all = {
        CELL(header_min_x, 55051, 1),           CELL(header_min_y, 55052, 1),
        CELL(header_max_x, 55053, 1),           CELL(header_max_y, 55054, 1),
        CELL(header_date, 55055, 1),            CELL(header_month, 55056, 1),
        CELL(header_year, 55057, 1),            CELL(header_weather, 55082, 1),
        CELL(header_player, 55083, 1),          CELL(header_scenario_id, 52201, 1),
        CELL(pool_german_squads, 55062, 2),     CELL(pool_allied_squads, 55064, 2),
        CELL(pool_german_artillery, 55066, 2),  CELL(pool_allied_artillery, 55068, 2),
        CELL(pool_german_atg, 55070, 2),        CELL(pool_allied_atg, 55072, 2),
        CELL(pool_german_flak, 55074, 2),       CELL(pool_allied_aa, 55076, 2),
        CELL(pool_amphibious_points, 55088, 2), CELL(pool_airborne_points, 55092, 2),
        CELL(pool_german_political, 55094, 2),  CELL(pool_allied_political, 55096, 2),
    };
    return all;
}

// Every column and cell as a half-open byte range.
struct Range {
    std::string name;
    int32_t begin;
    // One past the last byte, so a neighbour may begin at this same number without overlapping.
    int32_t end;
};

// Flattens both lists for the tests of the whole file. A column gives one range over all its
// slots, not one per slot. What is in neither tables() nor cells() takes part in none of those
// tests.
std::vector<Range> all_ranges() {
    std::vector<Range> out;
    for (const Table& t : tables())
        for (const NamedColumn& c : t.columns) out.push_back({c.name, c.column.begin(), c.column.end()});
    for (const NamedCell& c : cells()) out.push_back({c.name, c.cell.pos, c.cell.pos + c.cell.width});
    return out;
}

// ---- Each table: slots, cell widths, and columns end to end over its bytes ----

TEST(LayoutTables, ColumnsHoldTheTableSlotsAndRunWithoutGapsOverItsBytes) {
    for (const Table& t : tables()) {
        SCOPED_TRACE(t.name);
        ASSERT_FALSE(t.columns.empty());
        // The byte at which the next column has to begin. For the cities it goes through 0, 1680,
        // 1820 and 1960 and ends at 2100, one past byte 2099.
        int32_t next = t.first_byte;
        for (const NamedColumn& c : t.columns) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.column.first, t.first_slot);
            EXPECT_EQ(c.column.count, t.slots);
            // begin() is the position of the column's first real slot and not of slot 0:
            // factory_location has its base at 7700 but must begin at 7701.
            EXPECT_EQ(c.column.begin(), next) << "gap or overlap before this column";
            next = c.column.end();
        }
        EXPECT_EQ(next, t.last_byte + 1) << "last column does not end the table";
    }
}

// Column bases and cell widths as the file map gives them (position of slot 0, or of factory 0
// for the factory columns, which have no slot 0).
TEST(LayoutTables, ColumnBasesAndCellWidths) {
    struct Case {
        Column column;
        int32_t base;
        int32_t width;
    };
    // A wrong width that a neighbouring column makes up for could still pass the end-to-end test
    // above; it cannot agree with the base and width listed here.
    const Case cases[] = {
        {city_name, 0, 12},           {city_control, 1680, 1},       {city_x, 1820, 1},
        {city_y, 1960, 1},            {airunit_name, 2100, 15},      {airunit_type, 5100, 1},
        {airunit_hq_delay, 5300, 1},  {airunit_experience, 5500, 1}, {airunit_missions, 5700, 1},
        {airunit_nonop, 5900, 1},     {airunit_flown, 6100, 1},      {airunit_operational, 6300, 1},
        {aircraft_name, 6500, 12},    {aircraft_role, 7148, 1},      {aircraft_maneuver, 7202, 1},
        {aircraft_guns, 7256, 1},     {aircraft_bombload, 7310, 1},  {aircraft_range, 7364, 1},
        {aircraft_durability, 7418, 1}, {aircraft_delay, 7472, 1},   {aircraft_cost, 7526, 1},
        {aircraft_pool, 7580, 2},     {factory_location, 7700, 1},   {factory_product, 8100, 1},
        {factory_quantity, 8500, 1},  {factory_unknown1, 8900, 1},   {factory_delay, 9300, 1},
        {weapon_name, 9700, 15},      {weapon_attack, 11200, 1},     {weapon_defense, 11300, 1},
        {weapon_delay, 11400, 1},     {weapon_cost, 11500, 1},       {weapon_pool, 11600, 2},
        {hq_name, 11800, 10},         {hq_type, 12300, 1},           {hq_service, 12350, 1},
        {hq_commander, 12400, 1},     {hq_reporting_to, 12450, 1},   {hq_activated, 12500, 1},
        {hq_replacement, 12550, 1},   {hq_unknown2, 12600, 1},       {division_name, 12650, 9},
        {division_type, 19850, 1},    {division_service, 20650, 1},  {division_hq, 21450, 1},
        {division_experience, 22250, 1}, {division_readiness, 23050, 1},
        {division_recon, 23850, 1},   {division_infantry, 24650, 1}, {division_artillery, 25450, 1},
        {division_atg, 26250, 1},     {division_flak, 27050, 1},     {subunit_name, 27850, 9},
        {subunit_type, 38650, 1},     {subunit_service, 39850, 1},   {subunit_attached, 41050, 2},
        {subunit_weapon, 43450, 1},   {subunit_quantity, 44650, 1},  {subunit_experience, 45850, 1},
        {subunit_readiness, 47050, 1}, {corps_name, 48250, 10},      {corps_type, 50250, 1},
        {corps_service, 50450, 1},    {corps_hq, 50650, 1},          {corps_entrenchment, 50850, 1},
        {corps_unknown1, 51050, 1},   {corps_unknown2, 51250, 1},    {counter_x, 51450, 1},
        {counter_y, 51700, 1},        {counter_symbol, 51950, 1},    {counter_unknown1, 52200, 1},
        {commander_name, 52450, 13},  {commander_leadership, 53750, 1},
        {commander_political, 53850, 1}, {commander_service, 53950, 1},
        {commander_delay, 54050, 1},
    };
    // Counts the columns of all tables, so that one added to tables() without a case above, or the
    // reverse, fails the test.
    size_t listed = 0;
    for (const Table& t : tables()) listed += t.columns.size();
    EXPECT_EQ(std::size(cases), listed) << "a column is missing from one of the two lists";
    for (const Case& c : cases) {
        // The cases carry no name, so the expected base identifies the failing one.
        SCOPED_TRACE(testing::Message() << "column based at " << c.base);
        // at() has to give the plain arithmetic result even for a slot that has() refuses:
        // factory_location.at(0) is 7700 although there is no factory 0.
        EXPECT_EQ(c.column.at(0), c.base);
        EXPECT_EQ(c.column.width, c.width);
    }
}

// The cells at the ends of the tables, and the slots that lie just outside them.
TEST(LayoutTables, EdgeSlots) {
    struct Case {
        const char* what;
        int32_t actual;
        int32_t expected;
    };
    // A position is base + slot * width. The name of weapon 99 lies at 9700 + 99 * 15 = 11185, and
    // its two-byte pool at 11600 + 99 * 2 = 11798, which fills the table up to byte 11799.
    const Case cases[] = {
        {"weapon 99 name", weapon_name.at(99), 11185},
        {"weapon 99 attack", weapon_attack.at(99), 11299},
        {"weapon 99 pool", weapon_pool.at(99), 11798},
        {"aircraft 53 name", aircraft_name.at(53), 7136},
        {"aircraft 53 pool", aircraft_pool.at(53), 7686},
        {"air unit 200 (slot 199) name", airunit_name.at(199), 5085},
        {"air unit 200 (slot 199) operational", airunit_operational.at(199), 6499},
        {"city 1 name", city_name.at(1), 12},
        {"city 139 Y", city_y.at(139), 2099},
        {"factory 1 location", factory_location.at(1), 7701},
        {"factory 400 delay", factory_delay.at(400), 9700},
        {"division 799 flak", division_flak.at(799), 27849},
        {"corps/division unit 199 unknown 2", corps_unknown2.at(199), 51449},
        {"counter 5 X", counter_x.at(5), 51455},
        {"commander 0 name", commander_name.at(0), 52450},
        {"sub-unit 1199 readiness", subunit_readiness.at(1199), 48249},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;

    // has() must accept the slots from first to first + count - 1. For the factories that is 1 to
    // 400, so both 0 and 401 are out.
    EXPECT_FALSE(factory_location.has(0));
    EXPECT_TRUE(factory_location.has(400));
    EXPECT_FALSE(factory_location.has(401));
    // In a table counted from 0 the slot count is itself the first number refused, here 100.
    EXPECT_TRUE(weapon_name.has(99));
    EXPECT_FALSE(weapon_name.has(100));
    EXPECT_FALSE(counter_x.has(250));
    EXPECT_FALSE(hq_name.has(50));
    EXPECT_FALSE(aircraft_name.has(54));
    EXPECT_FALSE(corps_name.has(200));
    // A negative slot would lie before the start of the file: 0 - 12 = -12 for this column.
    EXPECT_FALSE(city_name.has(-1));
}

// ---- Single values ----

TEST(LayoutCells, HeaderAndPoolPositions) {
    for (const NamedCell& c : cells()) {
        EXPECT_EQ(c.cell.pos, c.expected_pos) << c.name;
        EXPECT_EQ(c.cell.width, c.expected_width) << c.name;
    }
}

TEST(LayoutCells, FileSizeEndsAtTheLastPoolByte) {
    // The largest end is taken over all ranges, because the lists need not be in file order.
    // pool_allied_political supplies it: 55096 + 2 = 55098.
    int32_t end = 0;
    for (const Range& r : all_ranges()) end = std::max(end, r.end);
    EXPECT_EQ(end, 55098);
    // A cell added past the end fails both checks until the literal above and the constant are
    // raised together.
    EXPECT_EQ(kScenarioFileSize, end);
}

// ---- The whole file ----

TEST(LayoutFile, TablesOverlapOnlyAtTheTwoSharedBytes) {
    struct Shared {
        std::string a;
        std::string b;
        int32_t byte;
        // Set when the pair is met, so that a listed overlap which no longer exists is reported as
        // well.
        bool seen;
    };
    // The delay of factory 400 is at 9300 + 400 = 9700, the first byte of the name of weapon 0. A
    // further overlap would have to be listed here with its exact byte.
    std::vector<Shared> shared = {
        {"factory_delay", "weapon_name", 9700, false},
        {"counter_unknown1", "header_scenario_id", 52201, false},
    };
    const std::vector<Range> ranges = all_ranges();
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Starting at i + 1 meets each pair once and never compares a range with itself.
        for (size_t j = i + 1; j < ranges.size(); ++j) {
            // The common part of two half-open ranges runs from the larger begin to the smaller
            // end. Columns that merely touch, one ending at 1680 and the next beginning there,
            // give lo equal to hi and are skipped.
            const int32_t lo = std::max(ranges[i].begin, ranges[j].begin);
            const int32_t hi = std::min(ranges[i].end, ranges[j].end);
            if (lo >= hi) continue;
            bool allowed = false;
            for (Shared& s : shared) {
                const bool pair = (ranges[i].name == s.a && ranges[j].name == s.b) ||
                                  (ranges[i].name == s.b && ranges[j].name == s.a);
                // A listed pair is accepted for exactly its one byte; a wider overlap of the same
                // two still fails.
                if (pair && lo == s.byte && hi == s.byte + 1) allowed = s.seen = true;
            }
            EXPECT_TRUE(allowed) << ranges[i].name << " and " << ranges[j].name
                                 << " overlap at bytes " << lo << ".." << hi - 1;
        }
    }
    for (const Shared& s : shared)
        EXPECT_TRUE(s.seen) << s.a << " and " << s.b << " should share byte " << s.byte;
}

// Half-open ranges that no editor reads or writes.
struct Untouched {
    int32_t begin;
    int32_t end;
};
// The first range includes byte 7700, where factory 0 would have its location, so the factory
// columns must not begin before slot 1. The last one has no real end and catches a column or cell
// that reaches past the file size.
constexpr Untouched kUntouched[] = {
    {7688, 7701}, {54150, 55051}, {55058, 55062}, {55078, 55082},
    {55084, 55088}, {55090, 55092}, {55098, INT32_MAX},
};

TEST(LayoutFile, UntouchedRegionsLieOutsideEveryColumnAndCell) {
    for (const Range& r : all_ranges()) {
        for (const Untouched& u : kUntouched) {
            // Two half-open ranges are apart exactly when one ends at or before the beginning of
            // the other.
            EXPECT_TRUE(r.end <= u.begin || r.begin >= u.end)
                << r.name << " (" << r.begin << ".." << r.end - 1 << ") reaches into the untouched bytes "
                << u.begin << ".." << u.end - 1;
        }
    }
}

// Every byte of the file is either a cell of some column or value, or one of the untouched bytes:
// no column has been left out of the map.
TEST(LayoutFile, EveryByteBelowTheFileSizeBelongsSomewhere) {
    // One flag per byte of the file. Setting a flag twice does no harm, as happens at the shared
    // byte 9700.
    std::vector<bool> covered(static_cast<size_t>(kScenarioFileSize), false);
    for (const Range& r : all_ranges())
        for (int32_t b = r.begin; b < r.end && b < kScenarioFileSize; ++b)
            covered[static_cast<size_t>(b)] = true;
    // The bound on b is essential here: the last region runs to INT32_MAX, and its loop must not
    // start, since 55098 is already the file size and the vector ends there.
    for (const Untouched& u : kUntouched)
        for (int32_t b = u.begin; b < u.end && b < kScenarioFileSize; ++b)
            covered[static_cast<size_t>(b)] = true;
    // ASSERT stops at the first hole, which spares a message for each byte of a missing column.
    for (int32_t b = 0; b < kScenarioFileSize; ++b)
        ASSERT_TRUE(covered[static_cast<size_t>(b)])
            << "byte " << b << " is in no column, cell or untouched region";
}

}  // namespace
