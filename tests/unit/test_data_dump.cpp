// SPDX-License-Identifier: MIT
// The text form of a whole file: every byte in one cell or one untouched region, the lines a
// small file gives, the round trip on random files of every kind and length, and the lines
// undump refuses.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells.h"
#include "data/dump_lines.h"
#include "data/regions.h"
#include "data_helpers.h"

namespace vk::test {
namespace {

using data::FileKind;
using data::Image;

constexpr FileKind kKinds[] = {FileKind::Scenario, FileKind::Terrain, FileKind::MapData};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The cell of a table's field of a record, as file_cells holds it.
const data::FileCell& cell_of(const std::string& table_name, int number, const std::string& field) {
    const data::Table& t = table(table_name);
    const int32_t at = fields::find_field(t, field)->column.at(data::slot_of(t, number));
    return data::file_cells(
        data::kind_of_table(t))[static_cast<size_t>(data::cell_holding(data::kind_of_table(t), at))];
}

TEST(DataCells, EveryByteIsInOneCellOrOneRegionAndSharedCellsAreOne) {
    for (FileKind kind : kKinds) {
        const std::vector<data::FileCell>& cells = data::file_cells(kind);
        for (size_t i = 0; i < cells.size(); ++i)
            for (int32_t b = 0; b < cells[i].width; ++b)
                ASSERT_EQ(data::cell_holding(kind, cells[i].at + b), static_cast<int>(i))
                    << cells[i].table->name << " " << cells[i].number << " " << cells[i].field->name;
        const int32_t end = data::tables_end(kind) + 10;
        for (int32_t pos = 0; pos < end; ++pos)
            ASSERT_NE(data::cell_holding(kind, pos) >= 0, data::untouched_region_at(kind, pos) != nullptr)
                << data::kind_name(kind) << " byte " << pos;
        // Every field of every listed record is a whole cell, its own or a shared one.
        for (const data::Table& t : data::tables_of(kind))
            for (int n : data::listed_records(t))
                for (const data::Field& f : t.fields) {
                    const int32_t at = f.column.at(data::slot_of(t, n));
                    const data::FileCell& c = cells[static_cast<size_t>(data::cell_holding(kind, at))];
                    ASSERT_TRUE(c.at == at && c.width == f.column.width)
                        << t.name << " " << n << " " << f.name;
                }
    }
    // The counter table is the home of the position corps units and HQs show, and of byte 52201;
    // HQ 0's position is counter slot 0, which the counter table does not list.
    EXPECT_EQ(cell_of("corps", 5, "x").table->name, "counters");
    EXPECT_EQ(cell_of("hqs", 7, "symbol").table->name, "counters");
    EXPECT_EQ(cell_of("scenario", 0, "scenario_id").table->name, "counters");
    EXPECT_EQ(cell_of("hqs", 0, "y").table->name, "hqs");
}

TEST(DataDump, LinesOfASmallFile) {
    Image im = blank_image();
    put_name(im, table("weapons"), 7, "name", "Panzer I");
    put(im, table("weapons"), 7, "attack", 73);
    put(im, table("weapons"), 7, "pool", -3);
    // A quote, a backslash, a PC glyph (0x82 is e acute, 0x01 a smiling face) and bytes after the
    // zero byte that the editors never write there.
    put_name(im, table("weapons"), 8, "name", std::string("a\"b\\\x82\x01\0A", 8));
    put(im, table("subunits"), 302, "type", 20);
    put(im, table("corps"), 5, "x", 61);
    put(im, table("scenario"), 0, "scenario_id", 9);
    im.bytes[54200] = 0x4a;
    im.bytes.resize(55098 + 40, 0xff);
    const std::string text = data::dump_text(im);
    const std::vector<std::string> lines = lines_of(text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "length 55138");
    EXPECT_EQ(lines[1], "kind scenario");
    for (const char* line :
         {"weapons 7 name \"Panzer I\"", "weapons 7 attack 73", "weapons 7 pool -3",
          "weapons 8 name \"a\\\"b\\\\\u00e9\u263a\\x00\\x41\"", "subunits 302 type 20  # TD Bn",
          "counters 5 x 61", "counters 1 unknown1 9", "region 55130 ffffffffffffffff"})
        EXPECT_TRUE(has_line(lines, line)) << line;
    // Byte 54200 is the 51st of the region that begins at 54150: the second line's 19th byte.
    EXPECT_TRUE(has_line(lines, "region 54182 " + std::string(36, '0') + "4a" + std::string(26, '0')));
    // A shared cell once, under its home; no record names after the number.
    for (const char* prefix : {"corps 5 x ", "hqs 5 x ", "scenario 0 scenario_id ", "weapons 7 \""})
        for (const std::string& line : lines) EXPECT_NE(line.rfind(prefix, 0), 0u) << line;
    int32_t region_bytes = 0;
    for (const std::string& line : lines)
        if (line.rfind("region ", 0) == 0) {
            const size_t hex = line.find(' ', 7) + 1;
            EXPECT_LE(line.size() - hex, 64u) << line;
            region_bytes += static_cast<int32_t>(line.size() - hex) / 2;
        }
    int32_t outside = 0;
    for (int32_t pos = 0; pos < im.size(); ++pos) outside += data::cell_holding(FileKind::Scenario, pos) < 0;
    EXPECT_EQ(region_bytes, outside);
}

// A file of the kind and length with random bytes, a quarter of them zero, so that names end
// anywhere in their cells and carry bytes after their zero byte.
Image random_image(FileKind kind, int32_t length, std::mt19937& rng) {
    Image im = blank_image(kind, length);
    for (uint8_t& b : im.bytes) b = rng() % 4 == 0 ? 0 : static_cast<uint8_t>(rng());
    return im;
}

TEST(DataDump, UndumpGivesBackEveryFileByteForByte) {
    std::mt19937 rng(18);
    // Lengths that end inside a word cell and inside a name cell.
    const data::Table& weapons = table("weapons");
    const int32_t word_cut = fields::find_field(weapons, "pool")->column.at(5) + 1;
    const int32_t name_cut = fields::find_field(weapons, "name")->column.at(5) + 6;
    for (FileKind kind : kKinds) {
        const int32_t full = data::tables_end(kind);
        for (int32_t length : {0, 1, 13, 111, word_cut, name_cut, full - 1, full, full + 1, 60000}) {
            const Image im = random_image(kind, length, rng);
            const std::string text = data::dump_text(im);
            Image back;
            std::vector<data::DumpError> errors;
            ASSERT_TRUE(data::undump_text(text, back, errors))
                << data::kind_name(kind) << " " << length << ": line " << errors.front().line << ": "
                << errors.front().message;
            EXPECT_TRUE(back.bytes == im.bytes) << data::kind_name(kind) << " " << length;
            EXPECT_EQ(back.kind, kind);
            EXPECT_EQ(data::dump_text(back), text);
        }
    }
}

// A valid start, then the lines of the case.
const std::string kHead = "length 55098\nkind scenario\n";

struct Refused {
    const char* what;
    std::string text;
    int line;
    const char* message;  // a part of the message
};

TEST(DataUndump, RefusesALineItCannotReadWithItsNumber) {
    const Refused cases[] = {
        {"byte out of its cell", kHead + "weapons 7 attack 256\n", 3, "256 is outside a byte (0..255)"},
        {"word out of its cell", kHead + "weapons 7 pool 32768\n", 3, "outside a word (-32768..32767)"},
        {"negative byte", kHead + "weapons 7 attack -1\n", 3, "outside a byte"},
        {"not a number", kHead + "weapons 7 attack 7x\n", 3, "\"7x\" is not a number"},
        {"field not in the table", kHead + "weapons 7 speed 3\n", 3, "weapons has no field \"speed\""},
        {"table of another kind", kHead + "terrain 0,0 terrain 3\n", 3,
         "a scenario file holds no table terrain"},
        {"no such table", kHead + "tanks 7 attack 3\n", 3, "no table is named \"tanks\""},
        {"record not listed", kHead + "weapons 101 attack 3\n", 3, "weapons lists no record \"101\""},
        {"record twice", kHead + "weapons 7 attack 3\n\nweapons 7 attack 4\n", 5,
         "weapons 7 attack is given twice (first on line 3)"},
        {"a shared cell twice", kHead + "counters 5 x 3\ncorps 5 x 3\n", 4,
         "corps 5 x is given twice (first on line 3)"},
        {"name too long", kHead + "weapons 7 name \"0123456789abcdef\"\n", 3,
         "16 bytes, more than its cell of 15"},
        {"name not quoted", kHead + "weapons 7 name Panzer\n", 3, "a name is written in double quotes"},
        {"name not closed", kHead + "weapons 7 name \"Panzer\n", 3, "no closing quote"},
        {"unknown escape", kHead + "weapons 7 name \"a\\n\"\n", 3, "an escape other than"},
        {"character without a byte", kHead + "weapons 7 name \"\u20ac\"\n", 3, "code page 437 has no byte"},
        {"more after the value", kHead + "weapons 7 attack 3 4\n", 3, "more follows the value"},
        {"region past the length", "length 7700\nkind scenario\nregion 7690 00112233445566778899aa\n", 3,
         "the bytes 7690..7700 run past the length of 7700 bytes"},
        {"region over a cell", kHead + "region 7700 0000\n", 3, "byte 7701 is in factories 1 location"},
        {"region given twice", kHead + "region 7688 0000\nregion 7689 00\n", 4,
         "byte 7689 is given twice (first on line 3)"},
        {"region not hex", kHead + "region 7688 0g\n", 3, "not pairs of hex digits"},
        {"cell past the length", "length 100\nkind scenario\nweapons 7 attack 3\n", 3,
         "weapons 7 attack lies past the length of 100 bytes"},
        {"cut cell not 0 past the length",
         "length " + std::to_string(fields::find_field(table("weapons"), "pool")->column.at(5) + 1) +
             "\nkind scenario\nweapons 5 pool 256\n",
         3, "its bytes past it are not 0"},
        {"cell before the length", "kind scenario\nweapons 7 attack 3\nlength 55098\n", 2,
         "come before every other"},
        {"length twice", kHead + "length 5\n", 3, "the length is given twice"},
        {"length too long", "length 2147483648\nkind scenario\n", 1, "is more than"},
        {"no such kind", "length 5\nkind text\n", 2, "\"text\" is not a kind"},
        {"no length", "kind scenario\n", 0, "no length line"},
    };
    for (const Refused& c : cases) {
        Image im;
        std::vector<data::DumpError> errors;
        EXPECT_FALSE(data::undump_text(c.text, im, errors)) << c.what;
        EXPECT_TRUE(im.bytes.empty()) << c.what;
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(errors.front().line, c.line) << c.what << ": " << errors.front().message;
        EXPECT_NE(errors.front().message.find(c.message), std::string::npos)
            << c.what << ": " << errors.front().message;
    }
}

TEST(DataUndump, TakesWhatAPersonWritesLikeTheDump) {
    // Comments, blank lines, CRLF, lines in any order, a shared cell under another of its tables,
    // a map location as its cell index, escapes anywhere in a name, a stale comment.
    const std::string text =
        "# a mod of the demo\r\nlength 55098\r\nkind scenario\r\n\r\n"
        "corps 5 x 61\r\nweapons 7 name \"P\\x41nzer\\\\\"  # renamed\r\n"
        "subunits 302 type 21  # TD Bn\r\nregion 54200 4A\r\n";
    Image im;
    std::vector<data::DumpError> errors;
    ASSERT_TRUE(data::undump_text(text, im, errors)) << errors.front().line << ": " << errors.front().message;
    Image want = blank_image();
    put(want, table("counters"), 5, "x", 61);
    put_name(want, table("weapons"), 7, "name", "PAnzer\\");
    put(want, table("subunits"), 302, "type", 21);
    want.bytes[54200] = 0x4a;
    EXPECT_TRUE(im.bytes == want.bytes);

    Image map;
    ASSERT_TRUE(data::undump_text("length 11000\nkind terrain\nterrain 115 terrain 9\n", map, errors));
    EXPECT_EQ(map.bytes[115], 9);
}

}  // namespace
}  // namespace vk::test
