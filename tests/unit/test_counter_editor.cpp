// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using CounterRun = test::Run<U>;

void fill_counters(TempFile& t) {
    for (int n : {1, 7, 199, 200, 249}) {
        t.set(size_t(L::counter_x.at(n)), uint8_t(n % 100 + 1));
        t.set(size_t(L::counter_y.at(n)), uint8_t(n % 50 + 2));
        t.set(size_t(L::counter_symbol.at(n)), uint8_t(n % 30 + 3));
        t.set(size_t(L::counter_unknown1.at(n)), uint8_t(n % 200 + 4));
    }
    t.flush();
}

// The counter record screen with each value as shown: number and the HQ mark after it, X, Y,
// symbol and unknown 1.
std::string counter_screen(const std::vector<std::string>& values) {
    return test::filled(R"(
{w:Valdremarkton Unit Counter Editor}

{c:Unit Number:}             {w:$}$
{c:(a)  X Location:}         {w:$}
{c:(b)  Y Location:}         {w:$}
{c:(c)  Counter Symbol:}     {w:$}
{c:(d)  Unknown 1:}          {w:$}







{y:(s)  Select Unit by Number}
{y:(v)  View Unit Counter List}



{y:Use cursors to select Unit}
{y:Esc to quit}
)", values);
}

// Counter 1 of fill_counters on the record screen.
std::string counter1() {
    return counter_screen({"     1", "", "     2", "     3", "     4", "     5"});
}
// Counter 200, the first HQ counter, with the HQ mark beside its number.
std::string hq200() {
    return counter_screen({"   200", "    {w:HQ}", "     1", "     2", "    23", "     4"});
}

TEST(CounterEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill_counters(t);
    CounterRun w;
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(looks_like(s, counter1()));
    // Three white spaces stand beside the number; each value row is blanked with 51 white
    // spaces from column 25 first.
    EXPECT_TRUE(shows(s, 2, 35, "   ", kWhite));
    EXPECT_TRUE(shows(s, 3, 25, "     2" + std::string(45, ' '), kWhite));
    EXPECT_TRUE(shows(s, 3, 76, "    ", kLightGrey));
    // The mark beside the number does not move the cursor from below the last value.
    EXPECT_EQ(s.row, 7);
    EXPECT_EQ(s.col, 0);
}

TEST(CounterEditor, HqMarkFrom200On) {
    struct Case { const char* keys; int shown; std::string mark; };
    const std::vector<Case> cases = {
        {"s199\r", 199, "   "}, {"s200\r", 200, "HQ"}, {"s249\r", 249, "HQ"},
        {"s200\r\x4b", 199, "   "},  // "K" steps back and the mark goes again
    };
    TempFile t;
    fill_counters(t);
    for (const Case& c : cases) {
        CounterRun w;
        w.term.type(c.keys);
        w.run(t);
        EXPECT_TRUE(shows(w.screen(), 2, 25, num(c.shown))) << c.keys;
        EXPECT_TRUE(shows(w.screen(), 2, 35, c.mark, kWhite)) << c.keys;
    }
    CounterRun hq;
    hq.term.type("s200\r");
    hq.run(t);
    EXPECT_TRUE(looks_like(hq.screen(), hq200()));
}

TEST(CounterEditor, SteppingAndSelect) {
    using Case = test::Step;
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"capital M", [](ScriptTerminal& k) { k.type("M"); }, 2},
        {"capital H", [](ScriptTerminal& k) { k.type("H"); }, 2},
        {"left on 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"down", [](ScriptTerminal& k) { k.type("s9\r").press(kKeyDown); }, 8},
        {"capital P", [](ScriptTerminal& k) { k.type("s9\rP"); }, 8},
        {"right on 249 wraps", [](ScriptTerminal& k) { k.type("s249\r").press(kKeyRight); }, 1},
        {"left on 249", [](ScriptTerminal& k) { k.type("s249\r").press(kKeyLeft); }, 248},
        {"select 250", [](ScriptTerminal& k) { k.type("s250\r"); }, 249},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select -9", [](ScriptTerminal& k) { k.type("s-9\r"); }, 1},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 249},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("7\r"); }, 7},
    };
    TempFile t;
    fill_counters(t);
    test::check_steps<U>(t, cases, 25);
    CounterRun sel;
    sel.term.type("s");
    sel.run(t);
    EXPECT_TRUE(shows(sel.screen(), 23, 0, "Enter Unit Number", kWhite));
}

// Each edit of counter 7 writes exactly its one byte, clamped, and the screen shows it.
TEST(CounterEditor, ClampsAsStoredBytes) {
    struct Case { const char* keys; Column column; int row; int stored; };
    const std::vector<Case> cases = {
        {"a300\r", L::counter_x, 3, 222},       {"a222\r", L::counter_x, 3, 222},
        {"a150\r", L::counter_x, 3, 150},       {"a-1\r", L::counter_x, 3, 0},
        {"a0\r", L::counter_x, 3, 0},           {"b150\r", L::counter_y, 4, 99},
        {"b99\r", L::counter_y, 4, 99},         {"b-7\r", L::counter_y, 4, 0},
        {"c0\r", L::counter_symbol, 5, 0},      {"c101\r", L::counter_symbol, 5, 100},
        {"c55\r", L::counter_symbol, 5, 55},    {"d256\r", L::counter_unknown1, 6, 255},
        {"d255\r", L::counter_unknown1, 6, 255}, {"d-1\r", L::counter_unknown1, 6, 0},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_counters(t);
        CounterRun w;
        w.term.type("s7\r").type(c.keys);
        w.run(t);
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(7));
        EXPECT_EQ(bytes[pos], c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, pos, 1)) << c.keys;
        EXPECT_TRUE(shows(w.screen(), 2, 25, "     7")) << c.keys;
        EXPECT_TRUE(shows(w.screen(), c.row, 25, num(c.stored))) << c.keys;
    }
}

TEST(CounterEditor, PromptsStandOnRow22InWhite) {
    struct Case { const char* key; const char* prompt; };
    const std::vector<Case> cases = {
        {"a", "Enter X"}, {"b", "Enter Y"}, {"c", "Enter Symbol"}, {"d", "Enter Unknown 1"}};
    TempFile t;
    for (const Case& c : cases) {
        CounterRun w;
        w.term.type(c.key);
        w.run(t);
        EXPECT_TRUE(shows(w.screen(), 22, 0, c.prompt, kWhite)) << c.key;
        EXPECT_TRUE(shows(w.screen(), 23, 0, "?")) << c.key;
    }
}

TEST(CounterEditor, QuietKeysChangeNothing) {
    TempFile t;
    fill_counters(t);
    for (const char* keys : {"q", "n", "l", "e", "z", "{", "~", "5", "\x90"}) {
        CounterRun w;
        w.term.type(keys);
        w.run(t);
        EXPECT_TRUE(looks_like(w.screen(), counter1())) << keys;
        EXPECT_EQ(t.read(), t.image()) << keys;
    }
    CounterRun esc;
    esc.term.type("\x1b");
    esc.run(t);
    EXPECT_TRUE(esc.left);
}

TEST(CounterEditor, ListColumnsAndColours) {
    TempFile t;
    fill_counters(t);
    CounterRun w;
    w.term.type("v");
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(shows(s, 0, 0, "    No.        X         Y      Symbol    Unknown 1", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "     1         2         3         4         5"));
    EXPECT_TRUE(shows(s, 2, 0, "     2         0         0         0         0"));
    EXPECT_TRUE(shows(s, 7, 0, "     7         8         9        10        11"));
    for (int col : {0, 10, 20, 30, 40}) {
        EXPECT_TRUE(shows(s, 1, col, "     ", kWhite)) << col;
        EXPECT_TRUE(shows(s, 2, col, "     ", kLightCyan)) << col;
    }
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(
        shows(s, 23, 0, "Press (s) to select a Unit, (q) to Quit or any other key to continue", kYellow));
}

// The pages hold 22, 22, 22, 22, 12, 22, 22, 22, 22, 12, 22, 22 and 5 counters; every page
// starts on an odd counter, so its first row is white.
TEST(CounterEditor, ListPages) {
    struct Page { int first; int last; };
    const std::vector<Page> pages = {{1, 22},    {23, 44},   {45, 66},   {67, 88},   {89, 100},
                                     {101, 122}, {123, 144}, {145, 166}, {167, 188}, {189, 200},
                                     {201, 222}, {223, 244}, {245, 249}};
    TempFile t;
    fill_counters(t);
    for (size_t p = 0; p < pages.size(); ++p) {
        CounterRun w;
        w.term.type("v" + std::string(p, 'x'));
        w.run(t);
        const Screen& s = w.screen();
        const int rows = pages[p].last - pages[p].first + 1;
        EXPECT_TRUE(shows(s, 0, 0, "    No.", kYellow)) << p;
        EXPECT_TRUE(shows(s, 1, 0, num(pages[p].first), kWhite)) << p;
        EXPECT_TRUE(shows(s, rows, 0, num(pages[p].last))) << p;
        EXPECT_TRUE(shows(s, rows + 1, 0, "Press (s) to select a Unit", kYellow)) << p;
    }
}

TEST(CounterEditor, LeavingTheList) {
    TempFile t;
    fill_counters(t);
    using Case = test::Typed;
    const std::vector<Case> cases = {
        {"s9\rvq", 1},                            // q on the first page shows counter 1
        {"s9\rvxxxxQ", 1},                        // "Q" on the fifth page too
        {"s9\rv" + std::string(13, 'x'), 1},      // past the last page
        {"vxs123\r", 123},                        // s on a page selects
        {"v" + std::string(12, 'x') + "s5\r", 5},  // s on the last page selects
    };
    test::check_back_on_record<U>(t, cases, "Valdremarkton Unit Counter Editor");
    // "s" blanks the row under the page prompt (row 24, so the list scrolls up one row) and
    // asks for the number in yellow over the list.
    CounterRun sel;
    sel.term.type("vs");
    sel.run(t);
    EXPECT_TRUE(shows(sel.screen(), 21, 0, "    22", kLightCyan));
    EXPECT_TRUE(shows(sel.screen(), 22, 0, "Press (s) to select a Unit", kYellow));
    EXPECT_TRUE(shows(sel.screen(), 23, 0, "Enter Unit Number" + std::string(34, ' '), kYellow));
    EXPECT_TRUE(shows(sel.screen(), 24, 0, "?"));
}

// Keys without a character arrive as their scan code's letter and go through the key table
// after lower-casing; the empty text means the key does nothing.
TEST(CounterEditor, ScanCodeKeysActAsTheirLetters) {
    using Case = test::ScanLetter;
    const std::vector<Case> cases = {
        {65, "F7: a", 22, "Enter X"},
        {66, "F8: b", 22, "Enter Y"},
        {67, "F9: c", 22, "Enter Symbol"},
        {68, "F10: d", 22, "Enter Unknown 1"},
        {97, "Ctrl+F4: a", 22, "Enter X"},
        {86, "Shift+F3: v", 0, "    No.        X"},
        {83, "Del: s", 23, "Enter Unit Number"},
        {71, "Home: g", -1, ""},
        {73, "PgUp: i", -1, ""},
        {81, "PgDn: q", -1, ""},
        {101, "Ctrl+F8: e", -1, ""},
        {104, "Alt+F1: h", -1, ""},
        {111, "Alt+F8: o", -1, ""},
        {64, "F6", -1, ""},
    };
    TempFile t;
    fill_counters(t);
    test::check_scan_letters<U>(t, cases, counter1());
}

}  // namespace
}  // namespace vk
