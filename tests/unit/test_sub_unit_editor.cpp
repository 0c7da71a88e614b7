// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

using test::text_at;
namespace L = layout;

using SubRun = test::Run<SUB>;

// Attached-to values stored in sub-units 2, 3, ... and what the record screen shows for them:
// the formation's name at 35 and its type's short name at 46.
struct Reference {
    int16_t value;
    std::string name;
    std::string type;
};
const std::vector<Reference> kReferences = {
    {0, "Div Zero", ""},                   // division slot 0; its type byte 65 has no name
    {5, "5th Pz", "Pz Div"},
    {799, "Last Div", "Inf Div"},
    {800, "", ""},                         // would be the type column
    {801, "", ""},                         // corps slot -199
    {900, "", ""},                         // corps slot -100
    {1005, "214th Inf", "Korps"},          // "x" 2 14: division 214, the corps unit's own type
    {1006, "", "Corps"},                   // "x" 9 0: division 900 lies past the table
    {1199, "XLVII Pz K", "Pz Korps"},      // a capital X is an ordinary name
    {1200, "", ""},                        // corps slot 200
    {2000, "OKH", "Army Group"},
    {2049, "Army Grp B", "FLAK"},          // type 36 is FLAK in this editor
    {2100, "", ""},                        // HQ slot 100
    {-1, "", ""},
};
constexpr int kFirstReferenceUnit = 2;

// Weapon bytes of sub-units 2.. and the weapon name shown for them.
struct WeaponRef {
    int byte;
    std::string name;
};
const std::vector<WeaponRef> kWeapons = {
    {0, "None"}, {99, "Last Weapon"}, {100, ""}, {255, ""},
};

void fill(TempFile& t) {
    // Sub-unit 1: a full 9-character name directly followed by the next unit's name.
    t.set_text(L::subunit_name.at(1), "Grenadier", false);
    t.set_text(L::subunit_name.at(2), "Next");
    t.set(L::subunit_type.at(1), 36);
    t.set(L::subunit_service.at(1), 2);
    t.set_word(L::subunit_attached.at(1), 5);
    t.set(L::subunit_weapon.at(1), 7);
    t.set(L::subunit_quantity.at(1), 120);
    t.set(L::subunit_experience.at(1), 80);
    t.set(L::subunit_readiness.at(1), 75);
    t.set_text(L::weapon_name.at(7), "Pak 40 Long Gun", false);  // fills its 15-byte cell
    t.set_text(L::weapon_name.at(8), "Flak 88");
    t.set_text(L::weapon_name.at(0), "None");
    t.set_text(L::weapon_name.at(99), "Last Weapon");
    t.set(L::weapon_attack.at(0), 'W');  // where weapon 100's name would be read

    t.set_text(L::division_name.at(0), "Div Zero");
    t.set(L::division_type.at(0), 'A');  // where division 800's name would be read
    t.set_text(L::division_name.at(5), "5th Pz");
    t.set(L::division_type.at(5), 3);
    t.set_text(L::division_name.at(16), "Sixteenth", false);  // HQ slot 100's name would start inside
    t.set_text(L::division_name.at(214), "214th Inf", false);
    t.set_text(L::division_name.at(799), "Last Div");
    t.set(L::division_type.at(799), 26);
    t.set(L::hq_unknown2.at(41), 'U');  // division slot -1's name

    t.set_text(L::corps_name.at(5), "x");
    t.set(L::corps_name.at(5) + 1, 2);
    t.set(L::corps_name.at(5) + 2, 14);
    t.set(L::corps_type.at(5), 24);
    t.set_text(L::corps_name.at(6), "x");
    t.set(L::corps_name.at(6) + 1, 9);
    t.set(L::corps_name.at(6) + 2, 0);
    t.set(L::corps_type.at(6), 25);
    t.set(L::corps_name.at(190), 3);  // corps slot -100's type byte: "Pz Div" if it were read
    t.set_text(L::corps_name.at(199), "XLVII Pz K", false);
    t.set(L::corps_type.at(199), 2);
    t.set(L::corps_type.at(0), 'Z');  // corps slot 200's name
    t.set(L::subunit_readiness.at(200), 'R');  // corps slot -100's name

    t.set_text(L::hq_name.at(0), "OKH");
    t.set(L::hq_type.at(0), 22);
    t.set_text(L::hq_name.at(49), "Army Grp B", false);
    t.set(L::hq_type.at(49), 36);

    for (size_t i = 0; i < kReferences.size(); ++i)
        t.set_word(L::subunit_attached.at(kFirstReferenceUnit + int(i)), kReferences[i].value);
    for (size_t i = 0; i < kWeapons.size(); ++i)
        t.set(L::subunit_weapon.at(kFirstReferenceUnit + int(i)), uint8_t(kWeapons[i].byte));
    t.flush();
}

std::string select(int n) { return "s" + std::to_string(n) + "\r"; }

// The sub-unit record screen with each value as shown: number, name, type, service, attached to,
// weapon, quantity, experience and readiness, then the notice on row 23.
std::string sub_screen(const std::vector<std::string>& values) {
    return test::filled(R"(
{w:Valdremarkton Sub Unit Editor}

{c:Unit Number:}             {w:     1}
{c:(a)  Name:}               {w:$}
{c:(b)  Type:}               {w:$}
{c:(c)  Service:}            {w:$}
{c:(d)  Attached to:}        {w:$}
{c:(e)  Weapon:}             {w:$}
{c:(f)  Quantity:}           {w:$}
{c:(g)  Experience:}         {w:$}
{c:(h)  Readiness/Delay:}    {w:$}

{y:(s)  Select Unit by Number}
{y:(v)  View Unit List}
{y:(w)  View Weapon List}
{y:(x)  View HQ List}
{y:(y)  View Division List}
{y:(z)  View Corps List}

{y:Use cursors to select Unit}
{y:Esc to quit}


{m:$}
)", values);
}

// Sub-unit 1 of fill on the record screen: its name cut to its cell, not run on into "Next".
std::string sub1() {
    return sub_screen({"Grenadier", "    36    FLAK", "     2    LW", "     5    5th Pz     Pz Div",
                       "     7    Pak 40 Long Gun", "   120", "    80", "    75", ""});
}

TEST(SubUnitEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill(t);
    SubRun w;
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(looks_like(s, sub1()));
    // The 51-space blank was written in white at column 25 of every value row.
    for (int row = 3; row <= 10; ++row) EXPECT_EQ(s.at(row, 75).attr, kWhite) << row;
    EXPECT_EQ(s.at(11, 25).attr, kLightGrey);
}

TEST(SubUnitEditor, AttachedToLookupOnTheRecordScreenAndInTheUnitList) {
    TempFile t;
    fill(t);
    SubRun list;
    list.term.type("v");
    list.run(t);
    for (size_t i = 0; i < kReferences.size(); ++i) {
        const Reference& ref = kReferences[i];
        const int unit = kFirstReferenceUnit + int(i);
        SubRun w;
        w.term.type(select(unit));
        w.run(t);
        const Screen& s = w.screen();
        EXPECT_TRUE(shows(s, 2, 25, num(unit))) << ref.value;
        EXPECT_TRUE(shows(s, 6, 25, num(ref.value), kWhite)) << ref.value;
        // Name at 35 and type at 46; nothing from outside a table shows up.
        EXPECT_TRUE(
            shows(s, 6, 31, "    " + pad(ref.name, 11) + pad(ref.type, 13) + std::string(17, ' '), kWhite))
            << ref.value;
        // The unit list shows the same name at 36, a division reference over 10 written cells.
        EXPECT_TRUE(shows(list.screen(), unit, 36, pad(ref.name, 10))) << ref.value;
    }
    // The 10 cells of a division reference are written in the row colour; an ordinary short
    // name leaves the cells after it as they were.
    const int reference_row = kFirstReferenceUnit + 6;  // 1005
    EXPECT_TRUE(shows(list.screen(), reference_row, 36, "214th Inf ", kLightCyan));
    const int short_row = kFirstReferenceUnit + 10;  // 2000, "OKH"
    EXPECT_EQ(list.screen().at(short_row, 40).attr, kLightGrey);
}

TEST(SubUnitEditor, WeaponNamesStayInsideTheWeaponTable) {
    TempFile t;
    fill(t);
    SubRun list;
    list.term.type("v");
    list.run(t);
    for (size_t i = 0; i < kWeapons.size(); ++i) {
        const int unit = kFirstReferenceUnit + int(i);
        SubRun w;
        w.term.type(select(unit));
        w.run(t);
        EXPECT_TRUE(shows(w.screen(), 7, 25, num(kWeapons[i].byte) + "    " + pad(kWeapons[i].name, 16)))
            << kWeapons[i].byte;
        EXPECT_TRUE(shows(list.screen(), unit, 46, pad(kWeapons[i].name, 14))) << kWeapons[i].byte;
    }
}

TEST(SubUnitEditor, SteppingSelectAndExtendedKeys) {
    using Case = test::Step;
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"capital H steps", [](ScriptTerminal& k) { k.type("H"); }, 2},
        {"capital M steps", [](ScriptTerminal& k) { k.type("M"); }, 2},
        {"left from 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"capital K from 3", [](ScriptTerminal& k) { k.type(select(3)).type("K"); }, 2},
        {"down from 3", [](ScriptTerminal& k) { k.type(select(3)).press(kKeyDown); }, 2},
        {"capital P from 3", [](ScriptTerminal& k) { k.type(select(3)).type("P"); }, 2},
        {"right from 1199", [](ScriptTerminal& k) { k.type(select(1199)).press(kKeyRight); }, 1},
        {"select 0", [](ScriptTerminal& k) { k.type(select(0)); }, 1},
        {"select -5", [](ScriptTerminal& k) { k.type(select(-5)); }, 1},
        {"select 1200", [](ScriptTerminal& k) { k.type(select(1200)); }, 1199},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 1199},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("7\r"); }, 7},
    };
    TempFile t;
    fill(t);
    test::check_steps<SUB>(t, cases, 25, [](const test::EditorRun& w, const Case& c) {
        EXPECT_TRUE(shows(w.screen(), 0, 0, "Valdremarkton Sub Unit Editor")) << c.name;
    });
    // The select prompt, and the prompts that keys open; Home opens the experience entry and
    // a capital A the name entry.
    struct Prompt {
        std::function<void(ScriptTerminal&)> keys;
        int row;
        std::string text;
    };
    const std::vector<Prompt> prompts = {
        {[](ScriptTerminal& k) { k.type("s"); }, 23, "Enter Unit Number"},
        {[](ScriptTerminal& k) { k.press(71); }, 22, "Enter Experience"},
        {[](ScriptTerminal& k) { k.type("A"); }, 22, "Enter new Unit name"},
        {[](ScriptTerminal& k) { k.type("e"); }, 22, "Enter Weapon"},
        {[](ScriptTerminal& k) { k.type("f"); }, 22, "Enter Quantity"},
    };
    for (const Prompt& p : prompts) {
        SubRun w;
        p.keys(w.term);
        w.run(t);
        EXPECT_TRUE(shows(w.screen(), p.row, 0, p.text, kWhite)) << p.text;
        EXPECT_TRUE(shows(w.screen(), p.row + 1, 0, "?")) << p.text;
    }
}

TEST(SubUnitEditor, QuietKeysChangeNothing) {
    TempFile t;
    fill(t);
    for (const char* keys : {"q", "n", "l", "i", "9", "{", "~", "\x80"}) {
        SubRun w;
        w.term.type(keys);
        w.run(t);
        EXPECT_TRUE(looks_like(w.screen(), sub1())) << keys;
        EXPECT_EQ(t.read(), t.image()) << keys;
    }
}

// Every key on the record screen of unit 1. A letter opens what the table below gives; every
// other letter does nothing. Keys above "z" redraw the values from the file; everything else
// below "a" does nothing. Keys without a character act as the letter of their scan code.
TEST(SubUnitEditor, EveryKeyOnTheRecordScreen) {
    struct Opens {  // read through letters.find below, which cppcheck does not follow
        // cppcheck-suppress unusedStructMember
        int row;
        // cppcheck-suppress unusedStructMember
        std::string text;
    };
    const std::map<char, Opens> letters = {
        {'a', {22, "Enter new Unit name"}},
        {'b', {22, "Enter Type"}},
        {'c', {22, "Enter Service"}},
        {'d', {0, "(a) Assign Sub-Unit to a Division"}},
        {'e', {22, "Enter Weapon"}},
        {'f', {22, "Enter Quantity"}},
        {'g', {22, "Enter Experience"}},
        {'h', {0, "(a)  Enter Readiness"}},
        {'s', {23, "Enter Unit Number"}},
        {'v', {0, "     #   Name           Type        HQ        Wpn"}},
        {'w', {0, "    No.   Name             Attack   Defense"}},
        {'x', {0, "    No. Name      Type      Commander     HQ            Act?"}},
        {'y', {0, "     #   Name           Type       Exp    Rdy"}},
        {'z', {0, "    No. Name   Service    Type      HQ           Ent"}},
    };
    constexpr char kNothing = 0;
    constexpr char kRedraw = '{';
    struct Case {
        std::string name;
        Key key;
        char acts_as;
    };
    std::vector<Case> cases;
    for (char c = 'a'; c <= 'z'; ++c) cases.push_back({std::string(1, c), {c, false}, c});
    const std::vector<Case> others = {
        {"A", {'A', false}, 'a'},
        {"S", {'S', false}, 's'},
        {"V", {'V', false}, 'v'},
        {"Z", {'Z', false}, 'z'},
        {"{", {'{', false}, kRedraw},
        {"|", {'|', false}, kRedraw},
        {"}", {'}', false}, kRedraw},
        {"~", {'~', false}, kRedraw},
        {"127", {127, false}, kRedraw},
        {"`", {'`', false}, kNothing},
        {"9", {'9', false}, kNothing},
        {"space", {' ', false}, kNothing},
        {"Enter", {13, false}, kNothing},
        {"128", {128, false}, kNothing},
        {"255", {255, false}, kNothing},
        {"F1", {59, true}, kNothing},
        {"F6", {64, true}, kNothing},
        {"F7", {65, true}, 'a'},
        {"F8", {66, true}, 'b'},
        {"F9", {67, true}, 'c'},
        {"F10", {68, true}, 'd'},
        {"Home", {71, true}, 'g'},
        {"PgUp", {73, true}, 'i'},
        {"End", {79, true}, 'o'},
        {"PgDn", {81, true}, 'q'},
        {"Ins", {82, true}, 'r'},
        {"Del", {83, true}, 's'},
        {"Shift+F1", {84, true}, 't'},
        {"Shift+F2", {85, true}, 'u'},
        {"Shift+F3", {86, true}, 'v'},
        {"Shift+F4", {87, true}, 'w'},
        {"Shift+F5", {88, true}, 'x'},
        {"Shift+F6", {89, true}, 'y'},
        {"Shift+F7", {90, true}, 'z'},
        {"Shift+F8", {91, true}, kNothing},
        {"Shift+F10", {93, true}, kNothing},
        {"Ctrl+F1", {94, true}, kNothing},
        {"Ctrl+F3", {96, true}, kNothing},
        {"Ctrl+F4", {97, true}, 'a'},
        {"Ctrl+F7", {100, true}, 'd'},
        {"Ctrl+F10", {103, true}, 'g'},
        {"Alt+F1", {104, true}, 'h'},
        {"Alt+F2", {105, true}, 'i'},
        {"Alt+F5", {108, true}, 'l'},
        {"Alt+F10", {113, true}, 'q'},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    // A redraw shows the experience changed in the file while the editor waited.
    std::string redrawn = sub1();
    redrawn.replace(redrawn.find("{w:    80}"), 10, "{w:    66}");
    TempFile t;
    fill(t);
    for (const Case& c : cases) {
        SubRun w;
        w.term.key(c.key);
        w.term.before_last = [&t] {
            t.set(L::subunit_experience.at(1), 66);
            t.flush();
        };
        w.run(t);
        t.set(L::subunit_experience.at(1), 80);
        t.flush();
        const Screen& s = w.screen();
        const auto opens = letters.find(c.acts_as);
        if (opens != letters.end()) {
            EXPECT_TRUE(shows(s, opens->second.row, 0, opens->second.text)) << c.name << "\n"
                                                                            << test::dump(s);
            continue;
        }
        EXPECT_TRUE(looks_like(s, c.acts_as == kRedraw ? redrawn : sub1())) << c.name;
    }
}

// Each edit of sub-unit 3: the keys, the cell, and what it holds afterwards.
TEST(SubUnitEditor, EntriesAreClampedAndWrittenToTheirCellOnly) {
    struct Case {
        std::string keys;
        Column column;
        int stored;
    };
    const std::vector<Case> cases = {
        {"b40\r", L::subunit_type, 39},         {"b-1\r", L::subunit_type, 0},
        {"b0\r", L::subunit_type, 0},           {"b12\r", L::subunit_type, 12},
        {"c15\r", L::subunit_service, 14},      {"c-7\r", L::subunit_service, 0},
        {"e100\r", L::subunit_weapon, 99},      {"e33\r", L::subunit_weapon, 33},
        {"f300\r", L::subunit_quantity, 250},   {"f-3\r", L::subunit_quantity, 0},
        {"g101\r", L::subunit_experience, 100}, {"g0\r", L::subunit_experience, 0},
        {"da0\r", L::subunit_attached, 0},      {"da800\r", L::subunit_attached, 799},
        {"da345\r", L::subunit_attached, 345},  {"db5\r", L::subunit_attached, 1000},
        {"db1300\r", L::subunit_attached, 1199}, {"db1042\r", L::subunit_attached, 1042},
        {"dc3000\r", L::subunit_attached, 2049}, {"dc1\r", L::subunit_attached, 2000},
        {"dx\x1b" "zc2010\r", L::subunit_attached, 2010},  // other keys are ignored by the menu
        {"ha120\r", L::subunit_readiness, 99},  {"ha-1\r", L::subunit_readiness, 0},
        {"ha50\r", L::subunit_readiness, 50},   {"hb0\r", L::subunit_readiness, 100},
        {"hb150\r", L::subunit_readiness, 199}, {"hb-4\r", L::subunit_readiness, 100},
        {"hB7\r", L::subunit_readiness, 107},   {"h\x1bq" "a9\r", L::subunit_readiness, 9},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        SubRun w;
        w.term.type(select(3) + c.keys);
        w.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(c.column.at(3));
        const int got = c.column.width == 2 ? int16_t(bytes[at] | (bytes[at + 1] << 8)) : bytes[at];
        EXPECT_EQ(got, c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, at, size_t(c.column.width))) << c.keys;
        // Back on the record screen of the same record.
        EXPECT_TRUE(shows(w.screen(), 0, 0, "Valdremarkton Sub Unit Editor")) << c.keys;
        EXPECT_TRUE(shows(w.screen(), 2, 25, "     3")) << c.keys;
    }
}

TEST(SubUnitEditor, NamesInTheNineByteSlot) {
    struct Case {
        std::string entry;
        std::string stored;
        bool terminated;
    };
    const std::vector<Case> cases = {
        {"Pioniere", "Pioniere", true},
        {"Panzerjaeger", "Panzerjae", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        t.set_text(L::subunit_name.at(4), "Follower");
        t.flush();
        SubRun w;
        w.term.type(select(3) + "a" + c.entry + "\r");
        w.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(L::subunit_name.at(3));
        EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                  c.stored);
        if (c.terminated) {
            EXPECT_EQ(bytes[at + c.stored.size()], 0) << c.entry;
        }
        EXPECT_TRUE(test::changed_only_in(t, at, 9)) << c.entry;  // the next unit's name is untouched
        EXPECT_TRUE(shows(w.screen(), 3, 25, pad(c.stored, 10))) << c.entry;
    }
}

TEST(SubUnitEditor, HelpListsBeforeTypeAndServicePrompts) {
    TempFile t;
    fill(t);
    SubRun type;
    type.term.type("b");
    type.run(t);
    const Screen& s = type.screen();
    EXPECT_TRUE(shows(s, 0, 0, "1 - Pz Army" + std::string(21, ' ') + "22 - Army Group", kWhite));
    EXPECT_TRUE(shows(s, 15, 0, pad("16 - Armoured Regt", 32) + "37 - Inf Div (US)"));
    EXPECT_TRUE(shows(s, 20, 0, pad("21 - Rec Tank Sqn", 80)));
    EXPECT_TRUE(shows(s, 21, 0, std::string(80, ' ')));
    EXPECT_TRUE(shows(s, 22, 0, "Enter Type", kWhite));
    EXPECT_TRUE(shows(s, 23, 0, "?"));

    SubRun service;
    service.term.type("c");
    service.run(t);
    EXPECT_TRUE(shows(service.screen(), 0, 0, pad("0 - SS", 80)));
    EXPECT_TRUE(shows(service.screen(), 14, 0, pad("14 - New Zealand", 80)));
    EXPECT_TRUE(shows(service.screen(), 15, 0, std::string(80, ' ')));
    EXPECT_TRUE(shows(service.screen(), 22, 0, "Enter Service", kWhite));

    // The type help list, then the entry: the record screen again with the stored type.
    SubRun typed;
    typed.term.type("b13\r");
    typed.run(t);
    EXPECT_TRUE(shows(typed.screen(), 4, 25, "    13    Armd Div ", kWhite));
}

TEST(SubUnitEditor, AttachmentAndReadinessMenus) {
    TempFile t;
    fill(t);
    SubRun menu;
    menu.term.type("d");
    menu.run(t);
    const Screen& s = menu.screen();
    EXPECT_TRUE(shows(s, 0, 0, "(a) Assign Sub-Unit to a Division", kWhite));
    EXPECT_TRUE(shows(s, 1, 0, "(b) Assign Sub-Unit to a Corps or attach it to a Division", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "(c) Assign Sub-Unit to a HQ Unit", kWhite));
    EXPECT_TRUE(shows(s, 3, 0, "(q) Quit", kWhite));
    EXPECT_TRUE(shows(s, 4, 0, std::string(80, ' ')));

    const std::vector<std::pair<std::string, std::string>> prompts = {
        {"da", "Enter Division Unit Number (1-799)"},
        {"dB", "Enter Corps or Division Unit Number (1000-1199)"},
        {"dc", "Enter HQ Unit Number (2000-2049)"},
        {"ha", "Enter Readiness"},
        {"hb", "Enter Delay in Turns"},
    };
    for (const auto& [keys, prompt] : prompts) {
        SubRun p;
        p.term.type(keys);
        p.run(t);
        EXPECT_TRUE(shows(p.screen(), 22, 0, prompt, kWhite)) << keys;
        EXPECT_TRUE(shows(p.screen(), 23, 0, "?")) << keys;
    }

    // q leaves the attachment menu without a change.
    SubRun quit;
    quit.term.type("dq");
    quit.run(t);
    EXPECT_TRUE(shows(quit.screen(), 6, 25, "     5    5th Pz"));
    EXPECT_EQ(t.read(), t.image());

    SubRun readiness;
    readiness.term.type("h");
    readiness.run(t);
    EXPECT_TRUE(shows(readiness.screen(), 0, 0, "(a)  Enter Readiness", kWhite));
    EXPECT_TRUE(shows(readiness.screen(), 1, 0, "(b)  Enter Delay in Turns", kWhite));
    EXPECT_TRUE(shows(readiness.screen(), 2, 0, std::string(80, ' ')));

    // A new attachment shows its formation at once.
    SubRun attach;
    attach.term.type("db1005\r");
    attach.run(t);
    EXPECT_TRUE(shows(attach.screen(), 6, 25, "  1005    214th Inf  Korps", kWhite));
}

TEST(SubUnitEditor, ReadinessOrDelayRow) {
    struct Case {
        int stored;
        std::string label;  // row 10 from column 0
        int colour;         // of the value and its words
        std::string value;  // from column 25
    };
    const std::vector<Case> cases = {
        {100, "(h)  Readiness/Delay:", kWhite, "   100" + std::string(15, ' ')},
        {0, "(h)  Readiness/Delay:", kWhite, "     0" + std::string(15, ' ')},
        {101, "(h)  Appears in      ", kLightMagenta, "     1    turns"},
        {199, "(h)  Appears in      ", kLightMagenta, "    99    turns"},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        t.set(L::subunit_readiness.at(1), uint8_t(c.stored));
        t.flush();
        SubRun w;
        w.term.type("e");  // the prompt after a delay row is white again
        w.run(t);
        const Screen& s = w.screen();
        EXPECT_TRUE(shows(s, 10, 0, c.label)) << c.stored;
        EXPECT_TRUE(shows(s, 10, 0, "(h)  ", kLightCyan)) << c.stored;
        if (c.colour == kLightMagenta) {
            EXPECT_TRUE(shows(s, 10, 5, "Appears in      ", kLightMagenta)) << c.stored;
            EXPECT_TRUE(shows(s, 10, 35, "turns", kLightMagenta)) << c.stored;
        }
        EXPECT_TRUE(shows(s, 10, 25, c.value)) << c.stored;
        EXPECT_TRUE(shows(s, 10, 25, left(c.value, 6), c.colour)) << c.stored;
        EXPECT_TRUE(shows(s, 22, 0, "Enter Weapon", kWhite)) << c.stored;
    }
    // A delay entered through the menu shows as a delay; delay 0 reads back as readiness 100.
    TempFile t;
    fill(t);
    SubRun d;
    d.term.type("hb5\r");
    d.run(t);
    EXPECT_TRUE(shows(d.screen(), 10, 5, "Appears in      ", kLightMagenta));
    EXPECT_TRUE(shows(d.screen(), 10, 25, "     5", kLightMagenta));
    EXPECT_TRUE(shows(d.screen(), 10, 35, "turns", kLightMagenta));
    SubRun z;
    z.term.type("hb0\r");
    z.run(t);
    EXPECT_TRUE(shows(z.screen(), 10, 0, "(h)  Readiness/Delay:", kLightCyan));
    EXPECT_TRUE(shows(z.screen(), 10, 25, "   100", kWhite));
}

// The five lists: pages, colours, prompts and where they lead.
struct ListCase {
    char key;
    std::string header;
    int first;                  // the first number listed
    int last;                   // and the last
    std::vector<int> page_rows;  // rows on each page
    std::string prompt;
    bool s_selects;             // "s" asks for a unit number; otherwise it leaves like "q"
};

const std::string kQuit = "Press (q) to Quit or any other key to continue";

std::vector<int> pages(int full, int rows, std::vector<int> rest) {
    std::vector<int> out(size_t(full), rows);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

const std::vector<ListCase> kLists = {
    {'v', "     #   Name           Type        HQ        Wpn              Qty   Exp  Ready", 1, 1199,
     pages(54, 22, {11}), "Press (s) to select a Unit, (q) to Quit or any other key to continue", true},
    {'w', "    No.   Name             Attack   Defense   Available   Cost     Pool", 1, 99,
     pages(4, 22, {11}), kQuit, true},
    {'x',
     "    No. Name      Type      Commander     HQ            Act?  Repl   Unk2",
     2000,
     2049,
     {21, 20, 9},
     kQuit,
     false},
    {'y', "     #   Name           Type       Exp    Rdy   Recon  Inf    Arty   ATG  FLAK", 1, 799,
     pages(36, 22, {7}), kQuit, true},
    {'z',
     "    No. Name   Service    Type      HQ           Ent   Unk1   Unk2    X      Y",
     1001,
     1199,
     {22, 22, 22, 22, 12, 22, 22, 22, 22, 11},
     kQuit,
     false},
};

TEST(SubUnitEditor, ListPagesColoursPromptsAndReturns) {
    TempFile t;
    fill(t);
    for (const ListCase& l : kLists) {
        const std::string key(1, l.key);
        const size_t last_page = l.page_rows.size() - 1;
        int n = l.first;
        int shown_rows = 0;
        for (size_t page = 0; page <= last_page; ++page) {
            const int rows = l.page_rows[page];
            // The first two pages, every page of another length, and the last page.
            if (page < 2 || rows != l.page_rows[0] || page == last_page) {
                SubRun w;
                w.term.type(key + std::string(page, ' '));
                w.run(t);
                const Screen& s = w.screen();
                const std::string where = key + " page " + std::to_string(page + 1);
                EXPECT_TRUE(shows(s, 0, 0, l.header, kYellow)) << where;
                // Colours alternate from white on the list's first row and carry across pages.
                const int first_colour = shown_rows % 2 == 0 ? kWhite : kLightCyan;
                const int second_colour = first_colour == kWhite ? kLightCyan : kWhite;
                EXPECT_TRUE(shows(s, 1, 0, num(n), first_colour)) << where;
                EXPECT_TRUE(shows(s, 2, 0, num(n + 1), second_colour)) << where;
                EXPECT_TRUE(shows(s, rows, 0, num(n + rows - 1))) << where;
                EXPECT_TRUE(shows(s, rows + 1, 0, l.prompt, kYellow)) << where;
                EXPECT_TRUE(shows(s, rows + 1, int(l.prompt.size()), std::string(80 - l.prompt.size(), ' ')))
                    << where;
                if (rows + 2 < kRows) {
                    EXPECT_TRUE(shows(s, rows + 2, 0, std::string(80, ' '))) << where;
                }
            }
            n += rows;
            shown_rows += rows;
        }
        EXPECT_EQ(n - 1, l.last) << key;
        const std::string last = key + std::string(last_page, ' ');
        // After the last page any key but "s" leads to record 1, as does "q" on any page.
        for (const std::string& keys : {last + " ", last + "q", key + "q", key + " q"}) {
            SubRun w;
            w.term.type(select(9) + keys);
            w.run(t);
            EXPECT_TRUE(shows(w.screen(), 0, 0, "Valdremarkton Sub Unit Editor")) << keys;
            EXPECT_TRUE(shows(w.screen(), 2, 25, "     1")) << keys;
        }
        // "s" on the last page.
        SubRun sel;
        sel.term.type(select(9) + last + "s");
        sel.run(t);
        if (l.s_selects) {
            const int prompt_row = l.page_rows.back() + 1;
            EXPECT_TRUE(shows(sel.screen(), prompt_row + 1, 0, std::string(51, ' '), kYellow)) << key;
            EXPECT_TRUE(shows(sel.screen(), 23, 0, "Enter Unit Number", kYellow)) << key;
            EXPECT_TRUE(shows(sel.screen(), 24, 0, "?")) << key;
            SubRun chosen;
            chosen.term.type(select(9) + last + "s42\r");
            chosen.run(t);
            EXPECT_TRUE(shows(chosen.screen(), 2, 25, "    42")) << key;
        } else {
            EXPECT_TRUE(shows(sel.screen(), 0, 0, "Valdremarkton Sub Unit Editor")) << key;
            EXPECT_TRUE(shows(sel.screen(), 2, 25, "     1")) << key;
        }
        EXPECT_EQ(t.read(), t.image()) << key;
    }
}

// A list row given as the texts at their columns: the row reads as the texts over spaces, and
// every text stands in the row colour.
using Cells = std::vector<std::pair<int, std::string>>;
::testing::AssertionResult shows_row(const Screen& s, int row, const Cells& cells, int colour) {
    std::string line(80, ' ');
    size_t end = 0;
    for (const auto& [col, text] : cells) {
        line.replace(size_t(col), text.size(), text);
        end = std::max(end, size_t(col) + text.size());
    }
    if (auto r = shows(s, row, 0, line.substr(0, end)); !r) return r;
    for (const auto& [col, text] : cells)
        if (auto r = shows(s, row, col, text, colour); !r) return r;
    return ::testing::AssertionSuccess();
}

TEST(SubUnitEditor, UnitListColumns) {
    TempFile t;
    fill(t);
    t.set(L::subunit_readiness.at(2), 105);
    t.set(L::subunit_service.at(2), 11);
    t.flush();
    SubRun w;
    w.term.type("v");
    w.run(t);
    const Screen& s = w.screen();
    EXPECT_TRUE(shows_row(s, 1,
                          {{0, "     1"}, {8, "Grenadier"}, {19, "LW"}, {24, "FLAK"}, {36, "5th Pz"},
                           {46, "Pak 40 Long G"}, {60, "   120"}, {66, "    80"}, {72, "    75"}},
                          kWhite));
    // Service 11 is four spaces, type 0 thirteen (the attached-to name then overwrites the
    // last); a delayed unit shows its byte as stored.
    EXPECT_TRUE(shows_row(s, 2,
                          {{0, "     2"},
                           {8, "Next"},
                           {19, "    "},
                           {24, std::string(12, ' ')},
                           {36, "Div Zero"},
                           {46, "None"},
                           {60, "     0"},
                           {66, "     0"},
                           {72, "   105"}},
                          kLightCyan));
}

TEST(SubUnitEditor, WeaponHqDivisionAndCorpsListColumns) {
    TempFile t;
    fill(t);
    t.set(L::weapon_attack.at(1), 45);
    t.set(L::weapon_defense.at(1), 50);
    t.set(L::weapon_delay.at(1), 12);
    t.set(L::weapon_cost.at(1), 30);
    t.set_word(L::weapon_pool.at(1), 1500);
    t.set_text(L::weapon_name.at(1), "Mauser K98");
    t.set(L::hq_commander.at(0), 3);
    t.set_text(L::commander_name.at(3), "Von Brauchits", false);
    t.set(L::hq_reporting_to.at(0), 49);
    t.set(L::hq_activated.at(0), 1);
    t.set(L::hq_replacement.at(0), 60);
    t.set(L::hq_unknown2.at(0), 7);
    t.set(L::division_service.at(5), 0);
    t.set(L::division_experience.at(5), 70);
    t.set(L::division_readiness.at(5), 103);
    t.set(L::division_recon.at(5), 4);
    t.set(L::division_infantry.at(5), 5);
    t.set(L::division_artillery.at(5), 6);
    t.set(L::division_atg.at(5), 7);
    t.set(L::division_flak.at(5), 8);
    t.set(L::division_type.at(6), 36);
    t.set(L::corps_service.at(5), 1);
    t.set(L::corps_hq.at(5), 49);
    t.set(L::corps_entrenchment.at(5), 20);
    t.set(L::corps_unknown1.at(5), 21);
    t.set(L::corps_unknown2.at(5), 22);
    t.set(L::counter_x.at(5), 33);
    t.set(L::counter_y.at(5), 44);
    t.flush();

    SubRun weapons;
    weapons.term.type("w");
    weapons.run(t);
    EXPECT_TRUE(shows_row(weapons.screen(), 1,
                          {{0, "     1"}, {10, "Mauser K98"}, {25, "    45"}, {35, "    50"}, {45, "    12"},
                           {55, "    30"}, {65, "  1500"}},
                          kWhite));
    EXPECT_TRUE(shows(weapons.screen(), 7, 10, "Pak 40 Long Gun     0", kWhite));

    SubRun hqs;
    hqs.term.type("x");
    hqs.run(t);
    // The superior's name at 42 loses its tenth character to the activated byte at 51.
    EXPECT_TRUE(shows_row(hqs.screen(), 1,
                          {{0, "  2000"},
                           {8, "OKH"},
                           {18, "Army Group"},
                           {29, "Von Brauchits"},
                           {42, "Army Grp "},
                           {51, "     1"},
                           {58, "    60"},
                           {65, "     7"}},
                          kWhite));
    SubRun hq_last;
    hq_last.term.type("x  ");
    hq_last.run(t);
    // HQ 2049 is the 50th row: light cyan. Its type 36 shows as FLAK.
    EXPECT_TRUE(shows_row(hq_last.screen(), 9, {{0, "  2049"}, {8, "Army Grp B"}, {18, "FLAK"}}, kLightCyan));

    SubRun divisions;
    divisions.term.type("y");
    divisions.run(t);
    EXPECT_TRUE(shows_row(divisions.screen(), 5,
                          {{0, "     5"},
                           {8, "5th Pz"},
                           {19, "SS"},
                           {24, "Pz Div"},
                           {32, "    70"},
                           {38, "   103"},
                           {45, "     4"},
                           {52, "     5"},
                           {59, "     6"},
                           {66, "     7"},
                           {72, "     8"}},
                          kWhite));
    EXPECT_TRUE(shows(divisions.screen(), 6, 24, "FLAK", kLightCyan));

    SubRun corps;
    corps.term.type("z");
    corps.run(t);
    // Unit 1005 is a division reference: it shows division 214's name.
    EXPECT_TRUE(shows_row(corps.screen(), 5,
                          {{0, "  1005"}, {8, "214th Inf"}, {19, "Heer"}, {26, "Korps"}, {36, "Army Grp "},
                           {45, "    20"}, {52, "    21"}, {59, "    22"}, {66, "    33"}, {73, "    44"}},
                          kWhite));
}

TEST(SubUnitEditor, EscLeavesAndAMissingFileShowsZeros) {
    SubRun w;
    w.term.type("\x1b");
    w.run("/nonexistent/vk-no-such-file");
    EXPECT_TRUE(w.left);
    // Service 0 is "SS"; type 0 is thirteen spaces.
    const std::string zero = "     0";
    const std::string notice = "The file could not be opened: No such file or directory.";
    EXPECT_TRUE(
        looks_like(w.screen(), sub_screen({"", zero, "     0    SS", zero, zero, zero, zero, zero, notice})));

    // An attachment on a file that is not open is not passed off as written.
    SubRun d;
    d.term.type("db1005\r");
    d.run("/nonexistent/vk-no-such-file");
    EXPECT_TRUE(shows(d.screen(), 6, 25, "     0"));
    EXPECT_TRUE(shows(d.screen(), 23, 0, "The file is not open: nothing was written.", kLightMagenta));
}

}  // namespace
}  // namespace vk
