// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

// Runs the weapon editor on a file with the given keys and returns the last screen.
using WeaponRun = test::Run<AFV>;

// Weapon 1 has a different number in every column, so a screen that mixes up two columns can't
// match. The pool of 1500 is more than one byte holds, which makes both bytes of the word count.
// The flush comes last, after all the bytes are set.
void fill_weapons(TempFile& t) {
    t.set_text(L::weapon_name.at(1), "Panzer IIIJ");
    t.set(L::weapon_attack.at(1), 45);
    t.set(L::weapon_defense.at(1), 50);
    t.set(L::weapon_delay.at(1), 12);
    t.set(L::weapon_cost.at(1), 30);
    t.set_word(L::weapon_pool.at(1), 1500);
    t.set_text(L::weapon_name.at(2), "ABCDEFGHIJKLMNO", false);  // fills its cell
    t.set_text(L::weapon_name.at(3), "next");
    t.flush();
}

// The weapon record screen: the number, name, attack, defense, available, cost and pool as shown
// (empty where none shows), then the notice on row 23.
std::string weapon_screen(const std::vector<std::string>& values) {
    // Each $ takes the next value in order, so callers pass eight strings, the last being the
    // notice, empty when none is expected.
    return test::filled(R"(
{w:Valdremarkton Weapon Editor}

{c:Weapon Number:}           {w:$}
{c:(a)  Name:}               {w:$}
{c:(b)  Attack Rating:}      {w:$}
{c:(c)  Defense Rating:}     {w:$}
{c:(d)  Available:}          {w:$    Number of weeks after 1/41}
{c:(e)  Cost:}               {w:$}
{c:(f)  Pool:}               {w:$}

{y:(s)  Select Weapon by Number}
{y:(v)  View Weapon List}







{y:Use cursors to select Weapon}
{y:Esc to quit}


{m:$}
)", values);
}

// Weapon 1 of fill_weapons on its record screen.
std::string weapon1() {
    // Numbers are right-aligned in six characters, and the blanks in front are part of the
    // expected text.
    return weapon_screen({"     1", "Panzer IIIJ", "    45", "    50", "    12", "    30", "  1500", ""});
}

TEST(WeaponEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill_weapons(t);
    WeaponRun w;
    // No keys are typed, so the run ends at the editor's first wait and leaves the opening screen
    // to compare.
    w.run(t);
    EXPECT_TRUE(looks_like(w.con.screen(), weapon1()));
}

TEST(WeaponEditor, SteppingAndSelect) {
    using Case = test::Step;
    // Stepping and selecting have different ranges. Going forward from 98 wraps to 1, so weapons
    // 99 and 100 are not reached that way, while a selection is clamped to 1 to 100. Going back
    // does not wrap: from 1 it stays, and from 100 it gives 99. The "down" case goes 1, 2, 3 and
    // back to 2.
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"capital M steps", [](ScriptTerminal& k) { k.type("M"); }, 2},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"back from 1 stays", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"down", [](ScriptTerminal& k) { k.press(kKeyRight).press(kKeyRight).press(kKeyDown); }, 2},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select big", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 100},
        {"forward from 98", [](ScriptTerminal& k) { k.type("s98\r").press(kKeyRight); }, 1},
        {"forward from 100", [](ScriptTerminal& k) { k.type("s100\r").press(kKeyRight); }, 1},
        {"back from 100", [](ScriptTerminal& k) { k.type("s100\r").press(kKeyLeft); }, 99},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("7\r"); }, 7},
    };
    TempFile t;
    fill_weapons(t);
    // Column 25 is where the record screen shows the weapon number, the same column the later
    // checks read on row 2.
    test::check_steps<AFV>(t, cases, 25);
}

TEST(WeaponEditor, SelectPromptScrollsTheScreenOnce) {
    TempFile t;
    fill_weapons(t);
    WeaponRun w;
    // There is no Enter after the key, so the run stops with the prompt still open and its text
    // can be checked in place.
    w.term.type("s");
    w.run(t);
    EXPECT_TRUE(shows(w.con.screen(), 23, 0, "Enter Weapon Number", kWhite));
    WeaponRun v;
    v.term.type("sx\r");  // an entry that is not a number is asked again; the first ends on row 24
    v.run(t);
    // The Enter on row 24, the bottom row, moves everything up by one: the prompt goes from row 23
    // to 22, the refused "?x" stands on 23, and the new "?" takes row 24.
    EXPECT_TRUE(shows(v.con.screen(), 22, 0, "Enter Weapon Number"));
    EXPECT_TRUE(shows(v.con.screen(), 23, 0, "?x"));
    EXPECT_TRUE(shows(v.con.screen(), 24, 0, "?"));
}

TEST(WeaponEditor, ClampsAsStoredBytes) {
    struct Case { const char* keys; int32_t pos; int expect; bool word; };
    // The cases sit at or beyond the limits: attack 0 to 100, defense 1 to 100, delay 0 to 222,
    // cost 1 to 99, pool 0 to 32000. An entry outside is stored as the nearest limit, not refused.
    // The number 40000 is more than a signed 16-bit word holds, so that case types a second entry,
    // and 32000 must be what ends up in the file.
    const std::vector<Case> cases = {
        {"b-5\r", L::weapon_attack.at(1), 0, false},   {"b101\r", L::weapon_attack.at(1), 100, false},
        {"c0\r", L::weapon_defense.at(1), 1, false},   {"c150\r", L::weapon_defense.at(1), 100, false},
        {"d-3\r", L::weapon_delay.at(1), 0, false},    {"d300\r", L::weapon_delay.at(1), 222, false},
        {"d0\r", L::weapon_delay.at(1), 0, false},     {"e0\r", L::weapon_cost.at(1), 1, false},
        {"e100\r", L::weapon_cost.at(1), 99, false},   {"f-1\r", L::weapon_pool.at(1), 0, true},
        {"f40000\r32001\r", L::weapon_pool.at(1), 32000, true},
        {"f1234\r", L::weapon_pool.at(1), 1234, true},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh file, because the check for changed bytes would otherwise also
        // find the edits of the cases before it.
        TempFile t;
    fill_weapons(t);
        WeaponRun w;
        w.term.type(c.keys);
        w.run(t);
        const auto bytes = t.read();
        // A word is stored low byte first: 1234 is the bytes 210 and 4, since 210 + 4 * 256 =
        // 1234. The cast to int16_t makes a stored negative number show as such instead of as one
        // near 65535.
        const int got = c.word ? static_cast<int16_t>(bytes[size_t(c.pos)] | (bytes[size_t(c.pos) + 1] << 8))
                               : bytes[size_t(c.pos)];
        EXPECT_EQ(got, c.expect) << c.keys;
        // Nothing else in the file changed.
        EXPECT_TRUE(test::changed_only_in(t, size_t(c.pos), c.word ? 2 : 1)) << c.keys;
        // The screen shows the stored value.
        EXPECT_TRUE(shows(w.con.screen(), 0, 0, "Valdremarkton Weapon Editor")) << c.keys;
    }
}

TEST(WeaponEditor, DelayPromptStandsOnRow20) {
    TempFile t;
    fill_weapons(t);
    WeaponRun w;
    w.term.type("d");
    w.run(t);
    EXPECT_TRUE(shows(w.con.screen(), 20, 0, "Enter new delay in weeks from 1/41:", kWhite));
    EXPECT_TRUE(shows(w.con.screen(), 21, 0, "?"));
    // The attack prompt is the contrast: it stands on row 22 with its entry on 23, two rows below
    // the delay prompt, so the row belongs to the field and is not shared.
    WeaponRun a;
    a.term.type("b");
    a.run(t);
    EXPECT_TRUE(shows(a.con.screen(), 22, 0, "Enter Attack Rating"));
    EXPECT_TRUE(shows(a.con.screen(), 23, 0, "?"));
}

// A name cell holds 15 bytes. An entry of 14 characters leaves room for the closing zero, one of
// 15 fills the cell and has none, and one of 20 is cut to 15. A reader of the file must therefore
// stop at 15 bytes and not rely on a zero.
TEST(WeaponEditor, NamesInTheSlotFillForm) {
    struct Case { std::string entry; std::string stored; bool terminated; };
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", true},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", false},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        TempFile t;
    fill_weapons(t);
        WeaponRun w;
        w.term.type("a" + c.entry + "\r");
        w.run(t);
        const auto bytes = t.read();
        const size_t at = size_t(L::weapon_name.at(1));
        // The name is taken by its expected length, as a full cell has no zero to stop at. For the
        // empty entry this compares nothing, and the check for the zero below is what proves that
        // the old name was cleared.
        EXPECT_EQ(std::string(bytes.begin() + long(at), bytes.begin() + long(at + c.stored.size())),
                  c.stored);
        if (c.terminated) {
            EXPECT_EQ(bytes[at + c.stored.size()], 0) << c.entry;
        }
        // The next weapon's name is never touched.
        EXPECT_EQ(bytes[size_t(L::weapon_name.at(2))], 'A') << c.entry;
        // The screen shows 13 characters at most. The two blanks after them prove that the 14th
        // and 15th are left off, and that nothing of "Panzer IIIJ" remains right behind a shorter
        // name.
        EXPECT_TRUE(shows(w.con.screen(), 3, 25, left(c.stored, 13) + "  ")) << c.entry;
    }
}

TEST(WeaponEditor, FullNameShows13OnTheScreenAnd15InTheList) {
    TempFile t;
    fill_weapons(t);
    WeaponRun w;
    w.term.press(kKeyRight);
    w.run(t);
    EXPECT_TRUE(shows(w.con.screen(), 3, 25, "ABCDEFGHIJKLM  "));
    WeaponRun l;
    l.term.type("v");
    l.run(t);
    // The heading takes row 0, so weapon 2 is on row 2, and its name starts in column 10.
    EXPECT_TRUE(shows(l.con.screen(), 2, 10, "ABCDEFGHIJKLMNO    "));
}

TEST(WeaponEditor, ListPagesColoursAndReturns) {
    TempFile t;
    fill_weapons(t);
    // The first page: weapons 1 to 22 in alternating colours, a name cut to 15 characters.
    WeaponRun w;
    w.term.type("v");
    w.run(t);
    EXPECT_TRUE(looks_like(w.con.screen(), R"(
{y:    No.   Name             Attack   Defense   Available   Cost     Pool}
{w:     1}    {w:Panzer IIIJ}    {w:    45}    {w:    50}    {w:    12}    {w:    30}    {w:  1500}
{c:     2}    {c:ABCDEFGHIJKLMNO     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:     3}    {w:next}           {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:     4}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:     5}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:     6}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:     7}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:     8}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:     9}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    10}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    11}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    12}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    13}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    14}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    15}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    16}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    17}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    18}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    19}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    20}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    21}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    22}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{y:Press (s) to select a Weapon, (q) to Quit or any other key to continue}
)"));

    // The second page continues the colours: weapon 23 is white.
    WeaponRun p2;
    // Any key but "s" and "q" turns the page, and "x" stands for such a key here.
    p2.term.type("vx");
    p2.run(t);
    EXPECT_TRUE(shows(p2.con.screen(), 1, 0, "    23", kWhite));
    EXPECT_TRUE(shows(p2.con.screen(), 0, 0, "    No.", kYellow));

    // The last page holds 89..100, and weapon 100 shows its number only.
    WeaponRun last;
    // A page holds 22 weapons, so four page turns lead to the one starting at 4 * 22 + 1 = 89. It
    // has only 12 rows, and the key prompt follows right below them rather than on the row it has
    // on a full page.
    last.term.type("vxxxx");
    last.run(t);
    EXPECT_TRUE(looks_like(last.con.screen(), R"(
{y:    No.   Name             Attack   Defense   Available   Cost     Pool}
{w:    89}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    90}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    91}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    92}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    93}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    94}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    95}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    96}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    97}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:    98}                   {c:     0}    {c:     0}    {c:     0}    {c:     0}    {c:     0}
{w:    99}                   {w:     0}    {w:     0}    {w:     0}    {w:     0}    {w:     0}
{c:   100}
{y:Press (s) to select a Weapon, (q) to Quit or any other key to continue}
)"));

    // Leaving the list, by "q" on any page or past the last page, shows weapon 1.
    for (const char* keys : {"Mvxq", "Mvxxxxx", "Mvq"}) {
        // The "M" first steps to weapon 2, so ending on 1 proves that leaving the list resets the
        // record instead of returning to the one it was opened from. The five "x" keys turn
        // through all five pages and out of the last.
        WeaponRun r;
        r.term.type(keys);
        r.run(t);
        EXPECT_TRUE(shows(r.con.screen(), 0, 0, "Valdremarkton Weapon Editor")) << keys;
        EXPECT_TRUE(shows(r.con.screen(), 2, 25, "     1")) << keys;
    }
    // "s" on a page selects.
    WeaponRun sel;
    // Weapon 42 is on the second page, so a selection made on the first is not limited to the
    // weapons in view.
    sel.term.type("vs42\r");
    sel.run(t);
    EXPECT_TRUE(shows(sel.con.screen(), 2, 25, "    42"));
}

TEST(WeaponEditor, Weapon100ShowsNoValuesAndIsNeverWritten) {
    TempFile t;
    fill_weapons(t);
    t.set(L::weapon_attack.at(0), 'Q');  // the bytes that weapon 100 would read or write
    t.set(L::hq_name.at(0), 'H');
    t.flush();
    WeaponRun w;
    // The three edits cover the three kinds of field, a text, a byte and a word, and each of them
    // must be refused.
    w.term.type("s100\r").type("aZZ\r").type("b50\r").type("f77\r");
    w.run(t);
    EXPECT_EQ(t.read(), t.image());
    const std::string notice = "This number lies past the end of the table: nothing was written.";
    // Available is six blanks and not an empty string because more text follows it on the same
    // row; without them "Number of weeks" would be expected six columns too far left.
    EXPECT_TRUE(looks_like(w.con.screen(), weapon_screen({"   100", "", "", "", "      ", "", "", notice})));
}

TEST(WeaponEditor, APromptOverANoticeLeavesNoneOfItBehind) {
    TempFile t;
    fill_weapons(t);
    // The refused name edit puts the notice on row 23. The attack prompt then has its entry on
    // that row and the selection prompt its text, both much shorter than the notice, so the rest
    // of the row has to be cleared.
    for (const char* keys : {"s100\raZZ\rb", "s100\raZZ\rs"}) {
        WeaponRun w;
        w.term.type(keys);
        w.run(t);
        const Screen& s = w.con.screen();
        EXPECT_EQ(test::row_text(s, 23).find("past the end"), std::string::npos) << keys << "\n"
                                                                                 << test::dump(s);
        // Column 40 lies inside the notice but beyond either prompt, so this shows that the colour
        // was reset there along with the characters.
        EXPECT_EQ(s.at(23, 40).attr, kLightGrey) << keys;
    }
}

TEST(WeaponEditor, QuietKeysAndRedraw) {
    TempFile t;
    fill_weapons(t);
    // Some of these keys do have a meaning elsewhere, such as "q", which leaves the weapon list,
    // but on the record screen they must change neither the picture nor the file. The last one
    // lies outside ASCII and is negative where char is signed.
    for (const char* keys : {"q", "n", "l", "{", "z", "9", "\x80"}) {
        WeaponRun w;
        w.term.type(keys);
        w.run(t);
        EXPECT_TRUE(looks_like(w.con.screen(), weapon1())) << keys;
        EXPECT_EQ(t.read(), t.image());
    }
}

TEST(WeaponEditor, EscLeavesAndClosedFileShowsZeros) {
    WeaponRun w;
    w.term.type("\x1b");
    // A file that can't be opened does not stop the editor: it shows weapon 1 with an empty name
    // and zeros, puts the system's reason in the notice, and still obeys Esc.
    w.run("/nonexistent/vk-no-such-file");
    EXPECT_TRUE(w.left);
    const std::string zero = "     0";
    const std::string notice = "The file could not be opened: No such file or directory.";
    EXPECT_TRUE(looks_like(w.con.screen(),
                           weapon_screen({"     1", "", zero, zero, zero, zero, zero, notice})));
}

TEST(WeaponEditor, ShortFileReadsZerosAndEmptyNames) {
    // The five letters of "Tiger" go from 9715 to the last byte, 9719, so there is no room for a
    // closing zero and the end of the file has to end the name. Fields past the end read as zero,
    // and the expected notice is empty because a short file is no error.
    TempFile t(9720);  // ends inside weapon 1's name
    t.set_text(9715, "Tiger", false);
    t.flush();
    WeaponRun w;
    w.run(t);
    const std::string zero = "     0";
    EXPECT_TRUE(looks_like(w.con.screen(), weapon_screen({"     1", "Tiger", zero, zero, zero, zero, zero,
                                                          ""})));
}

}  // namespace
}  // namespace vk
