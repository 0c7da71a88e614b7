// SPDX-License-Identifier: MIT
// The field facts held against the editors as they run: every label on its record screen, every
// entry storing what its clamp says in its own cell and nowhere else, and every numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/fields.h"
#include "scenario/mapgrid.h"

namespace vk {
namespace {

using fields::Choice;
using fields::Field;
using fields::Kind;
using fields::Table;

// How each editor is started and where it shows its record number.
struct EditorUnderTest {
    std::string_view editor;
    test::Editor run;
    int number_col;  // the record number on row 2; -1 where the editor shows none
};

constexpr EditorUnderTest kEditors[] = {
    {"AFV", AFV, 25}, {"AC", AC, 20}, {"AG", AG, 25},   {"SUB", SUB, 25},         {"DIV", DIV, 25},
    {"C", C, 25},     {"U", U, 25},   {"HQ", HQ, 25},   {"CDR", CDR, 25},         {"CITY", CITY, 20},
    {"F", F, 25},     {"P", P, -1},   {"SCN", SCN, -1}, {"EDITMAP", EDITMAP, -1}, {"MAP", MAP, -1},
};

const EditorUnderTest& editor_of(const Table& t) {
    for (const EditorUnderTest& e : kEditors)
        if (e.editor == t.editor) return e;
    ADD_FAILURE() << "no editor " << t.editor << " for table " << t.name;
    return kEditors[0];
}

bool is_map(const Table& t) { return t.name == "terrain" || t.name == "mapdata"; }

size_t file_size(const Table& t) {
    if (t.name == "terrain") return size_t(mapgrid::kTerrainFileSize);
    if (t.name == "mapdata") return size_t(mapgrid::kMapDataSize);
    return size_t(layout::kScenarioFileSize);
}

// A file for the table's editor whose every byte is set, so a stray write of any value shows.
// With `zeros`, a file of zeros, on which every record screen shows its plain form.
struct Fixture {
    const Table& table;
    TempFile file;
    explicit Fixture(const Table& t, bool zeros = false)
        : table(t),
          file(file_size(t), t.name == "terrain"   ? "VK.MAP"
                             : t.name == "mapdata" ? "TEST.MD"
                                                   : "TEST.OB") {
        if (zeros) return;
        for (size_t i = 0; i < file.image().size(); ++i)
            file.set(i, static_cast<uint8_t>((i * 37 + 11) % 251));
        file.flush();
    }
};

// The file as it is on disk now, read in one go (these tests read it after every entry).
std::vector<uint8_t> on_disk(const TempFile& t) {
    std::vector<uint8_t> bytes(std::filesystem::file_size(t.path()));
    std::ifstream in(t.path(), std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The bytes on disk are the fixture's image but for the `count` bytes from `at`, and the file
// kept its length.
::testing::AssertionResult changed_only_in(const std::vector<uint8_t>& bytes, const TempFile& t, size_t at,
                                           size_t count) {
    const std::vector<uint8_t>& image = t.image();
    if (bytes.size() != image.size())
        return ::testing::AssertionFailure()
               << "the file is " << bytes.size() << " bytes long, was " << image.size();
    for (auto [from, to] : {std::pair{size_t(0), at}, std::pair{at + count, image.size()}}) {
        // memcmp first: a byte-by-byte walk of every file after every entry is slow in a debug build.
        if (std::memcmp(image.data() + from, bytes.data() + from, to - from) == 0) continue;
        for (size_t i = from; i < to; ++i)
            if (bytes[i] != image[i])
                return ::testing::AssertionFailure()
                       << "byte " << i << " changed from " << int(image[i]) << " to " << int(bytes[i])
                       << ", outside the " << count << " bytes from " << at;
    }
    return ::testing::AssertionSuccess();
}

// Starts the table's editor on the fixture with `keys` typed on its record screen; the map data
// editor is told the file name first.
test::EditorRun& run_keys(test::EditorRun& w, Fixture& fx, const std::string& keys) {
    if (fx.table.name == "mapdata") w.term.type(fx.file.path() + "\r");
    w.term.type(keys);
    const EditorUnderTest& e = editor_of(fx.table);
    if (fx.table.name == "terrain") {
        test::InFolder here(fx.file.dir());
        w.run(e.run, "SCENARIO.OB");
    } else {
        w.run(e.run, fx.file.path());
    }
    return w;
}

// The keys that bring the record screen to the record that entries are probed on, and that
// record: the last one stepping reaches (so the slot offset shows), a map location away from
// both ends, or the one record of the pool block and the scenario header.
struct Probed {
    std::string keys;
    int number;
};

Probed probed_record(const Table& t) {
    if (is_map(t)) return {"s" + std::to_string(7 * 100 + 3) + "\r", mapgrid::index(7, 3)};
    if (editor_of(t).number_col < 0) return {"", 0};
    return {"s" + std::to_string(t.numbers.last_stepped) + "\r", t.numbers.last_stepped};
}

// Typed numbers at and past both bounds of a clamp (the console's extreme where a side has none),
// and a small negative.
std::vector<int> probes(const Clamp& c) {
    std::vector<int> v = {-7};
    if (c.below != INT_MIN)
        v.insert(v.end(), {c.below - 1, c.below});
    else
        v.push_back(-32767);
    if (c.above != INT_MAX)
        v.insert(v.end(), {c.above, c.above + 1});
    else
        v.push_back(32767);
    return v;
}

// The bytes a stored number takes in the file.
std::vector<uint8_t> stored_bytes(Kind kind, int value) {
    if (kind == Kind::Word) {
        const auto w = static_cast<uint16_t>(static_cast<int16_t>(value));
        return {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)};
    }
    return {static_cast<uint8_t>(value & 0xFF)};
}

// Runs one entry on the probed record and checks that its cell holds `expected` and that no
// other byte of the file changed. The cell starts as a value other than the one expected.
void check_entry(Fixture& fx, const Field& f, const std::string& entry_keys, int expected,
                 const std::string& what) {
    const Probed p = probed_record(fx.table);
    const auto at = size_t(f.column.at(fx.table.numbers.slot(p.number)));
    const std::vector<uint8_t> want = stored_bytes(f.kind, expected);
    const std::vector<uint8_t> other = stored_bytes(f.kind, expected + 77);
    for (size_t i = 0; i < want.size(); ++i) fx.file.set(at + i, other[i]);
    fx.file.flush();
    test::EditorRun w;
    run_keys(w, fx, p.keys + entry_keys);
    const std::vector<uint8_t> bytes = on_disk(fx.file);
    ASSERT_GE(bytes.size(), at + want.size()) << what;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + long(at), bytes.begin() + long(at + want.size())), want)
        << what << "\n"
        << test::dump(w.screen());
    EXPECT_TRUE(changed_only_in(bytes, fx.file, at, want.size())) << what;
    // The next probe starts from the file as it is now.
    for (size_t i = 0; i < want.size(); ++i) fx.file.set(at + i, want[i]);
}

std::string field_name(const Table& t, const Field& f) {
    return std::string(t.name) + "." + std::string(f.name);
}

TEST(FieldFacts, LabelsStandOnTheRecordScreenInScreenOrder) {
    for (const Table* t : fields::all_tables()) {
        // A delay shows over the readiness/delay label: the zeros show readinesses.
        Fixture fx(*t, true);
        test::EditorRun w;
        run_keys(w, fx, "");
        const Screen& s = w.screen();
        int last_row = -1;
        for (const Field& f : t->fields) {
            // The terrain editor labels its one value without a key; its key stands in the help.
            const std::string label =
                t->name == "terrain" ? std::string(f.label) + ":"
                                     : "(" + std::string(1, f.letter) + ")  " + std::string(f.label) + ":";
            int row = -1;
            for (int r = last_row + 1; r < kRows && row < 0; ++r)
                if (test::text_at(s, r, 0, label.size()) == label) row = r;
            ASSERT_GE(row, 0) << field_name(*t, f) << ": \"" << label << "\" not below row " << last_row
                              << "\n"
                              << test::dump(s);
            EXPECT_TRUE(shows(s, row, 0, label, kLightCyan)) << field_name(*t, f);
            last_row = row;
        }
    }
}

TEST(FieldFacts, NumberEntriesStoreTheirClamp) {
    for (const Table* t : fields::all_tables()) {
        Fixture fx(*t);
        for (const Field& f : t->fields) {
            if (f.kind == Kind::Name || !f.choices.empty()) continue;
            for (int v : probes(f.clamp))
                check_entry(fx, f, std::string(1, f.letter) + std::to_string(v) + "\r", f.clamp.apply(v),
                            field_name(*t, f) + " typed " + std::to_string(v));
        }
    }
}

TEST(FieldFacts, MenuEntriesStoreTheClampOfTheirChoice) {
    int menus = 0;
    for (const Table* t : fields::all_tables()) {
        Fixture fx(*t);
        for (const Field& f : t->fields) {
            if (f.choices.empty()) continue;
            ++menus;
            for (const Choice& c : f.choices) {
                const std::string what = field_name(*t, f) + " choice " + std::string(1, c.key);
                // The map control answer is the choice itself, typed as a line; it takes no number.
                if (t->name == "mapdata") {
                    check_entry(fx, f, std::string(1, f.letter) + c.key + "\r", c.clamp.apply(0) + c.add,
                                what);
                    continue;
                }
                for (int v : probes(c.clamp))
                    check_entry(fx, f, std::string(1, f.letter) + c.key + std::to_string(v) + "\r",
                                c.clamp.apply(v) + c.add, what + " typed " + std::to_string(v));
            }
        }
    }
    EXPECT_EQ(menus, 5);  // hq/delay, attached-to, two readiness/delays, map control
}

TEST(FieldFacts, NameEntriesStoreTheSlotFillForm) {
    const std::string long_name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    for (const Table* t : fields::all_tables()) {
        Fixture fx(*t);
        for (const Field& f : t->fields) {
            if (f.kind != Kind::Name) continue;
            ASSERT_GT(f.name_slot, 2) << field_name(*t, f);
            ASSERT_LE(f.name_slot, f.column.width) << field_name(*t, f);
            const Probed p = probed_record(*t);
            const auto at = size_t(f.column.at(t->numbers.slot(p.number)));
            struct Case {
                std::string typed;
                std::string stored;  // the bytes written from the cell's start
            };
            const Case cases[] = {
                {"Ab", std::string("Ab") + '\0'},
                {long_name, long_name.substr(0, size_t(f.name_slot))},
            };
            for (const Case& c : cases) {
                fx.file.flush();
                test::EditorRun w;
                run_keys(w, fx, p.keys + std::string(1, f.letter) + c.typed + "\r");
                const std::vector<uint8_t> bytes = on_disk(fx.file);
                EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                          c.stored)
                    << field_name(*t, f) << " typed " << c.typed;
                EXPECT_TRUE(changed_only_in(bytes, fx.file, at, c.stored.size())) << field_name(*t, f);
            }
        }
    }
}

TEST(FieldFacts, NumberingIsTheEditorsOwn) {
    for (const Table& t : fields::scenario_tables()) {
        const EditorUnderTest& e = editor_of(t);
        const fields::Numbering& n = t.numbers;
        if (e.number_col < 0) {
            EXPECT_TRUE(n.first == 0 && n.last_stepped == 0 && n.last_selectable == 0) << t.name;
            continue;
        }
        Fixture fx(t);
        auto select = [](int number) { return "s" + std::to_string(number) + "\r"; };
        struct Case {
            std::string what;
            std::string keys;
            bool step;
            int shown;
        };
        const Case cases[] = {
            {"opens on", "", false, n.first},
            {"steps onto last_stepped", select(n.last_stepped - 1), true, n.last_stepped},
            {"wraps after last_stepped", select(n.last_stepped), true, n.first},
            {"select below first", select(n.first - 1), false, n.first},
            {"select reaches last_selectable", select(n.last_selectable), false, n.last_selectable},
            {"select above last_selectable", select(n.last_selectable + 1), false, n.last_selectable},
        };
        for (const Case& c : cases) {
            test::EditorRun w;
            w.term.type(c.keys);
            if (c.step) w.term.press(kKeyRight);
            w.run(e.run, fx.file.path());
            EXPECT_TRUE(shows(w.screen(), 2, e.number_col, num(c.shown))) << t.name << ": " << c.what;
        }
    }
}

TEST(FieldFacts, MapLocationsWrapAfterTheLastCell) {
    for (const Table& t : fields::map_tables()) {
        ASSERT_EQ(t.numbers.first, 0) << t.name;
        ASSERT_EQ(t.numbers.last_stepped, mapgrid::kLastCell) << t.name;
        ASSERT_EQ(t.numbers.last_selectable, mapgrid::kLastCell) << t.name;
        Fixture fx(t);
        // Row 4 shows the X and Y of the location.
        auto location_row = [&](const std::string& keys) {
            test::EditorRun w;
            return test::row_text(run_keys(w, fx, keys).screen(), 4);
        };
        const std::string at_first = location_row("");
        EXPECT_EQ(at_first.substr(20, 16), num(0) + "    " + num(0)) << t.name;
        EXPECT_EQ(location_row("s10999\r").substr(20, 16), num(109) + "    " + num(99)) << t.name;
        EXPECT_EQ(location_row("s10999\rx"), at_first) << t.name << ": next X from the last cell";
    }
}

TEST(FieldFacts, EveryColumnLiesInsideItsFile) {
    for (const Table* t : fields::all_tables())
        for (const Field& f : t->fields) {
            EXPECT_GE(f.column.begin(), 0) << field_name(*t, f);
            EXPECT_LE(size_t(f.column.end()), file_size(*t)) << field_name(*t, f);
            if (f.kind == Kind::Name)
                EXPECT_GE(f.column.width, f.name_slot) << field_name(*t, f);
            else
                EXPECT_EQ(f.column.width, f.kind == Kind::Byte ? 1 : 2) << field_name(*t, f);
        }
}

TEST(FieldFacts, NamesLabelsAndLettersAreWellFormedAndUnique) {
    for (const Table* t : fields::all_tables()) {
        std::set<std::string_view> names;
        std::set<char> letters;
        for (const Field& f : t->fields) {
            EXPECT_TRUE(names.insert(f.name).second) << field_name(*t, f) << " twice";
            EXPECT_TRUE(letters.insert(f.letter).second)
                << field_name(*t, f) << ": letter " << f.letter << " twice";
            EXPECT_TRUE(f.letter >= 'a' && f.letter <= 'z') << field_name(*t, f);
            EXPECT_TRUE(!f.name.empty() && std::all_of(f.name.begin(), f.name.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            })) << field_name(*t, f);
            EXPECT_TRUE(!f.label.empty() && f.label.back() != ':' && f.label.front() != '(')
                << field_name(*t, f);
            EXPECT_EQ(fields::find_field(*t, f.name), &f) << field_name(*t, f);
        }
        EXPECT_EQ(fields::find_field(*t, "no_such_field"), nullptr);
    }
}

TEST(FieldFacts, TablesByName) {
    const std::vector<std::string_view> scenario = {
        "weapons", "aircraft",   "airunits", "subunits",  "divisions", "corps",   "counters",
        "hqs",     "commanders", "cities",   "factories", "pools",     "scenario"};
    std::vector<std::string_view> got;
    for (const Table& t : fields::scenario_tables()) got.push_back(t.name);
    EXPECT_EQ(got, scenario);
    got.clear();
    for (const Table& t : fields::map_tables()) got.push_back(t.name);
    EXPECT_EQ(got, (std::vector<std::string_view>{"terrain", "mapdata"}));
    for (const Table* t : fields::all_tables()) EXPECT_EQ(fields::find_table(t->name), t);
    EXPECT_EQ(fields::find_table("weapon"), nullptr);
    EXPECT_EQ(fields::find_table(""), nullptr);
}

TEST(FieldFacts, RecordsInTable) {
    struct Case {
        const char* table;
        int number;
        bool in;
    };
    const Case cases[] = {
        {"weapons", 0, false},     {"weapons", 1, true},     {"weapons", 99, true},
        {"weapons", 100, false},   {"aircraft", 0, true},    {"aircraft", 53, true},
        {"aircraft", 54, false},   {"airunits", 0, false},   {"airunits", 200, true},
        {"airunits", 201, false},  {"hqs", 0, true},         {"hqs", 50, false},
        {"commanders", 99, true},  {"factories", 400, true}, {"factories", 0, false},
        {"pools", 0, true},        {"pools", 1, false},      {"terrain", 10999, true},
        {"mapdata", 11000, false},
    };
    for (const Case& c : cases) {
        const Table* t = fields::find_table(c.table);
        ASSERT_NE(t, nullptr) << c.table;
        EXPECT_EQ(fields::record_in_table(*t, c.number), c.in) << c.table << " " << c.number;
    }
    // Every record that stepping reaches is a whole record of its table.
    for (const Table* t : fields::all_tables())
        for (int n = t->numbers.first; n <= t->numbers.last_stepped; ++n)
            ASSERT_TRUE(fields::record_in_table(*t, n)) << t->name << " " << n;
}

}  // namespace
}  // namespace vk
