// SPDX-License-Identifier: MIT
// Export and import against each other on random files: into zeroed cells an export gives back
// the same bytes, into the same file it changes nothing; and import stores what the editors'
// clamps store.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "data/changes.h"
#include "data/csv.h"
#include "data/export.h"
#include "data/import.h"
#include "data_helpers.h"

namespace vk::test {
namespace {

using data::Field;
using data::Image;
using data::Table;

// A value the field's editor writes, and a name in the slot-fill form over a zeroed cell.
void random_cell(Image& im, const Table& t, int n, const Field& f, std::mt19937& rng) {
    if (f.kind == fields::Kind::Name) {
        // The length may reach the full slot, so some names fill it completely. Byte 0 is left out
        // because it would end the name early.
        std::uniform_int_distribution<int> len(0, f.name_slot), byte(1, 255);
        std::string name;
        for (int i = len(rng); i > 0; --i) name += static_cast<char>(byte(rng));
        put_name(im, t, n, f.name, name);
        return;
    }
    const std::vector<data::Range> r = data::written_ranges(f);
    // Picks a range first and a value inside it second, so a narrow range is tried as often as a
    // wide one. There must be at least one range: with none, size() - 1 would wrap around.
    const data::Range pick = r[std::uniform_int_distribution<size_t>(0, r.size() - 1)(rng)];
    put(im, t, n, f.name, std::uniform_int_distribution<int>(pick.lo, pick.hi)(rng));
}

data::Plan import_text(const Image& into, const Table& t, const std::string& csv, char separator = ',') {
    data::Plan plan(into, t);
    data::plan_csv(plan, t, "T.csv", csv, separator);
    return plan;
}

// The CSV without its `<field>_name` columns: names of the records of the file it came from, which
// another file need not hold.
std::string without_name_columns(const std::string& csv) {
    std::vector<data::CsvRow> rows;
    data::CsvError error;
    EXPECT_TRUE(data::read_csv(csv, rows, error));
    std::vector<size_t> kept;
    for (size_t c = 0; c < rows.front().fields.size(); ++c)
        if (!rows.front().fields[c].ends_with("_name")) kept.push_back(c);
    std::string out;
    for (const data::CsvRow& row : rows) {
        std::vector<std::string> fields;
        fields.reserve(kept.size());
        for (size_t c : kept) fields.push_back(row.fields[c]);
        data::append_csv_row(out, fields);
    }
    return out;
}

TEST(DataRoundTrip, ExportIntoZeroedCellsGivesBackTheBytes) {
    std::mt19937 rng(12);
    for (const Table* t : fields::all_tables()) {
        Image original = blank_image(data::kind_of_table(*t));
        for (int n : data::listed_records(*t))
            for (const Field& f : t->fields) random_cell(original, *t, n, f, rng);
        Image zeroed = blank_image(original.kind);
        const data::Plan plan = import_text(zeroed, *t, without_name_columns(data::export_csv(original, *t)));
        ASSERT_TRUE(plan.errors().empty()) << t->name << ": " << ::testing::PrintToString(plan.errors());
        EXPECT_TRUE(plan.notes().empty()) << t->name << ": " << plan.notes().front();
        const Image back = data::applied(zeroed, plan.changes());
        EXPECT_TRUE(back.bytes == original.bytes) << t->name;
    }
}

// In each form export writes: CSV, CSV with semicolons, JSON.
TEST(DataRoundTrip, ExportIntoTheSameFileChangesNothing) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3; ++round)
        for (const Table* t : fields::all_tables()) {
            Image im = blank_image(data::kind_of_table(*t));
            for (uint8_t& b : im.bytes) b = static_cast<uint8_t>(rng());
            std::vector<data::Plan> plans;
            plans.push_back(import_text(im, *t, data::export_csv(im, *t)));
            if (round == 0) {
                plans.push_back(import_text(im, *t, data::export_csv(im, *t, ';'), ';'));
                plans.emplace_back(im, *t);
                data::plan_json(plans.back(), *t, "T.json", data::export_json(im, *t));
            }
            for (const data::Plan* plan = plans.data(); plan != plans.data() + plans.size(); ++plan) {
                ASSERT_TRUE(plan->errors().empty())
                    << t->name << ": " << ::testing::PrintToString(plan->errors());
                EXPECT_TRUE(plan->changes().empty())
                    << t->name << " " << data::record_label(*t, plan->changes().front().number) << " "
                    << plan->changes().front().field->name;
            }
        }
}

// Every number field takes a value through the clamp the facts give it, and what it stores is a
// value its editor writes.
TEST(DataImport, ClampsAgreeWithTheFieldFacts) {
    const int probes[] = {-40000, -300, -1, 0, 1, 2, 49, 50, 98, 99, 100, 101, 139, 140, 199, 200,
                          221, 222, 223, 250, 251, 255, 256, 32000, 32001, 40000};
    for (const Table* t : fields::all_tables())
        for (const Field& f : t->fields) {
            if (f.kind == fields::Kind::Name || !f.choices.empty()) continue;
            const int n = data::listed_records(*t).back();
            for (int v : probes) {
                Image im = blank_image(data::kind_of_table(*t));
                put(im, *t, n, f.name, 77);  // a current value that no probe equals
                data::Plan plan(im, *t);
                plan.record(n, {given(f, std::to_string(v))});
                int want = f.clamp.apply(v);
                if (f.kind == fields::Kind::Byte) want &= 0xFF;
                if (f.kind == fields::Kind::Word && (want < INT16_MIN || want > INT16_MAX)) {
                    EXPECT_EQ(plan.errors().size(), 1u) << t->name << " " << f.name << " " << v;
                    continue;
                }
                ASSERT_TRUE(plan.errors().empty()) << t->name << " " << f.name << " " << v;
                const Image out = data::applied(im, plan.changes());
                EXPECT_EQ(data::number_value(out, f, data::slot_of(*t, n)), want)
                    << t->name << " " << f.name << " " << v;
                EXPECT_EQ(plan.notes().size(), want == v ? 0u : 1u) << t->name << " " << f.name << " " << v;
            }
        }
}

// A menu entry takes a value one of its choices stores, and refuses any other; a value equal to
// the cell's is left alone even where no choice stores it.
TEST(DataImport, MenuEntriesTakeWhatAChoiceStores) {
    struct Case {
        const char* table;
        const char* field;
        int value;
        bool taken;
    };
    const Case cases[] = {
        {"subunits", "attached_to", 799, true},  {"subunits", "attached_to", 800, false},
        {"subunits", "attached_to", 1000, true}, {"subunits", "attached_to", 1199, true},
        {"subunits", "attached_to", 1500, false}, {"subunits", "attached_to", 2049, true},
        {"subunits", "attached_to", 2050, false}, {"subunits", "attached_to", -1, false},
        {"subunits", "readiness_delay", 199, true}, {"subunits", "readiness_delay", 200, false},
        {"airunits", "hq_delay", 0, true},       {"airunits", "hq_delay", 75, true},
        {"airunits", "hq_delay", 200, false},    {"mapdata", "control", 103, true},
        {"mapdata", "control", 100, false},      {"mapdata", "control", 1, true},
    };
    for (const Case& c : cases) {
        const Table& t = table(c.table);
        const Field& f = *fields::find_field(t, c.field);
        Image im = blank_image(data::kind_of_table(t));
        put(im, t, 5, c.field, 3);
        data::Plan plan(im, t);
        plan.record(5, {given(f, std::to_string(c.value))});
        EXPECT_EQ(plan.errors().empty(), c.taken) << c.table << " " << c.field << " " << c.value;
        if (c.taken) {
            EXPECT_EQ(data::number_value(data::applied(im, plan.changes()), f, data::slot_of(t, 5)), c.value);
        }
        // The same value already in the cell is no change and no error.
        Image same = blank_image(data::kind_of_table(t));
        put(same, t, 5, c.field, c.value);
        data::Plan again(same, t);
        again.record(5, {given(f, std::to_string(c.value))});
        EXPECT_TRUE(again.errors().empty() && again.changes().empty())
            << c.table << " " << c.field << " " << c.value;
    }
}

TEST(DataImport, NamesAreStoredInTheSlotFillFormAndCut) {
    const Table& weapons = table("weapons");
    Image im = blank_image();
    const Field& name = *fields::find_field(weapons, "name");
    const int32_t at = name.column.at(5);
    for (int32_t i = 0; i < 15; ++i) im.bytes[static_cast<size_t>(at + i)] = 'z';
    im.bytes[static_cast<size_t>(at + 15)] = 'n';  // the next weapon's name

    data::Plan plan(im, weapons);
    plan.record(5, {given(name, "Pz\u00c4")});  // Ä is byte 0x8E
    Image out = data::applied(im, plan.changes());
    EXPECT_EQ(std::string(out.bytes.begin() + at, out.bytes.begin() + at + 5), std::string("Pz\x8E\0z", 5));

    data::Plan longer(im, weapons);
    longer.record(5, {given(name, "abcdefghijklmnopqrst")});
    out = data::applied(im, longer.changes());
    EXPECT_EQ(std::string(out.bytes.begin() + at, out.bytes.begin() + at + 16), "abcdefghijklmnon");
    EXPECT_EQ(longer.notes().size(), 1u);

    data::Plan bad(im, weapons);
    bad.record(5, {given(name, "Tiger \u4e00")});
    EXPECT_EQ(bad.errors().size(), 1u);
    EXPECT_TRUE(bad.changes().empty());
}

}  // namespace
}  // namespace vk::test
