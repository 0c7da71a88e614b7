// SPDX-License-Identifier: MIT
// diff, check, where and refs on small fixtures with known answers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/changes.h"
#include "data/check.h"
#include "data/commands.h"
#include "data/diff.h"
#include "data_helpers.h"
#include "helpers.h"

namespace vk::test {
namespace {

using data::Image;

// Renders the findings as printed lines in the order check_image returns them, so comparing the
// result with a list tests the wording and the ranking together.
std::vector<std::string> check_lines(const Image& im) {
    std::vector<std::string> out;
    for (const data::Finding& f : data::check_image(im)) out.push_back(data::finding_line(im, f));
    return out;
}

// The edits are made in a different order from the expected lines: the weapon change comes first
// here and is reported third, and byte 7690 is changed last of the three untouched bytes and heads
// their lines. A report that followed the order of the edits would fail.
TEST(DataDiff, FieldsWithNamesThenUntouchedRegionsThenLength) {
    Image a = blank_image();
    put_name(a, table("weapons"), 4, "name", "Tiger");
    put_name(a, table("weapons"), 5, "name", "Panther");
    put(a, table("subunits"), 3, "weapon", 4);
    put_name(a, table("subunits"), 3, "name", "1/sPz");
    // The copy is taken once the names and the first weapon reference are in place, so the two
    // images differ by nothing except the edits that follow.
    Image b = a;
    // Changes a reference, not a plain number: the expected line gives both weapon numbers with
    // their names, which is why weapons 4 and 5 were named above.
    put(b, table("subunits"), 3, "weapon", 5);
    put(b, table("weapons"), 99, "pool", -2);
    // Renames the record whose weapon also changes. Both of its expected lines are titled with the
    // old name, \"1/sPz\", so the title comes from the first image.
    put_name(b, table("subunits"), 3, "name", "2/sPz");
    // Two changed bytes within the one region 54150..55050 are added up into a single line, \"2
    // bytes differ\".
    b.bytes[54200] = 1;
    b.bytes[54201] = 1;
    b.bytes[7690] = 9;
    // The blank image is 55098 bytes long, so this byte lands at offset 55098. It counts as a
    // difference although it is zero, because the first image has no byte there, and the length
    // gets a line of its own as well.
    b.bytes.push_back(0);

    const data::Diff d = data::diff_images(a, b, {&table("weapons"), &table("subunits")}, true);
    EXPECT_EQ(data::diff_lines(d), (std::vector<std::string>{
                                       "weapons 99 \"\" pool: 0 -> -2",
                                       "subunits 3 \"1/sPz\" name: \"1/sPz\" -> \"2/sPz\"",
                                       "subunits 3 \"1/sPz\" weapon: 4 (Tiger) -> 5 (Panther)",
                                       "untouched 7688..7700: 1 byte differs",
                                       "untouched 54150..55050: 2 bytes differ",
                                       "untouched 55098..55098: 1 byte differs",
                                       "length: 55098 -> 55099 bytes",
                                   }));
    EXPECT_TRUE(data::diff_images(a, a, {&table("weapons")}, true).empty());
}

// The status is 0 for equal files, 1 for differing ones and 2 when a file cannot be read.
TEST(DataDiff, ExitStatusLikeCmp) {
    TempFile a, b;
    b.set(11205, 7);
    // run_diff is given paths, so the changed byte has to reach the disk before the comparison.
    b.flush();
    std::ostringstream out, err;
    std::istringstream in;
    data::Io io{out, err, in};
    EXPECT_EQ(data::run_diff(a.path(), a.path(), std::nullopt, {}, false, io), 0);
    EXPECT_EQ(data::run_diff(a.path(), b.path(), std::nullopt, {}, false, io), 1);
    // The stream has gathered the output of both runs so far. One line in all means that comparing
    // the file with itself printed nothing.
    EXPECT_EQ(out.str(), "weapons 5 \"\" attack: 0 -> 7\n");
    EXPECT_EQ(data::run_diff(a.path(), (a.dir() / "missing").string(), std::nullopt, {}, false, io), 2);
    EXPECT_NE(err.str().find("missing: No such file or directory"), std::string::npos) << err.str();
}

// Builds one image holding several kinds of trouble next to values that must stay unreported, then
// compares the complete list. An extra finding fails the test just as a missing one does.
TEST(DataCheck, KnownFindingsMostSeriousFirst) {
    Image im = blank_image();
    const auto& subunits = table("subunits");
    const auto& hqs = table("hqs");
    put_name(im, subunits, 1, "name", "A");
    put(im, subunits, 1, "attached_to", 900);  // between the divisions and the corps/division units
    put(im, subunits, 1, "weapon", 6);           // weapon 6 has no name
    // The quotes in this name test the output form: they are doubled inside the quoted title, so
    // it prints as \"B \"\"q\"\"\".
    put_name(im, subunits, 2, "name", "B \"q\"");
    put(im, subunits, 2, "weapon", 100);  // one past the weapon table
    // The stored value carries an offset of 1000: 1199 is read as corps/division unit 1199 - 1000
    // = 199, which is inside the table, so the finding is about the empty name and not about the
    // range.
    put(im, subunits, 2, "attached_to", 1199);  // the last corps/division unit, whose name is empty
    put_name(im, hqs, 3, "name", "H3");
    // Starts the circle 3 -> 5 -> 8 -> 3. Three HQs take part, but it is expected once, under HQ
    // 3, the lowest of them.
    put(im, hqs, 3, "reporting_to", 5);
    put_name(im, hqs, 5, "name", "H5");
    put(im, hqs, 5, "reporting_to", 8);
    put_name(im, hqs, 8, "name", "H8");
    put(im, hqs, 8, "reporting_to", 3);
    put_name(im, hqs, 7, "name", "H7");
    put(im, hqs, 7, "reporting_to", 7);          // the top of its chain: no finding
    put(im, table("counters"), 10, "x", 150);    // off the map, but the counter editor writes it
    put(im, table("counters"), 11, "y", 120);
    put(im, table("weapons"), 2, "attack", 5);   // defense 0, cost 0: outside 1..100 and 1..99
    put_name(im, table("weapons"), 2, "name", "W2");
    // Defense 1 is the lowest value in its range and gives no finding, while the cost of 100 set
    // next is one above its limit of 99 and does.
    put(im, table("weapons"), 2, "defense", 1);
    put(im, table("weapons"), 2, "cost", 100);
    const std::string a = "T.OB: subunits 1 \"A\" ", b = "T.OB: subunits 2 \"B \"\"q\"\"\" ";
    const std::string circle =
        "T.OB: hqs 3 \"H3\" reporting_to: the reporting-to chain runs in a circle: "
        "3 \"H3\" -> 5 \"H5\" -> 8 \"H8\" -> 3";
    // The order goes by seriousness across records: references outside a table, references to
    // nameless records, the circle, positions off the map, then values outside the editor's range.
    // That is why the lines of subunits 1 and 2 alternate instead of standing together by record.
    EXPECT_EQ(check_lines(im),
              (std::vector<std::string>{
                  a + "attached_to: 900 is read as a corps/division unit, outside the table (1001..1199)",
                  b + "weapon: 100 is read as a weapon, outside the table (1..99)",
                  a + "weapon: 6 is read as weapon 6, whose name is empty",
                  b + "attached_to: 1199 is read as corps/division unit 199, whose name is empty",
                  circle,
                  "T.OB: counters 10 x: X 150 lies outside the map (0..109)",
                  "T.OB: counters 11 y: Y 120 lies outside the map (0..99)",
                  "T.OB: weapons 2 \"W2\" cost: 100 lies outside the range the editor writes (1..99)",
              }));
    // A file too short for its tables says which are cut, and nothing about the zeros it lacks.
    Image cut = im;
    cut.bytes.resize(12000);
    const std::vector<std::string> lines = check_lines(cut);
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "T.OB: subunits: the file ends at byte 12000, which cuts all of its records");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("cuts") != std::string::npos; }),
              8);
    // Zeros alone are no finding, even though a weapon cost of 0 lies outside 1..99. The findings
    // above therefore come from the values put into the image.
    EXPECT_TRUE(check_lines(blank_image()).empty());
    // A file of no bytes cuts every table of its kind, and says nothing else.
    for (data::FileKind kind : {data::FileKind::Scenario, data::FileKind::Terrain, data::FileKind::MapData}) {
        const std::vector<std::string> all_cut = check_lines(blank_image(kind, 0));
        // One line for each table, so a table is neither skipped nor reported twice.
        EXPECT_EQ(all_cut.size(), data::tables_of(kind).size());
        for (const std::string& l : all_cut)
            EXPECT_NE(l.find(": the file ends at byte 0, which cuts all of its records"), std::string::npos)
                << l;
    }
}

TEST(DataCheck, ExitStatusOverSeveralFiles) {
    TempFile clean, finding;
    // Both cells belong to slot 2 of the weapons and are picked by their position in the table's
    // field list, so reordering that list would move these writes to other fields.
    finding.set(table("weapons").fields[0].column.at(2), 'W');
    finding.set(table("weapons").fields[4].column.at(2), 100);  // cost 100
    finding.flush();
    std::ostringstream out, err;
    std::istringstream in;
    data::Io io{out, err, in};
    EXPECT_EQ(data::run_check({clean.path()}, std::nullopt, io), 0);
    // One file with a finding is enough for status 1, even when the file before it has none.
    EXPECT_EQ(data::run_check({clean.path(), finding.path()}, std::nullopt, io), 1);
    // A path that cannot be read outranks a finding: the first file alone would give 1, and the
    // directory after it raises the status to 2.
    EXPECT_EQ(data::run_check({finding.path(), clean.dir().string()}, std::nullopt, io), 2);
    EXPECT_NE(err.str().find(clean.dir().string() + ": is a directory"), std::string::npos) << err.str();
}

// The listed records of every table are those the editor reaches with every cell inside the table,
// and is_listed agrees, also around the ends of the numbering.
TEST(DataModel, ListedRecordsAreTheRecordsInsideTheTable) {
    for (data::FileKind kind : {data::FileKind::Scenario, data::FileKind::Terrain, data::FileKind::MapData})
        for (const data::Table& t : data::tables_of(kind)) {
            std::vector<int> want;
            // Runs three numbers past either end, so that is_listed is also asked about numbers
            // that must be refused. The list built here is in ascending order, and the comparison
            // below holds listed_records to that order too.
            for (int n = t.numbers.first - 3; n <= t.numbers.last_selectable + 3; ++n) {
                if (fields::record_in_table(t, n)) want.push_back(n);
                EXPECT_EQ(data::is_listed(t, n), fields::record_in_table(t, n)) << t.name << " " << n;
            }
            EXPECT_EQ(data::listed_records(t), want) << t.name;
        }
}

// The first and the last cell of every column name their table, record and field.
TEST(DataWhere, FirstAndLastCellOfEveryColumn) {
    for (data::FileKind kind : {data::FileKind::Scenario, data::FileKind::Terrain, data::FileKind::MapData}) {
        const Image im = blank_image(kind);
        for (const data::Table& t : data::tables_of(kind)) {
            const std::vector<int>& listed = data::listed_records(t);
            for (const data::Field& f : t.fields) {
                for (int n : {listed.front(), listed.back()}) {
                    // A column is addressed by slot, not by record number, so the number has to go
                    // through slot_of first.
                    const int32_t first = f.column.at(data::slot_of(t, n));
                    // Tests the first and the last byte of the cell, which catches a width that is
                    // off by one. For a field one byte wide the two positions are the same.
                    for (int32_t pos : {first, first + f.column.width - 1}) {
                        const std::string want = data::record_title(im, t, n) + " " + std::string(f.name);
                        const std::vector<std::string> lines = data::where_lines(im, pos);
                        // Looks for one matching line among several, because a byte can belong to
                        // more than one table, as offset 9700 does below. The leading \": \" ties
                        // the match to the start of a title.
                        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                            return l.find(": " + want) != std::string::npos;
                        })) << want << " at " << pos;
                    }
                }
            }
        }
    }
    const Image im = blank_image();
    // This byte is claimed twice: as the first of the 15 name bytes of weapon slot 0, which its
    // editor does not show, and as the delay of factory 400. Both readings are expected, one line
    // each.
    EXPECT_EQ(data::where_lines(im, 9700),
              (std::vector<std::string>{
                  "T.OB: 9700: weapons slot 0 name (a slot its editor does not show), "
                  "byte 1 of 15: \"\"; byte 0",
                  "T.OB: 9700: factories 400 delay: 0",
              }));
    EXPECT_EQ(data::where_lines(im, 52201), (std::vector<std::string>{
                                                "T.OB: 52201: counters 1 unknown1: 0",
                                                "T.OB: 52201: scenario 0 scenario_id: 0",
                                            }));
    EXPECT_EQ(data::where_lines(im, 55090),
              (std::vector<std::string>{"T.OB: 55090: untouched 55090..55091 (no table): byte 0"}));
    // The last byte of the image is at 55097, so 60000 lies in the open-ended region from 55098
    // on, and the line gives the file's length in place of a byte value.
    EXPECT_EQ(data::where_lines(im, 60000),
              (std::vector<std::string>{
                  "T.OB: 60000: untouched 55098.. (no table): past the end of the file (55098 bytes)"}));
}

TEST(DataRefs, UsersOfAWeaponAndTheCounterOfACorpsUnit) {
    TempFile f;
    // Gives the file offset of one field of one record, so the fixture can be written by table,
    // number and field name instead of by bare offsets.
    auto at = [](const char* t, int n, const char* field) {
        return fields::find_field(table(t), field)->column.at(data::slot_of(table(t), n));
    };
    f.set_text(at("weapons", 5, "name"), "Tiger");
    f.set_text(at("subunits", 3, "name"), "1/sPz");
    f.set(at("subunits", 3, "weapon"), 5);
    // Subunit 8 has no name and must still be listed, with \"\" in its title.
    f.set(at("subunits", 8, "weapon"), 5);
    // A reference to the neighbouring weapon 6, which must not show up among the users of weapon
    // 5.
    f.set(at("subunits", 9, "weapon"), 6);
    // A factory stores its product in a numbering of its own, where 105 means weapon 5, so the
    // search has to translate the cell and not compare it with 5.
    f.set(at("factories", 2, "product"), 105);
    f.set_text(at("corps", 5, "name"), "XX Korps");
    f.flush();
    std::ostringstream out, err;
    std::istringstream in;
    data::Io io{out, err, in};
    const std::string p = f.path();
    EXPECT_EQ(data::run_refs(p, std::nullopt, "weapons", "5", io), 0);
    EXPECT_EQ(out.str(), p + ": subunits 3 \"1/sPz\" weapon: refers to weapons 5 \"Tiger\"\n" + p +
                             ": subunits 8 \"\" weapon: refers to weapons 5 \"Tiger\"\n" + p +
                             ": factories 2 product: refers to weapons 5 \"Tiger\"\n");
    // Empties the stream, since the comparisons are exact and would otherwise still see the text
    // of the run before.
    out.str("");
    EXPECT_EQ(data::run_refs(p, std::nullopt, "corps", "5", io), 0);
    EXPECT_EQ(out.str(), p + ": counters 5: the counter of corps 5 \"XX Korps\"\n");
    out.str("");
    // The reverse of the lookup before it. Counter 5 stands for corps 5 and for HQ 5 alike, and
    // the HQ is listed although it has no name.
    EXPECT_EQ(data::run_refs(p, std::nullopt, "counters", "5", io), 0);
    EXPECT_EQ(out.str(), p + ": corps 5 \"XX Korps\": stands on the map as counters 5\n" + p +
                             ": hqs 5 \"\": stands on the map as counters 5\n");
    // The weapons end at 99, so 100 names no record and is an error with status 2, not an empty
    // result.
    EXPECT_EQ(data::run_refs(p, std::nullopt, "weapons", "100", io), 2);
}

// The HQs a commander leads, HQ 0 and the last HQ among them.
TEST(DataRefs, TheHqsACommanderLeads) {
    TempFile f;
    auto at = [](const char* t, int n, const char* field) {
        return fields::find_field(table(t), field)->column.at(data::slot_of(table(t), n));
    };
    f.set_text(at("commanders", 12, "name"), "Rommel");
    // HQ 0 is a real record, so a search that took number 0 for \"none\" would lose the first
    // expected line.
    for (int h : {0, 7, 49}) {
        f.set_text(at("hqs", h, "name"), "HQ" + std::to_string(h));
        f.set(at("hqs", h, "commander"), 12);
    }
    // An HQ under another commander, which must stay out of the result.
    f.set(at("hqs", 8, "commander"), 13);
    f.flush();
    std::ostringstream out, err;
    std::istringstream in;
    data::Io io{out, err, in};
    const std::string p = f.path();
    EXPECT_EQ(data::run_refs(p, std::nullopt, "commanders", "12", io), 0);
    EXPECT_EQ(out.str(), p + ": hqs 0 \"HQ0\" commander: refers to commanders 12 \"Rommel\"\n" + p +
                             ": hqs 7 \"HQ7\" commander: refers to commanders 12 \"Rommel\"\n" + p +
                             ": hqs 49 \"HQ49\" commander: refers to commanders 12 \"Rommel\"\n");
}

// Names held in any case, the accented capitals of the file's character set folded as the editors'
// find folds them.
TEST(DataFind, NamesHoldingTheTextInAnyCase) {
    TempFile f;
    auto at = [](const char* t, int n) {
        return fields::find_field(table(t), "name")->column.at(data::slot_of(table(t), n));
    };
    f.set_text(at("weapons", 4), "Pz\x8E");  // Ä
    f.set_text(at("weapons", 5), "pz\x84 II");  // ä
    // A hex escape takes in as many hex digits as follow it. It ends correctly here because n is
    // no hex digit; a name going on with a letter from a to f would need its literal split in two.
    f.set_text(at("cities", 9), "M\x9Anchen");  // Ü
    f.set_text(at("commanders", 2), "\x90mile");  // É
    // Holds the text at the end of the name, so a search that compared only the beginnings of
    // names would miss it.
    f.set_text(at("subunits", 6), "Schw.Pz\x8E");
    f.flush();
    std::ostringstream out, err;
    std::istringstream in;
    data::Io io{out, err, in};
    const std::string p = f.path();
    // One search: the text to look for, the tables to look in (an empty list means no
    // restriction), and the exact status and output expected.
    struct Case {
        const char* text;
        std::vector<std::string> tables;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"pz\u00e4",
         {},
         0,
         "weapons 4 \"Pz\u00c4\"\nweapons 5 \"pz\u00e4 II\"\nsubunits 6 \"Schw.Pz\u00c4\"\n"},
        {"PZ\u00c4", {"subunits"}, 0, "subunits 6 \"Schw.Pz\u00c4\"\n"},
        {"m\u00fcnchen", {}, 0, "cities 9 \"M\u00dcnchen\"\n"},
        {"\u00e9MILE", {}, 0, "commanders 2 \"\u00c9mile\"\n"},
        {"tiger", {}, 1, ""},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(data::run_find(p, std::nullopt, c.text, c.tables, io), c.status) << c.text;
        EXPECT_EQ(out.str(), c.out) << c.text;
    }
    err.str("");
    // Asking for a table whose records have no names is an error with status 2, distinct from the
    // 1 of a search that finds nothing.
    EXPECT_EQ(data::run_find(p, std::nullopt, "x", {"counters"}, io), 2);
    EXPECT_EQ(err.str(), "vkdata: " + p + ": the records of counters have no names\n");
}

// The steps share one file and build on each other: the refused imports and the dry run must leave
// attack at 60, or the later write would start from other bytes.
TEST(DataImportFile, WritesOnlyTheChangedCellsAndRefusesBadInputWhole) {
    TempFile f(11600);  // ends before the weapon pools
    f.set(11205, 60);
    f.flush();
    const std::string csv_path = (f.dir() / "w.csv").string();
    // Writes the CSV, runs one import and hands back its status and both texts. The streams are
    // new on each call, so messages of an earlier run cannot satisfy a later check.
    auto run = [&](const std::string& csv, bool dry_run, std::string& out_text, std::string& err_text) {
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // its text is complete on disk before run_import opens it.
        std::ofstream(csv_path, std::ios::binary) << csv;
        std::ostringstream out, err;
        std::istringstream in;
        data::Io io{out, err, in};
        // The file is shorter than a scenario file: written into only with --force.
        data::WriteFlags flags;
        flags.dry_run = dry_run;
        flags.force = true;
        const int rc = data::run_import(f.path(), std::nullopt, "weapons", csv_path, flags, ',', false, io);
        out_text = out.str();
        err_text = err.str();
        return rc;
    };
    std::string out, err;
    // Refused as a whole: nothing is written.
    EXPECT_EQ(run("number,attack,bogus\n5,61,1\n100,1,1\nx,1,1\n", false, out, err), 1);
    EXPECT_NE(err.find("w.csv:1:3: weapons has no field \"bogus\""), std::string::npos) << err;
    // Three rows, each wrong in its own way, and the checks below want all three reported in one
    // run. The valid 61 in the first row must not be written either.
    EXPECT_EQ(run("number,attack,defense\n5,61,abc\n100,1,1\n5,2,2\n", false, out, err), 1);
    EXPECT_NE(err.find("w.csv:2:3: weapons 5 \"\" defense: \"abc\" is not a number"), std::string::npos)
        << err;
    EXPECT_NE(err.find("w.csv:3:1: \"100\" is no record of weapons"), std::string::npos) << err;
    EXPECT_NE(err.find("w.csv:4:1: weapons 5 \"\" is given again (first on line 2)"), std::string::npos)
        << err;
    // Compares the bytes on disk with the copy the fixture flushed.
    EXPECT_EQ(f.read(), f.image());
    // A dry run prints the change and writes nothing; defense 0 is what the cell holds, so it stays
    // although the editor writes 1..100.
    EXPECT_EQ(run("number,attack,defense,cost\n5,150,\"0\",-4\n", true, out, err), 0);
    EXPECT_EQ(out, "weapons 5 \"\" attack: 60 -> 100\nweapons 5 \"\" cost: 0 -> 1\n");
    // The clamping is reported on the error stream, while the status stays 0.
    EXPECT_NE(err.find("w.csv:2:2: weapons 5 \"\" attack: 150 clamped to 100"), std::string::npos) << err;
    EXPECT_EQ(f.read(), f.image());
    // Written: only the two cells; the short file keeps its length.
    EXPECT_EQ(run("number,attack,defense,cost\n5,150,0,-4\n", false, out, err), 0) << err;
    std::vector<uint8_t> want = f.image();
    // Weapon 5's attack, 150 brought down to 100; the next line is its cost, -4 brought up to 1.
    want[11205] = 100;
    want[11505] = 1;
    EXPECT_EQ(f.read(), want);
    // A cell past the end lengthens the file to just past it.
    EXPECT_EQ(run("number,pool\n99,300\n", false, out, err), 0);
    const std::vector<uint8_t> grown = f.read();
    // The pool of weapon 99 takes the two bytes 11798 and 11799, so the file grows from 11600 to
    // 11800 bytes. The test stops here on a wrong size, because the lines below index those two
    // bytes.
    ASSERT_EQ(grown.size(), 11800u);
    // 300 is 1 * 256 + 44, stored with the low byte first.
    EXPECT_EQ(grown[11798], 44);
    EXPECT_EQ(grown[11799], 1);
}

}  // namespace
}  // namespace vk::test
