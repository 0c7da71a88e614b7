// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using AirUnitRun = test::Run<AG>;

// Unit 1 is slot 0, unit u slot u - 1.
void fill_units(TempFile& t) {
    // Unit 1 gets a different number in each of its seven number columns (2, 3, 70, 251, 4, 6,
    // 36), so a row that reads the wrong column shows the wrong value.
    t.set_text(L::airunit_name.at(0), "JG 26");
    t.set(L::airunit_type.at(0), 2);
    t.set(L::airunit_hq_delay.at(0), 3);
    t.set(L::airunit_experience.at(0), 70);
    t.set(L::airunit_missions.at(0), 251);
    t.set(L::airunit_nonop.at(0), 4);
    t.set(L::airunit_flown.at(0), 6);
    t.set(L::airunit_operational.at(0), 36);
    // Fifteen letters leave no room for a closing zero, so a reader must stop at the end of the
    // cell and not look for a terminator.
    t.set_text(L::airunit_name.at(1), "ABCDEFGHIJKLMNO", false);  // fills its cell
    t.set_text(L::airunit_name.at(2), "KG 51");
    // A byte above 100 is a delay of the byte less 100: 105 means 5 turns. Unit 2 thus stands for
    // the delayed case and unit 1, with 3, for an assigned HQ.
    t.set(L::airunit_hq_delay.at(1), 105);
    t.set_text(L::airunit_name.at(199), "Last Unit");
    t.set(L::airunit_operational.at(199), 9);
    t.set_text(L::aircraft_name.at(0), "Bf 109E");
    // The last "b" is the thirteenth letter and lands in the cell of aircraft 3. A reader that
    // runs past the cell shows "Bomb", while the screens expect "Bom".
    t.set_text(L::aircraft_name.at(2), "Ju 88A-4 Bomb", false);  // 12 bytes, then aircraft 3
    t.set_text(L::aircraft_name.at(53), "Me 262");
    t.set_text(L::hq_name.at(0), "OKW");
    t.set_text(L::hq_name.at(3), "2nd Luftfl", false);  // 10 bytes, then HQ 4
    // This name starts right where the ten letters of HQ 3 end, so an overrun there would show
    // "2nd LuftflXYZ".
    t.set_text(L::hq_name.at(4), "XYZ");
    t.set_text(L::hq_name.at(49), "Last HQ");
    t.flush();
}

// The air unit record screen with each value as shown: number, name, type, HQ/delay and the note
// after it (with its mark), experience, non-op, operational, used this turn and flown.
std::string air_unit_screen(const std::vector<std::string>& values) {
    // The ten "$" marks are filled in order from the ten values. The HQ row takes two of them: the
    // second stands outside the white mark because the delay note brings its own magenta one.
    return test::filled(R"(
{w:Valdremarkton Air Unit Editor}

{c:Unit Number:}             {w:$}
{c:(a)  Name:}               {w:$}
{c:(b)  Type:}               {w:$}
{c:(c)  HQ/Delay:}           {w:$}$
{c:(d)  Experience:}         {w:$}
{c:(e)  Non-Op:}             {w:$}
{c:(f)  Operational:}        {w:$}
{c:(g)  Used this Turn:}     {w:$}
{c:(h)  # Flown?:}           {w:$}

{y:(s)  Select Unit by Number}
{y:(v)  View Unit List}
{y:(w)  View Aircraft List}
{y:(x)  View HQ List}



{y:Use cursors to select Unit}
{y:Esc to quit}
)", values);
}

// Units 1 and 2 of fill_units on the record screen.
std::string unit1() {
    // Numbers are right-aligned in six columns. Type and HQ add four blanks and then the name,
    // which puts the name at column 35 when the value starts at column 25.
    return air_unit_screen({"     1", "JG 26", "     2    Ju 88A-4 Bom", "     3    2nd Luftfl", "", "    70",
                            "     4", "    36", "   251", "     6"});
}
std::string unit2() {
    // fill_units sets only the name and the delay of unit 2, so the other numbers are 0, and type
    // 0 shows the name of aircraft 0. The stored 105 appears as 5 with the note beside it.
    return air_unit_screen({"     2", "ABCDEFGHIJKLMNO", "     0    Bf 109E", "     5    ",
                            "{m:Air Unit Delayed this Number of Turns}", "     0", "     0", "     0",
                            "     0", "     0"});
}

TEST(AirUnitEditor, RecordScreensOfUnits1And2) {
    TempFile t;
    fill_units(t);
    // With no keys given, the run stops at the first screen, which must be unit 1.
    AirUnitRun a;
    a.run(t);
    EXPECT_TRUE(looks_like(a.screen(), unit1()));
    AirUnitRun b;
    b.term.press(kKeyRight);
    b.run(t);
    EXPECT_TRUE(looks_like(b.screen(), unit2()));
}

// Stored bytes that no editor writes show their number and an empty name, and read nothing
// outside the tables.
TEST(AirUnitEditor, HqDelayAndTypeDisplay) {
    struct Case { int stored; std::string number; std::string beside; int colour; };
    // The cases stand at the edges of the three readings of the byte: 0 to 49 is an HQ with its
    // name, 50 to 100 is a bare number with no name, and from 101 up it is a delay shown less 100,
    // so 255 gives 155.
    const std::vector<Case> hq = {
        {0, "     0", "OKW", kWhite},
        {4, "     4", "XYZ", kWhite},
        {49, "    49", "Last HQ", kWhite},
        {50, "    50", "", kWhite},
        {75, "    75", "", kWhite},
        {100, "   100", "", kWhite},
        {101, "     1", "Air Unit Delayed this Number of Turns", kLightMagenta},
        {199, "    99", "Air Unit Delayed this Number of Turns", kLightMagenta},
        {255, "   155", "Air Unit Delayed this Number of Turns", kLightMagenta},
    };
    for (const Case& c : hq) {
        TempFile t;
        fill_units(t);
        t.set(L::airunit_hq_delay.at(0), static_cast<uint8_t>(c.stored));
        // HQ 50 would begin at exactly this byte, so a lookup without a bound would put a "Q"
        // beside the number 50.
        t.set(L::hq_name.at(49) + 10, 'Q');  // the byte after the HQ table
        t.flush();
        AirUnitRun a;
        a.run(t);
        const Screen& s = a.screen();
        EXPECT_TRUE(shows(s, 5, 25, c.number, kWhite)) << c.stored;
        // The text is padded to 41 columns, 35 to 75, so the check also fails on anything left
        // behind it: "OKW" is followed by 38 blanks, the 37-letter delay note by 4.
        EXPECT_TRUE(shows(s, 5, 35, c.beside + std::string(41 - c.beside.size(), ' '))) << c.stored;
        // An empty text has no character whose colour could be compared; the blank check above
        // covers it.
        if (!c.beside.empty()) {
            EXPECT_TRUE(shows(s, 5, 35, c.beside, c.colour)) << c.stored;
        }
        // The colour is white again for the rows after it.
        EXPECT_TRUE(shows(s, 6, 25, "    70", kWhite)) << c.stored;
    }
    // Aircraft are numbered 0 to 53. The pair 53 and 54 checks both sides of that edge, and 200 a
    // byte far beyond it.
    const std::vector<std::pair<int, std::string>> types = {
        {0, "Bf 109E"}, {53, "Me 262"}, {54, ""}, {200, ""}};
    for (const auto& [type, name] : types) {
        TempFile t;
        fill_units(t);
        t.set(L::airunit_type.at(0), static_cast<uint8_t>(type));
        // Type 54 would read its name from here, so a missing bound shows up as a "Q".
        t.set(L::aircraft_name.end(), 'Q');  // the byte after the aircraft names
        t.flush();
        AirUnitRun a;
        a.run(t);
        EXPECT_TRUE(shows(a.screen(), 4, 25, num(type) + "    " + name + std::string(41 - name.size(), ' ')))
            << type;
    }
}

TEST(AirUnitEditor, SteppingAndSelect) {
    using Case = test::Step;
    // The last value is the unit expected on screen. Stepping is not symmetric: forward from 200
    // wraps to 1, but back from 1 stays at 1. A typed number is held to 1..200, so 0 gives 1 and
    // 99999999 gives 200. Capital M and P step because they are the characters of scan codes 77
    // (Right) and 80 (Down): "MMP" goes 1, 2, 3, 2.
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"capital M steps", [](ScriptTerminal& k) { k.type("MM"); }, 3},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"capital P steps back", [](ScriptTerminal& k) { k.type("MMP"); }, 2},
        {"back from 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"forward from 200", [](ScriptTerminal& k) { k.type("s200\r").press(kKeyRight); }, 1},
        {"back from 200", [](ScriptTerminal& k) { k.type("s200\r").press(kKeyDown); }, 199},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select 201", [](ScriptTerminal& k) { k.type("s201\r"); }, 200},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 200},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("17\r"); }, 17},
    };
    TempFile t;
    fill_units(t);
    test::check_steps<AG>(t, cases, 25);
    // Unit 200 is slot 199. Its name and operational count from fill_units prove that the
    // selection reaches the last slot and not the one before it.
    AirUnitRun last;
    last.term.type("s200\r");
    last.run(t);
    EXPECT_TRUE(shows(last.screen(), 3, 25, "Last Unit "));
    EXPECT_TRUE(shows(last.screen(), 8, 25, "     9"));
    // The keys end after "s", so the prompt is still on screen. It stands on row 23, one row below
    // the prompts for the fields.
    AirUnitRun prompt;
    prompt.term.type("s");
    prompt.run(t);
    EXPECT_TRUE(shows(prompt.screen(), 23, 0, "Enter Unit Number", kWhite));
}

TEST(AirUnitEditor, EntriesAsStoredBytes) {
    struct Case { const char* keys; Column column; int expect; };
    // Entries are limited, not refused: type to 0..53, HQ to 0..49, experience to 0..100, missions
    // to 0..255, and the other three counts to 0..250. A delay is stored as the entry plus 100
    // with results held to 1..199: 5 gives 105, 99 and 32767 both give 199, and -150 gives 1.
    const std::vector<Case> cases = {
        {"b60\r", L::airunit_type, 53},         {"b-1\r", L::airunit_type, 0},
        {"b0\r", L::airunit_type, 0},           {"b7\r", L::airunit_type, 7},
        {"ca75\r", L::airunit_hq_delay, 49},    {"ca-3\r", L::airunit_hq_delay, 0},
        {"ca12\r", L::airunit_hq_delay, 12},    {"cA9\r", L::airunit_hq_delay, 9},
        {"cb5\r", L::airunit_hq_delay, 105},    {"cb0\r", L::airunit_hq_delay, 100},
        {"cb-150\r", L::airunit_hq_delay, 1},   {"cb32767\r", L::airunit_hq_delay, 199},
        {"cb99\r", L::airunit_hq_delay, 199},   {"cb100\r", L::airunit_hq_delay, 199},
        {"c\x1b" "1a8\r", L::airunit_hq_delay, 8},  // keys below "a" are passed over
        {"d-1\r", L::airunit_experience, 0},    {"d101\r", L::airunit_experience, 100},
        {"e300\r", L::airunit_nonop, 250},      {"e-9\r", L::airunit_nonop, 0},
        {"f251\r", L::airunit_operational, 250}, {"f250\r", L::airunit_operational, 250},
        {"g300\r", L::airunit_missions, 255},   {"g254\r", L::airunit_missions, 254},
        {"g-1\r", L::airunit_missions, 0},      {"h251\r", L::airunit_flown, 250},
        {"h-1\r", L::airunit_flown, 0},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_units(t);
        AirUnitRun a;
        // The edit is made on unit 2 so that a slot number off by one in either direction hits a
        // neighbour and is caught.
        a.term.press(kKeyRight).type(c.keys);  // unit 2, slot 1
        a.run(t);
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(1));
        EXPECT_EQ(bytes[pos], c.expect) << c.keys;
        // This limits where a change may lie but does not demand one: "b0" stores 0 over the 0
        // that unit 2 already has and still passes.
        EXPECT_TRUE(test::changed_only_in(t, pos, 1)) << c.keys << ": another byte changed";
        // After an entry the editor must come back to the unit it was on, not to unit 1.
        EXPECT_TRUE(shows(a.screen(), 2, 25, "     2")) << c.keys;
    }
}

TEST(AirUnitEditor, PromptsStandOnRow22) {
    struct Case { const char* keys; std::string prompt; };
    const std::vector<Case> cases = {
        {"a", "Enter new Unit name"},
        {"b", "Enter Type"},
        {"ca", "Enter HQ"},
        {"cb", "Enter Number of Turns Delayed from 1st Turn of Scenario"},
        {"d", "Enter Experience"},
        {"e", "Enter Non Operational Aircraft"},
        {"f", "Enter Operational Aircraft"},
        {"g", "Enter codes 251-254 to indicate various missions flown - See Text File."},
        {"h", "Enter quantity of aircraft which have already flown missions (?)"},
    };
    TempFile t;
    fill_units(t);
    for (const Case& c : cases) {
        AirUnitRun a;
        // No Enter follows, so the run stops while the editor waits for the value and its prompt
        // can be examined.
        a.term.type(c.keys);
        a.run(t);
        EXPECT_TRUE(shows(a.screen(), 22, 0, c.prompt, kWhite)) << c.keys;
        EXPECT_TRUE(shows(a.screen(), 23, 0, "? ")) << c.keys;
    }
}

TEST(AirUnitEditor, DelayShowsInMagentaAndInTheList) {
    TempFile t;
    fill_units(t);
    AirUnitRun a;
    // On unit 1 this turns the stored 3 into 105, so the HQ name has to give way to the note.
    a.term.type("cb5\r");
    a.run(t);
    EXPECT_TRUE(shows(a.screen(), 5, 25, "     5", kWhite));
    EXPECT_TRUE(shows(a.screen(), 5, 35, "Air Unit Delayed this Number of Turns", kLightMagenta));
    AirUnitRun l;
    // The file already holds 105 from the run before; entering 5 again stores the same byte, and
    // "v" then opens the list.
    l.term.type("cb5\rv");
    l.run(t);
    // The list has room for an HQ name of ten letters at column 39, and a delayed unit shows this
    // word there without its number of turns.
    EXPECT_TRUE(shows(l.screen(), 1, 39, "*DELAYED*  "));
    EXPECT_TRUE(shows(l.screen(), 1, 39, "*DELAYED*", kWhite));
    EXPECT_TRUE(shows(l.screen(), 2, 39, "*DELAYED*  "));  // unit 2 holds 105 from the start
    EXPECT_TRUE(shows(l.screen(), 3, 39, "OKW "));  // unit 3 holds 0: HQ 0
}

TEST(AirUnitEditor, ChoiceLineStaysOnAnyOtherKey) {
    TempFile t;
    fill_units(t);
    AirUnitRun a;
    a.term.type("c");
    a.run(t);
    EXPECT_TRUE(shows(a.screen(), 0, 0, "(a) Change HQ  (b) Make Unit appear as reinforcement", kWhite));
    // Row 2 held the unit number, so a blank row shows that the record screen was cleared for the
    // choice.
    EXPECT_TRUE(shows(a.screen(), 2, 0, std::string(80, ' ')));

    // "z" goes back to the record screen's keys without drawing it.
    AirUnitRun z;
    z.term.type("cz");
    z.run(t);
    EXPECT_TRUE(shows(z.screen(), 0, 0, "(a) Change HQ  (b) Make Unit appear as reinforcement"));
    EXPECT_TRUE(shows(z.screen(), 2, 0, std::string(80, ' ')));
    // Leaving the choice without "a" or "b" must not write anything to the file.
    EXPECT_EQ(t.read(), t.image());

    // The keys work again: "{" draws the values over the choice line, Right steps.
    AirUnitRun redraw;
    redraw.term.type("cz{");
    redraw.run(t);
    // Only values are drawn here: the labels went when the choice cleared the screen, and the
    // choice line itself stays on row 0.
    EXPECT_TRUE(looks_like(redraw.screen(), R"(
{w:(a) Change HQ  (b) Make Unit appear as reinforcement}

                         {w:     1}
                         {w:JG 26}
                         {w:     2    Ju 88A-4 Bom}
                         {w:     3    2nd Luftfl}
                         {w:    70}
                         {w:     4}
                         {w:    36}
                         {w:   251}
                         {w:     6}
)"));
    AirUnitRun step;
    // "~" leaves the choice just as "z" does. Right then changes the unit, which draws the whole
    // record screen with its title and labels again.
    step.term.type("c~").press(kKeyRight);
    step.run(t);
    EXPECT_TRUE(shows(step.screen(), 0, 0, "Valdremarkton Air Unit Editor"));
    EXPECT_TRUE(shows(step.screen(), 2, 25, "     2"));
}

TEST(AirUnitEditor, NamesInTheSlotFillForm) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    // The cell has 15 bytes. Up to 14 letters are followed by a zero, 15 fill it with none, and 20
    // are cut to 15. An empty entry stores just the zero, in the first byte.
    const std::vector<Case> cases = {
        {"Stuka", "Stuka", true},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", true},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", false},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_units(t);
        AirUnitRun a;
        // Unit 2 starts with 15 letters in its cell, so a short entry needs its zero: without it
        // "Stuka" would be followed by the old "FGHIJKLMNO".
        a.term.press(kKeyRight).type("a" + c.entry + "\r");
        a.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(L::airunit_name.at(1));
        EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                  c.stored);
        if (c.terminated) {
            EXPECT_EQ(bytes[at + c.stored.size()], 0) << c.entry;
        }
        // Bytes behind the closing zero keep their old contents. "Stuka" may change six bytes,
        // five letters and the zero, and the old "GHIJKLMNO" after them stays.
        EXPECT_TRUE(test::changed_only_in(t, at, c.stored.size() + (c.terminated ? 1 : 0)))
            << c.entry << ": a byte outside the name cell changed";
        // The blank after the name shows that the old letters still in the cell are not displayed.
        EXPECT_TRUE(shows(a.screen(), 3, 25, c.stored + " ")) << c.entry;
    }
}

TEST(AirUnitEditor, UnitListPagesColumnsAndReturns) {
    TempFile t;
    fill_units(t);
    AirUnitRun a;
    a.term.type("v");
    a.run(t);
    const Screen& s = a.screen();
    EXPECT_TRUE(shows(s, 0, 0,
                      "    No.   Name           Type          HQ           Exp  Non-Op Oper  Used Flown",
                      kYellow));
    // The name starts at column 8 and the type at 25, hence the 12 blanks after the five letters
    // of "JG 26"; the HQ follows at 39.
    EXPECT_TRUE(shows(s, 1, 0, "     1  JG 26" + std::string(12, ' ') + "Ju 88A-4 Bom  2nd Luftfl"));
    EXPECT_TRUE(shows(s, 1, 0, "     1", kWhite));
    EXPECT_TRUE(shows(s, 1, 25, "Ju 88A-4 Bom", kWhite));
    EXPECT_TRUE(shows(s, 1, 39, "2nd Luftfl", kWhite));
    // The five numbers take six columns each from column 49, so they start at 49, 55, 61, 67 and
    // 73. The order is experience, non-op, operational, used and flown.
    EXPECT_TRUE(shows(s, 1, 49, num(70) + num(4) + num(36) + num(251) + num(6), kWhite));
    // Rows alternate in colour, white for unit 1 and light cyan for unit 2, down to unit 22 on row
    // 22.
    EXPECT_TRUE(shows(s, 2, 8, "ABCDEFGHIJKLMNO", kLightCyan));
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(
        shows(s, 23, 0, "Press (s) to select a Unit, (q) to Quit or any other key to continue", kYellow));

    // Units 89..100 make a page of 12; 101 starts the next in light cyan; the last page is 189..200.
    AirUnitRun p5;
    // Four keys turn four pages of 22 units (1, 23, 45 and 67 are their first units), so the fifth
    // page begins at 89.
    p5.term.type("vxxxx");
    p5.run(t);
    EXPECT_TRUE(shows(p5.screen(), 1, 0, "    89", kWhite));
    EXPECT_TRUE(shows(p5.screen(), 12, 0, "   100"));
    // On a short page the prompt comes directly under the last unit, here on row 13, and not on
    // row 23.
    EXPECT_TRUE(shows(p5.screen(), 13, 0, "Press (s) to select a Unit", kYellow));
    AirUnitRun p6;
    p6.term.type("vxxxxx");
    p6.run(t);
    EXPECT_TRUE(shows(p6.screen(), 0, 0, "    No.", kYellow));
    // The first row of this page is expected in white, as it is for units 1 and 89.
    EXPECT_TRUE(shows(p6.screen(), 1, 0, "   101", kWhite));
    EXPECT_TRUE(shows(p6.screen(), 22, 0, "   122"));
    AirUnitRun p10;
    // Pages 6 to 9 begin at 101, 123, 145 and 167, so the ninth key brings up the tenth page at
    // 189.
    p10.term.type("v" + std::string(9, 'x'));
    p10.run(t);
    EXPECT_TRUE(shows(p10.screen(), 1, 0, "   189"));
    EXPECT_TRUE(shows(p10.screen(), 12, 0, "   200  Last Unit"));
    // Column 61 is the operational count, which fill_units sets to 9 for unit 200.
    EXPECT_TRUE(shows(p10.screen(), 12, 61, "     9"));
    EXPECT_TRUE(shows(p10.screen(), 13, 0, "Press (s) to select a Unit"));

    // "q" on any page and any key after the last page show unit 1.
    for (const std::string& keys :
         {std::string("s7\rvq"), std::string("s7\rvxxq"), "s7\rv" + std::string(10, 'x')}) {
        // Selecting unit 7 first makes the return to unit 1 visible; from unit 1 it could not be
        // told from staying in place. Of the ten "x" keys, nine reach the last page and the tenth
        // leaves it.
        AirUnitRun r;
        r.term.type(keys);
        r.run(t);
        EXPECT_TRUE(shows(r.screen(), 0, 0, "Valdremarkton Air Unit Editor")) << keys;
        EXPECT_TRUE(shows(r.screen(), 2, 25, "     1")) << keys;
    }
    AirUnitRun sel;
    // The chosen unit need not be on the page shown: page 2 holds 23 to 44, and 150 is still
    // accepted.
    sel.term.type("vxs150\r");
    sel.run(t);
    EXPECT_TRUE(shows(sel.screen(), 2, 25, "   150"));
}

TEST(AirUnitEditor, ReferenceListsReturnToTheSameUnit) {
    TempFile t;
    fill_units(t);
    AirUnitRun w;
    w.term.type("w");
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(shows(s, 0, 0, std::string(80, ' ')));  // no header
    EXPECT_TRUE(shows(s, 1, 0, "     0", kLightCyan));
    EXPECT_TRUE(shows(s, 1, 10, "Bf 109E", kLightCyan));
    EXPECT_TRUE(shows(s, 3, 10, "Ju 88A-4 Bom "));  // cut at its cell
    // Unlike the unit list, this one does not alternate its colours: rows 1, 2 and 21 are all
    // light cyan.
    EXPECT_TRUE(shows(s, 2, 0, "     1", kLightCyan));
    EXPECT_TRUE(shows(s, 21, 0, "    20", kLightCyan));
    EXPECT_TRUE(shows(s, 22, 0, "Press (q) to quit or any other key to continue", kYellow));

    AirUnitRun w3;
    // The first page holds 21 entries, 0 to 20, but the second only 20, 21 to 40. The third
    // therefore starts at 41, and 53 falls on row 13.
    w3.term.type("wxx");
    w3.run(t);
    EXPECT_TRUE(shows(w3.screen(), 1, 0, "    41"));
    EXPECT_TRUE(shows(w3.screen(), 13, 0, "    53    Me 262"));
    EXPECT_TRUE(shows(w3.screen(), 14, 0, "Press (q) to quit"));

    AirUnitRun x;
    x.term.type("x");
    x.run(t);
    EXPECT_TRUE(shows(x.screen(), 1, 0, "     0    OKW"));
    EXPECT_TRUE(shows(x.screen(), 1, 10, "OKW", kLightCyan));
    // HQ 3 is cut at its ten letters; the blank after them shows that "XYZ" of HQ 4 is not pulled
    // in.
    EXPECT_TRUE(shows(x.screen(), 4, 10, "2nd Luftfl "));
    EXPECT_TRUE(shows(x.screen(), 22, 0, "Press (q) to quit"));
    AirUnitRun x3;
    x3.term.type("xss");  // "s" turns the page like any key but "q"
    x3.run(t);
    EXPECT_TRUE(shows(x3.screen(), 1, 0, "    41"));
    EXPECT_TRUE(shows(x3.screen(), 9, 0, "    49    Last HQ"));
    EXPECT_TRUE(shows(x3.screen(), 10, 0, "Press (q) to quit", kYellow));
    EXPECT_TRUE(shows(x3.screen(), 11, 0, std::string(80, ' ')));  // nothing past HQ 49

    // Both lists have three pages, so "q" works on each and a third key of any other kind leaves
    // from the last. Unlike the unit list, they must return to the unit shown before, here 7.
    for (const char* keys : {"wq", "wxq", "wxxq", "wxxx", "xq", "xxxq", "xxxx", "xsss"}) {
        AirUnitRun r;
        r.term.type("s7\r").type(keys);
        r.run(t);
        EXPECT_TRUE(shows(r.screen(), 0, 0, "Valdremarkton Air Unit Editor")) << keys;
        EXPECT_TRUE(shows(r.screen(), 2, 25, "     7")) << keys;
        // No key may be left over, so the run really got through the whole sequence before the
        // screen was checked.
        EXPECT_EQ(r.term.keys_left(), 0u) << keys;
    }
}

// Keys without a character arrive as the character of their scan code: the cursor codes step,
// the rest go through the letter table after lower-casing, where "l", "n" and "q" do nothing.
// Each case starts at unit 2.
TEST(AirUnitEditor, ScanCodesActAsTheirCharacters) {
    struct Case { int code; int row; int col; std::string text; };
    // This is the number of unit 2 as displayed, and it also marks the cases in which the key must
    // do nothing.
    const std::string idle = "     2";
    const std::string units = "    No.   Name           Type";
    const std::string references = "     0    ";
    // A code is taken as a character and lower-cased: 65 is "A", so F7 acts as "a" and asks for a
    // name, and 88 is "X", which opens the HQ list. Codes 72, 75, 77 and 80 are caught before that
    // and step, so they never act as "h", "k", "m" or "p".
    const std::vector<Case> cases = {
        {72, 2, 25, "     3"}, {77, 2, 25, "     3"}, {75, 2, 25, "     1"}, {80, 2, 25, "     1"},
        {71, 22, 0, "Enter codes 251-254"},  // Home: "g"
        {73, 2, 25, idle}, {79, 2, 25, idle}, {81, 2, 25, idle}, {82, 2, 25, idle},  // PgUp End PgDn Ins
        {83, 23, 0, "Enter Unit Number"},    // Del: "s"
        {59, 2, 25, idle}, {64, 2, 25, idle},  // F1, F6
        {65, 22, 0, "Enter new Unit name"}, {66, 22, 0, "Enter Type"},  // F7..F10: "a".."d"
        {67, 0, 0, "(a) Change HQ  (b) Make Unit appear as reinforcement"},
        {68, 22, 0, "Enter Experience"},
        {84, 2, 25, idle}, {85, 2, 25, idle}, {86, 0, 0, units},  // Shift+F1..F3
        {87, 1, 0, references + "Bf 109E"}, {88, 1, 0, references + "OKW"},  // Shift+F4, F5
        {89, 2, 25, idle}, {90, 2, 25, idle}, {91, 2, 25, idle}, {93, 2, 25, idle},
        {94, 2, 25, idle}, {96, 2, 25, idle},  // Ctrl+F1, F3
        {97, 22, 0, "Enter new Unit name"}, {102, 22, 0, "Enter Operational Aircraft"},  // Ctrl+F4, F9
        {104, 22, 0, "Enter quantity of aircraft"},  // Alt+F1: "h"
        {105, 2, 25, idle}, {108, 2, 25, idle}, {110, 2, 25, idle}, {113, 2, 25, idle},  // "i" "l" "n" "q"
    };
    TempFile t;
    fill_units(t);
    for (const Case& c : cases) {
        AirUnitRun a;
        a.term.press(kKeyRight).press(c.code);
        a.run(t);
        EXPECT_FALSE(a.left) << c.code;
        // These keys at most open a prompt or a list, so the file must remain as it was.
        EXPECT_EQ(t.read(), t.image()) << c.code;
        // For an idle key the unit number alone would prove too little; the whole record screen of
        // unit 2 must be unchanged.
        if (c.text == idle) {
            EXPECT_TRUE(looks_like(a.screen(), unit2())) << c.code;
        } else {
            EXPECT_TRUE(shows(a.screen(), c.row, c.col, c.text)) << c.code << "\n" << test::dump(a.screen());
        }
    }
    // In the HQ or delay choice the keys are only lower-cased: Up is "h", another key, which
    // leaves the choice line; F7 is "a".
    AirUnitRun up;
    up.term.type("c").press(kKeyUp);
    up.run(t);
    EXPECT_TRUE(shows(up.screen(), 0, 0, "(a) Change HQ"));
    // A blank row 22 shows that the "h" was used up by the choice. Handed on to the record screen
    // it would have opened the prompt for aircraft flown there.
    EXPECT_TRUE(shows(up.screen(), 22, 0, std::string(80, ' ')));
    EXPECT_EQ(up.term.keys_left(), 0u);
    AirUnitRun f7;
    // Code 65 becomes "a" and picks the HQ entry, so 12 is stored as it is, without the 100 that a
    // delay adds.
    f7.term.type("c").press(65).type("12\r");
    f7.run(t);
    EXPECT_EQ(t.read().at(size_t(L::airunit_hq_delay.at(0))), 12);
}

// "s" on a page prints the blank text under the page prompt at row 24, so the screen scrolls
// once; the number prompt comes at row 23 and its "?" at row 24.
TEST(AirUnitEditor, SelectFromAListPageScrollsOnce) {
    TempFile t;
    fill_units(t);
    AirUnitRun a;
    // The keys end at the number prompt, so the scrolled page is still on screen.
    a.term.type("vs");
    a.run(t);
    const Screen& s = a.screen();
    EXPECT_TRUE(shows(s, 0, 0, "     1  JG 26"));  // the header went up and out
    EXPECT_TRUE(shows(s, 0, 0, "     1", kWhite));
    EXPECT_TRUE(shows(s, 21, 0, "    22"));
    // The prompt stood on row 23 before the scroll. Everything above it moved up one row as well,
    // which puts unit 22 on row 21.
    EXPECT_TRUE(shows(s, 22, 0, "Press (s) to select a Unit", kYellow));
    // The 34 blanks carry the check on to column 50, so no other text may stand behind the prompt.
    EXPECT_TRUE(shows(s, 23, 0, "Enter Unit Number" + std::string(34, ' ')));
    EXPECT_TRUE(shows(s, 24, 0, "? "));
}

TEST(AirUnitEditor, QuietKeysRedrawAndEsc) {
    TempFile t;
    fill_units(t);
    // Lower-case "m" and "p" are quiet although capital M and P step, because stepping is decided
    // before the lower-casing.
    for (const char* keys :
         {"i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "t", "u", "y", "z", "9", "\x80"}) {
        AirUnitRun a;
        a.term.type(keys);
        a.run(t);
        EXPECT_FALSE(a.left) << keys;
        EXPECT_TRUE(looks_like(a.screen(), unit1())) << keys;
        EXPECT_EQ(t.read(), t.image()) << keys;
    }
    AirUnitRun esc;
    esc.term.type("\x1b");
    esc.run(t);
    // Esc is the one key here that ends the editor; with the quiet keys the run just runs out of
    // input and left stays false.
    EXPECT_TRUE(esc.left);
}

}  // namespace
}  // namespace vk
