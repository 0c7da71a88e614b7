// SPDX-License-Identifier: MIT
// vkdata's guards before it writes: the kind of a file by its name and what its length says, the
// refusal of a file not of its kind, the output writer that never writes over an input, and the
// success line of a write; and the edges the writes rest on: a word's bounds, the map's edges,
// numbers in JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "data/changes.h"
#include "data/export.h"
#include "data/output.h"
#include "data/write.h"
#include "data/write_checks.h"
#include "data_helpers.h"
#include "helpers.h"

namespace vk::test {
namespace {

using data::FileKind;

// The ending alone decides, with case folded: .map is terrain, .md is map data, and the other
// names here fall back to scenario. Near misses do not count, so X.MAPS, x.mdx and a bare MAP are
// scenarios, and old.MAP/DEMO shows that a folder's ending says nothing about the file inside it.
TEST(DataKind, ByTheNamesEnding) {
    const struct {
        const char* path;
        FileKind kind;
    } cases[] = {
        {"VK.MAP", FileKind::Terrain},        {"vk2.map", FileKind::Terrain},
        {"maps/Copy.Map", FileKind::Terrain}, {"DEMO.MD", FileKind::MapData},
        {"r2.md", FileKind::MapData},         {"DEMO.OB", FileKind::Scenario},
        {"MAP", FileKind::Scenario},          {"X.MAPS", FileKind::Scenario},
        {"x.mdx", FileKind::Scenario},        {"old.MAP/DEMO", FileKind::Scenario},
        {"NOTES.TXT", FileKind::Scenario},
    };
    for (const auto& c : cases) EXPECT_EQ(data::kind_of_name(c.path), c.kind) << c.path;
}

// A scenario is doubted when its length is exactly that of another kind: 11000 raises a doubt,
// 30000 does not. Terrain is stricter: 5000 bytes fit no kind, and the doubt then points to
// scenario.
TEST(DataKind, ALengthThatSaysOtherwiseNamesTheKindThatFits) {
    const struct {
        FileKind kind;
        int64_t size;
        // Copied to kind_given. When it is true the doubt stays silent, as the second scenario of
        // 11000 bytes shows.
        bool given;
        const char* says;  // a part of kind_doubt, or "" for none
    } cases[] = {
        {FileKind::Scenario, 55098, false, ""},
        {FileKind::Scenario, 30000, false, ""},
        {FileKind::Scenario, 11000, false,
         "11000 bytes, the length of a terrain map, not of a scenario file: "
         "--kind terrain reads it as one"},
        {FileKind::Scenario, 55000, false, "--kind mapdata"},
        {FileKind::Scenario, 11000, true, ""},  // --kind scenario was given
        {FileKind::Terrain, 11000, false, ""},
        {FileKind::Terrain, 55098, false, "--kind scenario"},
        {FileKind::Terrain, 55000, false, "--kind mapdata"},
        {FileKind::Terrain, 5000, false, "5000 bytes, but a terrain map has 11000: --kind scenario"},
        {FileKind::MapData, 55000, false, ""},
        {FileKind::MapData, 55098, false, "--kind scenario"},
    };
    for (const auto& c : cases) {
        // The image is asked for with length 0, so the doubt has to come from the file_size and
        // kind_given set below and not from the bytes held.
        data::Image im = blank_image(c.kind, 0);
        im.file_size = c.size;
        im.kind_given = c.given;
        const std::string doubt = data::kind_doubt(im);
        // An empty text is found at position 0 of any string, so the find below would pass
        // whatever the doubt said. Expecting none therefore needs an exact comparison.
        if (std::string(c.says).empty())
            EXPECT_EQ(doubt, "") << c.size;
        else
            EXPECT_NE(doubt.find(c.says), std::string::npos) << c.size << ": " << doubt;
    }
}

// A file shorter than its kind is refused, by as little as one byte (55097 against 55098), while a
// longer one is accepted. A scenario that is long enough is still refused when all its bytes read
// as text; terrain of 11000 letters is not.
TEST(DataWriteChecks, OnlyIntoAFileOfItsKind) {
    // Builds an image of the given length with every byte the same. The name F is what each
    // refusal must open with.
    auto image = [](FileKind kind, size_t size, char fill) {
        data::Image im = blank_image(kind, static_cast<int32_t>(size));
        std::fill(im.bytes.begin(), im.bytes.end(), static_cast<uint8_t>(fill));
        im.name = "F";
        return im;
    };
    // The ending of a refusal that carries no doubt about the kind. The last case spells out its
    // own, because there the doubt stands inside the parentheses, after "writes anyway".
    const std::string tail = ": nothing written (--force writes anyway)";
    // One zero byte among 60000 letters is enough for the file to count as binary, so it is
    // written.
    data::Image text_with_zero = image(FileKind::Scenario, 60000, 'a');
    text_with_zero.bytes[100] = 0;
    // The byte 0xFF occurs nowhere in valid UTF-8, so this one byte keeps the file from counting
    // as text although it holds no zero.
    data::Image not_utf8 = image(FileKind::Scenario, 60000, 'a');
    not_utf8.bytes[100] = 0xFF;
    const struct {
        data::Image im;
        std::string refusal;
    } cases[] = {
        {image(FileKind::Scenario, 55098, 0), ""},
        {image(FileKind::Scenario, 60000, 0), ""},  // longer than a scenario file: written as today
        {image(FileKind::Scenario, 55097, 0), "F: 55097 bytes, a scenario file has 55098" + tail},
        {image(FileKind::Scenario, 0, 0), "F: 0 bytes, a scenario file has 55098" + tail},
        {image(FileKind::Scenario, 60000, 'a'),
         "F: 60000 bytes of text (no zero byte, all UTF-8), a scenario file is binary" + tail},
        {text_with_zero, ""},
        {not_utf8, ""},
        {image(FileKind::Terrain, 11000, 'a'), ""},  // terrain levels are text bytes too
        {image(FileKind::Terrain, 10999, 1), "F: 10999 bytes, a terrain map has 11000" + tail},
        {image(FileKind::MapData, 54999, 1), "F: 54999 bytes, a map data file has 55000" + tail},
        {image(FileKind::Scenario, 11000, 1),
         "F: 11000 bytes, a scenario file has 55098: nothing written (--force writes anyway; the length of a "
         "terrain map, not of a scenario file: --kind terrain reads it as one)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::write_refusal(c.im), c.refusal) << c.im.size();
        // Fresh streams for each case, so that err below holds the message of this image alone.
        std::ostringstream out, err;
        std::istringstream in;
        data::Io io{out, err, in};
        // Without force the answer must agree with write_refusal: true exactly when the refusal is
        // empty, and otherwise the same text goes to err as one line after "vkdata: ".
        EXPECT_EQ(data::may_write_into(c.im, false, io), c.refusal.empty());
        EXPECT_EQ(err.str(), c.refusal.empty() ? "" : "vkdata: " + c.refusal + "\n");
        // Force is tried last, after err was compared, so only its answer counts here and not what
        // it may print.
        EXPECT_TRUE(data::may_write_into(c.im, true, io));
    }
}

class DataOutput : public ::testing::Test {
protected:
    // A path beside the input, in the folder of file_, so that links and new files end up next to
    // it.
    std::string at(const std::string& name) const { return (file_.dir() / name).string(); }
    // Counts line ends, so a message that lacks its final newline counts as 0 lines.
    static long lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }
    // Reads in binary mode to compare exact bytes. A file that cannot be opened gives an empty
    // string.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Both streams are emptied first, so out_ and err_ afterwards tell of the latest call only.
    bool write(const std::string& out_path, const std::vector<std::string>& inputs, std::string_view bytes) {
        out_.str("");
        err_.str("");
        return data::write_output(out_path, inputs, bytes, io_);
    }

    TempFile file_{100, "IN.OB"};
    std::ostringstream out_, err_;
    std::istringstream in_;
    // Declared after the three streams because it refers to them, and members are initialised in
    // the order of their declaration.
    data::Io io_{out_, err_, in_};
};

// The guard has to recognise the file and not its spelling: the same path, a path with ./ in it, a
// hard link and a symbolic link all lead to IN.OB.
TEST_F(DataOutput, NeverOverAnInputByAnyPath) {
    const std::string in = file_.path();
    const std::string before = contents(in);
    // A hard link is a second name of equal standing, so resolving paths would not reveal it; only
    // the identity of the file does.
    ASSERT_EQ(::link(in.c_str(), at("hard.OB").c_str()), 0);
    // The target is relative and is resolved from the link's own folder, where IN.OB lies.
    ASSERT_EQ(::symlink("IN.OB", at("link.csv").c_str()), 0);
    for (const std::string& out : {in, at("./IN.OB"), at("hard.OB"), at("link.csv")}) {
        // The real input stands second in the list, after a name that does not exist, so the check
        // may not stop at the first entry.
        EXPECT_FALSE(write(out, {at("other"), in}, "new bytes")) << out;
        EXPECT_EQ(contents(in), before) << out;
        EXPECT_EQ(lines(err_.str()), 1) << err_.str();
        EXPECT_NE(err_.str().find(out), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str(), "");
    }
    // The three entries are IN.OB, hard.OB and link.csv; a fourth would be something a refused
    // write left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.dir()), {}), 3);  // no temporary
}

TEST_F(DataOutput, DashIsStandardOutputAndAFileIsWrittenWhole) {
    EXPECT_TRUE(write("-", {file_.path()}, "to stdout"));
    EXPECT_EQ(out_.str(), "to stdout");
    // An empty output path means standard output, just as "-" does.
    EXPECT_TRUE(write("", {file_.path()}, "also"));
    EXPECT_EQ(out_.str(), "also");
    // A name that is no input, new or older, is written whole; merge may name OURS as OUT by
    // leaving it out of the inputs.
    EXPECT_TRUE(write(at("new.csv"), {file_.path()}, "new"));
    EXPECT_EQ(contents(at("new.csv")), "new");
    EXPECT_TRUE(write(at("new.csv"), {file_.path()}, "newer"));
    EXPECT_EQ(contents(at("new.csv")), "newer");
    // The same file that was refused as an input is accepted here, since only the names in the
    // list are guarded.
    EXPECT_TRUE(write(file_.path(), {}, "ours"));
    EXPECT_EQ(contents(file_.path()), "ours");
    EXPECT_EQ(out_.str(), "");
    // A failed write says so in one line and leaves nothing.
    EXPECT_FALSE(write(at("no/such/folder"), {}, "x"));
    EXPECT_EQ(lines(err_.str()), 1) << err_.str();
}

// Cells are the number of changes, records the distinct numbers among them: 5, 5, 6 on the map
// gives 3 cells in 2 locations. The noun follows the count, some nouns keep one form (corps,
// aircraft), and pools are named without a count.
TEST(DataWrite, TheSuccessLineCountsCellsAndRecords) {
    const data::Image im = blank_image();
    // All changes go to the table's first field, so {5, 5} names the same cell twice and still
    // counts as 2. Each change points into the table, which must outlive it.
    auto changes = [](const data::Table& t, const std::vector<int>& numbers) {
        std::vector<data::Change> cs;
        cs.reserve(numbers.size());
        for (int n : numbers) cs.push_back({&t, n, &t.fields.front(), 0, "x"});
        return cs;
    };
    const struct {
        const char* table;
        std::vector<int> numbers;
        const char* line;
    } cases[] = {
        {"weapons", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "T.OB: 9 cells changed in 9 weapons"},
        {"weapons", {5, 5}, "T.OB: 2 cells changed in 1 weapon"},
        {"cities", {3}, "T.OB: 1 cell changed in 1 city"},
        {"factories", {3, 4}, "T.OB: 2 cells changed in 2 factories"},
        {"corps", {7}, "T.OB: 1 cell changed in 1 corps"},
        {"aircraft", {0}, "T.OB: 1 cell changed in 1 aircraft"},
        {"hqs", {0}, "T.OB: 1 cell changed in 1 hq"},
        {"pools", {0, 0, 0}, "T.OB: 3 cells changed in pools"},
        {"mapdata", {5, 5, 6}, "T.OB: 3 cells changed in 2 locations"},
        {"weapons", {}, "T.OB: no cell changed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::changed_summary(im, table(c.table), changes(table(c.table), c.numbers)), c.line);
}

// A word is a signed 16-bit number. One step past either end, 32768 or -32769, has to be an error
// and may not wrap round to the other end.
TEST(DataEdges, AWordTakesItsWholeRange) {
    const data::Table& t = table("aircraft");
    const data::Field* pool = fields::find_field(t, "pool");
    const data::Image im = blank_image();
    for (const auto& [text, ok] : std::vector<std::pair<std::string, bool>>{
             {"32767", true}, {"-32768", true}, {"-1", true}, {"32768", false}, {"-32769", false}}) {
        data::Plan plan(im, t);
        plan.record(3, {given(*pool, text)});
        EXPECT_EQ(plan.errors().empty(), ok) << text;
        if (!ok) continue;
        ASSERT_EQ(plan.changes().size(), 1u) << text;
        // applied returns a new image and im stays blank, so every text starts from the same
        // state.
        const data::Image after = data::applied(im, plan.changes());
        EXPECT_EQ(data::number_value(after, *pool, data::slot_of(t, 3)), std::stoi(text)) << text;
    }
}

// A location is numbered y * 110 + x, so 109,99 is 10999, the last of 11000. Each coordinate needs
// its own check: 110,0 would give 110, which is also the number of 0,1.
TEST(DataEdges, AMapLocationLiesOnTheMap) {
    for (const char* name : {"terrain", "mapdata"}) {
        const data::Table& t = table(name);
        int n = -1;
        EXPECT_TRUE(data::parse_record(t, "109,99", n));
        EXPECT_EQ(n, 99 * 110 + 109);
        EXPECT_TRUE(data::parse_record(t, "0,0", n));
        EXPECT_EQ(n, 0);
        for (const char* off : {"110,0", "110,5", "0,100", "-1,0", "0,-1", "11000,0"})
            EXPECT_FALSE(data::parse_record(t, off, n)) << name << " " << off;
    }
}

TEST(DataEdges, JsonNumbersAreNumbers) {
    data::Image im = blank_image();
    put(im, table("weapons"), 7, "attack", 73);
    put(im, table("aircraft"), 3, "pool", -5);
    for (const char* name : {"weapons", "aircraft", "corps", "scenario"}) {
        const data::Table& t = table(name);
        const auto all = nlohmann::json::parse(data::export_json(im, t));
        // An empty array would let the loop below pass without checking a record.
        ASSERT_FALSE(all.empty());
        for (const auto& record : all) {
            EXPECT_TRUE(record["number"].is_number_integer());
            for (const data::Field& f : t.fields) {
                // The record is const, and operator[] then requires the key to exist, so every
                // field of the table has to be exported under its name.
                const auto& v = record[std::string(f.name)];
                // Only Name fields are strings. A coded field stays a number even where the
                // editors show a name for it.
                EXPECT_EQ(v.is_string(), f.kind == fields::Kind::Name) << name << " " << f.name << " " << v;
                EXPECT_EQ(v.is_number_integer(), f.kind != fields::Kind::Name) << name << " " << f.name;
            }
        }
    }
    // Weapons are numbered from 1 and the array from 0, so weapon 7 is element 6.
    EXPECT_EQ(nlohmann::json::parse(data::export_json(im, table("weapons")))[6]["attack"], 73);
    // Aircraft are numbered from 0, so number and position agree. The -5 must come out signed.
    EXPECT_EQ(nlohmann::json::parse(data::export_json(im, table("aircraft")))[3]["pool"], -5);
}

}  // namespace
}  // namespace vk::test
