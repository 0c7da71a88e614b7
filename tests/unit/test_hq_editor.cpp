// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using HqRun = test::Run<HQ>;

// Writes the name and the four codes of HQ h into the file image, each at the offset its layout
// column gives. A name shorter than ten characters gets a terminating zero; one of exactly ten
// fills the cell and has none. The codes are cut to one byte without a range check, so a test can
// store values the editor itself would clamp. Callers flush after their last change.
void set_hq(TempFile& t, int h, const std::string& name, int type, int service, int commander,
            int reporting) {
    t.set_text(size_t(L::hq_name.at(h)), name, name.size() < 10);
    t.set(size_t(L::hq_type.at(h)), uint8_t(type));
    t.set(size_t(L::hq_service.at(h)), uint8_t(service));
    t.set(size_t(L::hq_commander.at(h)), uint8_t(commander));
    t.set(size_t(L::hq_reporting_to.at(h)), uint8_t(reporting));
}

// The shared starting data. The records refer to each other: HQ 2 has commander 99 and reports to
// HQ 49, and HQ 5 has commander 0 and reports to HQ 2. Changing a name or code here changes the
// screens and lists that the tests below expect.
void fill_hqs(TempFile& t) {
    set_hq(t, 0, "OKH", 22, 1, 3, 0);
    set_hq(t, 1, "ABCDEFGHIJ", 36, 2, 3, 0);  // a name that fills its cell
    set_hq(t, 2, "Next", 0, 11, 99, 49);
    set_hq(t, 5, "KLMNOPQRST", 50, 15, 0, 2);  // full name, type and service without a name
    set_hq(t, 6, "Sixth", 1, 1, 1, 1);
    set_hq(t, 49, "Last", 23, 9, 1, 0);
    // HQ 1 gets a different value in each remaining column, so a row of the record screen that
    // showed the wrong column would be noticed.
    t.set(size_t(L::hq_activated.at(1)), 200);
    t.set(size_t(L::hq_replacement.at(1)), 80);
    t.set(size_t(L::hq_unknown2.at(1)), 9);
    t.set(size_t(L::counter_x.at(1)), 40);
    t.set(size_t(L::counter_y.at(1)), 50);
    t.set(size_t(L::counter_symbol.at(1)), 60);
    t.set_text(size_t(L::commander_name.at(0)), "Zero");
    t.set_text(size_t(L::commander_name.at(1)), "Guderian");
    t.set_text(size_t(L::commander_name.at(3)), "Rommel");
    t.set_text(size_t(L::commander_name.at(99)), "LMNOPQRSTUVWX", false);  // fills its cell
    // A full commander name has no terminating zero, so reading on past its 13 bytes would pick up
    // this Z.
    t.set(size_t(L::commander_leadership.at(0)), 'Z');  // the byte right after commander 99's name
    t.flush();
}

// The HQ record screen with the values that differ between HQs as shown: number, name, type,
// service, activated, replacement, unknown 2, X, Y and symbol.
std::string hq_screen(const std::vector<std::string>& values) {
    // The ten values replace the $ marks from top to bottom, so their order must follow the rows.
    // Commander and superior are fixed text because HQs 0 and 1 share them, commander 3 and HQ 0;
    // an HQ with other codes there cannot be checked with this template.
    return test::filled(R"(
{w:Valdremarkton HQ Editor}

{c:Unit Number:}             {w:$}
{c:(a)  Name:}               {w:$}
{c:(b)  Type:}               {w:$}
{c:(c)  Service:}            {w:$}
{c:(d)  Commander:}          {w:     3    Rommel}
{c:(e)  Reporting to:}       {w:     0    OKH}
{c:(f)  Activated (?):}      {w:$}
{c:(g)  Replacement:}        {w:$}
{c:(h)  Unknown 2:}          {w:$}
{c:(i)  X Location:}         {w:$}
{c:(j)  Y Location:}         {w:$}
{c:(k)  Unit Symbol:}        {w:$}

{y:(s)  Select Unit by Number}
{y:(v)  View HQ List}
{y:(w)  View Commander List}
{y:Use cursors to select Unit}
{y:Esc to quit}
)", values);
}

// HQs 0 and 1 of fill_hqs on the record screen; the editor opens on HQ 0.
std::string hq0() {
    // The zeros from the activated row down are cells that fill_hqs leaves alone for HQ 0. Codes
    // are right-aligned in six columns, with four spaces before the looked-up name.
    return hq_screen({"     0", "OKH", "    22    Army Group", "     1    Heer", "     0", "     0", "     0",
                      "     0", "     0", "     0"});
}
std::string hq1() {
    return hq_screen({"     1", "ABCDEFGHIJ", "    36    Artillery", "     2    Lw", "   200", "    80",
                      "     9", "    40", "    50", "    60"});
}

// Checks the whole screen for HQ 0 and again after one step to HQ 1, so that values left over from
// the first record would show up in the second.
TEST(HqEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill_hqs(t);
    HqRun z;
    z.run(t);
    EXPECT_TRUE(looks_like(z.screen(), hq0()));
    HqRun w;
    w.term.press(kKeyRight);
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(looks_like(s, hq1()));
    // Each value row is blanked with 51 white spaces from column 25 first.
    EXPECT_TRUE(shows(s, 3, 25, pad("ABCDEFGHIJ", 51), kWhite));
    // Blanking ends at column 75, since 25 + 51 = 76; the last four columns of the 80 keep the
    // light grey background.
    EXPECT_TRUE(shows(s, 13, 76, "    ", kLightGrey));
}

// The names beside the codes of HQ 10, as stored in the file. Numbers past the commander table
// (above 99) or the HQ table (above 49) show with an empty name; the bytes such a number would
// reach hold "GHOST", which must never show.
TEST(HqEditor, LookedUpNames) {
    // The stored number is the raw byte put into the column, and row is the record screen line on
    // which that column appears.
    struct Case { Column column; int stored; int row; std::string name; };
    // Type 0 has a name of thirteen spaces, while 40, one past the last type, has an empty one.
    // Service 11 shows the literal text "(blank)", and 15 is past the last service. On the padded
    // row, spaces and an empty name look the same.
    const std::vector<Case> cases = {
        {L::hq_type, 36, 4, "Artillery"},        {L::hq_type, 0, 4, std::string(13, ' ')},
        {L::hq_type, 14, 4, "Armd Div"},         {L::hq_type, 40, 4, ""},
        {L::hq_service, 2, 5, "Lw"},             {L::hq_service, 11, 5, "(blank)"},
        {L::hq_service, 15, 5, ""},              {L::hq_commander, 0, 6, "Zero"},
        {L::hq_commander, 99, 6, "LMNOPQRSTUVWX"}, {L::hq_commander, 150, 6, ""},
        {L::hq_commander, 255, 6, ""},           {L::hq_reporting_to, 0, 7, "OKH"},
        {L::hq_reporting_to, 49, 7, "Last"},     {L::hq_reporting_to, 10, 7, "Ten"},
        {L::hq_reporting_to, 60, 7, ""},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_hqs(t);
        // Names are stored 13 bytes apart, so an unchecked lookup of commander 150 would read at
        // 13 * 150 = 1950 bytes past commander 0's name.
        t.set_text(size_t(L::commander_name.at(0) + 13 * 150), "GHOST");  // commander "150"
        t.set_text(size_t(L::hq_name.at(0) + 10 * 60), "GHOST");          // HQ "60"
        // HQ 10 needs a name of its own because one case makes it report to itself.
        t.set_text(size_t(L::hq_name.at(10)), "Ten");
        t.set(size_t(c.column.at(10)), uint8_t(c.stored));
        t.flush();
        HqRun w;
        // Types s, the number and Return, which brings up HQ 10 before the screen is compared.
        w.term.type("s10\r");
        w.run(t);
        // The expected text is padded to the full 51 columns, so stray characters after the name
        // fail too. For stored 36 it is "    36", four spaces, "Artillery" and then spaces up to
        // column 75.
        EXPECT_TRUE(shows(w.screen(), c.row, 25, pad(num(c.stored) + "    " + c.name, 51), kWhite))
            << c.row << " " << c.stored << "\n" << test::dump(w.screen());
    }
}

TEST(HqEditor, SteppingAndSelect) {
    using Case = test::Step;
    // Each script starts on HQ 0, and the last number is the HQ that must be showing afterwards.
    // The two ends differ: a step right from 49 goes round to 0, but a step left from 0 stays
    // there. Selecting clamps instead, so -4 gives 0 and 60 gives 49. Del works as the select key
    // because its scan code 83 is the letter S.
    const std::vector<Case> cases = {
        {"opens on 0", [](ScriptTerminal&) {}, 0},
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 1},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 1},
        {"capital M", [](ScriptTerminal& k) { k.type("M"); }, 1},
        {"left on 0 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 0},
        {"left on 1", [](ScriptTerminal& k) { k.press(kKeyRight).press(kKeyLeft); }, 0},
        {"down on 1", [](ScriptTerminal& k) { k.type("s1\r").press(kKeyDown); }, 0},
        {"capital K", [](ScriptTerminal& k) { k.type("s9\rK"); }, 8},
        {"right on 49 wraps", [](ScriptTerminal& k) { k.type("s49\r").press(kKeyRight); }, 0},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 0},
        {"select negative", [](ScriptTerminal& k) { k.type("s-4\r"); }, 0},
        {"select 60", [](ScriptTerminal& k) { k.type("s60\r"); }, 49},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("33\r"); }, 33},
    };
    TempFile t;
    fill_hqs(t);
    test::check_steps<HQ>(t, cases, 25);
    HqRun sel;
    // The script ends before a number is typed, so the prompt is still on the screen when it is
    // examined.
    sel.term.type("s");
    sel.run(t);
    EXPECT_TRUE(shows(sel.screen(), 23, 0, "Enter HQ Number", kWhite));
}

// Each edit of HQ 7 writes exactly its one byte, clamped; X, Y and the symbol are the cells of
// counter slot 7.
TEST(HqEditor, ClampsAsStoredBytes) {
    struct Case { const char* keys; Column column; int row; int stored; };
    // The limits are 39 for type, 14 for service, 99 for commander and Y, 49 for the superior, 250
    // for activated and unknown 2, 100 for replacement and symbol, and 109 for X. Clamping has to
    // come before the value becomes a byte: 300 typed for unknown 2 must give 250, where plain
    // truncation would give 300 - 256 = 44. Likewise -2 must give 0, not 254.
    const std::vector<Case> cases = {
        {"b40\r", L::hq_type, 4, 39},            {"b0\r", L::hq_type, 4, 0},
        {"b-2\r", L::hq_type, 4, 0},             {"c15\r", L::hq_service, 5, 14},
        {"c0\r", L::hq_service, 5, 0},           {"d150\r", L::hq_commander, 6, 99},
        {"d99\r", L::hq_commander, 6, 99},       {"d-1\r", L::hq_commander, 6, 0},
        {"e75\r", L::hq_reporting_to, 7, 49},    {"e0\r", L::hq_reporting_to, 7, 0},
        {"e7\r", L::hq_reporting_to, 7, 7},      {"f251\r", L::hq_activated, 8, 250},
        {"f-9\r", L::hq_activated, 8, 0},        {"g101\r", L::hq_replacement, 9, 100},
        {"h300\r", L::hq_unknown2, 10, 250},     {"h250\r", L::hq_unknown2, 10, 250},
        {"i200\r", L::counter_x, 11, 109},       {"i109\r", L::counter_x, 11, 109},
        {"i0\r", L::counter_x, 11, 0},           {"j150\r", L::counter_y, 12, 99},
        {"k101\r", L::counter_symbol, 13, 100},  {"k-5\r", L::counter_symbol, 13, 0},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_hqs(t);
        // Each cell starts at 5, a value no case expects, so an edit that writes nothing cannot
        // pass, not even where the result is 0.
        for (const Column& col : {L::hq_type, L::hq_service, L::hq_commander, L::hq_reporting_to,
                                  L::hq_activated, L::hq_replacement, L::hq_unknown2, L::counter_x,
                                  L::counter_y, L::counter_symbol})
            t.set(size_t(col.at(7)), 5);
        t.flush();
        HqRun w;
        w.term.type("s7\r").type(c.keys);
        w.run(t);
        // Read back after the run, so the comparison is with what the editor left in the file, not
        // with what it shows.
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(7));
        EXPECT_EQ(bytes[pos], c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, pos, 1)) << c.keys;
        // The editor must still be on HQ 7 after the edit, and the row must show the clamped
        // number instead of the typed one.
        EXPECT_TRUE(shows(w.screen(), 2, 25, "     7")) << c.keys;
        EXPECT_TRUE(shows(w.screen(), c.row, 25, num(c.stored))) << c.keys;
    }
}

TEST(HqEditor, PromptsAndHelpLists) {
    // The help flag says whether a list of codes takes the place of the record screen while the
    // prompt waits.
    struct Case { const char* key; const char* prompt; bool help; };
    const std::vector<Case> cases = {
        {"a", "Enter new Unit name", false},
        {"b", "Enter Type:", true},
        {"c", "Enter Service", true},
        {"d", "Enter Commander", false},
        {"e", "Enter next higher HQ in chain of command", false},
        {"f", "Enter value", false},
        {"g", "Enter Replacement Level", false},
        {"h", "Enter Unknown Value 2", false},
        {"i", "Enter X", false},
        {"j", "Enter Y", false},
        {"k", "Enter Symbol", false},
    };
    TempFile t;
    fill_hqs(t);
    for (const Case& c : cases) {
        HqRun w;
        // Only the field's key is typed, without an answer, which leaves the prompt and the
        // question mark standing on rows 22 and 23.
        w.term.type(c.key);
        w.run(t);
        const Screen& s = w.screen();
        EXPECT_TRUE(shows(s, 22, 0, c.prompt, kWhite)) << c.key;
        EXPECT_TRUE(shows(s, 23, 0, "?")) << c.key;
        // Without a help list the record screen stays behind the prompt.
        EXPECT_EQ(static_cast<bool>(shows(s, 0, 0, "Valdremarkton HQ Editor")), !c.help) << c.key;
    }
    HqRun type;
    type.term.type("b");
    type.run(t);
    // The type list has two columns, at 0 and 32. Row r holds type r + 1 on the left and r + 22 on
    // the right, so row 0 pairs 1 with 22 and row 17 pairs 18 with 39. Type 0 is not on the list,
    // although the field accepts it.
    EXPECT_TRUE(shows(type.screen(), 0, 0, pad("1 - Pz Army", 32) + "22 - Army Group", kWhite));
    EXPECT_TRUE(shows(type.screen(), 17, 0, pad("18 - Tank Dest Bde", 32) + "39 - Bde (German & Allied)"));
    EXPECT_TRUE(shows(type.screen(), 20, 0, "21 - Rec Tank Sqn", kWhite));
    // Row 20 would pair 21 with 42, which is past the last type. "21 - Rec Tank Sqn" is 17
    // characters long, so the remaining 63 columns must be blank.
    EXPECT_TRUE(shows(type.screen(), 20, 17, std::string(63, ' ')));
    HqRun service;
    service.term.type("c");
    service.run(t);
    // Services start at 0, so here the row equals the code; row 15, after the last service, must
    // be blank across all 80 columns.
    EXPECT_TRUE(shows(service.screen(), 0, 0, "0 - SS", kWhite));
    EXPECT_TRUE(shows(service.screen(), 11, 0, "11 - (blank)", kWhite));
    EXPECT_TRUE(shows(service.screen(), 14, 0, "14 - New Zealand", kWhite));
    EXPECT_TRUE(shows(service.screen(), 15, 0, std::string(80, ' ')));
    // After the entry the record screen comes back with the new value and its name.
    HqRun typed;
    typed.term.type("b36\r");
    typed.run(t);
    EXPECT_TRUE(shows(typed.screen(), 4, 25, "    36    Artillery"));
}

TEST(HqEditor, NamesFillTheTenByteCell) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    // Nine letters leave room for the terminating zero, ten do not, and sixteen are cut to ten. An
    // empty entry writes only a zero into the first byte, which is enough to make the name empty.
    const std::vector<Case> cases = {
        {"ABCDEFGHI", "ABCDEFGHI", true},
        {"ABCDEFGHIJ", "ABCDEFGHIJ", false},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJ", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_hqs(t);
        t.set_text(size_t(L::hq_name.at(3)), "Old name!", true);
        // HQ 4's name starts right behind HQ 3's ten bytes. Writing the sixteen-letter entry in
        // full would put its last six letters over "Fourth".
        t.set_text(size_t(L::hq_name.at(4)), "Fourth");
        t.flush();
        HqRun w;
        w.term.type("s3\ra" + c.entry + "\r");
        w.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(L::hq_name.at(3));
        // Compares only as many bytes as the name should have, because a full cell has no zero to
        // stop at.
        EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                  c.stored);
        if (c.terminated) {
            EXPECT_EQ(bytes[at + c.stored.size()], 0) << c.entry;
        }
        // Only the written bytes changed; the next HQ's name is untouched.
        EXPECT_TRUE(test::changed_only_in(t, at, c.stored.size() + (c.terminated ? 1 : 0))) << c.entry;
        // The space after the name proves that display stops at the cell's end; reading on from a
        // full name would show the F of "Fourth".
        EXPECT_TRUE(shows(w.screen(), 3, 25, c.stored + " ")) << c.entry;
    }
}

// On the first page row r shows HQ r - 1, below the heading on row 0. The columns are written at
// fixed positions, so a long value runs up against the next one or is partly covered by it.
TEST(HqEditor, HqListColumnsAndPages) {
    TempFile t;
    fill_hqs(t);
    // HQ 6 names a commander and a superior past their tables.
    t.set(size_t(L::hq_commander.at(6)), 150);
    t.set_text(size_t(L::commander_name.at(0) + 13 * 150), "GHOST");
    t.set(size_t(L::hq_reporting_to.at(6)), 60);
    t.flush();
    HqRun w;
    w.term.type("v");
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(
        shows(s, 0, 0, "    No. Name      Type      Commander     HQ            Act?  Repl   Unk2", kYellow));
    // HQ 0 white, HQ 1 light cyan; columns 0, 8, 18, 29, 42, 51, 58, 65.
    EXPECT_TRUE(shows(s, 1, 0, "     0", kWhite));
    EXPECT_TRUE(shows(s, 1, 8, "OKH", kWhite));
    EXPECT_TRUE(shows(s, 1, 18, "Army Group", kWhite));
    EXPECT_TRUE(shows(s, 1, 29, "Rommel", kWhite));
    EXPECT_TRUE(shows(s, 1, 42, "OKH", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     1", kLightCyan));
    // The ten-letter name occupies columns 8 to 17 and the type starts at 18, so no gap is left
    // between them.
    EXPECT_TRUE(shows(s, 2, 8, "ABCDEFGHIJArtillery", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 51, "   200", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 58, "    80", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 65, "     9", kLightCyan));
    // Type 0's thirteen spaces at 18, the commander's name over their end, and never the byte
    // after its cell.
    EXPECT_TRUE(shows(s, 3, 18, std::string(11, ' ') + "LMNOPQRSTUVWXLast"));
    EXPECT_TRUE(shows(s, 3, 42, "Last"));
    // A full name shows no more than its cell, even where no type name covers the rest.
    EXPECT_TRUE(shows(s, 6, 8, pad("KLMNOPQRST", 21)));
    EXPECT_TRUE(shows(s, 6, 29, "Zero"));
    EXPECT_TRUE(shows(s, 6, 42, "Next"));
    EXPECT_TRUE(shows(s, 7, 8, "Sixth"));
    // The blank stretch covers both name columns, from 29 up to the activated value at 51.
    EXPECT_TRUE(shows(s, 7, 29, std::string(22, ' ')));  // no commander 150, no HQ 60
    EXPECT_TRUE(shows(s, 21, 0, "    20", kWhite));
    EXPECT_TRUE(
        shows(s, 22, 0, "Press (s) to select a Unit, (q) to Quit or any other key to continue", kYellow));

    // Pages of 21, 20 and 9 rows; the colours follow the HQ number.
    struct Page { const char* keys; int first; int last; int first_colour; };
    // The first page ends with HQ 20, so each further key starts at 21 and then at 41. Both are
    // odd and therefore light cyan, although they stand on the first row.
    for (const Page& p : {Page{"vx", 21, 40, kLightCyan}, Page{"vxx", 41, 49, kLightCyan}}) {
        HqRun r;
        r.term.type(p.keys);
        r.run(t);
        // The prompt follows the last row directly: 40 - 21 + 1 = 20 puts it on row 21, and the
        // nine rows of the last page put it on row 10.
        const int rows = p.last - p.first + 1;
        EXPECT_TRUE(shows(r.screen(), 0, 0, "    No. Name", kYellow)) << p.keys;
        EXPECT_TRUE(shows(r.screen(), 1, 0, num(p.first), p.first_colour)) << p.keys;
        EXPECT_TRUE(shows(r.screen(), rows, 0, num(p.last))) << p.keys;
        EXPECT_TRUE(shows(r.screen(), rows + 1, 0, "Press (s) to select a Unit", kYellow)) << p.keys;
    }
}

TEST(HqEditor, LeavingTheHqList) {
    TempFile t;
    fill_hqs(t);
    using Case = test::Typed;
    // Quitting the list, or paging past its third page, ends on HQ 0 even though HQ 5 was showing
    // before. Selecting is not limited to the visible page: 12 is chosen while HQs 21 to 40 are
    // listed.
    const std::vector<Case> cases = {
        {"s5\rvq", 0}, {"s5\rvxQ", 0}, {"s5\rvxxq", 0}, {"s5\rvxxx", 0}, {"vxs12\r", 12}, {"vxxs44\r", 44},
    };
    test::check_back_on_record<HQ>(t, cases, "Valdremarkton HQ Editor");
}

// This list begins with commander 1 and ends with 98, so commanders 0 and 99 do not appear
// although an HQ can refer to them. On the first page the row therefore equals the commander's
// number.
TEST(HqEditor, CommanderListColumnsAndPages) {
    TempFile t;
    fill_hqs(t);
    t.set(size_t(L::commander_leadership.at(1)), 90);
    t.set(size_t(L::commander_political.at(1)), 40);
    t.set(size_t(L::commander_service.at(1)), 11);
    t.set(size_t(L::commander_delay.at(1)), 7);
    t.set(size_t(L::commander_service.at(3)), 2);
    t.set_text(size_t(L::commander_name.at(98)), "Last one");
    t.flush();
    HqRun w;
    w.term.type("w");
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(
        shows(s, 0, 0, "    No.   Name             Command   Political   Service     Delay", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "     1", kWhite));
    EXPECT_TRUE(shows(s, 1, 10, "Guderian", kWhite));
    EXPECT_TRUE(shows(s, 1, 25, "    90", kWhite));
    EXPECT_TRUE(shows(s, 1, 35, "    40", kWhite));
    EXPECT_TRUE(shows(s, 1, 45, "    11", kWhite));
    // The HQ editor's "(blank)" at 53, its end covered by the delay at 58.
    EXPECT_TRUE(shows(s, 1, 53, "(blan     7", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     2", kLightCyan));
    EXPECT_TRUE(shows(s, 3, 10, "Rommel", kWhite));
    EXPECT_TRUE(shows(s, 3, 53, "Lw", kWhite));
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(shows(s, 23, 0, "Press (q) to Quit or any other key to continue", kYellow));

    // "s" is no select key here: it turns the page like any other key. Each page starts white.
    struct Page { const char* keys; int first; int last; };
    // Pages hold 22 commanders and the fifth only ten, 89 to 98, so its prompt moves up to row 11.
    for (const Page& p :
         {Page{"ws", 23, 44}, Page{"wxs", 45, 66}, Page{"wxxx", 67, 88}, Page{"wsxss", 89, 98}}) {
        HqRun r;
        r.term.type(p.keys);
        r.run(t);
        const int rows = p.last - p.first + 1;
        EXPECT_TRUE(shows(r.screen(), 0, 0, "    No.   Name", kYellow)) << p.keys;
        EXPECT_TRUE(shows(r.screen(), 1, 0, num(p.first), kWhite)) << p.keys;
        EXPECT_TRUE(shows(r.screen(), 2, 0, num(p.first + 1), kLightCyan)) << p.keys;
        EXPECT_TRUE(shows(r.screen(), rows, 0, num(p.last))) << p.keys;
        EXPECT_TRUE(shows(r.screen(), rows + 1, 0, "Press (q) to Quit", kYellow)) << p.keys;
    }
    HqRun last;
    last.term.type("wxxxx");
    last.run(t);
    // Commander 98 is the tenth row of the fifth page, since 89 + 9 = 98.
    EXPECT_TRUE(shows(last.screen(), 10, 10, "Last one"));
}

// "q" goes back to the HQ shown before the list; past the last page the list shows HQ 0.
TEST(HqEditor, LeavingTheCommanderList) {
    TempFile t;
    fill_hqs(t);
    using Case = test::Typed;
    // There are five pages, so four other keys reach the last one, where q still returns to HQ 5;
    // a fifth key runs off the end.
    const std::vector<Case> cases = {
        {"s5\rwq", 5}, {"s5\rwxxQ", 5}, {"s5\rwxxxxq", 5}, {"s5\rwxxxxx", 0}, {"s5\rwsssss", 0},
    };
    test::check_back_on_record<HQ>(t, cases, "Valdremarkton HQ Editor");
}

TEST(HqEditor, QuietKeysAndEsc) {
    TempFile t;
    fill_hqs(t);
    // On the record screen q does nothing, although it leaves both lists. Each key gets its own
    // run, so one key's effect cannot hide another's.
    for (const char* keys : {"l", "n", "q", "z", "{", "~", "7", "\xa0"}) {
        HqRun w;
        w.term.type(keys);
        w.run(t);
        EXPECT_TRUE(looks_like(w.screen(), hq0())) << keys;
        // A key without a function must leave the file as it was, not just the screen.
        EXPECT_EQ(t.read(), t.image()) << keys;
    }
    HqRun esc;
    esc.term.type("\x1b");
    esc.run(t);
    EXPECT_TRUE(esc.left);
}

// The X of HQ 5 is the X of counter 5: an edit in one editor shows in the other.
TEST(HqEditor, SharesTheCounterCellsWithTheCounterEditor) {
    TempFile t;
    fill_hqs(t);
    HqRun hq;
    hq.term.type("s5\ri77\r\x1b");
    hq.run(t);
    // Stops the test here if the Esc did not end the editor, as the checks below rely on a
    // finished first run.
    ASSERT_TRUE(hq.left);
    EXPECT_EQ(t.read()[size_t(L::counter_x.at(5))], 77);

    // The second editor opens the same file after the first has ended, so the 77 can reach it only
    // through the stored byte.
    test::Run<U> counter;
    counter.term.type("s5\r");
    counter.run(t);
    EXPECT_TRUE(shows(counter.screen(), 0, 0, "Valdremarkton Unit Counter Editor"));
    EXPECT_TRUE(shows(counter.screen(), 2, 25, "     5"));
    EXPECT_TRUE(shows(counter.screen(), 3, 25, "    77"));
}

// Keys without a character arrive as their scan code's letter and go through the key table
// after lower-casing; the empty text means the key does nothing.
TEST(HqEditor, ScanCodeKeysActAsTheirLetters) {
    using Case = test::ScanLetter;
    // The scan code is read as an ASCII code: 71 is G, which becomes g and opens the replacement
    // prompt, while 98 is already a small b. The row and text say where the key's effect must
    // appear: 22 for field prompts, 23 for the select prompt and 0 for lists.
    const std::vector<Case> cases = {
        {71, "Home: g", 22, "Enter Replacement Level"},
        {73, "PgUp: i", 22, "Enter X"},
        {79, "End: o", -1, ""},
        {81, "PgDn: q", -1, ""},
        {83, "Del: s", 23, "Enter HQ Number"},
        {65, "F7: a", 22, "Enter new Unit name"},
        {67, "F9: c", 0, "0 - SS"},
        {86, "Shift+F3: v", 0, "    No. Name      Type"},
        {87, "Shift+F4: w", 0, "    No.   Name             Command"},
        {88, "Shift+F5: x", -1, ""},
        {98, "Ctrl+F5: b", 22, "Enter Type:"},
        {102, "Ctrl+F9: f", 22, "Enter value"},
        {104, "Alt+F1: h", 22, "Enter Unknown Value 2"},
        {107, "Alt+F4: k", 22, "Enter Symbol"},
        {108, "Alt+F5: l", -1, ""},
    };
    TempFile t;
    fill_hqs(t);
    test::check_scan_letters<HQ>(t, cases, hq0());
}

}  // namespace
}  // namespace vk
