// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using ScnRun = test::Run<SCN>;

void fill_header(TempFile& t) {
    t.set(L::header_date.pos, 15);
    t.set(L::header_month.pos, 6);
    t.set(L::header_year.pos, 44);
    t.set(L::header_scenario_id.pos, 12);
    t.set(L::header_min_x.pos, 3);
    t.set(L::header_min_y.pos, 4);
    t.set(L::header_max_x.pos, 109);
    t.set(L::header_max_y.pos, 99);
    t.set(L::header_player.pos, 1);
    t.set(L::header_weather.pos, 3);
    t.flush();
}

// The scenario header screen with each value as shown: date, month, year, scenario ID, the map's
// minimum and maximum X and Y, player and its name, weather and its name, then the notice on row 23.
std::string header_screen(const std::vector<std::string>& values) {
    return test::filled(R"(
{w:Valdremarkton Scenario Data Editor}

{c:(a)  Date:}               {w:$}
{c:(b)  Month:}              {w:$}
{c:(c)  Year:}               {w:$}
{c:(d)  Scenario ID Number:} {w:$}
{c:(e)  Map Minimum X:}      {w:$}
{c:(f)  Map Minimum Y:}      {w:$}
{c:(g)  Map Maximum X:}      {w:$}
{c:(h)  Map Maximum Y:}      {w:$}
{c:(i)  Player:}             {w:$}    {w:$}
{c:(j)  Weather:}            {w:$}    {w:$}








{y:Esc to quit}


{m:$}
)", values);
}

// The header of fill_header on the screen: no record number, no select or list lines, and
// cleared cells between a number and its name.
std::string header() {
    return header_screen({"    15", "     6", "    44", "    12", "     3", "     4", "   109", "    99",
                          "     1", "Axis", "     3", "Snow", ""});
}

TEST(ScenarioDataEditor, ScreenTextsColoursAndValues) {
    TempFile t;
    fill_header(t);
    ScnRun w;
    w.run(t.path());
    EXPECT_TRUE(looks_like(w.con.screen(), header()));
}

TEST(ScenarioDataEditor, CodesWithoutANameShowTheNumberAlone) {
    TempFile t;
    t.set(L::header_player.pos, 2);
    t.set(L::header_weather.pos, 7);
    t.flush();
    ScnRun w;
    w.run(t.path());
    EXPECT_TRUE(shows(w.con.screen(), 10, 25, "     2" + std::string(49, ' ')));
    EXPECT_TRUE(shows(w.con.screen(), 11, 25, "     7" + std::string(49, ' ')));
}

TEST(ScenarioDataEditor, EntriesAreClampedAndWrittenAsOneByte) {
    struct Case { const char* keys; Cell cell; int stored; };
    const std::vector<Case> cases = {
        {"a0\r", L::header_date, 1},        {"a45\r", L::header_date, 31},
        {"a31\r", L::header_date, 31},      {"b0\r", L::header_month, 1},
        {"b13\r", L::header_month, 12},     {"b2\r", L::header_month, 2},
        {"c1944\r", L::header_year, 99},    {"c44\r", L::header_year, 44},
        {"c-3\r", L::header_year, 0},       {"d7\r", L::header_scenario_id, 7},
        {"d100\r", L::header_scenario_id, 99}, {"d0\r", L::header_scenario_id, 0},
        {"e101\r", L::header_min_x, 100},   {"e-1\r", L::header_min_x, 0},
        {"f91\r", L::header_min_y, 90},     {"g110\r", L::header_max_x, 109},
        {"g0\r", L::header_max_x, 0},       {"h100\r", L::header_max_y, 99},
        {"i2\r", L::header_player, 1},      {"i-1\r", L::header_player, 0},
        {"j9\r", L::header_weather, 4},     {"j-1\r", L::header_weather, 0},
        {"j2\r", L::header_weather, 2},
        // Up arrives as "H" and edits the maximum Y.
        {"H50\r", L::header_max_y, 50},
        // Other extended keys go through the letters too: Home ("G"), PgUp ("I"), F7 ("A").
        {"G7\r", L::header_max_x, 7},     {"I5\r", L::header_player, 1},
        {"A40\r", L::header_date, 31},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill_header(t);
        ScnRun w;
        w.term.type(c.keys);
        w.run(t.path());
        const auto bytes = t.read();
        ASSERT_EQ(bytes.size(), t.image().size()) << c.keys;
        EXPECT_EQ(bytes[size_t(c.cell.pos)], c.stored) << c.keys;
        EXPECT_TRUE(test::changed_only_in(t, size_t(c.cell.pos), 1)) << c.keys << ": another byte changed";
        // The screen is drawn again from the file.
        EXPECT_TRUE(shows(w.con.screen(), 0, 0, "Valdremarkton Scenario Data Editor")) << c.keys;
    }
}

TEST(ScenarioDataEditor, RedrawShowsTheStoredValueAndItsName) {
    struct Case { const char* keys; int row; const char* value; const char* name; };
    const std::vector<Case> cases = {
        {"i2\r", 10, "     1", "Axis"},
        {"i-1\r", 10, "     0", "Allied"},
        {"j9\r", 11, "     4", "Cold"},
        {"j1\r", 11, "     1", "Overcast"},
    };
    for (const Case& c : cases) {
        TempFile t;
        ScnRun w;
        w.term.type(c.keys);
        w.run(t.path());
        EXPECT_TRUE(shows(w.con.screen(), c.row, 25, c.value, kWhite)) << c.keys;
        EXPECT_TRUE(shows(w.con.screen(), c.row, 35, c.name, kWhite)) << c.keys;
    }
}

TEST(ScenarioDataEditor, PromptsStandOnRow22InWhite) {
    const struct { const char* key; const char* prompt; } cases[] = {
        {"a", "Enter Date"},
        {"b", "Enter Month (1 - 12)"},
        {"c", "Enter Year (1940 = 40, 1943 = 43, 1944 = 44, etc)"},
        {"d", "Enter Scenario ID"},
        {"e", "Enter Minimum X"},
        {"f", "Enter Minimum Y"},
        {"g", "Enter Maximum X"},
        {"h", "Enter Maximum Y"},
        {"i", "Enter Player: 0 - Allied  1 - German (Only works on save?, not OB?? files)"},
        {"j", "Enter Weather 0 - Clear  1 - Overcast  2 - Mud  3 - Snow  4 - Cold"},
    };
    TempFile t;
    for (const auto& c : cases) {
        ScnRun w;
        w.term.type(c.key);
        w.run(t.path());
        EXPECT_TRUE(shows(w.con.screen(), 22, 0, c.prompt, kWhite)) << c.key;
        EXPECT_TRUE(shows(w.con.screen(), 23, 0, "? ")) << c.key;
    }
}

TEST(ScenarioDataEditor, KeysThatDoNothingAndEsc) {
    TempFile t;
    fill_header(t);
    // s, q, k..z and the Left, Right and Down arrows leave the screen as it is; "{" redraws it.
    // So do End ("O"), PgDn ("Q"), Ins ("R"), Del ("S"), F1 (";") and a byte above 127.
    ScnRun w;
    w.term.type("sqkz{OQRS;");
    w.term.press(200);
    w.term.press(kKeyLeft).press(kKeyRight).press(kKeyDown);
    w.run(t.path());
    EXPECT_FALSE(w.left);
    EXPECT_TRUE(looks_like(w.con.screen(), header()));
    EXPECT_EQ(t.read(), t.image());

    ScnRun esc;
    esc.term.type("\x1b");
    esc.run(t.path());
    EXPECT_TRUE(esc.left);
}

TEST(ScenarioDataEditor, ScenarioIdIsUnknown1OfCounter1) {
    // One byte, 52201, is both.
    ASSERT_EQ(L::header_scenario_id.pos, 52201);
    ASSERT_EQ(L::counter_unknown1.at(1), 52201);
    TempFile t;
    t.set(L::counter_unknown1.at(1), 42);
    t.flush();
    ScnRun shown;
    shown.run(t.path());
    EXPECT_TRUE(shows(shown.con.screen(), 5, 25, "    42"));

    ScnRun w;
    w.term.type("d7\r");
    w.run(t.path());
    const auto bytes = t.read();
    EXPECT_EQ(bytes[size_t(L::counter_unknown1.at(1))], 7);
    EXPECT_EQ(bytes[size_t(L::counter_unknown1.at(0))], 0);
    EXPECT_EQ(bytes[size_t(L::counter_unknown1.at(2))], 0);
}

TEST(ScenarioDataEditor, MissingFileShowsZerosAndANotice) {
    TempFile t;
    ScnRun w;
    w.term.type("a5\r");
    w.run((t.dir() / "NOPE.OB").string());
    // The write that could not happen says so after the redraw; player 0 is "Allied", weather 0
    // "Clear".
    const std::string zero = "     0";
    const std::string notice = "The file is not open: nothing was written.";
    EXPECT_TRUE(looks_like(w.con.screen(), header_screen({zero, zero, zero, zero, zero, zero, zero, zero,
                                                          zero, "Allied", zero, "Clear", notice})));
    EXPECT_FALSE(std::filesystem::exists(t.dir() / "NOPE.OB"));

    ScnRun first;
    first.run((t.dir() / "NOPE.OB").string());
    EXPECT_TRUE(shows(first.con.screen(), 23, 0, "The file could not be opened:", kLightMagenta));
}

TEST(ScenarioDataEditor, ShortFileReadsZerosAndAnEditLengthensIt) {
    TempFile t(100);
    ScnRun w;
    w.term.type("j3\r");
    w.run(t.path());
    EXPECT_TRUE(shows(w.con.screen(), 11, 25, "     3", kWhite));
    EXPECT_TRUE(shows(w.con.screen(), 2, 25, "     0", kWhite));
    const auto bytes = t.read();
    ASSERT_EQ(bytes.size(), size_t(L::header_weather.pos) + 1);
    EXPECT_EQ(bytes.back(), 3);
}

}  // namespace
}  // namespace vk
