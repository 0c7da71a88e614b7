// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using CityRun = test::Run<CITY>;

// City numbers start at 1 and end at 139. City 2 has a name without a terminator and city 3 a name
// behind it, so a read or write beyond the cell shows up. The Y position of 98 and the name "Last"
// mark the end of the table for the select test.
void fill_cities(TempFile& t) {
    t.set_text(L::city_name.at(1), "Berlin");
    t.set(L::city_control.at(1), 0);
    t.set(L::city_x.at(1), 77);
    t.set(L::city_y.at(1), 33);
    t.set_text(L::city_name.at(2), "ABCDEFGHIJKL", false);  // fills its cell
    t.set_text(L::city_name.at(3), "Next");
    t.set(L::city_control.at(2), 1);
    t.set_text(L::city_name.at(139), "Last");
    t.set(L::city_y.at(139), 98);
    t.flush();
}

// The city record screen with each value as shown: number, name, control, X and Y; values stand
// at column 20, the name at 22.
std::string city_screen(const std::vector<std::string>& values) {
    // Five values replace the $ marks from top to bottom. The marks stand at column 20, so a name
    // needs two leading blanks to begin at column 22.
    return test::filled(R"(
{w:Valdremarkton City Editor}

{c:City Number:}        {w:$}
{c:(a)  Name:}          {w:$}
{c:(b)  Control:}       {w:$}
{c:(x)  X Position:}    {w:$}
{c:(y)  Y Position:}    {w:$}

{y:(s)  Select City by Number}
{y:(v)  View City List}









{y:Use cursors to select city}
{y:Esc to quit}
)", values);
}

TEST(CityEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill_cities(t);
    CityRun w;
    w.run(t);
    const Screen& s = w.con.screen();
    // Values at column 20, the name at 22.
    EXPECT_TRUE(looks_like(s, city_screen({"     1", "  Berlin", "     0", "    77", "    33"})));
    // Each value row is blanked with 56 white spaces from column 20 first.
    EXPECT_TRUE(shows(s, 3, 20, "  Berlin" + std::string(48, ' '), kWhite));
    EXPECT_TRUE(shows(s, 3, 76, "    ", kLightGrey));
    EXPECT_TRUE(shows(s, 4, 20, "     0" + std::string(50, ' '), kWhite));
}

TEST(CityEditor, AFullNameShowsNoMoreThanItsCell) {
    TempFile t;
    fill_cities(t);
    CityRun w;
    // City 2 has the name that fills its cell and is one step from the start. Its record must end
    // at the "L", and so must its row in the list, where a blank is expected after the name.
    w.term.press(kKeyRight);
    w.run(t);
    EXPECT_TRUE(
        looks_like(w.con.screen(), city_screen({"     2", "  ABCDEFGHIJKL", "     1", "     0", "     0"})));
    CityRun l;
    l.term.type("v");
    l.run(t);
    EXPECT_TRUE(shows(l.con.screen(), 2, 10, "ABCDEFGHIJKL "));
}

// Steps wrap only at the upper end: 139 goes on to 1, but a step back from 1 stays. Select limits
// its number to 1 to 139. Typed "H", "M", "K" and "P" act as the Up, Right, Left and Down keys,
// whose scan codes equal these letters.
TEST(CityEditor, SteppingAndSelect) {
    using Case = test::Step;
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"capital M and H step on", [](ScriptTerminal& k) { k.type("MH"); }, 3},
        {"left on 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"capital K and P step back", [](ScriptTerminal& k) { k.type("s9\rKP"); }, 7},
        {"right on 139 wraps to 1", [](ScriptTerminal& k) { k.type("s139\r").press(kKeyRight); }, 1},
        {"down on 139", [](ScriptTerminal& k) { k.type("s139\r").press(kKeyDown); }, 138},
        {"select 140", [](ScriptTerminal& k) { k.type("s140\r"); }, 139},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 139},
        {"q, n and l do nothing", [](ScriptTerminal& k) { k.type("s5\rqnl"); }, 5},
    };
    TempFile t;
    fill_cities(t);
    // The additional check that the editor was not left matters most for the case with "q", which
    // must not end this editor. Esc does, as the run below shows.
    test::check_steps<CITY>(t, cases, 20,
                            [](const test::EditorRun& w, const Case& c) { EXPECT_FALSE(w.left) << c.name; });
    CityRun esc;
    esc.term.type("\x1b");
    esc.run(t);
    EXPECT_TRUE(esc.left);
}

TEST(CityEditor, SelectPromptAtRow23) {
    TempFile t;
    CityRun w;
    w.term.type("s");
    w.run(t);
    // The select prompt stands one row lower than the prompts for the name and the numbers, which
    // use rows 22 and 23.
    EXPECT_TRUE(shows(w.con.screen(), 23, 0, "Enter City Number", kWhite));
    EXPECT_TRUE(shows(w.con.screen(), 24, 0, "?"));
}

// Entries outside the range are moved to its nearest end: control to 0 or 1, X to 0 to 109 and Y
// to 0 to 99. Negative entries become 0 and do not wrap to a high byte value.
TEST(CityEditor, NumberEntriesAreClampedIntoTheCellOfTheCityShown) {
    // A prompt of nullptr skips the prompt check, so each prompt text is looked at once and not
    // again for every entry in the same column.
    struct Case { const char* keys; Column column; int stored; const char* prompt; };
    const std::vector<Case> cases = {
        {"b5\r", L::city_control, 1, "Enter Control  0=Axis  1=Allied"},
        {"b-2\r", L::city_control, 0, nullptr},
        {"b1\r", L::city_control, 1, nullptr},
        {"x110\r", L::city_x, 109, "Enter New X Position"},
        {"x-1\r", L::city_x, 0, nullptr},
        {"x109\r", L::city_x, 109, nullptr},
        {"y100\r", L::city_y, 99, "Enter Y Position"},
        {"y0\r", L::city_y, 0, nullptr},
        {"Y42\r", L::city_y, 42, nullptr},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_cities(t);
        CityRun w;
        // City 2 is selected first, so an edit that always wrote to the first record would miss
        // the expected cell.
        w.term.type("s2\r");
        w.term.type(c.keys);
        w.run(t);
        const auto bytes = t.read();
        EXPECT_EQ(bytes[size_t(c.column.at(2))], c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, size_t(c.column.at(2)), 1))
            << c.keys << ": another byte changed";
        // The same city is drawn again, showing the stored value.
        EXPECT_TRUE(shows(w.con.screen(), 2, 20, "     2")) << c.keys;
        // The column's base tells which field the case edits, and so on which row its value is
        // shown: 4 for control, 5 for X and 6 for Y.
        const int row = c.column.base == L::city_control.base ? 4 : c.column.base == L::city_x.base ? 5 : 6;
        EXPECT_TRUE(shows(w.con.screen(), row, 20, num(c.stored), kWhite))
            << c.keys;
        if (c.prompt) {
            CityRun p;
            // Only the first character of the keys is typed here. For "x110\r" that is "x", and
            // the run stops with the prompt open.
            p.term.type(std::string(1, c.keys[0]));
            p.run(t);
            EXPECT_TRUE(shows(p.con.screen(), 22, 0, c.prompt, kWhite)) << c.keys;
            EXPECT_TRUE(shows(p.con.screen(), 23, 0, "?")) << c.keys;
        }
    }
}

TEST(CityEditor, NamesFillTheTwelveByteCell) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKL", false},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", false},
        {"Stalingrad!", "Stalingrad!", true},
        {"", "", true},
    };
    // An entry of 11 characters still has room for its zero byte, while 12 or more leave none. For
    // the empty entry only the first byte of "Berlin" becomes zero and the rest stays in the file,
    // though it must no longer be shown.
    for (const Case& c : cases) {
        TempFile t;
        fill_cities(t);
        CityRun w;
        w.term.type("a" + c.entry + "\r");
        w.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(L::city_name.at(1));
        EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                  c.stored);
        if (c.terminated) {
            EXPECT_EQ(bytes[at + c.stored.size()], 0) << c.entry;
        }
        // Only the cell changed: the bytes behind a terminator and the next city are as they were.
        EXPECT_TRUE(test::changed_only_in(t, at, c.stored.size() + (c.terminated ? 1 : 0))) << c.entry;
        EXPECT_TRUE(shows(w.con.screen(), 3, 22, c.stored + " ", kWhite)) << c.entry;
    }
    TempFile t;
    CityRun p;
    p.term.type("a");
    p.run(t);
    EXPECT_TRUE(shows(p.con.screen(), 22, 0, "Enter new city name", kWhite));
}

TEST(CityEditor, ListHasNoHeaderAndQContinues) {
    TempFile t;
    fill_cities(t);
    CityRun first;
    first.term.type("v");
    // Row 0 stays empty, the 22 cities take rows 1 to 22 and the page prompt follows at row 23.
    first.run(t);
    EXPECT_TRUE(looks_like(first.con.screen(), R"(

{w:     1}    {w:Berlin}
{c:     2}    {c:ABCDEFGHIJKL}
{w:     3}    {w:Next}
{c:     4}
{w:     5}
{c:     6}
{w:     7}
{c:     8}
{w:     9}
{c:    10}
{w:    11}
{c:    12}
{w:    13}
{c:    14}
{w:    15}
{c:    16}
{w:    17}
{c:    18}
{w:    19}
{c:    20}
{w:    21}
{c:    22}
{y:Press (s) to select a city or any other key to continue}
)"));

    // "q" turns the page like any key; colours keep alternating across the page.
    CityRun second;
    second.term.type("vq");
    second.run(t);
    // A page has 22 rows, an even number, so the alternation arrives at white again for city 23.
    // Odd cities are white and even ones light cyan on these pages.
    EXPECT_TRUE(shows(second.con.screen(), 1, 0, "    23", kWhite));
    EXPECT_TRUE(shows(second.con.screen(), 22, 0, "    44", kLightCyan));

    // The last page holds 133 to 139; after it the record screen of city 1.
    CityRun last;
    // Six full pages cover 6 * 22 = 132 cities, which leaves 133 to 139 for the seventh page.
    last.term.type("vqqqqqq");  // six page turns
    last.run(t);
    EXPECT_TRUE(looks_like(last.con.screen(), R"(

{w:   133}
{c:   134}
{w:   135}
{c:   136}
{w:   137}
{c:   138}
{w:   139}    {w:Last}
{y:Press (s) to select a city or any other key to continue}
)"));
    CityRun after;
    // The seventh "q" answers the prompt of the last page and ends the list. City 9 was chosen
    // beforehand, so the 1 shown afterwards is a real return to the first city.
    after.term.type("s9\rvqqqqqqq");
    after.run(t);
    EXPECT_TRUE(shows(after.con.screen(), 0, 0, "Valdremarkton City Editor"));
    EXPECT_TRUE(shows(after.con.screen(), 2, 20, "     1"));
}

TEST(CityEditor, SFromTheListSelects) {
    TempFile t;
    fill_cities(t);
    CityRun prompt;
    prompt.term.type("vs");
    prompt.run(t);
    // 56 spaces go under the page prompt (row 24, so the list scrolls up one row), and the
    // select prompt comes over them in the list's yellow.
    const Screen& p = prompt.con.screen();
    // Scrolling moved city 22 from row 22 to 21 and the page prompt from row 23 to 22.
    EXPECT_TRUE(shows(p, 21, 0, "    22", kLightCyan));
    EXPECT_TRUE(shows(p, 22, 0, "Press (s) to select a city", kYellow));
    // The prompt's 17 characters and 39 blanks add up to the 56 yellow columns. The rest of the
    // row was not printed over and is light grey.
    EXPECT_TRUE(shows(p, 23, 0, "Enter City Number" + std::string(39, ' '), kYellow));
    EXPECT_TRUE(shows(p, 23, 56, std::string(24, ' '), kLightGrey));
    EXPECT_TRUE(shows(p, 24, 0, "?"));
    // On the last page the blank line stands right under the prompt.
    CityRun last;
    last.term.type("vxxxxxxs");
    last.run(t);
    // Seven cities end at row 7, so the prompt is at row 8 and the blank text at row 9. Nothing
    // scrolls here, and the select prompt still goes to row 23.
    EXPECT_TRUE(shows(last.con.screen(), 8, 0, "Press (s) to select a city", kYellow));
    EXPECT_TRUE(shows(last.con.screen(), 9, 0, std::string(56, ' '), kYellow));
    EXPECT_TRUE(shows(last.con.screen(), 9, 56, " ", kLightGrey));
    EXPECT_TRUE(shows(last.con.screen(), 23, 0, "Enter City Number", kYellow));
    CityRun w;
    // City 139 is chosen while page two, with 23 to 44, is showing: the number is not bound to the
    // page.
    w.term.type("vqs139\r");
    w.run(t);
    EXPECT_TRUE(shows(w.con.screen(), 2, 20, "   139"));
    EXPECT_TRUE(shows(w.con.screen(), 3, 22, "Last"));
    EXPECT_TRUE(shows(w.con.screen(), 6, 20, "    98"));
}

}  // namespace
}  // namespace vk
