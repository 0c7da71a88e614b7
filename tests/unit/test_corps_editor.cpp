// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using CorpsRun = test::Run<C>;

// Runs the corps editor on a temporary data file with scripted keys and checks both what it draws
// and which bytes it changes. A test fills a TempFile, queues keys in the run's terminal, calls
// run, and then looks at the screen as it stood when the keys ran out, which may be in the middle
// of a prompt. The file's image keeps what the test itself put there, so comparing it with a fresh
// read shows what the editor wrote. Further runs on the same file see what earlier ones stored.
// Some tests also run the counter editor, which shares cells with this one.
void set_reference(TempFile& t, int unit, int first, int second) {
    // A lower-case "x" in the first byte marks a reference; the next two are raw numbers, not
    // digits, and give first * 100 + second. So 3 and 45 stand for division 345, and 255 and 255
    // for 25755.
    t.set(L::corps_name.at(unit), 'x');
    t.set(L::corps_name.at(unit) + 1, static_cast<uint8_t>(first));
    t.set(L::corps_name.at(unit) + 2, static_cast<uint8_t>(second));
}

// Unit 1 an ordinary corps, unit 2 a division reference to division 345, unit 3 a full name.
void fill(TempFile& t) {
    // The numbers from entrenchment to symbol are all different, so a value shown in the wrong row
    // or read from the wrong column cannot pass unnoticed.
    t.set_text(L::corps_name.at(1), "XLVII Pz K");
    t.set(L::corps_type.at(1), 2);
    t.set(L::corps_service.at(1), 2);
    t.set(L::corps_hq.at(1), 1);
    t.set(L::corps_entrenchment.at(1), 11);
    t.set(L::corps_unknown1.at(1), 12);
    t.set(L::corps_unknown2.at(1), 13);
    t.set(L::counter_x.at(1), 44);
    t.set(L::counter_y.at(1), 55);
    t.set(L::counter_symbol.at(1), 66);
    set_reference(t, 2, 3, 45);
    t.set(L::corps_type.at(2), 3);
    t.set_text(L::division_name.at(345), "Gross D");
    // A name of ten characters has no closing zero, so a reader must stop at the cell's width.
    t.set_text(L::corps_name.at(3), "ABCDEFGHIJ", false);  // fills its cell
    t.set_text(L::corps_name.at(4), "next");
    t.set_text(L::hq_name.at(1), "HGr Mitte");
    // Cells set on the TempFile must be flushed before a run, since the editor works on the file
    // itself.
    t.flush();
}

// The corps record screen with each value as shown: number, name row (with its marks, as a
// division's name and type show light green), type, service, HQ, entrenchment, unknown 1 and 2, X, Y
// and symbol.
std::string corps_screen(const std::vector<std::string>& values) {
    // Each "$" takes the next of the eleven values in order. The name row has no colour mark of
    // its own because its value brings one: white for a plain name, green and white for a
    // division.
    return test::filled(R"(
{w:Valdremarkton Corps & Division Editor}

{c:Unit Number:}             {w:$}
{c:(a)  Name:}               $
{c:(b)  Type:}               {w:$}
{c:(c)  Service:}            {w:$}
{c:(d)  HQ:}                 {w:$}
{c:(e)  Entrenchment:}       {w:$}
{c:(f)  Unknown 1:}          {w:$}
{c:(g)  Unknown 2:}          {w:$}
{c:(h)  X Location:}         {w:$}
{c:(i)  Y Location:}         {w:$}
{c:(j)  Unit Symbol:}        {w:$}

{y:(s)  Select Unit by Number}
{y:(v)  View Corp/Division Unit List}
{y:(x)  View HQ List}


{y:Use cursors to select Unit}
{y:Esc to quit}
)", values);
}

// Unit 1 of fill on the record screen: the type's short name follows the name at column 35.
std::string unit1() {
    // The name fills its ten columns, 25 to 34, so the type's short name follows it without a gap.
    return corps_screen({"     1", "{w:XLVII Pz KPz Korps}",
                         "     2    Pz Korps", "     2    LW", "     1    HGr Mitte", "    11", "    12",
                         "    13", "    44", "    55", "    66"});
}
std::string unit2() {
    // "Gross D" has seven letters, and the three blanks that pad it to ten stay white. Apart from
    // its name and type, fill leaves this unit at 0, which is a named service (SS) but here an HQ
    // without a name.
    return corps_screen({"     2", "{g:Gross D}{w:   }{g:Pz Div}",
                         "     3    Pz Div", "     0    SS", "     0", "     0", "     0", "     0", "     0",
                         "     0", "     0"});
}

TEST(CorpsEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill(t);
    CorpsRun c;
    // With no keys queued, the editor stops on its opening screen, which is unit 1.
    c.run(t);
    EXPECT_TRUE(looks_like(c.screen(), unit1()));

    // Unit 2 stands for division 345: its name and type in light green, the rest white again.
    CorpsRun d;
    d.term.press(kKeyRight);
    d.run(t);
    EXPECT_TRUE(looks_like(d.screen(), unit2()));
}

// Name cells against what row 3 shows and in which colour.
TEST(CorpsEditor, NameDisplayOfUnitsAndDivisionReferences) {
    // The cell function writes unit 5's name after fill has run, so each case begins with the same
    // file.
    struct Case { const char* name; std::function<void(TempFile&)> cell; std::string shown; int colour; };
    const std::vector<Case> cases = {
        {"ordinary", [](TempFile& t) { t.set_text(L::corps_name.at(5), "LVI Korps"); }, "LVI Korps", kWhite},
        {"capital X is a name", [](TempFile& t) { t.set_text(L::corps_name.at(5), "X-Korps"); }, "X-Korps",
         kWhite},
        {"full cell", [](TempFile& t) { t.set_text(L::corps_name.at(5), "ABCDEFGHIJ", false); }, "ABCDEFGHIJ",
         kWhite},
        {"division 345", [](TempFile& t) { set_reference(t, 5, 3, 45); }, "Gross D", kLightGreen},
        {"division 799", [](TempFile& t) { set_reference(t, 5, 7, 99); }, "LastDivXY", kLightGreen},
        {"division slot 0", [](TempFile& t) { set_reference(t, 5, 0, 0); }, "Div Zero", kLightGreen},
        {"division 800 lies past the table", [](TempFile& t) { set_reference(t, 5, 8, 0); }, "", kLightGreen},
        {"division 25755 lies past the table", [](TempFile& t) { set_reference(t, 5, 255, 255); }, "",
         kLightGreen},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        // Text in the following unit would show up if a full ten-character name were read too far.
        t.set_text(L::corps_name.at(6), "NEXTUNIT");
        t.set(L::corps_type.at(5), 24);
        t.set_text(L::division_name.at(799), "LastDivXY", false);  // the last division fills its cell
        t.set_text(L::division_name.at(0), "Div Zero");
        t.set_text(L::division_type.at(0), "LEAK");  // where division 800's name would be
        c.cell(t);
        t.flush();
        CorpsRun r;
        r.term.type("s5\r");
        r.run(t);
        const Screen& s = r.screen();
        // The name is padded to its ten columns, so leftover or overrun characters fail too. For a
        // division past the table this is the whole check, as there is no text whose colour could
        // be compared.
        EXPECT_TRUE(shows(s, 3, 25, pad(c.shown, 10))) << c.name << "\n" << test::dump(s);
        if (!c.shown.empty()) {
            EXPECT_TRUE(shows(s, 3, 25, c.shown, c.colour)) << c.name;
        }
        // The type beside the name takes the name's colour, even when the division lies past the
        // table; the type row below stays white.
        EXPECT_TRUE(shows(s, 3, 35, "Korps", c.colour)) << c.name;
        EXPECT_TRUE(shows(s, 4, 25, "    24    Korps", kWhite)) << c.name;
    }
}

TEST(CorpsEditor, NameEditGuard) {
    const std::string warning =
        "WARNING!  Change Division Names only in the Division Editor! Enter 'q' to quit.";
    TempFile t;
    fill(t);

    // A division reference warns before the prompt.
    CorpsRun warn;
    // The keys end right after "a", so the run stops with the name prompt still open and the
    // warning on the screen.
    warn.term.type("s2\ra");
    warn.run(t);
    EXPECT_TRUE(shows(warn.screen(), 21, 0, warning, kLightMagenta));
    EXPECT_TRUE(shows(warn.screen(), 22, 0, "Enter new Unit name", kWhite));
    EXPECT_TRUE(shows(warn.screen(), 23, 0, "?"));
    // An ordinary unit does not.
    CorpsRun plain;
    plain.term.type("a");
    plain.run(t);
    EXPECT_TRUE(shows(plain.screen(), 21, 0, std::string(80, ' ')));
    EXPECT_TRUE(shows(plain.screen(), 22, 0, "Enter new Unit name", kWhite));

    // The stored text is what the cell must begin with, and terminated tells whether a zero
    // follows it. An entry of just "q" has neither, so the file must not change at all.
    struct Case { const char* name; int unit; std::string entry; std::string stored; bool terminated; };
    const std::vector<Case> cases = {
        {"q cancels on a reference", 2, "q", "", false},
        {"q cancels on a unit", 1, "q", "", false},
        {"capital Q is a name", 2, "Q", "Q", true},
        {"q with more is a name", 1, "qq", "qq", true},
        {"14 characters store 10", 1, "ABCDEFGHIJKLMN", "ABCDEFGHIJ", false},
        {"10 characters fill the cell", 2, "0123456789", "0123456789", false},
        {"9 characters and a zero", 1, "Pz Korps9", "Pz Korps9", true},
        {"empty", 1, "", "", true},
    };
    for (const Case& c : cases) {
        TempFile f;
        fill(f);
        CorpsRun r;
        r.term.type("s" + std::to_string(c.unit) + "\ra" + c.entry + "\r");
        r.run(f);
        // Bytes after the closing zero keep their old values: "qq" over "XLVII Pz K" leaves "qq",
        // a zero and then "II Pz K". The expected image therefore changes only the new characters
        // and that zero.
        auto expected = f.image();
        const size_t at = size_t(L::corps_name.at(c.unit));
        for (size_t i = 0; i < c.stored.size(); ++i) expected[at + i] = static_cast<uint8_t>(c.stored[i]);
        if (c.terminated) expected[at + c.stored.size()] = 0;
        EXPECT_EQ(f.read(), expected) << c.name;
        const Screen& s = r.screen();
        EXPECT_TRUE(shows(s, 0, 0, "Valdremarkton Corps & Division Editor")) << c.name;
        EXPECT_TRUE(shows(s, 2, 25, num(c.unit))) << c.name;
        // After a cancelled edit unit 2 still shows its division's name in green, so the check
        // below does not apply.
        if (c.entry == "q") continue;
        // The unit shows its new name in white: it no longer stands for a division.
        EXPECT_TRUE(shows(s, 3, 25, pad(c.stored, 10), kWhite)) << c.name;
    }
}

// Entries against the byte stored for unit 1 and what its row then shows at column 25.
TEST(CorpsEditor, ClampsWriteOnlyTheEditedCell) {
    struct Case { const char* keys; Column column; int stored; int row; std::string shown; };
    // Entries are limited after they are read, not cut to a byte: 256 becomes 255 and not 0, and
    // -1 becomes 0. Type is the one field that starts at 1. A number inside the range may lack a
    // name, such as type 40 or service 11, and then blanks follow it.
    const std::vector<Case> cases = {
        {"b0\r", L::corps_type, 1, 4, "     1    Pz Army"},
        {"b60\r", L::corps_type, 54, 4, "    54" + std::string(40, ' ')},
        {"b40\r", L::corps_type, 40, 4, "    40" + std::string(40, ' ')},
        {"b36\r", L::corps_type, 36, 4, "    36    Artillery"},
        {"c20\r", L::corps_service, 14, 5, "    14    NZ"},
        {"c11\r", L::corps_service, 11, 5, "    11    " + std::string(30, ' ')},
        {"c-4\r", L::corps_service, 0, 5, "     0    SS"},
        {"d50\r", L::corps_hq, 49, 6, "    49"},
        {"d-1\r", L::corps_hq, 0, 6, "     0"},
        {"e101\r", L::corps_entrenchment, 100, 7, "   100"},
        {"f256\r", L::corps_unknown1, 255, 8, "   255"},
        {"f-1\r", L::corps_unknown1, 0, 8, "     0"},
        {"g251\r", L::corps_unknown2, 250, 9, "   250"},
        {"h150\r", L::counter_x, 109, 10, "   109"},
        {"h109\r", L::counter_x, 109, 10, "   109"},
        {"i-3\r", L::counter_y, 0, 11, "     0"},
        {"i100\r", L::counter_y, 99, 11, "    99"},
        {"j101\r", L::counter_symbol, 100, 12, "   100"},
        {"j0\r", L::counter_symbol, 0, 12, "     0"},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        CorpsRun r;
        r.term.type(c.keys);
        r.run(t);
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(1));
        EXPECT_EQ(bytes[pos], c.stored) << c.keys;
        // Exactly one byte may differ, so a write that spilled into a neighbouring cell would
        // fail.
        EXPECT_TRUE(test::changed_only_in(t, pos, 1)) << c.keys;
        EXPECT_TRUE(shows(r.screen(), 0, 0, "Valdremarkton Corps & Division Editor")) << c.keys;
        EXPECT_TRUE(shows(r.screen(), c.row, 25, c.shown)) << c.keys << "\n" << test::dump(r.screen());
    }
}

// X, Y and symbol of unit n are the cells of counter n that the unit counter editor shows.
TEST(CorpsEditor, CounterCellsAreSharedWithTheCounterEditor) {
    TempFile t;
    fill(t);
    CorpsRun c;
    // All three edits are made in one run after selecting unit 5, so the selection has to survive
    // each of them.
    c.term.type("s5\rh42\ri17\rj9\r");
    c.run(t);
    auto expected = t.image();
    expected[size_t(L::counter_x.at(5))] = 42;
    expected[size_t(L::counter_y.at(5))] = 17;
    expected[size_t(L::counter_symbol.at(5))] = 9;
    EXPECT_EQ(t.read(), expected);

    // A second editor on the same file has to find the values, which proves that they reached the
    // file and not just the first editor's screen.
    test::Run<U> counter;
    counter.term.type("s5\r");
    counter.run(t);
    EXPECT_TRUE(shows(counter.screen(), 2, 25, "     5"));
    EXPECT_TRUE(shows(counter.screen(), 3, 25, "    42"));
    EXPECT_TRUE(shows(counter.screen(), 4, 25, "    17"));
    EXPECT_TRUE(shows(counter.screen(), 5, 25, "     9"));

    // And the other way: a counter changed in the counter editor shows here.
    test::Run<U> change;
    // In the counter editor "a" edits X, which the corps editor shows on row 10.
    change.term.type("s7\ra33\r");
    change.run(t);
    CorpsRun back;
    back.term.type("s7\r");
    back.run(t);
    EXPECT_TRUE(shows(back.screen(), 10, 25, "    33"));
}

TEST(CorpsEditor, HqNameStaysInsideTheHqTable) {
    struct Case { int hq; std::string shown; };
    // The HQ table has slots 0 to 49. A number from 50 up is still shown as stored, but with a
    // blank name instead of bytes from the columns behind the table.
    const std::vector<Case> cases = {{0, "OKH"}, {1, "HGr Mitte"}, {49, "ABCDEFGHIJ"},
                                     {50, ""},   {60, ""},         {255, ""}};
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        t.set_text(L::hq_name.at(0), "OKH");
        t.set_text(L::hq_name.at(49), "ABCDEFGHIJ", false);
        t.set_text(L::hq_type.at(0), "LEAK");        // HQ slot 50's name would be here
        t.set_text(L::hq_commander.at(0), "LEAK");   // HQ slot 60's
        t.set(L::corps_hq.at(1), static_cast<uint8_t>(c.hq));
        t.flush();
        CorpsRun r;
        r.run(t);
        // Padding to 11 puts a blank after the ten characters of HQ 49, so a name read past its
        // cell fails.
        EXPECT_TRUE(shows(r.screen(), 6, 25, num(c.hq) + "    " + pad(c.shown, 11))) << c.hq;
    }
}

TEST(CorpsEditor, SteppingSelectAndKeys) {
    using Case = test::Step;
    // Stepping forward wraps from 199 to 1, but stepping back stops at 1. Capital H has code 72,
    // the scan code of the up arrow, and so it steps, while a small "h" asks for X. Selected
    // numbers are limited to 1 to 199.
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"capital H steps", [](ScriptTerminal& k) { k.type("H"); }, 2},
        {"back from 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"forward from 199", [](ScriptTerminal& k) { k.type("s199\r").press(kKeyRight); }, 1},
        {"back from 199", [](ScriptTerminal& k) { k.type("s199\r").press(kKeyDown); }, 198},
        {"select 200", [](ScriptTerminal& k) { k.type("s200\r"); }, 199},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 199},
    };
    TempFile t;
    fill(t);
    test::check_steps<C>(t, cases, 25);
    CorpsRun prompt;
    prompt.term.type("s");
    prompt.run(t);
    EXPECT_TRUE(shows(prompt.screen(), 23, 0, "Enter Unit Number", kWhite));

    // The file changes while the editor waits: keys above "z" redraw, the other letters do not.
    struct KeyCase { Key key; bool redraws; };
    // In a Key the second value true means a scan code without a character. The rows with true
    // redraw although they are no commands: their codes, such as 123 for "{", lie above "z", which
    // is 122.
    const std::vector<KeyCase> keys = {
        {{'{', false}, true}, {{'~', false}, true}, {{127, false}, true},
        {{'k', false}, false}, {{'o', false}, false}, {{'p', false}, false}, {{'q', false}, false},
        {{'r', false}, false}, {{'w', false}, false}, {{'z', false}, false}, {{79, true}, false},
        {{'5', false}, false},
    };
    for (const KeyCase& k : keys) {
        TempFile f;
        fill(f);
        CorpsRun r;
        r.term.key(k.key);
        // The entrenchment changes from 11 to 77 while the editor waits, so a redraw reveals
        // itself by showing 77 and an untouched screen still shows 11.
        r.term.before_last = [&f] {
            f.set(L::corps_entrenchment.at(1), 77);
            f.flush();
        };
        r.run(f);
        std::string redrawn = unit1();
        // The replaced piece is ten characters long: the mark "{w:", six columns of number and the
        // closing brace.
        redrawn.replace(redrawn.find("{w:    11}"), 10, "{w:    77}");
        EXPECT_TRUE(looks_like(r.screen(), k.redraws ? redrawn : unit1())) << k.key.code;
        // The image already holds the 77, so equality means that the key itself wrote nothing.
        EXPECT_EQ(f.read(), f.image()) << k.key.code;
    }

    // Esc leaves.
    CorpsRun esc;
    esc.term.type("\x1b");
    esc.run(t);
    EXPECT_TRUE(esc.left);
}

TEST(CorpsEditor, HelpListsBeforeTypeAndServicePrompts) {
    TempFile t;
    fill(t);
    CorpsRun type;
    type.term.type("b");
    type.run(t);
    // The list of types covers the record screen from row 0, in two columns 32 apart, while the
    // prompt waits on row 22.
    EXPECT_TRUE(shows(type.screen(), 0, 0, pad("1 - Pz Army", 32) + "22 - Army Group", kWhite));
    EXPECT_TRUE(shows(type.screen(), 22, 0, "Enter Type", kWhite));
    CorpsRun service;
    service.term.type("c");
    service.run(t);
    EXPECT_TRUE(shows(service.screen(), 14, 0, "14 - New Zealand", kWhite));
    EXPECT_TRUE(shows(service.screen(), 22, 0, "Enter Service", kWhite));
    struct Prompt { const char* key; const char* text; };
    for (const Prompt& p : {Prompt{"d", "Enter HQ"}, Prompt{"e", "Enter Entrenchment"},
                            Prompt{"f", "Enter Unknown 1"}, Prompt{"g", "Enter Unknown 2"},
                            Prompt{"h", "Enter X"}, Prompt{"i", "Enter Y"}, Prompt{"j", "Enter Symbol"}}) {
        CorpsRun r;
        r.term.type(p.key);
        r.run(t);
        // These prompts have no help list, so the record screen's title must still be there.
        EXPECT_TRUE(shows(r.screen(), 0, 0, "Valdremarkton Corps & Division Editor")) << p.key;
        EXPECT_TRUE(shows(r.screen(), 22, 0, p.text, kWhite)) << p.key;
        // Padding to 30 also catches the rest of a longer text on the prompt row.
        EXPECT_TRUE(shows(r.screen(), 22, 0, pad(p.text, 30))) << p.key;
    }
}

TEST(CorpsEditor, UnitListPagesColumnsAndReturns) {
    TempFile t;
    fill(t);
    CorpsRun r;
    r.term.type("v");
    r.run(t);
    const Screen& s = r.screen();
    EXPECT_TRUE(shows(
        s, 0, 0, "    No. Name   Service    Type      HQ           Ent   Unk1   Unk2    X      Y", kYellow));
    EXPECT_TRUE(shows(s, 1, 0,
                      "     1  XLVII Pz K LW     Pz Korps  HGr Mitte    11     12     13     44     55"));
    EXPECT_TRUE(shows(s, 1, 8, "XLVII Pz K", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     2  Gross D    SS     Pz Div"));
    EXPECT_TRUE(shows(s, 2, 8, "Gross D", kLightCyan));  // the row colour, not green
    EXPECT_TRUE(shows(s, 3, 0, "     3  ABCDEFGHIJ SS"));
    EXPECT_TRUE(
        shows(s, 23, 0, "Press (s) to select a Unit, (q) to Quit or any other key to continue", kYellow));

    CorpsRun fifth;
    // The "v" opens the first page and each "x" turns one. Pages hold 22 units, so the fifth
    // starts at 4 * 22 + 1 = 89. It ends early at 100, and the prompt moves up to row 13.
    fifth.term.type("vxxxx");
    fifth.run(t);
    EXPECT_TRUE(shows(fifth.screen(), 0, 0, "    No. Name", kYellow));
    EXPECT_TRUE(shows(fifth.screen(), 1, 0, "    89", kWhite));
    EXPECT_TRUE(shows(fifth.screen(), 12, 0, "   100", kLightCyan));
    EXPECT_TRUE(shows(fifth.screen(), 13, 0, "Press (s) to select a Unit"));
    CorpsRun last;
    // Page six starts at 101, so the tenth starts at 101 + 4 * 22 = 189 and holds the last 11
    // units.
    last.term.type("v" + std::string(9, 'x'));
    last.run(t);
    EXPECT_TRUE(shows(last.screen(), 1, 0, "   189"));
    EXPECT_TRUE(shows(last.screen(), 11, 0, "   199"));
    EXPECT_TRUE(shows(last.screen(), 12, 0, "Press (s) to select a Unit"));

    using Exit = test::Typed;
    // Leaving the list with "q", or turning past its tenth page, goes to unit 1 even if unit 5 was
    // selected before. The "s" asks for a number from whichever page is shown, with the usual
    // limit, so 500 gives 199.
    const std::vector<Exit> exits = {
        {"s5\rvq", 1},
        {"s5\rvxxq", 1},
        {"s5\rv" + std::string(10, 'x'), 1},
        {"vs150\r", 150},
        {"vxs500\r", 199},
        {"v" + std::string(9, 'x') + "s42\r", 42},
    };
    test::check_back_on_record<C>(t, exits, "Valdremarkton Corps & Division Editor");
}

TEST(CorpsEditor, HqListNumbered0To49) {
    TempFile t;
    fill(t);
    t.set_text(L::hq_name.at(0), "OKH");
    t.set(L::hq_type.at(0), 22);
    t.set(L::hq_commander.at(0), 7);
    t.set_text(L::commander_name.at(7), "von Bock");
    t.set(L::hq_reporting_to.at(0), 1);
    t.set(L::hq_activated.at(0), 1);
    t.set(L::hq_replacement.at(0), 50);
    t.set(L::hq_unknown2.at(0), 9);
    // Unit numbers are not checked against these tables when the file is read, so HQ 1 gets a
    // commander and a superior that do not exist, with text planted where their names would be.
    t.set(L::hq_commander.at(1), 100);     // past the commander table
    t.set(L::hq_reporting_to.at(1), 50);   // past the HQ table
    t.set_text(L::commander_name.at(100), "LEAK");
    t.set_text(L::hq_name.at(50), "LEAK");  // the HQ type column, where HQ slot 50's name would be
    t.set(L::hq_type.at(0), 22);
    t.flush();
    CorpsRun r;
    r.term.type("x");
    r.run(t);
    const Screen& s = r.screen();
    EXPECT_TRUE(
        shows(s, 0, 0, "    No. Name      Type      Commander     HQ            Act?  Repl   Unk2", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "     0  OKH       Army Group von Bock     HGr Mitte     1     50      9"));
    EXPECT_TRUE(shows(s, 1, 0, "     0", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     1  HGr Mitte"));
    EXPECT_TRUE(shows(s, 2, 8, "HGr Mitte", kLightCyan));
    // Columns 29 to 50 cover the commander's and the superior's name; both must be blank and show
    // none of the planted text.
    EXPECT_TRUE(shows(s, 2, 29, std::string(22, ' ')));
    // Numbering starts at 0, so the first page's 21 rows end at HQ 20 and the prompt follows on
    // row 22.
    EXPECT_TRUE(shows(s, 21, 0, "    20"));
    EXPECT_TRUE(shows(s, 22, 0, "Press (q) to Quit or any other key to continue", kYellow));
    CorpsRun p3;
    // The first "x" opens the list and the other two turn pages. The third page starts at 41 and
    // ends at 49 after nine rows.
    p3.term.type("xxx");
    p3.run(t);
    EXPECT_TRUE(shows(p3.screen(), 0, 0, "    No. Name", kYellow));
    EXPECT_TRUE(shows(p3.screen(), 1, 0, "    41"));
    EXPECT_TRUE(shows(p3.screen(), 9, 0, "    49"));
    EXPECT_TRUE(shows(p3.screen(), 10, 0, "Press (q) to Quit"));

    // "s" returns to unit 1 like "q", without asking for a number.
    for (const char* keys : {"s5\rxs", "s5\rxq", "s5\rxxq", "s5\rxxxs", "s5\rxxxx"}) {
        CorpsRun x;
        x.term.type(keys);
        x.run(t);
        EXPECT_TRUE(shows(x.screen(), 0, 0, "Valdremarkton Corps & Division Editor")) << keys;
        EXPECT_TRUE(shows(x.screen(), 2, 25, "     1")) << keys;
        // Row 23 is where "Enter Unit Number" would stand, so blanks there show that no number was
        // asked for.
        EXPECT_TRUE(shows(x.screen(), 23, 0, std::string(40, ' '))) << keys;
    }
}

// Keys without a character arrive as their scan code's letter and go through the key table
// after lower-casing; the empty text means the key does nothing.
TEST(CorpsEditor, ScanCodeKeysActAsTheirLetters) {
    using Case = test::ScanLetter;
    // A scan code is read as a character code: 71 is "G" and becomes "g", 100 is already "d", and
    // 59 is a semicolon, which is no command. The row and text say where the key's result shows,
    // and a row of -1 goes with the empty text.
    const std::vector<Case> cases = {
        {71, "Home: g", 22, "Enter Unknown 2"},
        {73, "PgUp: i", 22, "Enter Y"},
        {79, "End: o", -1, ""},
        {81, "PgDn: q", -1, ""},
        {82, "Ins: r", -1, ""},
        {83, "Del: s", 23, "Enter Unit Number"},
        {59, "F1", -1, ""},
        {65, "F7: a", 22, "Enter new Unit name"},
        {66, "F8: b", 0, "1 - Pz Army"},
        {68, "F10: d", 22, "Enter HQ"},
        {86, "Shift+F3: v", 0, "    No. Name   Service"},
        {88, "Shift+F5: x", 0, "    No. Name      Type"},
        {93, "Shift+F10", -1, ""},
        {94, "Ctrl+F1", -1, ""},
        {100, "Ctrl+F7: d", 22, "Enter HQ"},
        {103, "Ctrl+F10: g", 22, "Enter Unknown 2"},
        {104, "Alt+F1: h", 22, "Enter X"},
        {106, "Alt+F3: j", 22, "Enter Symbol"},
        {113, "Alt+F10: q", -1, ""},
    };
    TempFile t;
    fill(t);
    test::check_scan_letters<C>(t, cases, unit1());
}

}  // namespace
}  // namespace vk
