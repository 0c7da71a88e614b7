// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using AircraftRun = test::Run<AC>;

// Aircraft 0 gets a different number in each column set here, so a value shown in the wrong row is
// noticed. Aircraft 1 has only a name and a role, and 53, the last one, has a negative pool. The
// expected screens, list rows and stepping results below are tied to these values, so a change
// here has to be carried into them.
void fill_aircraft(TempFile& t) {
    t.set_text(L::aircraft_name.at(0), "Bf 109E");
    t.set(L::aircraft_role.at(0), 0);
    t.set(L::aircraft_maneuver.at(0), 80);
    t.set(L::aircraft_guns.at(0), 60);
    t.set(L::aircraft_bombload.at(0), 5);
    t.set(L::aircraft_range.at(0), 20);
    t.set(L::aircraft_durability.at(0), 30);
    t.set(L::aircraft_delay.at(0), 12);
    t.set(L::aircraft_cost.at(0), 40);
    // The pool is a two-byte signed word while the other numbers are single bytes. 1200 would not
    // fit in a byte, and neither would the sign of the -7 set for aircraft 53.
    t.set_word(L::aircraft_pool.at(0), 1200);
    t.set_text(L::aircraft_name.at(1), "ABCDEFGHIJKL", false);  // fills its cell
    // This name stands in the cell right after the unterminated one. Code that read the name of
    // aircraft 1 up to a zero byte would run on into "Ju 87B".
    t.set_text(L::aircraft_name.at(2), "Ju 87B");
    t.set(L::aircraft_role.at(1), 4);
    t.set(L::aircraft_role.at(2), 2);
    t.set_text(L::aircraft_name.at(53), "Last");
    t.set_word(L::aircraft_pool.at(53), -7);
    // The setup has to be flushed before an editor runs on the file. A test that changes a cell
    // afterwards, as the role test does, flushes again before its run.
    t.flush();
}

// Reads the stored value at a position: a byte, or a little-endian signed word.
int stored(const std::vector<uint8_t>& bytes, int32_t pos, bool word) {
    // The indexing below uses at(), so a position past the end of the bytes throws and fails the
    // test instead of reading outside the vector.
    const size_t at = static_cast<size_t>(pos);
    if (!word) return bytes.at(at);
    // The low byte comes first. A pool of -5 is stored as FB FF: 0xFB | 0xFF00 gives 0xFFFB, or
    // 65531 as an int, and the cast to int16_t turns that into -5. Without the cast negative pools
    // would compare as large positive numbers.
    return static_cast<int16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// The aircraft record screen with each value as shown: number, name, role, manoeuvre, guns, bomb
// load, range, durability, cost, available and pool.
std::string aircraft_screen(const std::vector<std::string>& values) {
    // The values replace the $ marks from top to bottom, so the vector needs eleven entries in
    // screen order. Numbers must come already padded to six columns, because the template holds
    // only the mark. The fixed text after "Available" belongs to the template and not to the
    // value.
    return test::filled(R"(
{c:Valdremarkton Aircraft Editor}

{c:Aircraft Number}     {w:$}
{c:(a)  Aircraft Name:} {w:$}
{c:(b)  Role:}          {w:$}
{c:(c)  Manuever:}      {w:$}
{c:(d)  Guns:}          {w:$}
{c:(e)  Bomb Load:}     {w:$}
{c:(f)  Range:}         {w:$}
{c:(g)  Durability:}    {w:$}
{c:(h)  Cost:}          {w:$}
{c:(i)  Available:}     {w:$      Number of weeks after 1/41}
{c:(j)  Pool:}          {w:$}

{y:(s)  Select Unit by Number}
{y:(v)  View Unit Number List}



{y:Use cursors to select aircraft}
{y:Esc to quit}
)", values);
}

// Aircraft 0 and 1 of fill_aircraft on the record screen.
std::string aircraft0() {
    // The order is that of the screen, not of fill_aircraft: the cost of 40 comes before the delay
    // of 12, which is the value shown as "Available".
    return aircraft_screen({"     0", "Bf 109E", "Fighter", "    80", "    60", "     5", "    20", "    30",
                            "    40", "    12", "  1200"});
}
// Only the name and role 4 were set for this aircraft, so its other numbers are expected as zeros.
// Tests that press "n" from the start compare with this screen.
std::string aircraft1() {
    return aircraft_screen({"     1", "ABCDEFGHIJKL", "Bomber", "     0", "     0", "     0", "     0",
                            "     0", "     0", "     0", "     0"});
}

TEST(AircraftEditor, RecordScreenOfAircraft0) {
    TempFile t;
    fill_aircraft(t);
    AircraftRun a;
    a.run(t);
    EXPECT_TRUE(looks_like(a.screen(), aircraft0()));
}

// One step with "n" reaches aircraft 1, whose twelve letters leave no room for a zero byte. The
// ten blanks expected after the "L" prove that the display stops at the cell width and shows
// nothing of the next name.
TEST(AircraftEditor, FullNameShowsTwelveCharactersOnly) {
    TempFile t;
    fill_aircraft(t);
    AircraftRun a;
    a.term.type("n");
    a.run(t);
    EXPECT_TRUE(shows(a.screen(), 3, 20, "ABCDEFGHIJKL" + std::string(10, ' ')));
}

// Codes 0 to 6 have a full name on the record screen and a short one in the list. Any other code
// tried here, such as 7, 65 or 255, shows as the single character with that value in both places,
// so 65 gives "A".
TEST(AircraftEditor, RoleShowsItsNameOrTheCharacterOfItsByte) {
    struct Case { int code; std::string record; std::string list; };
    const std::vector<Case> cases = {
        {0, "Fighter", "F"},        {1, "Fighter-Bomber", "FB"}, {2, "Dive Bomber", "DB"},
        {3, "Tank Destroyer", "TD"}, {4, "Bomber", "B"},          {5, "Transport", "TR"},
        {6, "Night-Fighter", "NF"},  {7, "\x07", "\x07"},         {65, "A", "A"},
        {200, "\xc8", "\xc8"},       {255, "\xff", "\xff"},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_aircraft(t);
        // The cast keeps the code as one unsigned byte: 200 is stored as 0xC8, the same byte as
        // the expected text "\xc8".
        t.set(L::aircraft_role.at(0), static_cast<uint8_t>(c.code));
        t.flush();
        AircraftRun a;
        a.run(t);
        // The name is checked together with the blanks behind it, 59 columns in total. "Fighter"
        // has 7 characters and is followed by 52 spaces, so leftovers of a longer text would fail
        // the check.
        EXPECT_TRUE(shows(a.screen(), 4, 20, c.record + std::string(59 - c.record.size(), ' '))) << c.code;
        AircraftRun l;
        l.term.type("v");
        l.run(t);
        // The short name has six columns in the list, from 22 to 27, and the manoeuvre value
        // starts at 28. The padded text is checked without a colour, and the next check asks for
        // white on the short name alone.
        EXPECT_TRUE(shows(l.screen(), 1, 22, c.list + std::string(6 - c.list.size(), ' '))) << c.code;
        EXPECT_TRUE(shows(l.screen(), 1, 22, c.list, kWhite)) << c.code;
    }
}

// The two ends differ: a step forward from 53 wraps to 0, while a step back from 0 stays there.
// Select limits the number to 0 to 53 instead of refusing it, so 54 and 99999999 both lead to 53.
// A capital "H" steps because its character code, 72, is also the scan code of Up.
TEST(AircraftEditor, SteppingAndSelect) {
    using Case = test::Step;
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 1},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 1},
        {"capital H steps", [](ScriptTerminal& k) { k.type("H"); }, 1},
        {"n steps", [](ScriptTerminal& k) { k.type("nn"); }, 2},
        {"l steps back", [](ScriptTerminal& k) { k.type("nnnl"); }, 2},
        {"down", [](ScriptTerminal& k) { k.type("nn").press(kKeyDown); }, 1},
        {"back from 1 goes to 0", [](ScriptTerminal& k) { k.type("n").press(kKeyLeft); }, 0},
        {"back from 0 stays", [](ScriptTerminal& k) { k.press(kKeyLeft).type("l"); }, 0},
        {"forward from 53", [](ScriptTerminal& k) { k.type("s53\r").press(kKeyRight); }, 0},
        {"back from 53", [](ScriptTerminal& k) { k.type("s53\rl"); }, 52},
        {"select negative", [](ScriptTerminal& k) { k.type("s-5\r"); }, 0},
        {"select 0", [](ScriptTerminal& k) { k.type("s7\rs0\r"); }, 0},
        {"select 54", [](ScriptTerminal& k) { k.type("s54\r"); }, 53},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 53},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("9\r"); }, 9},
    };
    TempFile t;
    fill_aircraft(t);
    // The 20 is the column where the record screen shows the aircraft number. The extra check
    // makes sure that the record screen, and not a prompt or a list, is showing when the keys have
    // run out.
    test::check_steps<AC>(t, cases, 20, [](const test::EditorRun& a, const Case& c) {
        EXPECT_TRUE(shows(a.screen(), 0, 0, "Valdremarkton Aircraft Editor")) << c.name;
    });
    // Aircraft 53 is the last record, so its name and pool test the far end of their columns. The
    // pool must appear as -7, which shows that the word is read with its sign.
    AircraftRun last;
    last.term.type("s53\r");
    last.run(t);
    EXPECT_TRUE(shows(last.screen(), 3, 20, "Last "));
    EXPECT_TRUE(shows(last.screen(), 12, 20, "    -7"));
}

// The limits are not alike. The role is cut to 6, the cost to 99, the delay to 222, and the others
// are cut to 250 where a larger entry is tried. Below zero only the delay is raised to 0. The
// other byte fields keep the low byte of a negative entry, so -1 becomes 255, -2 becomes 254 and
// -256 becomes 0.
TEST(AircraftEditor, EntriesAsStoredValues) {
    // The flag word selects how the result is read back and how many bytes may differ: two for the
    // pool, one for the rest. With it set, expect is a signed value; without it, expect is a byte
    // from 0 to 255.
    struct Case { const char* keys; int32_t pos; int expect; bool word; };
    const std::vector<Case> cases = {
        {"b9\r", L::aircraft_role.at(0), 6, false},
        {"b-1\r", L::aircraft_role.at(0), 255, false},
        {"b3\r", L::aircraft_role.at(0), 3, false},
        {"c300\r", L::aircraft_maneuver.at(0), 250, false},
        {"c-1\r", L::aircraft_maneuver.at(0), 255, false},
        {"c-256\r", L::aircraft_maneuver.at(0), 0, false},
        {"d251\r", L::aircraft_guns.at(0), 250, false},
        {"e250\r", L::aircraft_bombload.at(0), 250, false},
        {"f300\r", L::aircraft_range.at(0), 250, false},
        {"g-2\r", L::aircraft_durability.at(0), 254, false},
        {"h100\r", L::aircraft_cost.at(0), 99, false},
        {"h-1\r", L::aircraft_cost.at(0), 255, false},
        {"i300\r", L::aircraft_delay.at(0), 222, false},
        {"i-3\r", L::aircraft_delay.at(0), 0, false},
        {"i0\r", L::aircraft_delay.at(0), 0, false},
        {"i1\r", L::aircraft_delay.at(0), 1, false},
        {"j-5\r", L::aircraft_pool.at(0), -5, true},
        {"j32767\r", L::aircraft_pool.at(0), 32767, true},
        {"j-32767\r", L::aircraft_pool.at(0), -32767, true},
        {"nnj40000\r77\r", L::aircraft_pool.at(2), 77, true},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_aircraft(t);
        AircraftRun a;
        // In the last case 40000 does not fit a signed word. It is not stored and the question
        // stays open, so the 77 typed next becomes the answer. Had the prompt closed, the two
        // sevens would have gone to the record screen as keys.
        a.term.type(c.keys);
        a.run(t);
        const auto bytes = t.read();
        EXPECT_EQ(stored(bytes, c.pos, c.word), c.expect) << c.keys;
        // The right value alone is not enough. An edit that wrote a word into a byte column would
        // also change a neighbour, and this check catches that.
        EXPECT_TRUE(test::changed_only_in(t, size_t(c.pos), c.word ? 2 : 1))
            << c.keys << ": another byte changed";
    }
}

// The stored byte 255 looks different from row to row: the role prints it as a character and the
// manoeuvre as the unsigned number 255. The pool keeps its sign and shows -5.
TEST(AircraftEditor, StoredValuesShowAfterTheEdit) {
    TempFile t;
    fill_aircraft(t);
    AircraftRun a;
    a.term.type("b-1\r").type("c-1\r").type("j-5\r");
    a.run(t);
    EXPECT_TRUE(shows(a.screen(), 4, 20, "\xff "));
    EXPECT_TRUE(shows(a.screen(), 5, 20, "   255"));
    EXPECT_TRUE(shows(a.screen(), 12, 20, "    -5"));
}

// An entry of up to 11 characters is followed by a zero byte, one of 12 fills the cell without it,
// and a longer one is cut to 12. An empty entry writes only the zero at the start of the cell.
TEST(AircraftEditor, NameWrittenInItsTwelveByteCell) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    const std::vector<Case> cases = {
        {"Spitfire", "Spitfire", true},
        {"ABCDEFGHIJK", "ABCDEFGHIJK", true},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", false},
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKL", false},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        // Both keys open the same name entry, so each entry is tried through "a" and through "w"
        // on a fresh file.
        for (const char* key : {"a", "w"}) {
            TempFile t;
            fill_aircraft(t);
            AircraftRun a;
            a.term.type("n").type(key).type(c.entry + "\r");
            a.run(t);
            const auto bytes = t.read();
            const size_t at = size_t(L::aircraft_name.at(1));
            EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                      c.stored)
                << key << c.entry;
            if (c.terminated) {
                EXPECT_EQ(bytes[at + c.stored.size()], 0) << key << c.entry;
            }
            // Only the cell of aircraft 1 changed; aircraft 2's name is whole.
            EXPECT_TRUE(test::changed_only_in(t, at, c.stored.size() + (c.terminated ? 1 : 0)))
                << key << c.entry;
            // The two blanks after the name show that the old letters left behind the terminator
            // are not displayed.
            EXPECT_TRUE(shows(a.screen(), 3, 20, c.stored + "  ")) << key << c.entry;
        }
    }
}

// The keys run out while the editor waits for an answer, so the prompt is still on the screen when
// run returns. No answer is given, which is why one file can serve the whole test.
TEST(AircraftEditor, PromptsAndTheirRows) {
    struct Case { const char* key; std::string prompt; };
    const std::vector<Case> cases = {
        {"a", "Enter new aircraft name"},     {"w", "Enter new aircraft name"},
        {"c", "Enter new manuever level:"},   {"d", "Enter new gun level:"},
        {"e", "Enter new bomb load:"},        {"f", "Enter new range:"},
        {"g", "Enter new durability rating:"}, {"G", "Enter new durability rating:"},
        {"h", "Enter new cost:"},             {"i", "Enter new delay in weeks from 1/41:"},
        {"I", "Enter new delay in weeks from 1/41:"}, {"j", "Enter new pool quantity:"},
    };
    TempFile t;
    fill_aircraft(t);
    for (const Case& c : cases) {
        AircraftRun a;
        a.term.type(c.key);
        a.run(t);
        EXPECT_TRUE(shows(a.screen(), 20, 0, c.prompt, kWhite)) << c.key;
        EXPECT_TRUE(shows(a.screen(), 21, 0, "? ")) << c.key;
    }
    // Home and PgUp arrive as "G" and "I".
    for (int scan : {71, 73}) {
        // 71 and 73 are the character codes of "G" and "I", so these two keys open the durability
        // and delay prompts in the same way as the letters.
        AircraftRun a;
        a.term.press(scan);
        a.run(t);
        EXPECT_TRUE(shows(a.screen(), 20, 0, scan == 71 ? "Enter new durability" : "Enter new delay"))
            << scan;
    }
    // The role question needs two lines for its choices. It starts at row 19, one row above the
    // other prompts, leaves row 21 blank and puts its "?" at row 22 instead of 21.
    AircraftRun role;
    role.term.type("b");
    role.run(t);
    const Screen& s = role.screen();
    EXPECT_TRUE(shows(s, 19, 0, "Enter new role: 0-Fighter  1-Fighter Bomber  2-Dive Bomber", kLightGreen));
    EXPECT_TRUE(shows(s, 20, 0, "3-Tank Destroyer  4-Bomber  5-Transport  6-Night Fighter", kLightGreen));
    EXPECT_TRUE(shows(s, 21, 0, std::string(40, ' ')));
    EXPECT_TRUE(shows(s, 22, 0, "? "));
}

// PgDn has scan code 81, the character code of "Q", and so leaves like the letter.
TEST(AircraftEditor, LeavingByEscQAndPgDn) {
    TempFile t;
    fill_aircraft(t);
    const std::vector<std::function<void(ScriptTerminal&)>> leaving = {
        [](ScriptTerminal& k) { k.type("\x1b"); }, [](ScriptTerminal& k) { k.type("q"); },
        [](ScriptTerminal& k) { k.type("Q"); }, [](ScriptTerminal& k) { k.press(81); }};
    for (const auto& keys : leaving) {
        AircraftRun a;
        keys(a.term);
        a.run(t);
        EXPECT_TRUE(a.left);
        // No key may be left over: the editor has to end because of the key it read and not
        // because the script was empty.
        EXPECT_EQ(a.term.keys_left(), 0u);
        EXPECT_TRUE(shows(a.screen(), 0, 0, std::string(80, ' ')));  // cleared on the way out
    }
}

TEST(AircraftEditor, KeysThatDoNothing) {
    TempFile t;
    fill_aircraft(t);
    for (const char* keys :
         {"k", "m", "o", "p", "r", "t", "u", "x", "y", "z", "{", "~", "\x7f", "5", "\x80"}) {
        AircraftRun a;
        // The "n" makes the test say more than an unchanged screen would. Arriving at exactly
        // aircraft 1 proves that the key before it neither stepped, opened a prompt that would
        // swallow the "n", nor ended the editor.
        a.term.type(keys).type("n");  // the editor still takes keys afterwards
        a.run(t);
        EXPECT_FALSE(a.left) << keys;
        EXPECT_TRUE(looks_like(a.screen(), aircraft1())) << keys;
        EXPECT_EQ(t.read(), t.image()) << keys;
    }
}

// Keys without a character arrive as the character of their scan code: the cursor codes step,
// the rest go through the letter table after lower-casing. Each case starts at aircraft 1.
TEST(AircraftEditor, ScanCodesActAsTheirCharacters) {
    // For a key that does something, row, col and text say where its effect shows. The text idle
    // stands for no effect and selects a comparison of the full screen. With leaves set, the text
    // is not looked at.
    struct Case { int code; int row; int col; std::string text; bool leaves; };
    const std::string idle = "     1";  // still aircraft 1, nothing asked
    const std::string name = "Enter new aircraft name";
    const std::string role = "Enter new role: 0-Fighter";
    const std::string list = "    No.   Name       Role";
    const std::vector<Case> cases = {
        {72, 2, 20, "     2", false}, {77, 2, 20, "     2", false},  // Up, Right
        {75, 2, 20, "     0", false}, {80, 2, 20, "     0", false},  // Left, Down
        {71, 20, 0, "Enter new durability rating:", false},          // Home: "g"
        {73, 20, 0, "Enter new delay in weeks from 1/41:", false},   // PgUp: "i"
        {79, 2, 20, idle, false},                                    // End: "o"
        {81, 0, 0, "", true},                                        // PgDn: "q"
        {82, 2, 20, idle, false},                                    // Ins: "r"
        {83, 23, 0, "Enter Aircraft Number", false},                 // Del: "s"
        // F1..F6 order below "a"; F7..F10 are "a".."d".
        {59, 2, 20, idle, false}, {62, 2, 20, idle, false}, {64, 2, 20, idle, false},
        {65, 20, 0, name, false}, {66, 19, 0, role, false},
        {67, 20, 0, "Enter new manuever level:", false}, {68, 20, 0, "Enter new gun level:", false},
        // Shift+F1..F10: "t" .. "z", then "[", "\", "]".
        {84, 2, 20, idle, false}, {85, 2, 20, idle, false}, {86, 0, 0, list, false},
        {87, 20, 0, name, false}, {88, 2, 20, idle, false}, {89, 2, 20, idle, false},
        {90, 2, 20, idle, false}, {91, 2, 20, idle, false}, {93, 2, 20, idle, false},
        // Ctrl+F1..F10: "^", "_", "`", then "a" .. "g".
        {94, 2, 20, idle, false}, {96, 2, 20, idle, false}, {97, 20, 0, name, false},
        {98, 19, 0, role, false}, {101, 20, 0, "Enter new bomb load:", false},
        {102, 20, 0, "Enter new range:", false}, {103, 20, 0, "Enter new durability rating:", false},
        // Alt+F1..F10: "h" .. "q".
        {104, 20, 0, "Enter new cost:", false}, {105, 20, 0, "Enter new delay in weeks from 1/41:", false},
        {106, 20, 0, "Enter new pool quantity:", false}, {107, 2, 20, idle, false},
        {108, 2, 20, "     0", false}, {109, 2, 20, idle, false}, {110, 2, 20, "     2", false},
        {111, 2, 20, idle, false}, {112, 2, 20, idle, false}, {113, 0, 0, "", true},
    };
    TempFile t;
    fill_aircraft(t);
    for (const Case& c : cases) {
        AircraftRun a;
        // Starting from aircraft 1 makes both directions visible, since a step back from 0 would
        // change nothing. Code 72 is "H" and steps on because cursor codes are taken before
        // lower-casing; code 104 is a real "h" and asks for the cost.
        a.term.type("n").press(c.code);
        a.run(t);
        EXPECT_EQ(a.left, c.leaves) << c.code;
        // This holds for the prompts too, because an entry that was never finished must not write
        // to the file.
        EXPECT_EQ(t.read(), t.image()) << c.code;
        if (c.leaves) continue;
        if (c.text == idle) {
            EXPECT_TRUE(looks_like(a.screen(), aircraft1())) << c.code;
        } else {
            EXPECT_TRUE(shows(a.screen(), c.row, c.col, c.text)) << c.code << "\n" << test::dump(a.screen());
        }
    }
}

// "s" on a page prints the blank text under the page prompt; the number prompt then comes at
// row 23 and its "?" at row 24.
TEST(AircraftEditor, SelectFromAListPage) {
    TempFile t;
    fill_aircraft(t);
    AircraftRun a;
    a.term.type("vs");
    a.run(t);
    const Screen& s = a.screen();
    EXPECT_TRUE(shows(s, 0, 0, "    No.   Name", kYellow));
    // The first page has a header at row 0 and aircraft 0 to 20 in rows 1 to 21, which puts the
    // page prompt at row 22.
    EXPECT_TRUE(shows(s, 21, 0, "    20"));
    EXPECT_TRUE(shows(s, 22, 0, "Press (s) to select a Plane", kYellow));
    // The prompt has 21 characters and the 38 blanks complete the 59 columns of the blank text
    // printed there before.
    EXPECT_TRUE(shows(s, 23, 0, "Enter Aircraft Number" + std::string(38, ' ')));
    EXPECT_TRUE(shows(s, 24, 0, "? "));
}

TEST(AircraftEditor, ListPagesColumnsAndReturns) {
    TempFile t;
    fill_aircraft(t);
    AircraftRun a;
    a.term.type("v");
    a.run(t);
    const Screen& s = a.screen();
    EXPECT_TRUE(shows(s, 0, 0, "    No.   Name       Role       MV    GUN   LD   RNG   DUR   COST  DLY  POOL",
                      kYellow));
    // The name starts at column 8 and the short role at 22, so the blanks are counted to bring "F"
    // there. Eight numbers of six columns follow from column 28, which places the last one, the
    // pool, at column 70.
    std::string row0 = "     0  Bf 109E" + std::string(7, ' ') + "F     ";
    for (int v : {80, 60, 5, 20, 30, 40, 12, 1200}) row0 += num(v);
    EXPECT_TRUE(shows(s, 1, 0, row0));
    EXPECT_TRUE(shows(s, 1, 0, "     0", kWhite));
    EXPECT_TRUE(shows(s, 1, 70, "  1200", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     1  ABCDEFGHIJKL  B"));
    // Rows alternate between white and light cyan, beginning with white for aircraft 0. Even
    // numbers are therefore white and odd ones light cyan.
    EXPECT_TRUE(shows(s, 2, 8, "ABCDEFGHIJKL", kLightCyan));
    EXPECT_TRUE(shows(s, 3, 8, "Ju 87B        DB"));
    EXPECT_TRUE(shows(s, 3, 22, "DB", kWhite));
    EXPECT_TRUE(shows(s, 21, 0, "    20", kWhite));
    EXPECT_TRUE(
        shows(s, 22, 0, "Press (s) to select a Plane, (q) to Quit or any other key to continue", kYellow));

    // Page two holds 21..40 and keeps the colours going; page three 41..53.
    AircraftRun p2;
    p2.term.type("vx");
    p2.run(t);
    EXPECT_TRUE(shows(p2.screen(), 0, 0, "    No.", kYellow));
    // Page one has 21 rows, an odd count, so its last row is white and this page begins with light
    // cyan. A colour restarted on each page would give white here.
    EXPECT_TRUE(shows(p2.screen(), 1, 0, "    21", kLightCyan));
    EXPECT_TRUE(shows(p2.screen(), 20, 0, "    40"));
    EXPECT_TRUE(shows(p2.screen(), 21, 0, "Press (s) to select a Plane"));
    AircraftRun p3;
    p3.term.type("vxx");
    p3.run(t);
    EXPECT_TRUE(shows(p3.screen(), 1, 0, "    41"));
    EXPECT_TRUE(shows(p3.screen(), 13, 0, "    53  Last"));
    EXPECT_TRUE(shows(p3.screen(), 13, 70, "    -7"));
    // Thirteen aircraft, 41 to 53, fill rows 1 to 13, and the prompt follows directly at row 14
    // instead of keeping a fixed place.
    EXPECT_TRUE(shows(p3.screen(), 14, 0, "Press (s) to select a Plane"));

    // "q" on any page, and any key but "s" after the last, show aircraft 0.
    for (const char* keys : {"s9\rvq", "s9\rvxq", "s9\rvxxq", "s9\rvxxx", "s9\rvxxQ"}) {
        AircraftRun r;
        // Aircraft 9 is selected first, so the 0 expected afterwards proves a return to the start
        // and not just an unchanged number.
        r.term.type(keys);
        r.run(t);
        EXPECT_TRUE(shows(r.screen(), 0, 0, "Valdremarkton Aircraft Editor")) << keys;
        EXPECT_TRUE(shows(r.screen(), 2, 20, "     0")) << keys;
    }
    AircraftRun sel;
    // Page two ends at 40, so the number typed here need not be on the page that is showing.
    sel.term.type("vxs42\r");
    sel.run(t);
    EXPECT_TRUE(shows(sel.screen(), 2, 20, "    42"));
}

}  // namespace
}  // namespace vk
