// SPDX-License-Identifier: MIT
// vkdata set over many records: on random files a relative change touches exactly the cells the
// selection and the clamps say, worked out here on our own; the whole set is refused or done.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/changes.h"
#include "data/commands.h"
#include "data/import.h"
#include "data_helpers.h"
#include "helpers.h"

namespace vk::test {
namespace {

using data::Field;
using data::Image;
using data::Table;

// round(value * num / den), half away from zero, in whole numbers.
int64_t rounded_product(int64_t value, int64_t num, int64_t den) {
    const int64_t p = value * num;
    const int64_t q = (2 * std::llabs(p) + den) / (2 * den);
    return p < 0 ? -q : q;
}

// What the entry stores for a typed number: the field's clamp, then the cell's width.
int64_t stored(const Field& f, int64_t typed) {
    int v = f.clamp.apply(static_cast<int>(std::clamp<int64_t>(typed, INT32_MIN, INT32_MAX)));
    if (f.kind == fields::Kind::Byte) v &= 0xFF;
    return v;
}

TEST(DataSet, RelativeChangesOnRandomFiles) {
    struct Case {
        const char* table;
        const char* condition;  // FIELD>=LIMIT
        const char* assignment;
        int64_t num, den, add;  // the new value: round(v * num / den) + add
    };
    const Case cases[] = {
        {"weapons", "defense>=50", "attack*=1.1", 11, 10, 0},
        {"weapons", "cost>=0", "pool*=1.25", 5, 4, 0},
        {"subunits", "quantity>=100", "experience+=17", 1, 1, 17},
        {"subunits", "experience>=30", "quantity-=40", 1, 1, -40},
        {"aircraft", "range>=128", "guns*=0.7", 7, 10, 0},
        {"divisions", "recon>=0", "infantry*=2.5", 5, 2, 0},
        {"mapdata", "hq>=200", "supply*=1.5", 3, 2, 0},
    };
    std::mt19937 rng(16);
    for (const Case& c : cases) {
        const Table& t = table(c.table);
        Image im = blank_image(data::kind_of_table(t));
        for (uint8_t& b : im.bytes) b = static_cast<uint8_t>(rng());
        data::Plan plan(im, t);
        const size_t selected = data::plan_set(plan, t, "all", {c.condition}, {c.assignment});
        ASSERT_TRUE(plan.errors().empty()) << c.assignment << ": " << ::testing::PrintToString(plan.errors());
        const Image out = data::applied(im, plan.changes());

        const std::string cond(c.condition), assign(c.assignment);
        const Field& tested = *fields::find_field(t, cond.substr(0, cond.find('>')));
        const int limit = std::stoi(cond.substr(cond.find('=') + 1));
        const Field& changed = *fields::find_field(t, assign.substr(0, assign.find_first_of("+-*")));
        Image want = im;
        size_t count = 0, clamped = 0;
        for (int n : data::listed_records(t)) {
            const int slot = data::slot_of(t, n);
            if (data::number_value(im, tested, slot) < limit) continue;
            ++count;
            const int v = data::number_value(im, changed, slot);
            const int64_t typed = rounded_product(v, c.num, c.den) + c.add;
            if (typed == v) continue;
            const int64_t s = stored(changed, typed);
            clamped += s != typed;
            const int32_t at = changed.column.at(slot);
            want.bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(s & 0xFF);
            if (changed.kind == fields::Kind::Word)
                want.bytes[static_cast<size_t>(at) + 1] = static_cast<uint8_t>((s >> 8) & 0xFF);
        }
        EXPECT_EQ(selected, count) << c.assignment;
        EXPECT_GT(count, 0u) << c.assignment;
        EXPECT_TRUE(out.bytes == want.bytes) << c.assignment;
        EXPECT_EQ(plan.notes().size(), clamped) << c.assignment;
    }
}

TEST(DataSet, EachClampedCellIsReportedWithItsRecord) {
    Image im = blank_image();
    const Table& weapons = table("weapons");
    put_name(im, weapons, 3, "name", "Tiger \"II\"");
    put(im, weapons, 3, "attack", 95);
    put(im, weapons, 4, "attack", 50);
    data::Plan plan(im, weapons);
    EXPECT_EQ(data::plan_set(plan, weapons, "3-4", {}, {"attack*=1.1"}), 2u);
    EXPECT_EQ(plan.notes(),
              std::vector<std::string>{"vkdata: weapons 3 \"Tiger \"\"II\"\"\" attack: 105 clamped to 100"});
    EXPECT_EQ(plan.changes().size(), 2u);
}

// A menu entry refuses a value none of its choices stores, and one refusal refuses the whole set.
TEST(DataSet, AllOrNothing) {
    TempFile f;
    const Table& subunits = table("subunits");
    const Field& readiness = *fields::find_field(subunits, "readiness_delay");
    f.set(readiness.column.at(5), 90);
    f.set(readiness.column.at(6), 190);
    f.flush();
    std::ostringstream out, err;
    std::istringstream in;
    data::Io io{out, err, in};
    EXPECT_EQ(data::run_set(f.path(), std::nullopt, "subunits", "5,6", {}, {"readiness_delay+=20"},
                            data::WriteFlags{}, io),
              1)
        << err.str();
    EXPECT_NE(err.str().find("vkdata: subunits 6 \"\" readiness_delay: 210 is not a value the entry stores "
                             "(0..199)"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(f.read(), f.image());
    // A selection of no record: one line, nothing written.
    err.str("");
    EXPECT_EQ(data::run_set(f.path(), std::nullopt, "subunits", "all", {"readiness_delay>199"},
                            {"readiness_delay=0"}, data::WriteFlags{}, io),
              1);
    EXPECT_EQ(err.str(),
              "vkdata: " + f.path() + ": the selection holds no record of subunits: nothing written\n");
    EXPECT_EQ(f.read(), f.image());
    // A name the look-up cannot take refuses the set before any record.
    err.str("");
    EXPECT_EQ(
        data::run_set(f.path(), std::nullopt, "subunits", "all", {}, {"type=Tank"}, data::WriteFlags{}, io),
        1);
    EXPECT_NE(err.str().find("vkdata: type \"Tank\": one of Tank Regt (17), Tank Bn (19), Anti-Tank (35)\n"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(f.read(), f.image());
}

}  // namespace
}  // namespace vk::test
