// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using DivRun = test::Run<DIV>;

// Gives division 1 a different value in nearly every field, so that a row showing the wrong cell
// stands out, and sets up the neighbours that the tests step to. Several tests add their own bytes
// and flush again.
void fill(TempFile& t) {
    t.set_text(L::division_name.at(1), "7th Pz");
    t.set(L::division_type.at(1), 3);
    t.set(L::division_service.at(1), 1);
    // References of 200 and more count from the HQ table: 201 is slot 1, named HGr Mitte below.
    t.set(L::division_hq.at(1), 201);
    t.set(L::division_experience.at(1), 80);
    t.set(L::division_readiness.at(1), 90);
    t.set(L::division_recon.at(1), 10);
    t.set(L::division_infantry.at(1), 20);
    t.set(L::division_artillery.at(1), 30);
    t.set(L::division_atg.at(1), 40);
    t.set(L::division_flak.at(1), 50);
    // Passing false leaves out the closing zero. A reader that does not stop after 9 characters
    // would run on into what follows, and division 3 is named "next" to make that visible.
    t.set_text(L::division_name.at(2), "ABCDEFGHI", false);  // fills its cell
    t.set_text(L::division_name.at(3), "next");
    t.set_text(L::hq_name.at(1), "HGr Mitte");
    t.set(L::hq_type.at(1), 22);
    // The editor works on the file, so bytes that are only set and not flushed would not reach it.
    t.flush();
}

// Division 1 of fill on the record screen; its HQ reference 201 is HQ slot 1.
constexpr const char* kDivision1 = R"(
{w:Valdremarkton Division Editor}

{c:Division Number:}         {w:     1}
{c:(a)  Name:}               {w:7th Pz}
{c:(b)  Type:}               {w:     3    Pz Div}
{c:(c)  Service:}            {w:     1    Heer}
{c:(d)  HQ:}                 {w:   201    HGr Mitte  Army Group}
{c:(e)  Experience:}         {w:    80}
{c:(f)  Readiness/Delay:}    {w:    90}
{c:(g)  Recon:}              {w:    10}
{c:(h)  Infantry:}           {w:    20}
{c:(i)  Artillery:}          {w:    30}
{c:(j)  ATG:}                {w:    40}
{c:(k)  Flak:}               {w:    50}
{y:(s)  Select Unit by Number}
{y:(v)  View Unit List}
{y:(w)  View Corps/Division List:}
{y:(x)  View HQ List}

{y:Use cursors to select Unit}
{y:Esc to quit}
)";

// Division 1 after a redraw of the values, with its experience changed to 66 in the file.
std::string division1_redrawn() {
    std::string p = kDivision1;
    // The 10 is the length of "{w:    80}", and the replacement is as long, so the layout stays.
    // If the experience row of kDivision1 were changed, find would fail and replace would throw
    // instead of giving a wrong screen.
    return p.replace(p.find("{w:    80}"), 10, "{w:    66}");
}

// No key is typed: the editor opens on division 1 by itself.
TEST(DivisionEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill(t);
    DivRun d;
    d.run(t);
    EXPECT_TRUE(looks_like(d.screen(), kDivision1));
}

// The two directions differ at the ends: forward from 799 wraps to 1, back from 1 stays. A
// selected number is brought into 1..799 instead of being refused, so 0 gives 1 and 1200 gives
// 799.
TEST(DivisionEditor, SteppingAndSelect) {
    using Case = test::Step;
    // Each step ends with the division number expected on the screen. M and P have the codes 77
    // and 80, the PC scan codes of the right and down arrows, and step even when typed as letters;
    // Del has scan code 83, the code of S, and opens the selection.
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"capital M", [](ScriptTerminal& k) { k.type("M"); }, 2},
        {"back from 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"capital P steps back", [](ScriptTerminal& k) { k.type("s9\rP"); }, 8},
        {"forward from 799", [](ScriptTerminal& k) { k.type("s799\r").press(kKeyRight); }, 1},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select 1200", [](ScriptTerminal& k) { k.type("s1200\r"); }, 799},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 799},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("345\r"); }, 345},
    };
    TempFile t;
    fill(t);
    // Column 25 is where the record screen puts its values, the division number among them.
    test::check_steps<DIV>(t, cases, 25, [](const test::EditorRun& d, const Case& c) {
        EXPECT_TRUE(shows(d.screen(), 0, 0, "Valdremarkton Division Editor")) << c.name;
    });
    DivRun prompt;
    prompt.term.type("s");
    prompt.run(t);
    // This prompt stands on row 23, whereas the prompts of the fields stand on row 22 with a
    // question mark below.
    EXPECT_TRUE(shows(prompt.screen(), 23, 0, "Enter Unit Number", kWhite));
}

// Entries against the byte stored in division 1 and what its row then shows at column 25.
TEST(DivisionEditor, ClampsWriteOnlyTheEditedCell) {
    struct Case { const char* keys; Column column; int stored; int row; std::string shown; };
    // Limits come in four sizes: type 1..39, service 0..14, experience 0..100, and 0..250 for the
    // HQ and the strengths. Readiness and delay share one byte: readiness is held to 0..99 and a
    // delay of n turns, also 0..99, is stored as 100 + n. So fb7 stores 107, fb150 stores 199 and
    // fb0 stores 100, which is shown as plain 100.
    const std::vector<Case> cases = {
        {"b0\r", L::division_type, 1, 4, "     1    Pz Army"},
        {"b-7\r", L::division_type, 1, 4, "     1"},
        {"b45\r", L::division_type, 39, 4, "    39    Bde"},
        {"b36\r", L::division_type, 36, 4, "    36    Artillery"},
        {"c20\r", L::division_service, 14, 5, "    14    NZ"},
        {"c-1\r", L::division_service, 0, 5, "     0    SS"},
        {"c2\r", L::division_service, 2, 5, "     2    LW"},
        {"d251\r", L::division_hq, 250, 6, "   250" + std::string(30, ' ')},
        {"d-1\r", L::division_hq, 0, 6, "     0"},
        {"e101\r", L::division_experience, 100, 7, "   100"},
        {"e-2\r", L::division_experience, 0, 7, "     0"},
        {"g251\r", L::division_recon, 250, 9, "   250"},
        {"h999\r", L::division_infantry, 250, 10, "   250"},
        {"i-1\r", L::division_artillery, 0, 11, "     0"},
        {"j300\r", L::division_atg, 250, 12, "   250"},
        {"k251\r", L::division_flak, 250, 13, "   250"},
        {"k250\r", L::division_flak, 250, 13, "   250"},
        {"fa150\r", L::division_readiness, 99, 8, "    99"},
        {"fa99\r", L::division_readiness, 99, 8, "    99"},
        {"fa-3\r", L::division_readiness, 0, 8, "     0"},
        {"fb0\r", L::division_readiness, 100, 8, "   100"},
        {"fb7\r", L::division_readiness, 107, 8, "     7    turns"},
        {"fb150\r", L::division_readiness, 199, 8, "    99    turns"},
        {"fB-1\r", L::division_readiness, 100, 8, "   100"},
        // The menu is left only by choosing: Esc and other keys are ignored.
        {"f\x1bxqb7\r", L::division_readiness, 107, 8, "     7"},
    };
    for (const Case& c : cases) {
        // A new file for each entry, since the comparison below allows one changed byte against
        // what fill wrote.
        TempFile t;
        fill(t);
        DivRun d;
        d.term.type(c.keys);
        d.run(t);
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(1));
        EXPECT_EQ(bytes[pos], c.stored) << c.keys;
        // Apart from the one byte at pos, the file must equal the image as it was flushed, so an
        // entry may not touch a neighbouring cell.
        EXPECT_TRUE(test::changed_only_in(t, pos, 1)) << c.keys;
        // After the entry the record screen is back, also where a menu or a help list had replaced
        // it.
        EXPECT_TRUE(shows(d.screen(), 0, 0, "Valdremarkton Division Editor")) << c.keys;
        EXPECT_TRUE(shows(d.screen(), c.row, 25, c.shown)) << c.keys << "\n" << test::dump(d.screen());
    }
}

TEST(DivisionEditor, NamesInTheSlotFillForm) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    // A name cell has 9 bytes. An entry of 9 or more fills it and has no closing zero; a shorter
    // one gets a zero right after its last character, so "Panzer L" uses all 9 bytes with the
    // zero.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHI", false},
        {"ABCDEFGHI", "ABCDEFGHI", false},
        {"Panzer L", "Panzer L", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        DivRun d;
        d.term.type("a" + c.entry + "\r");
        d.run(t);
        // Starts from the old bytes and changes only the new characters and the zero. What lay
        // behind the zero must survive: after an empty entry only the first byte of "7th Pz" is 0
        // and "th Pz" is still in the file.
        auto expected = t.image();
        const size_t at = size_t(L::division_name.at(1));
        for (size_t i = 0; i < c.stored.size(); ++i) expected[at + i] = static_cast<uint8_t>(c.stored[i]);
        if (c.terminated) expected[at + c.stored.size()] = 0;
        EXPECT_EQ(t.read(), expected) << c.entry;
        // Padded to 10 cells, so that leftovers of a longer old name on the screen are noticed
        // too.
        EXPECT_TRUE(shows(d.screen(), 3, 25, pad(c.stored, 10), kWhite)) << c.entry;
    }
    // A full cell shows its 9 characters and nothing of the next name.
    DivRun full;
    TempFile t;
    fill(t);
    // Steps to division 2, whose name has no closing zero.
    full.term.press(kKeyRight);
    full.run(t);
    EXPECT_TRUE(shows(full.screen(), 3, 25, "ABCDEFGHI "));
}

// HQ reference bytes of division 1 against what row 6 shows: the name at 35 (11 cells, where
// "Single Unit" may stand) and the type at 46.
TEST(DivisionEditor, HqReferenceDisplay) {
    struct Case {
        const char* name;
        int value;
        bool corps5_is_reference;
        std::string shown;
        std::string type;
    };
    // Values up to 199 are corps slots and 201 to 249 are HQ slots, counted from 200. Beyond
    // either table the row stays blank. Only HQs bring a type: corps units leave column 46 empty.
    const std::vector<Case> cases = {
        {"corps slot 0", 0, false, "Zero Korps", ""},
        {"corps unit", 5, false, "LVI Korps", ""},
        {"division reference", 5, true, "Single Unit", ""},
        {"full-width corps name", 199, false, "ABCDEFGHIJ", ""},
        {"corps slot 200 lies past the table", 200, false, "", ""},
        {"HQ slot 1", 201, false, "HGr Mitte", "Army Group"},
        {"HQ name starting with x", 202, false, "Single Unit", "Korps"},
        {"HQ slot 49", 249, false, "Army Grp B", "Artillery"},
        {"HQ slot 50 lies past the table", 250, false, "", ""},
        {"HQ slot 55 lies past the table", 255, false, "", ""},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        t.set_text(L::corps_name.at(0), "Zero Korps", false);
        // The same value 5 is tried with two contents of corps slot 5. As a reference to division
        // 345 it shows "Single Unit" and not the name Gross D, which is filled in so that a wrong
        // look-up would show.
        if (c.corps5_is_reference) {
            t.set(L::corps_name.at(5), 'x');
            t.set(L::corps_name.at(5) + 1, 3);
            t.set(L::corps_name.at(5) + 2, 45);
            t.set_text(L::division_name.at(345), "Gross D");
        } else {
            t.set_text(L::corps_name.at(5), "LVI Korps");
        }
        // Ten characters without a closing zero: the name must end at the cell's edge, leaving the
        // eleventh column blank.
        t.set_text(L::corps_name.at(199), "ABCDEFGHIJ", false);
        t.set_text(L::corps_type.at(0), "LEAK");         // where corps slot 200's name would be
        // The leading x alone makes the row say "Single Unit", even in an HQ name that is no
        // reference; the type is still shown.
        t.set_text(L::hq_name.at(2), "xtra HQ");
        t.set(L::hq_type.at(2), 24);
        t.set_text(L::hq_name.at(49), "Army Grp B", false);
        t.set(L::hq_type.at(49), 36);
        t.set(L::hq_type.at(0), 'L');                    // where HQ slot 50's name would be
        t.set(L::hq_service.at(0), 3);                   // HQ slot 50's type, HQ slot 55's name
        t.set(L::hq_service.at(5), 3);                   // HQ slot 55's type
        t.set(L::division_hq.at(1), static_cast<uint8_t>(c.value));
        t.flush();
        DivRun d;
        d.run(t);
        const Screen& s = d.screen();
        EXPECT_TRUE(shows(s, 6, 25, num(c.value) + "    ", kWhite)) << c.name;
        // Compared over the full width of 11, so that nothing may be left behind a shorter or an
        // empty name.
        EXPECT_TRUE(shows(s, 6, 35, pad(c.shown, 11), kWhite)) << c.name << "\n" << test::dump(s);
        // From column 46 to the end of the 80-column row, so nothing may follow the type either.
        EXPECT_TRUE(shows(s, 6, 46, pad(c.type, 34), kWhite)) << c.name;
        // The division's own type stays on row 4.
        EXPECT_TRUE(shows(s, 4, 25, "     3    Pz Div")) << c.name;
    }
}

TEST(DivisionEditor, ReadinessAndDelayDisplay) {
    TempFile t;
    fill(t);
    // A byte above 100 is a delay and one of 100 is still readiness. One file holds both sides of
    // the limit, 107 in division 1 and 100 in division 2.
    t.set(L::division_readiness.at(1), 107);
    t.set(L::division_readiness.at(2), 100);
    t.flush();
    DivRun delayed;
    delayed.run(t);
    const Screen& s = delayed.screen();
    EXPECT_TRUE(shows(s, 8, 0, "(f)  ", kLightCyan));
    // For a delay the label itself changes, and label, number and "turns" take another colour; the
    // key in front keeps its own.
    EXPECT_TRUE(shows(s, 8, 5, "Appears in      ", kLightMagenta));
    EXPECT_TRUE(shows(s, 8, 25, "     7", kLightMagenta));
    EXPECT_TRUE(shows(s, 8, 35, "turns", kLightMagenta));
    // The next row is white again, so the colour of a delay does not spread beyond its row.
    EXPECT_TRUE(shows(s, 9, 25, "    10", kWhite));

    DivRun ready;
    ready.term.press(kKeyRight);
    ready.run(t);
    EXPECT_TRUE(shows(ready.screen(), 8, 0, "(f)  Readiness/Delay:", kLightCyan));
    // The blanks behind the number show that no "turns" was written for 100.
    EXPECT_TRUE(shows(ready.screen(), 8, 25, "   100    ", kWhite));

    DivRun menu;
    menu.term.type("f");
    menu.run(t);
    EXPECT_TRUE(shows(menu.screen(), 0, 0, "(a)  Enter Readiness"));
    EXPECT_TRUE(shows(menu.screen(), 1, 0, "(b)  Enter Delay in Turns"));
    // Row 2 carries the division number on the record screen, so a blank row shows that the menu
    // stands on a cleared screen.
    EXPECT_TRUE(shows(menu.screen(), 2, 0, std::string(80, ' ')));
    DivRun delay;
    delay.term.type("fb");
    delay.run(t);
    // The choice in the menu leads to the same two rows as the other prompts: the text on 22 and
    // the question mark on 23.
    EXPECT_TRUE(shows(delay.screen(), 22, 0, "Enter Delay in Turns"));
    EXPECT_TRUE(shows(delay.screen(), 23, 0, "?"));
}

TEST(DivisionEditor, HelpListsBeforeTypeAndServicePrompts) {
    TempFile t;
    fill(t);
    // The unit types in two columns, the right one from column 32, on a cleared screen.
    DivRun type;
    // The keys end at the open prompt, so the screen is caught while the editor waits for the
    // number.
    type.term.type("b");
    type.run(t);
    // The list runs from 1 to 39, the same range to which an entered type is held.
    EXPECT_TRUE(looks_like(type.screen(), R"(
{w:1 - Pz Army                     22 - Army Group}
{w:2 - Pz Korps                    23 - Army}
{w:3 - Pz Div                      24 - Korps}
{w:4 - PzGr Div                    25 - Corps}
{w:5 - Mot Div                     26 - Infantry Div (German)}
{w:6 - Pz Bn                       27 - Mtn Div}
{w:7 - Pz Co                       28 - Cav Div}
{w:8 - JPz Bn                      29 - VG Div}
{w:9 - Jpz Btry                    30 - LW Div}
{w:10 - StuG Bn                    31 - FJ Div}
{w:11 - Pz Bde                     32 - Arbn Div}
{w:12 - Cav Grp                    33 - Inf Div (CW)}
{w:13 - Armoured Div (CW)          34 - Artillery}
{w:14 - Armored Div (US)           35 - Anti-Tank}
{w:15 - Bde (CW)                   36 - FLAK}
{w:16 - Armoured Regt              37 - Inf Div (US)}
{w:17 - Tank Regt                  38 - Arbn Bde}
{w:18 - Tank Dest Bde              39 - Bde (German & Allied)}
{w:19 - Tank Bn}
{w:20 - Tank Dest Bn}
{w:21 - Rec Tank Sqn}

{w:Enter Type}
?
)"));

    DivRun service;
    service.term.type("c");
    service.run(t);
    // The numbers 0 to 14 are the range to which an entered service is held. Number 11 stands in
    // the list although it has no name.
    EXPECT_TRUE(looks_like(service.screen(), R"(
{w:0 - SS}
{w:1 - Heer}
{w:2 - Luftwaffe}
{w:3 - Italian}
{w:4 - French}
{w:5 - Dutch}
{w:6 - Belgian}
{w:7 - Polish}
{w:8 - British}
{w:9 - US}
{w:10 - Canadian}
{w:11 - (blank)}
{w:12 - Indian}
{w:13 - South African}
{w:14 - New Zealand}







{w:Enter Service}
?
)"));

    // The other prompts stand on the record screen.
    struct Prompt { const char* key; const char* text; };
    for (const Prompt& p :
         {Prompt{"a", "Enter new Unit name"}, Prompt{"d", "Enter HQ"}, Prompt{"e", "Enter Experience"},
          Prompt{"g", "Enter recon"}, Prompt{"h", "Enter Infantry Quantity"},
          Prompt{"i", "Enter Artillery Quantity"}, Prompt{"j", "Enter Anti-Tank Gun Quantity"},
          Prompt{"k", "Enter FLAK Quantity"}}) {
        DivRun d;
        d.term.type(p.key);
        d.run(t);
        EXPECT_TRUE(shows(d.screen(), 0, 0, "Valdremarkton Division Editor")) << p.key;
        EXPECT_TRUE(shows(d.screen(), 22, 0, p.text, kWhite)) << p.key;
        // The same text again, now padded to 40 columns: the row behind the prompt must be blank.
        EXPECT_TRUE(shows(d.screen(), 22, 0, pad(p.text, 40))) << p.key;
        EXPECT_TRUE(shows(d.screen(), 23, 0, "?")) << p.key;
    }
}

// The file changes while the editor waits; a key that redraws the values shows the new byte.
TEST(DivisionEditor, KeysThatRedrawAndKeysThatDoNothing) {
    struct Case { const char* name; Key key; bool redraws; };
    // The letters o, p and r redraw, and so do the codes from { up to 127, but not 128. End and
    // Ins have the scan codes 79 and 82, which are the codes of O and R, and behave like those
    // letters.
    const std::vector<Case> cases = {
        {"o", {'o', false}, true},   {"p", {'p', false}, true},   {"r", {'r', false}, true},
        {"R", {'R', false}, true},   {"End", {79, true}, true},   {"Ins", {82, true}, true},
        {"{", {'{', false}, true},   {"~", {'~', false}, true},   {"127", {127, false}, true},
        {"l", {'l', false}, false},  {"m", {'m', false}, false},  {"n", {'n', false}, false},
        {"q", {'q', false}, false},  {"t", {'t', false}, false},  {"u", {'u', false}, false},
        {"y", {'y', false}, false},  {"z", {'z', false}, false},  {"9", {'9', false}, false},
        {"128", {128, false}, false},
    };
    for (const Case& c : cases) {
        // A new file each time, so that the editor first reads experience 80 and not the 66
        // written by the case before.
        TempFile t;
        fill(t);
        DivRun d;
        d.term.key(c.key);
        // Changes the file when the screen has already been drawn, just before the last key. Only
        // an editor that reads the file again can then show 66.
        d.term.before_last = [&t] {
            t.set(L::division_experience.at(1), 66);
            t.flush();
        };
        d.run(t);
        EXPECT_TRUE(looks_like(d.screen(), c.redraws ? division1_redrawn() : kDivision1)) << c.name;
    }
}

// Every letter, and every key without a character acting as the letter of its scan code, on the
// record screen of division 1: what it opens, or whether it redraws the values from the file.
TEST(DivisionEditor, EveryLetterAndExtendedKey) {
    struct Opens {  // read through letters.find below, which cppcheck does not follow
        // cppcheck-suppress unusedStructMember
        int row;
        // cppcheck-suppress unusedStructMember
        std::string text;
    };
    // The letters that open something, with the row and the beginning of what they open. A letter
    // missing here either redraws or does nothing.
    const std::map<char, Opens> letters = {
        {'a', {22, "Enter new Unit name"}},
        {'b', {22, "Enter Type"}},
        {'c', {22, "Enter Service"}},
        {'d', {22, "Enter HQ"}},
        {'e', {22, "Enter Experience"}},
        {'f', {0, "(a)  Enter Readiness"}},
        {'g', {22, "Enter recon"}},
        {'h', {22, "Enter Infantry Quantity"}},
        {'i', {22, "Enter Artillery Quantity"}},
        {'j', {22, "Enter Anti-Tank Gun Quantity"}},
        {'k', {22, "Enter FLAK Quantity"}},
        {'s', {23, "Enter Unit Number"}},
        {'v', {0, "     #   Name           Type       Exp    Rdy"}},
        {'w', {0, "    No. Name   Service    Type      HQ           Ent"}},
        {'x', {0, "    No. Name      Type      Commander     HQ           Act?"}},
    };
    const std::string redraws = "opr";
    struct Case {
        std::string name;
        Key key;
        char acts_as;  // 0: nothing
    };
    std::vector<Case> cases;
    for (char c = 'a'; c <= 'z'; ++c) cases.push_back({std::string(1, c), {c, false}, c});
    // A key without a character acts by its scan code read as a letter in either case: F7 is 65,
    // the code of A, and Ctrl+F4 is 97, the code of a. Codes outside the letters do nothing, such
    // as 64 just before A, and 92 and 95 between Z and a.
    const std::vector<Case> extended = {
        {"F1", {59, true}, 0},         {"F6", {64, true}, 0},         {"F7", {65, true}, 'a'},
        {"F8", {66, true}, 'b'},       {"F9", {67, true}, 'c'},       {"F10", {68, true}, 'd'},
        {"Home", {71, true}, 'g'},     {"PgUp", {73, true}, 'i'},     {"End", {79, true}, 'o'},
        {"PgDn", {81, true}, 'q'},     {"Ins", {82, true}, 'r'},      {"Del", {83, true}, 's'},
        {"Shift+F1", {84, true}, 't'}, {"Shift+F2", {85, true}, 'u'}, {"Shift+F3", {86, true}, 'v'},
        {"Shift+F4", {87, true}, 'w'}, {"Shift+F5", {88, true}, 'x'}, {"Shift+F6", {89, true}, 'y'},
        {"Shift+F7", {90, true}, 'z'}, {"Shift+F9", {92, true}, 0},   {"Ctrl+F2", {95, true}, 0},
        {"Ctrl+F4", {97, true}, 'a'},  {"Ctrl+F9", {102, true}, 'f'}, {"Ctrl+F10", {103, true}, 'g'},
        {"Alt+F1", {104, true}, 'h'},  {"Alt+F2", {105, true}, 'i'},  {"Alt+F3", {106, true}, 'j'},
        {"Alt+F4", {107, true}, 'k'},  {"Alt+F5", {108, true}, 'l'},  {"Alt+F8", {111, true}, 'o'},
        {"Alt+F10", {113, true}, 'q'},
    };
    cases.insert(cases.end(), extended.begin(), extended.end());
    // One file serves all cases, unlike in the test before, which is why the experience has to be
    // put back after each run.
    TempFile t;
    fill(t);
    for (const Case& c : cases) {
        DivRun d;
        d.term.key(c.key);
        d.term.before_last = [&t] {
            t.set(L::division_experience.at(1), 66);
            t.flush();
        };
        d.run(t);
        // Undoes the change made by before_last. Otherwise the next run would draw 66 from the
        // start, and a key that does nothing would look like one that redraws.
        t.set(L::division_experience.at(1), 80);
        t.flush();
        const Screen& s = d.screen();
        const auto opens = letters.find(c.acts_as);
        if (opens != letters.end()) {
            EXPECT_TRUE(shows(s, opens->second.row, 0, opens->second.text)) << c.name << "\n"
                                                                            << test::dump(s);
            // The key opened something else, so there is no record screen to compare.
            continue;
        }
        const bool redraw = c.acts_as != 0 && redraws.find(c.acts_as) != std::string::npos;
        // Both outcomes are compared over the whole record screen, so a key meant to do nothing
        // may not leave a trace on any row.
        EXPECT_TRUE(looks_like(s, redraw ? division1_redrawn() : kDivision1)) << c.name;
    }
}

TEST(DivisionEditor, EscLeaves) {
    TempFile t;
    fill(t);
    DivRun d;
    d.term.type("\x1b");
    d.run(t);
    // Tells that the editor ended by itself and did not merely run out of keys.
    EXPECT_TRUE(d.left);
}

TEST(DivisionEditor, DivisionListPagesColumnsAndReturns) {
    TempFile t;
    fill(t);
    // On the record screen this byte would read as 7 turns; the list shows it as it is stored.
    t.set(L::division_readiness.at(2), 107);
    t.flush();
    DivRun d;
    d.term.type("v");
    d.run(t);
    const Screen& s = d.screen();
    EXPECT_TRUE(shows(
        s, 0, 0, "     #   Name           Type       Exp    Rdy   Recon  Inf    Arty   ATG  FLAK", kYellow));
    EXPECT_TRUE(
        shows(s, 1, 0, "     1  7th Pz     Heer Pz Div      80    90     10     20     30     40    50"));
    EXPECT_TRUE(shows(s, 1, 0, "     1", kWhite));
    EXPECT_TRUE(shows(s, 1, 8, "7th Pz", kWhite));
    EXPECT_TRUE(shows(s, 1, 72, "    50", kWhite));
    // Division 2 has the number 2 and a name without a closing zero: the next column, SS for
    // service 0, must follow cleanly.
    EXPECT_TRUE(shows(s, 2, 0, "     2  ABCDEFGHI  SS"));
    EXPECT_TRUE(shows(s, 2, 8, "ABCDEFGHI", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 38, "   107", kLightCyan));  // the stored byte, not the delay
    // A page has 22 divisions on rows 1 to 22, which leaves row 23 for the prompt. Odd numbers are
    // white and even ones light cyan.
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(
        shows(s, 23, 0, "Press (s) to select a Unit, (q) to Quit or any other key to continue", kYellow));

    DivRun p2;
    p2.term.type("vx");
    p2.run(t);
    EXPECT_TRUE(shows(p2.screen(), 0, 0, "     #   Name", kYellow));
    EXPECT_TRUE(shows(p2.screen(), 1, 0, "    23", kWhite));
    EXPECT_TRUE(shows(p2.screen(), 2, 0, "    24", kLightCyan));

    // The last page holds 793..799.
    DivRun last;
    // The first key opens page 1 and each further one turns a page: after 36 pages of 22 the next
    // number is 36 * 22 + 1 = 793.
    last.term.type("v" + std::string(36, 'x'));
    last.run(t);
    EXPECT_TRUE(shows(last.screen(), 1, 0, "   793"));
    EXPECT_TRUE(shows(last.screen(), 7, 0, "   799"));
    // On a short page the prompt moves up to the row after the last division.
    EXPECT_TRUE(shows(last.screen(), 8, 0, "Press (s) to select a Unit"));

    using Exit = test::Typed;
    // Quitting, or one key more than there are pages, leads back to division 1. Division 5 is
    // chosen first, so that going to 1 can be told from staying put. With s a number is asked for,
    // from any page.
    const std::vector<Exit> exits = {
        {"s5\rvq", 1},
        {"s5\rvxq", 1},
        {"s5\rv" + std::string(37, 'x'), 1},
        {"vs42\r", 42},
        {"v" + std::string(36, 'x') + "s600\r", 600},
    };
    test::check_back_on_record<DIV>(t, exits, "Valdremarkton Division Editor");
}

TEST(DivisionEditor, CorpsListShowsUnitsAndSelectsADivision) {
    TempFile t;
    fill(t);
    t.set_text(L::corps_name.at(1), "XLVII Pz K");
    t.set(L::corps_service.at(1), 2);
    t.set(L::corps_type.at(1), 2);
    // Here the HQ is its plain slot number, without the 200 that a division's reference adds, so 1
    // is HGr Mitte.
    t.set(L::corps_hq.at(1), 1);
    t.set(L::corps_entrenchment.at(1), 11);
    t.set(L::corps_unknown1.at(1), 12);
    t.set(L::corps_unknown2.at(1), 13);
    t.set(L::counter_x.at(1), 44);
    t.set(L::counter_y.at(1), 55);
    // The bytes 3 and 45 give 3 * 100 + 45; the list then shows that division's name in place of
    // the corps name.
    t.set(L::corps_name.at(2), 'x');  // division 345
    t.set(L::corps_name.at(2) + 1, 3);
    t.set(L::corps_name.at(2) + 2, 45);
    t.set_text(L::division_name.at(345), "Gross D");
    t.set(L::corps_hq.at(3), 60);  // past the HQ table: its "name" would be commander bytes
    t.set_text(L::hq_name.at(60), "LEAK");
    t.flush();
    DivRun d;
    d.term.type("w");
    d.run(t);
    const Screen& s = d.screen();
    EXPECT_TRUE(shows(
        s, 0, 0, "    No. Name   Service    Type      HQ           Ent   Unk1   Unk2    X      Y", kYellow));
    EXPECT_TRUE(shows(s, 1, 0,
                      "     1  XLVII Pz K LW     Pz Korps  HGr Mitte    11     12     13     44     55"));
    EXPECT_TRUE(shows(s, 1, 26, "Pz Korps", kWhite));
    EXPECT_TRUE(shows(s, 1, 73, "    55", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     2  Gross D    SS"));
    EXPECT_TRUE(shows(s, 2, 8, "Gross D", kLightCyan));  // the row colour, not green
    // The HQ column of unit 3 stays blank, since its reference 60 lies past the table, although a
    // name was put at that place.
    EXPECT_TRUE(shows(s, 3, 36, "         "));
    EXPECT_TRUE(shows(s, 23, 0, "Press (q) to Quit or any other key to continue", kYellow));

    // The fifth page holds 89..100, the last 189..199; the header heads every page.
    DivRun fifth;
    // Four pages of 22 reach 88, and the fifth ends early at 100 with 12 units.
    fifth.term.type("wxxxx");
    fifth.run(t);
    EXPECT_TRUE(shows(fifth.screen(), 0, 0, "    No. Name", kYellow));
    EXPECT_TRUE(shows(fifth.screen(), 1, 0, "    89"));
    EXPECT_TRUE(shows(fifth.screen(), 12, 0, "   100"));
    EXPECT_TRUE(shows(fifth.screen(), 13, 0, "Press (q) to Quit"));
    DivRun last;
    // After the short fifth page the count goes on from 101 with 22 to a page, so the tenth page
    // starts at 101 + 4 * 22 = 189.
    last.term.type("w" + std::string(9, 'x'));
    last.run(t);
    EXPECT_TRUE(shows(last.screen(), 1, 0, "   189"));
    EXPECT_TRUE(shows(last.screen(), 11, 0, "   199"));
    EXPECT_TRUE(shows(last.screen(), 12, 0, "Press (q) to Quit"));

    using Exit = test::Typed;
    // The list shows corps units, yet s asks for a division number: 500 is accepted although the
    // units end at 199.
    const std::vector<Exit> exits = {
        {"s5\rwq", 1},
        {"s5\rw" + std::string(10, 'x'), 1},
        {"ws500\r", 500},  // a division number, past the corps table's units
        {"wxs7\r", 7},
    };
    test::check_back_on_record<DIV>(t, exits, "Valdremarkton Division Editor");
}

TEST(DivisionEditor, HqListNumbered200To249) {
    TempFile t;
    fill(t);
    t.set_text(L::hq_name.at(0), "OKH");
    t.set(L::hq_type.at(0), 0);
    t.set(L::hq_commander.at(1), 7);
    t.set_text(L::commander_name.at(7), "von Bock");
    // A plain slot number again: 0 is the HQ named OKH, which the list itself numbers 200.
    t.set(L::hq_reporting_to.at(1), 0);
    t.set(L::hq_activated.at(1), 1);
    t.set(L::hq_replacement.at(1), 50);
    t.set(L::hq_unknown2.at(1), 9);
    // The name fills its 10 bytes without a closing zero, and slot 3 behind it says NEXT, so that
    // a read past the cell would show.
    t.set_text(L::hq_name.at(2), "ABCDEFGHIJ", false);  // a full cell
    t.set_text(L::hq_name.at(3), "NEXT");
    t.set(L::hq_commander.at(2), 150);    // past the commander table
    t.set(L::hq_reporting_to.at(2), 55);  // past the HQ table
    t.set_text(L::commander_name.at(150), "LEAK");
    t.set_text(L::hq_name.at(55), "LEAK");
    t.flush();
    DivRun d;
    d.term.type("x");
    d.run(t);
    const Screen& s = d.screen();
    EXPECT_TRUE(
        shows(s, 0, 0, "    No. Name      Type      Commander     HQ           Act?   Repl   Unk2", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "   200  OKH               "));
    EXPECT_TRUE(shows(s, 1, 0, "   200", kWhite));
    EXPECT_TRUE(shows(s, 2, 0,
                      "   201  HGr Mitte Army Group von Bock     OKH           1     50      9"));
    EXPECT_TRUE(shows(s, 2, 29, "von Bock", kLightCyan));
    EXPECT_TRUE(shows(s, 3, 0, "   202  ABCDEFGHIJ"));
    // Type 0 has no name, so the column is blank; characters running on from the full name would
    // show up here.
    EXPECT_TRUE(shows(s, 3, 18, "           "));
    // Covers the commander and the superior HQ together: both references lie past their tables,
    // and neither LEAK may appear.
    EXPECT_TRUE(shows(s, 3, 29, std::string(22, ' ')));
    // The first page ends at 220 with 21 HQs on rows 1 to 21, so the prompt stands on row 22, one
    // row higher than in the other lists.
    EXPECT_TRUE(shows(s, 21, 0, "   220"));
    EXPECT_TRUE(shows(s, 22, 0, "Press (q) to Quit or any other key to continue", kYellow));

    DivRun p2;
    p2.term.type("xx");
    p2.run(t);
    EXPECT_TRUE(shows(p2.screen(), 0, 0, "    No. Name", kYellow));
    // The colour follows the number and not the row: 201 on row 2 and 221 on row 1 are both light
    // cyan.
    EXPECT_TRUE(shows(p2.screen(), 1, 0, "   221", kLightCyan));  // 200 was white
    // The second page has 20 HQs, 221 to 240, which leaves 241 to 249 for the third.
    EXPECT_TRUE(shows(p2.screen(), 20, 0, "   240"));
    DivRun p3;
    p3.term.type("xxx");
    p3.run(t);
    EXPECT_TRUE(shows(p3.screen(), 9, 0, "   249"));
    EXPECT_TRUE(shows(p3.screen(), 10, 0, "Press (q) to Quit"));

    // "s" returns to division 1 like "q", without asking for a number.
    for (const char* keys : {"s5\rxs", "s5\rxq", "s5\rxxs", "s5\rxxxx", "s5\rxxxs"}) {
        DivRun r;
        r.term.type(keys);
        r.run(t);
        EXPECT_TRUE(shows(r.screen(), 0, 0, "Valdremarkton Division Editor")) << keys;
        EXPECT_TRUE(shows(r.screen(), 2, 25, "     1")) << keys;
        // Row 23 is where the selection asks for a unit number; blank, it shows that s opened no
        // prompt.
        EXPECT_TRUE(shows(r.screen(), 23, 0, std::string(40, ' '))) << keys;
    }
}

}  // namespace
}  // namespace vk
