// SPDX-License-Identifier: MIT
// The three-way merge on a table of cases: what each side changed, and the conflicts, line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/merge.h"
#include "data_helpers.h"

namespace vk::test {
namespace {

using data::Image;
using Edit = void (*)(Image&);

// Bytes added here start at offset 55098, the length of the blank image. Of the tails "abc" and
// "abd" the first two bytes agree, so the only conflict is at 55100: 63 against 64, with 00 shown
// for the base, which has no byte there.
void tail(Image& im, std::string_view bytes) {
    for (char c : bytes) im.bytes.push_back(static_cast<uint8_t>(c));
}

// The names matter as much as the values, because conflict lines quote them: sub-unit 3 points to
// weapon 5, so its line reads "5 (Tiger)" for the base and names weapons 7 and 9 for the two
// sides.
Image base_file() {
    Image im = blank_image();
    put_name(im, table("weapons"), 5, "name", "Tiger");
    put_name(im, table("weapons"), 7, "name", "Panzer I");
    put_name(im, table("weapons"), 9, "name", "Puma");
    put(im, table("weapons"), 7, "attack", 73);
    put(im, table("weapons"), 9, "cost", 10);
    put_name(im, table("subunits"), 3, "name", "1/sPz");
    put(im, table("subunits"), 3, "weapon", 5);
    return im;
}

struct Case {
    const char* what;
    // Runs before the sides are copied, so both of them and the expected result start from the
    // edited base.
    Edit base;  // made of base_file, or null
    // Each is applied to its own copy of the base and is called without a null check, so a side
    // that changes nothing must be given as none.
    Edit ours, theirs;
    Edit merged;  // made of the base: what the merge holds, conflicts settled for ours
    std::vector<std::string> conflicts;
};

void none(Image&) {}
void attack_80(Image& im) { put(im, table("weapons"), 7, "attack", 80); }
void attack_85(Image& im) { put(im, table("weapons"), 7, "attack", 85); }
void cost_12(Image& im) { put(im, table("weapons"), 9, "cost", 12); }
// Ten bytes take the image from 55098 to 55108, the base length in the conflicts over a cut tail.
void with_tail(Image& im) { tail(im, "0123456789"); }
// Leaves exactly the fixed part of the file, whatever the length of the tail was.
void cut_tail(Image& im) { im.bytes.resize(55098); }

// A conflict line reads base -> ours | theirs. The functions and lambdas capture nothing, which
// lets them convert to the plain function pointers of Edit.
const Case kCases[] = {
    {"ours alone", nullptr, attack_80, none, attack_80, {}},
    {"theirs alone", nullptr, none, cost_12, cost_12, {}},
    {"each side its own cell of one record",
     nullptr,
     attack_80,
     [](Image& im) { put(im, table("weapons"), 7, "cost", 3); },
     [](Image& im) {
         attack_80(im);
         put(im, table("weapons"), 7, "cost", 3);
     },
     {}},
    {"both the same", nullptr, attack_80, attack_80, attack_80, {}},
    {"both different",
     nullptr,
     attack_80,
     attack_85,
     attack_80,
     {"weapons 7 \"Panzer I\" attack: 73 -> 80 | 85"}},
    {"a reference, with the names it shows",
     nullptr,
     [](Image& im) { put(im, table("subunits"), 3, "weapon", 7); },
     [](Image& im) { put(im, table("subunits"), 3, "weapon", 9); },
     [](Image& im) { put(im, table("subunits"), 3, "weapon", 7); },
     {"subunits 3 \"1/sPz\" weapon: 5 (Tiger) -> 7 (Panzer I) | 9 (Puma)"}},
    {"a name is one cell: its bytes never mix",
     nullptr,
     [](Image& im) { put_name(im, table("weapons"), 7, "name", "Panzer IA"); },
     [](Image& im) { put_name(im, table("weapons"), 7, "name", "Penzer I"); },
     [](Image& im) { put_name(im, table("weapons"), 7, "name", "Panzer IA"); },
     {"weapons 7 \"Panzer I\" name: \"Panzer I\" -> \"Panzer IA\" | \"Penzer I\""}},
    {"the bytes after a name's zero byte are the name's",
     nullptr,
     [](Image& im) { im.bytes[fields::find_field(table("weapons"), "name")->column.at(7) + 10] = 'A'; },
     [](Image& im) { put_name(im, table("weapons"), 7, "name", "Tiger II"); },
     [](Image& im) { im.bytes[fields::find_field(table("weapons"), "name")->column.at(7) + 10] = 'A'; },
     {"weapons 7 \"Panzer I\" name: \"Panzer I\" -> \"Panzer I\\x00\\x00\\x41\" | \"Tiger II\""}},
    {"a cell several tables show is one cell",
     nullptr,
     [](Image& im) {
         // Ours writes x through corps and theirs through hqs, yet both reach the same cell, which
         // the merge reports once, under counters. In the same way scenario_id of the scenario and
         // unknown1 of counter 1 share a cell, so 3 meets 4.
         put(im, table("corps"), 5, "x", 10);
         put(im, table("scenario"), 0, "scenario_id", 3);
     },
     [](Image& im) {
         put(im, table("hqs"), 5, "x", 20);
         put(im, table("counters"), 1, "unknown1", 4);
     },
     [](Image& im) {
         // The expected image is written through counters alone; it can equal the merge byte for
         // byte only because these are the same cells.
         put(im, table("counters"), 5, "x", 10);
         put(im, table("counters"), 1, "unknown1", 3);
     },
     {"counters 1 unknown1: 0 -> 3 | 4", "counters 5 x: 0 -> 10 | 20"}},
    {"bytes outside the cells, each side its own",
     nullptr,
     [](Image& im) { im.bytes[54200] = 1; },
     [](Image& im) { im.bytes[54201] = 2; },
     [](Image& im) {
         // Neighbouring bytes outside the cells are merged one by one, so 54200 comes from ours
         // and 54201 from theirs without a conflict.
         im.bytes[54200] = 1;
         im.bytes[54201] = 2;
     },
     {}},
    {"bytes outside the cells, both different: a run is one line",
     nullptr,
     [](Image& im) {
         // Three adjacent bytes make one line, "010101 | 020202"; 54203 and 54204 are unchanged,
         // so the conflict at 54205 starts a line of its own.
         for (int p : {54200, 54201, 54202}) im.bytes[p] = 1;
         im.bytes[54205] = 3;
     },
     [](Image& im) {
         for (int p : {54200, 54201, 54202}) im.bytes[p] = 2;
         im.bytes[54205] = 4;
     },
     [](Image& im) {
         for (int p : {54200, 54201, 54202}) im.bytes[p] = 1;
         im.bytes[54205] = 3;
     },
     {"region 54200: 000000 -> 010101 | 020202", "region 54205: 00 -> 03 | 04"}},
    {"a tail one side added",
     nullptr,
     [](Image& im) { tail(im, "abc"); },
     attack_80,
     [](Image& im) {
         tail(im, "abc");
         attack_80(im);
     },
     {}},
    {"tails both added, of one length",
     nullptr,
     [](Image& im) { tail(im, "abc"); },
     [](Image& im) { tail(im, "abd"); },
     [](Image& im) { tail(im, "abc"); },
     {"region 55100: 00 -> 63 | 64"}},
    {"tails both added, of two lengths",
     nullptr,
     [](Image& im) { tail(im, "ab"); },
     [](Image& im) { tail(im, "abcd"); },
     [](Image& im) { tail(im, "ab"); },
     {"length: 55098 -> 55100 | 55102"}},
    {"a tail one side cut",
     with_tail,
     cut_tail,
     attack_80,
     [](Image& im) {
         cut_tail(im);
         attack_80(im);
     },
     {}},
    {"a tail one side cut and the other changed",
     with_tail,
     cut_tail,
     [](Image& im) { im.bytes[55100] = 'x'; },
     cut_tail,
     {"length: 55108 -> 55098 | 55108"}},
    {"a short base both sides filled in",
     [](Image& im) { im.bytes.resize(100); },
     [](Image& im) {
         // Growing fills with zeros and comes before the edit, so that the cell is written into an
         // image of full length. Both sides reach the same length, so the length is no conflict
         // although the base has only 100 bytes.
         im.bytes.resize(55098);
         attack_80(im);
     },
     [](Image& im) {
         im.bytes.resize(55098);
         cost_12(im);
     },
     [](Image& im) {
         im.bytes.resize(55098);
         attack_80(im);
         cost_12(im);
     },
     {}},
    {"a short base one side filled in",
     [](Image& im) { im.bytes.resize(100); },
     [](Image& im) { put_name(im, table("cities"), 1, "name", "Riga"); },
     [](Image& im) {
         // Only ours restores the full length; theirs names a city without a resize, and the merge
         // must take the length from one and the name from the other.
         im.bytes.resize(55098);
         attack_80(im);
     },
     [](Image& im) {
         im.bytes.resize(55098);
         put_name(im, table("cities"), 1, "name", "Riga");
         attack_80(im);
     },
     {}},
};

TEST(DataMerge, EachCellAndByteTakesTheSideThatChangedIt) {
    for (const Case& c : kCases) {
        Image base = base_file();
        if (c.base) c.base(base);
        // The copies are taken after the base edit and before any side's edit; otherwise a change
        // of one side would show up in the base or in the other side.
        Image ours = base, theirs = base, want = base;
        c.ours(ours);
        c.theirs(theirs);
        c.merged(want);
        const data::MergeOutcome m = data::merge_images(base, ours, theirs, data::Side::Ours);
        EXPECT_EQ(m.conflicts, c.conflicts) << c.what;
        EXPECT_EQ(m.merged.size(), want.size()) << c.what;
        // Compared inside EXPECT_TRUE so that a failure prints the case's name and not the
        // contents of two byte vectors.
        EXPECT_TRUE(m.merged.bytes == want.bytes) << c.what;
        // Preferring theirs is the merge with the sides swapped.
        const data::MergeOutcome t = data::merge_images(base, ours, theirs, data::Side::Theirs);
        const data::MergeOutcome swapped = data::merge_images(base, theirs, ours, data::Side::Ours);
        EXPECT_TRUE(t.merged.bytes == swapped.merged.bytes) << c.what;
        // Only the number of conflicts is compared here, since the preferred side must not alter
        // what counts as a conflict.
        EXPECT_EQ(t.conflicts.size(), c.conflicts.size()) << c.what;
    }
}

TEST(DataMerge, PreferringTheirsKeepsTheirSideOfEveryConflict) {
    Image base = base_file();
    // The tail must be in the base before the copies are made, so that ours can cut it and theirs
    // can change a byte of it.
    with_tail(base);
    Image ours = base, theirs = base;
    attack_80(ours);
    attack_85(theirs);
    cut_tail(ours);
    theirs.bytes[55100] = 'x';
    const data::MergeOutcome m = data::merge_images(base, ours, theirs, data::Side::Theirs);
    Image want = base;
    // Theirs wins both conflicts: attack is 85, and the whole tail stays, with its changed byte,
    // although ours had cut it.
    attack_85(want);
    want.bytes[55100] = 'x';
    EXPECT_TRUE(m.merged.bytes == want.bytes);
    // The lines keep ours before theirs even when theirs is preferred, so 85 still stands last.
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(m.conflicts, (std::vector<std::string>{"weapons 7 \"Panzer I\" attack: 73 -> 80 | 85",
                                                     "length: 55108 -> 55098 | 55108"}));
}

}  // namespace
}  // namespace vk::test
