// SPDX-License-Identifier: MIT
// Keys typed ahead, all pending before the program asks for them, against the same keys typed one
// at a time with the screen drawn before each: every editor, every list and the menu end on the
// same screen (cells, cursor and colour) with the same bytes in the file. While keys are pending
// nothing is drawn: the screen handed to the terminal stays the one before them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "scenario/write_policy.h"
#include "shell/shell.h"

namespace vk {
namespace {

namespace G = mapgrid;

// A file of random bytes, the same for the same seed: names, codes past their vocabularies,
// readiness delays and references past their tables all come up somewhere.
void fill_random(TempFile& t, size_t size, uint32_t seed) {
    std::mt19937 rng(seed);
    for (size_t i = 0; i < size; ++i) t.set(i, static_cast<uint8_t>(rng()));
    t.flush();
}

struct Case {
    const char* name;
    // Runs the program part on the file of that name, in the file's folder.
    std::function<void(Console&, const std::string& name)> run;
    size_t size;
    const char* file_name;
    // The keys, given the file's name (the map data editor and the file prompt ask for it).
    std::function<void(ScriptTerminal&, const std::string& name)> keys;
    bool read_only = false;  // opened read-only by choice: every write gives a notice
};

std::function<void(ScriptTerminal&, const std::string&)> typed(const std::string& keys) {
    return [keys](ScriptTerminal& t, const std::string&) { t.type(keys); };
}

struct Outcome {
    Screen screen;
    std::vector<uint8_t> file;
};

Outcome run_case(const Case& c, bool ahead, std::vector<Screen>* handed = nullptr) {
    TempFile t(c.size, c.file_name);
    fill_random(t, c.size, 17);
    set_write_policy({.read_only = c.read_only});
    forget_run_memory();  // both runs of a case start alike
    test::EditorRun w;
    w.term.typed_ahead(ahead);
    w.term.keep_screens = handed != nullptr;
    c.keys(w.term, c.file_name);
    {
        test::InFolder here(t.dir());
        test::run_script([&] { c.run(w.con, c.file_name); });
    }
    set_write_policy({});
    if (handed != nullptr) *handed = w.term.screens;
    return {w.screen(), t.read()};
}

const std::vector<Case>& cases() {
    static const size_t kScenario = size_t(layout::kScenarioFileSize);
    static const std::vector<Case> all = {
        {"weapons: steps, an edit, values, a list, select and find", AFV, kScenario, "T.OB",
         [](ScriptTerminal& t, const std::string&) {
             t.press(kKeyRight).press(kKeyRight).type("b77\r").press(kKeyLeft).type("{{v  qs5\r/a\r{");
         }},
        {"weapons read-only: each refused edit says so, a step clears it", AFV, kScenario, "T.OB",
         [](ScriptTerminal& t, const std::string&) { t.type("c5\rb77\r").press(kKeyRight); }, true},
        {"sub-units: attachment and readiness menus, lists", SUB, kScenario, "T.OB",
         typed("Mda12\rhb3\rv qw  s7\r{M")},
        {"divisions: values keys, readiness, a list", DIV, kScenario, "T.OB", typed("opMfa50\rx qMr{")},
        {"corps and divisions", C, kScenario, "T.OB", typed("MMb5\rv  x qK")},
        {"unit counters", U, kScenario, "T.OB", typed("Ma12\rv  qK")},
        {"HQs", HQ, kScenario, "T.OB", typed("Mb3\rv qw  M")},
        {"HQs: ends on a list's second page, its header after the first row", HQ, kScenario, "T.OB",
         typed("Mv ")},
        {"divisions: ends on a list's third page", DIV, kScenario, "T.OB", typed("v  ")},
        {"aircraft", AC, kScenario, "T.OB", typed("Mb9\rnlv qM")},
        {"air units: a menu left by another key, then an HQ", AG, kScenario, "T.OB",
         typed("McxMca2005\rv  q")},
        {"leaders", CDR, kScenario, "T.OB", typed("Mb50\rv qM")},
        {"cities", CITY, kScenario, "T.OB", typed("Mx12\rv  M")},
        {"factories", F, kScenario, "T.OB", typed("Ma3\rw qz qM")},
        {"pools", P, kScenario, "T.OB", typed("a100\r{b5\r{")},
        {"scenario data", SCN, kScenario, "T.OB", typed("a3\r{b1\r")},
        {"map terrain", EDITMAP, size_t(G::kTerrainFileSize), "VK.MAP", typed("xxzya60\rs1050\rttA-2\rx")},
        {"map data: a walk, sides, fields, select", MAP, size_t(G::kMapDataSize), "T.MD",
         [](ScriptTerminal& t, const std::string& name) {
             t.type(name + "\r" + std::string(300, 'v') + "fnhbg\rvba\ra300\rs1050\rxd250\rv");
         }},
        {"map data read-only: the walk refused key by key", MAP, size_t(G::kMapDataSize), "T.MD",
         [](ScriptTerminal& t, const std::string& name) { t.type(name + "\rvvvx"); }, true},
        {"the menu, an editor, another file",
         [](Console& con, const std::string& name) { run_shell(con, name); }, kScenario, "T.OB",
         [](ScriptTerminal& t, const std::string& name) {
             const std::string esc = "\x1b";
             t.type("aM").press(kKeyRight).type("b7\r" + esc + "xp" + name + "\rc").press(kKeyRight);
         }},
    };
    return all;
}

TEST(TypedAhead, EndsWhereKeyByKeyEnds) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Outcome one_by_one = run_case(c, false);
        const Outcome ahead = run_case(c, true);
        // Cells, cursor and colour; the pictures show where the cells differ.
        EXPECT_TRUE(ahead.screen == one_by_one.screen) << test::picture(ahead.screen) << "typed key by key:\n"
                                                       << test::picture(one_by_one.screen);
        EXPECT_TRUE(ahead.file == one_by_one.file);
    }
}

// Key by key the map data screen is drawn for every location of a walk; typed ahead the terminal
// is handed the screen as it stood when the walk began until the last key is handled.
TEST(TypedAhead, NothingIsDrawnWhileKeysArePending) {
    constexpr size_t kWalk = 300;
    const Case walk{
        "walk", MAP, size_t(G::kMapDataSize), "T.MD",
        [](ScriptTerminal& t, const std::string& name) { t.type(name + "\r" + std::string(kWalk, 'v')); }};
    std::vector<Screen> one_by_one, ahead;
    run_case(walk, false, &one_by_one);
    const size_t start = std::string(walk.file_name).size() + 1;  // the wait for the walk's first key
    ASSERT_EQ(one_by_one.size(), start + kWalk + 1);
    for (size_t k = 0; k <= kWalk; ++k)
        ASSERT_TRUE(shows(one_by_one[start + k], 2, 14, Console::format_long(static_cast<int32_t>(k))));
    run_case(walk, true, &ahead);
    ASSERT_EQ(ahead.size(), one_by_one.size());
    EXPECT_TRUE(shows(ahead[start], 0, 0, "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'"));
    for (size_t k = 1; k < kWalk; ++k) ASSERT_TRUE(ahead[start + k].cells == ahead[start].cells) << k;
    EXPECT_TRUE(ahead.back().cells == one_by_one.back().cells);
}

}  // namespace
}  // namespace vk
