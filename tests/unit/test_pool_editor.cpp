// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using PoolRun = test::Run<P>;

// The screen lists the political points (rows 10, 11) before the preparation points (12, 13),
// while the file holds them last.
struct PoolField {
    char letter;
    int row;
    const char* label;
    int32_t pos;
    const char* prompt;
};
const PoolField kFields[] = {
    {'a', 2, "(a)  German Squads:", 55062, "Enter German Squads"},
    {'b', 3, "(b)  Allied Squads:", 55064, "Enter Allied Squads"},
    {'c', 4, "(c)  German Artillery:", 55066, "Enter German Artillery"},
    {'d', 5, "(d)  Allied Artillery:", 55068, "Enter Allied Artillery"},
    {'e', 6, "(e)  German ATG:", 55070, "Enter German ATG"},
    {'f', 7, "(f)  Allied ATG:", 55072, "Enter Allied ATG"},
    {'g', 8, "(g)  German Flak:", 55074, "Enter German FLAK"},
    {'h', 9, "(h)  Allied AA:", 55076, "Enter Allied AA"},
    {'i', 10, "(i)  German Political:", 55094, "Enter German Political Points"},
    {'j', 11, "(j)  Allied Political:", 55096, "Enter Allied Political Points"},
    {'k', 12, "(k)  Amphibious Prep Pts:", 55088, "Enter Amphibious Preparation Points"},
    {'l', 13, "(l)  Airborne Prep Pts:", 55092, "Enter Airborne Preparation Points"},
};

int16_t word_at(const std::vector<uint8_t>& bytes, int32_t pos) {
    return static_cast<int16_t>(bytes.at(size_t(pos)) | (bytes.at(size_t(pos) + 1) << 8));
}

// A file with a distinct value in every pool word and in every byte between them.
void fill(TempFile& t) {
    for (int32_t pos = 55051; pos < 55098; ++pos) t.set(size_t(pos), static_cast<uint8_t>(pos % 200 + 1));
    for (size_t i = 0; i < std::size(kFields); ++i)
        t.set_word(size_t(kFields[i].pos), int16_t(101 * (i + 1)));
    t.flush();
}

// The pool screen with its twelve words as shown, in screen order: the political points before the
// preparation points.
std::string pool_screen(const std::vector<std::string>& words) {
    return test::filled(R"(
{w:Valdremarkton Pool Editor}

{c:(a)  German Squads:}      {w:$}
{c:(b)  Allied Squads:}      {w:$}
{c:(c)  German Artillery:}   {w:$}
{c:(d)  Allied Artillery:}   {w:$}
{c:(e)  German ATG:}         {w:$}
{c:(f)  Allied ATG:}         {w:$}
{c:(g)  German Flak:}        {w:$}
{c:(h)  Allied AA:}          {w:$}
{c:(i)  German Political:}   {w:$}
{c:(j)  Allied Political:}   {w:$}
{c:(k)  Amphibious Prep Pts:}{w:$}
{c:(l)  Airborne Prep Pts:}  {w:$}






{w:Esc to quit}
)", words);
}

// The pool screen of fill.
std::string pool_of_fill() {
    return pool_screen({"   101", "   202", "   303", "   404", "   505", "   606", "   707", "   808",
                        "   909", "  1010", "  1111", "  1212"});
}

TEST(PoolEditor, ScreenTextsColoursAndValuesInScreenOrder) {
    TempFile t;
    fill(t);
    PoolRun w;
    w.run(t);
    EXPECT_TRUE(looks_like(w.con.screen(), pool_of_fill()));

    t.set_word(55096, -25536);  // 40000, written elsewhere, reads as negative
    t.flush();
    PoolRun n;
    n.run(t);
    EXPECT_TRUE(shows(n.con.screen(), 11, 25, "-25536", kWhite));
}

TEST(PoolEditor, EachLetterWritesItsOwnWord) {
    for (const PoolField& f : kFields) {
        TempFile t;
        fill(t);
        PoolRun w;
        w.term.type(std::string(1, f.letter));
        w.run(t);
        EXPECT_TRUE(shows(w.con.screen(), 22, 0, f.prompt, kWhite)) << f.letter;
        EXPECT_TRUE(shows(w.con.screen(), 23, 0, "?")) << f.letter;

        PoolRun e;
        e.term.type(std::string(1, f.letter) + "4321\r");
        e.run(t);
        const auto bytes = t.read();
        EXPECT_EQ(word_at(bytes, f.pos), 4321) << f.letter;
        EXPECT_TRUE(test::changed_only_in(t, size_t(f.pos), 2)) << f.letter;  // no other byte changed
        EXPECT_TRUE(shows(e.con.screen(), f.row, 0, f.label)) << f.letter;
        EXPECT_TRUE(shows(e.con.screen(), f.row, 25, "  4321")) << f.letter;
        EXPECT_TRUE(shows(e.con.screen(), 22, 0, std::string(40, ' '))) << f.letter;
    }
}

TEST(PoolEditor, EntriesClampToZeroTo32000) {
    const struct { const char* keys; int16_t stored; } cases[] = {
        {"a32767\r", 32000}, {"a32000\r", 32000}, {"a31999\r", 31999}, {"a1\r", 1},
        {"a0\r", 0},         {"a-5\r", 0},        {"a-\r", 0},
        {"a40000\r123\r", 123},  // not a 16-bit number: asked again
    };
    for (const auto& c : cases) {
        TempFile t;
        fill(t);
        PoolRun w;
        w.term.type(c.keys);
        w.run(t);
        const auto bytes = t.read();
        EXPECT_EQ(word_at(bytes, 55062), c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, 55062, 2)) << c.keys;
        EXPECT_TRUE(shows(w.con.screen(), 2, 25, Console::format_int(c.stored))) << c.keys;
    }
}

TEST(PoolEditor, CursorKeysArriveAsLetters) {
    TempFile t;
    fill(t);
    const struct { std::function<void(ScriptTerminal&)> keys; std::string prompt; } cases[] = {
        {[](ScriptTerminal& k) { k.press(kKeyUp); }, "Enter Allied AA"},
        {[](ScriptTerminal& k) { k.type("H"); }, "Enter Allied AA"},
        {[](ScriptTerminal& k) { k.press(kKeyLeft); }, "Enter Amphibious Preparation Points"},
        {[](ScriptTerminal& k) { k.press(104); }, "Enter Allied AA"},  // Alt+F1
        {[](ScriptTerminal& k) { k.press(kKeyRight); }, ""},
        {[](ScriptTerminal& k) { k.press(kKeyDown); }, ""},
        {[](ScriptTerminal& k) { k.type("q"); }, ""},
        {[](ScriptTerminal& k) { k.type("m"); }, ""},
        {[](ScriptTerminal& k) { k.type("s"); }, ""},
        {[](ScriptTerminal& k) { k.type("v"); }, ""},
        {[](ScriptTerminal& k) { k.type("z{"); }, ""},
    };
    for (const auto& c : cases) {
        PoolRun w;
        c.keys(w.term);
        w.run(t);
        const Screen& s = w.con.screen();
        if (c.prompt.empty()) {
            EXPECT_TRUE(looks_like(s, pool_of_fill()));
        } else {
            EXPECT_TRUE(shows(s, 0, 0, "Valdremarkton Pool Editor")) << c.prompt;
            EXPECT_TRUE(shows(s, 2, 25, "   101")) << c.prompt;
            EXPECT_TRUE(shows(s, 22, 0, c.prompt + std::string(40 - c.prompt.size(), ' '))) << c.prompt;
        }
        EXPECT_FALSE(w.left) << c.prompt;
    }
    // The Up arrow edits the Allied AA word.
    PoolRun up;
    up.term.press(kKeyUp).type("77\r");
    up.run(t);
    EXPECT_EQ(word_at(t.read(), 55076), 77);
    EXPECT_TRUE(shows(up.con.screen(), 9, 25, "    77"));
}

// Only Esc is tested before lower-casing: every other key without a character goes through the
// letter table as the character of its scan code.
TEST(PoolEditor, ScanCodesActAsTheirCharacters) {
    const struct { int code; char letter; } cases[] = {
        {71, 'g'}, {72, 'h'}, {73, 'i'}, {75, 'k'},                       // Home Up PgUp Left
        {77, 0},   {79, 0},   {80, 0},   {81, 0},   {82, 0},   {83, 0},   // Right End Down PgDn Ins Del
        {59, 0},   {64, 0},   {65, 'a'}, {66, 'b'}, {67, 'c'}, {68, 'd'}, // F1 F6 F7..F10
        {84, 0},   {90, 0},   {91, 0},   {93, 0},                         // Shift+F1, F7, F8, F10
        {94, 0},   {96, 0},   {97, 'a'}, {103, 'g'},                      // Ctrl+F1, F3, F4, F10
        {104, 'h'}, {107, 'k'}, {108, 'l'}, {109, 0}, {113, 0},           // Alt+F1, F4, F5, F6, F10
    };
    TempFile t;
    fill(t);
    for (const auto& c : cases) {
        PoolRun w;
        w.term.press(c.code);
        w.run(t);
        std::string prompt;
        for (const PoolField& f : kFields)
            if (f.letter == c.letter) prompt = f.prompt;
        EXPECT_FALSE(w.left) << c.code;
        if (prompt.empty()) {
            EXPECT_TRUE(looks_like(w.con.screen(), pool_of_fill())) << c.code;
        } else {
            EXPECT_TRUE(shows(w.con.screen(), 22, 0, pad(prompt, 40))) << c.code;
            EXPECT_TRUE(shows(w.con.screen(), 2, 25, "   101")) << c.code;
        }
    }
}

TEST(PoolEditor, EscLeavesAndAShortFileShowsZeros) {
    TempFile t;
    fill(t);
    PoolRun w;
    w.term.type("\x1b");
    w.run(t);
    EXPECT_TRUE(w.left);

    TempFile short_file(10);  // ends long before the pool block: every word reads as 0
    PoolRun m;
    m.term.type("\x1b");
    m.run(short_file);
    EXPECT_TRUE(m.left);
    const std::string zeros = pool_screen(std::vector<std::string>(12, "     0"));
    EXPECT_TRUE(looks_like(m.con.screen(), zeros));

    // A word that cannot be read shows 0, not what an earlier visit read from another file.
    PoolRun again;
    again.term.type("\x1b");
    test::run_script([&] {
        P(again.con, t.path());
        P(again.con, short_file.path());
    });
    EXPECT_TRUE(looks_like(again.con.screen(), zeros));
}

}  // namespace
}  // namespace vk
