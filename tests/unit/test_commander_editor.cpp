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

using CommanderRun = test::Run<CDR>;

// A name shorter than 13 characters gets a terminator; one of 13 fills the cell and gets none. The
// numbers are narrowed to bytes, so callers should pass 0 to 255. Nothing is flushed here, which
// lets a caller set several commanders and then flush once.
void set_commander(TempFile& t, int c, const std::string& name, int lead, int political, int service,
                   int delay) {
    t.set_text(size_t(L::commander_name.at(c)), name, name.size() < 13);
    t.set(size_t(L::commander_leadership.at(c)), uint8_t(lead));
    t.set(size_t(L::commander_political.at(c)), uint8_t(political));
    t.set(size_t(L::commander_service.at(c)), uint8_t(service));
    t.set(size_t(L::commander_delay.at(c)), uint8_t(delay));
}

// Commanders 98 and 99 are both filled because the editor treats them differently: stepping
// forward and the list end at 98, while 99 can be reached by number. The service codes 1, 2, 11,
// 14 and 15 cover an ordinary name, the two special ones, the last code with a name and one beyond
// it.
void fill_commanders(TempFile& t) {
    set_commander(t, 1, "Guderian", 90, 40, 1, 7);
    set_commander(t, 2, "ABCDEFGHIJKLM", 80, 30, 2, 0);  // a name that fills its cell
    set_commander(t, 3, "Next", 70, 20, 11, 222);
    set_commander(t, 98, "Penultimate", 1, 1, 14, 1);
    set_commander(t, 99, "Last", 2, 2, 15, 2);
    t.flush();
}

// Commander 1 of fill_commanders on the record screen.
constexpr const char* kCommander1 = R"(
{w:Valdremarkton Commander Editor}

{c:Commander:}               {w:     1}
{c:(a)  Name:}               {w:Guderian}
{c:(b)  Leadership:}         {w:    90}
{c:(c)  Political Rating:}   {w:    40}
{c:(d)  Service:}            {w:     1    Heer}
{c:(e)  Unknown 1:}          {w:     7}

{y:(s)  Select Commander by Number}
{y:(v)  View Commander List}








{y:Use cursors to select commander}
{y:Esc to quit}
)";

TEST(CommanderEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill_commanders(t);
    CommanderRun w;
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(looks_like(s, kCommander1));
    // Each value row is blanked with 51 white spaces from column 25 first.
    EXPECT_TRUE(shows(s, 3, 25, pad("Guderian", 51), kWhite));
    EXPECT_TRUE(shows(s, 7, 76, "    ", kLightGrey));
}

// The commander editor's own service names: "Lw" for 2, "(Blank)" for 11, none above 14.
TEST(CommanderEditor, FullNameAndServiceNames) {
    // The service text is the code in six columns, four blanks and the name. Code 15 has no name,
    // so only the number is expected.
    struct Case { int n; std::string name; std::string service; };
    const std::vector<Case> cases = {
        {2, "ABCDEFGHIJKLM", "     2    Lw"},
        {3, "Next", "    11    (Blank)"},
        {98, "Penultimate", "    14    NZ"},
        {99, "Last", "    15"},
    };
    TempFile t;
    fill_commanders(t);
    for (const Case& c : cases) {
        CommanderRun w;
        w.term.type("s" + std::to_string(c.n) + "\r");
        w.run(t);
        // Padding to the full field width makes the check fail if anything follows the text, such
        // as the start of "Next" behind the 13 letters of commander 2.
        EXPECT_TRUE(shows(w.screen(), 3, 25, pad(c.name, 51))) << c.n;
        EXPECT_TRUE(shows(w.screen(), 6, 25, pad(c.service, 51))) << c.n;
    }
}

// Stepping forward wraps to 1 after 98, so 99 is passed over. Select accepts 99 and limits other
// numbers to 1 to 99, as with -7 and 150. From 99 a step forward goes to 1 and a step back to 98.
TEST(CommanderEditor, SteppingAndSelect) {
    using Case = test::Step;
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"capital M", [](ScriptTerminal& k) { k.type("M"); }, 2},
        {"left on 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"down on 1 stays", [](ScriptTerminal& k) { k.press(kKeyDown); }, 1},
        {"capital P", [](ScriptTerminal& k) { k.type("s9\rP"); }, 8},
        {"right on 98 wraps", [](ScriptTerminal& k) { k.type("s98\r").press(kKeyRight); }, 1},
        {"up on 98 wraps", [](ScriptTerminal& k) { k.type("s98\r").press(kKeyUp); }, 1},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select negative", [](ScriptTerminal& k) { k.type("s-7\r"); }, 1},
        {"select 150", [](ScriptTerminal& k) { k.type("s150\r"); }, 99},
        {"right on 99", [](ScriptTerminal& k) { k.type("s99\r").press(kKeyRight); }, 1},
        {"left on 99", [](ScriptTerminal& k) { k.type("s99\r").press(kKeyLeft); }, 98},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("42\r"); }, 42},
    };
    TempFile t;
    fill_commanders(t);
    // On this screen the values, and with them the commander number, start at column 25.
    test::check_steps<CDR>(t, cases, 25);
    CommanderRun sel;
    sel.term.type("s");
    sel.run(t);
    EXPECT_TRUE(shows(sel.screen(), 23, 0, "Enter Commander Number", kWhite));
}

// Each edit of commander 5 writes exactly its one byte, clamped.
TEST(CommanderEditor, ClampsAsStoredBytes) {
    // The lower limits differ: leadership, service and delay go down to 0, but the political
    // rating only to 1, so both 0 and -3 are stored as 1. The upper limits are 100 for the two
    // ratings, 14 for the service and 222 for the delay.
    struct Case { const char* keys; Column column; int row; int stored; };
    const std::vector<Case> cases = {
        {"b-5\r", L::commander_leadership, 4, 0},   {"b0\r", L::commander_leadership, 4, 0},
        {"b101\r", L::commander_leadership, 4, 100}, {"c0\r", L::commander_political, 5, 1},
        {"c-3\r", L::commander_political, 5, 1},     {"c101\r", L::commander_political, 5, 100},
        {"c1\r", L::commander_political, 5, 1},      {"d20\r", L::commander_service, 6, 14},
        {"d0\r", L::commander_service, 6, 0},        {"d-1\r", L::commander_service, 6, 0},
        {"e300\r", L::commander_delay, 7, 222},      {"e222\r", L::commander_delay, 7, 222},
        {"e0\r", L::commander_delay, 7, 0},          {"e-8\r", L::commander_delay, 7, 0},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_commanders(t);
        // Commander 5 starts with 5 in all four number columns. No case expects a 5, so an edit
        // that stored nothing cannot pass by chance.
        set_commander(t, 5, "Fifth", 5, 5, 5, 5);
        // fill_commanders has already flushed, so the cells set after it need a flush of their own
        // before the run.
        t.flush();
        CommanderRun w;
        w.term.type("s5\r").type(c.keys);
        w.run(t);
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(5));
        EXPECT_EQ(bytes[pos], c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, pos, 1)) << c.keys;
        // The edit returns to the same commander, and the next check reads the limited value from
        // the row of the edited field, not the number as typed.
        EXPECT_TRUE(shows(w.screen(), 2, 25, "     5")) << c.keys;
        EXPECT_TRUE(shows(w.screen(), c.row, 25, num(c.stored))) << c.keys;
    }
}

TEST(CommanderEditor, PromptsAndServiceMenu) {
    // The flag menu marks the one prompt that replaces the record screen with a list of services.
    // The others leave the record above them.
    struct Case { const char* key; const char* prompt; bool menu; };
    const std::vector<Case> cases = {
        {"a", "Enter new commander name", false}, {"b", "Enter leadership value", false},
        {"c", "Enter Political Rating", false},   {"d", "Enter Service assigned", true},
        {"e", "Enter Unknown 1", false},
    };
    TempFile t;
    fill_commanders(t);
    for (const Case& c : cases) {
        CommanderRun w;
        w.term.type(c.key);
        w.run(t);
        const Screen& s = w.screen();
        EXPECT_TRUE(shows(s, 22, 0, c.prompt, kWhite)) << c.key;
        EXPECT_TRUE(shows(s, 23, 0, "?")) << c.key;
        // The title must be present exactly when there is no menu. The result is cast to a plain
        // bool so that it can be compared with the negated flag.
        EXPECT_EQ(static_cast<bool>(shows(s, 0, 0, "Valdremarkton Commander Editor")), !c.menu) << c.key;
    }
    CommanderRun menu;
    menu.term.type("d");
    menu.run(t);
    // The menu row equals the service code, from 0 to 14, and row 15 is blank. The menu has
    // "Luftwaffe" in full for code 2, where the record and the list print "Lw".
    EXPECT_TRUE(shows(menu.screen(), 0, 0, "0 - SS", kWhite));
    EXPECT_TRUE(shows(menu.screen(), 2, 0, "2 - Luftwaffe", kWhite));
    EXPECT_TRUE(shows(menu.screen(), 14, 0, "14 - New Zealand", kWhite));
    EXPECT_TRUE(shows(menu.screen(), 15, 0, std::string(80, ' ')));
}

// The cell is one byte longer than that of an aircraft or a city name, so 12 characters still get
// a terminator. From 13 on the cell is full and the rest of the entry is dropped.
TEST(CommanderEditor, NamesFillTheThirteenByteCell) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM", false},
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", false},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_commanders(t);
        t.set_text(size_t(L::commander_name.at(1)), "Old name, long");  // runs into commander 2's cell
        // This has to come after the long name. Its 14 characters put the final "g" into the first
        // byte of this cell, and writing "Second" now repairs it. Commander 1 is left with "Old
        // name, lon", a full cell without a zero byte.
        set_commander(t, 2, "Second", 80, 30, 2, 0);
        t.flush();
        CommanderRun w;
        w.term.type("a" + c.entry + "\r");
        w.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(L::commander_name.at(1));
        EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                  c.stored);
        if (c.terminated) {
            EXPECT_EQ(bytes[at + c.stored.size()], 0) << c.entry;
        }
        // With an empty entry one byte may change and "ld name, lon" stays in the file behind the
        // zero. The next check requires that none of it is displayed.
        EXPECT_TRUE(test::changed_only_in(t, at, c.stored.size() + (c.terminated ? 1 : 0))) << c.entry;
        EXPECT_TRUE(shows(w.screen(), 3, 25, c.stored + " ")) << c.entry;
    }
}

TEST(CommanderEditor, ListColumnsAndPages) {
    TempFile t;
    fill_commanders(t);
    CommanderRun w;
    w.term.type("v");
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(
        shows(s, 0, 0, "    No.   Name             Command   Political   Service     Unk 1", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "     1", kWhite));
    EXPECT_TRUE(shows(s, 1, 10, "Guderian", kWhite));
    EXPECT_TRUE(shows(s, 1, 25, "    90", kWhite));
    EXPECT_TRUE(shows(s, 1, 35, "    40", kWhite));
    EXPECT_TRUE(shows(s, 1, 45, "     1", kWhite));
    // The service name starts at column 53 and the delay takes six columns from 58. "Heer" ends at
    // 56, so six blanks lie between it and the 7.
    EXPECT_TRUE(shows(s, 1, 53, "Heer      7"));
    EXPECT_TRUE(shows(s, 2, 0, "     2", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 10, "ABCDEFGHIJKLM", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 23, "  "));  // never the next name
    EXPECT_TRUE(shows(s, 2, 53, "Lw", kLightCyan));
    // "(Blank)" at 53, its end covered by the delay at 58.
    EXPECT_TRUE(shows(s, 3, 53, "(Blan   222", kWhite));
    // Commanders 1 to 22 fill rows 1 to 22 under the header, and the page prompt comes at row 23.
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(shows(s, 23, 0, "Press (s) to select a Commander, (q) to Quit or any other key to continue",
                      kYellow));

    // Pages of 22 rows, the last of 10; commander 99 is not listed. Cursor keys turn the page.
    struct Page { std::function<void(ScriptTerminal&)> keys; int first; int last; };
    const std::vector<Page> pages = {
        {[](ScriptTerminal& k) { k.type("vx"); }, 23, 44},
        {[](ScriptTerminal& k) { k.type("v").press(kKeyUp).press(kKeyRight); }, 45, 66},
        {[](ScriptTerminal& k) { k.type("vxxx"); }, 67, 88},
        {[](ScriptTerminal& k) { k.type("vxxxx"); }, 89, 98},
    };
    for (const Page& p : pages) {
        CommanderRun r;
        p.keys(r.term);
        r.run(t);
        // For the last page this is 98 - 89 + 1 = 10, which puts commander 98 at row 10 and the
        // prompt at row 11. A full page gives 22 and 23.
        const int rows = p.last - p.first + 1;
        EXPECT_TRUE(shows(r.screen(), 0, 0, "    No.   Name", kYellow)) << p.first;
        // With 22 rows to a full page the alternating colours come out even, so these pages begin
        // with white again.
        EXPECT_TRUE(shows(r.screen(), 1, 0, num(p.first), kWhite)) << p.first;
        EXPECT_TRUE(shows(r.screen(), rows, 0, num(p.last))) << p.first;
        EXPECT_TRUE(shows(r.screen(), rows + 1, 0, "Press (s) to select a Commander", kYellow)) << p.first;
    }
    CommanderRun last;
    last.term.type("vxxxx");
    last.run(t);
    EXPECT_TRUE(shows(last.screen(), 10, 10, "Penultimate"));
}

// Leaving the list other than by "s" shows commander 1, not the one shown before.
TEST(CommanderEditor, LeavingTheList) {
    TempFile t;
    fill_commanders(t);
    using Case = test::Typed;
    // Most cases first select commander 5, so that a return to 1 can be told from staying put.
    // Selecting works across pages: 77 is typed on the page of 23 to 44, and 99 can be chosen
    // although the list ends at 98.
    const std::vector<Case> cases = {
        {"s5\rvq", 1},     {"s5\rvxQ", 1},  {"s5\rvxxxxq", 1},
        {"s5\rvxxxxx", 1}, {"vxs77\r", 77}, {"vxxxxs99\r", 99},
    };
    test::check_back_on_record<CDR>(t, cases, "Valdremarkton Commander Editor");
}

TEST(CommanderEditor, QuietKeysAndEsc) {
    TempFile t;
    fill_commanders(t);
    // "q" is among the quiet keys, so here it does not leave from the record screen; it ends only
    // the list.
    for (const char* keys : {"f", "l", "n", "q", "w", "{", "~", "3", "\xc8"}) {
        CommanderRun w;
        w.term.type(keys);
        w.run(t);
        // The full screen is compared, since a step, a prompt or a list would alter some part of
        // it.
        EXPECT_TRUE(looks_like(w.screen(), kCommander1)) << keys;
        EXPECT_EQ(t.read(), t.image()) << keys;
    }
    CommanderRun esc;
    esc.term.type("\x1b");
    esc.run(t);
    EXPECT_TRUE(esc.left);
}

// Keys without a character arrive as their scan code's letter and go through the key table
// after lower-casing; the empty text means the key does nothing.
TEST(CommanderEditor, ScanCodeKeysActAsTheirLetters) {
    using Case = test::ScanLetter;
    // A code is read as a character and lower-cased: 65 is "A" and becomes "a", while 101 is
    // already "e". A row of -1 goes with the empty text of a key that does nothing.
    const std::vector<Case> cases = {
        {65, "F7: a", 22, "Enter new commander name"},
        {68, "F10: d", 22, "Enter Service assigned"},
        {101, "Ctrl+F8: e", 22, "Enter Unknown 1"},
        {99, "Ctrl+F6: c", 22, "Enter Political Rating"},
        {86, "Shift+F3: v", 0, "    No.   Name             Command"},
        {83, "Del: s", 23, "Enter Commander Number"},
        {102, "Ctrl+F9: f", -1, ""},
        {71, "Home: g", -1, ""},
        {81, "PgDn: q", -1, ""},
        {104, "Alt+F1: h", -1, ""},
        {87, "Shift+F4: w", -1, ""},
    };
    TempFile t;
    fill_commanders(t);
    // kCommander1 is passed along as the screen expected when a key has no effect, so it has to
    // match what fill_commanders sets for commander 1.
    test::check_scan_letters<CDR>(t, cases, kCommander1);
}

}  // namespace
}  // namespace vk
