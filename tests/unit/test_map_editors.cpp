// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>

#include <unistd.h>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/mapgrid.h"

namespace vk {
namespace {

namespace G = mapgrid;

// A terrain map whose byte at location i is i mod 53, so every location shows which one was read.
struct TerrainMap {
    TempFile file{size_t(G::kTerrainFileSize), "VK.MAP"};
    TerrainMap() {
        // A step of one in X changes the byte by 1 and a step in Y by 110 mod 53 = 4, so reading a
        // neighbour of the right location shows. The largest byte is 52, below the editor's limit
        // of 55.
        for (int i = 0; i < G::kCells; ++i)
            file.set(size_t(G::terrain_offset(i)), static_cast<uint8_t>(i % 53));
        // The editor works on the file on disk, so the bytes have to be written out before it
        // runs.
        file.flush();
    }
};

// The result runs from 1 to 200 and is never 0, so a real byte cannot be mistaken for the zero
// shown where a file has none. The planes of one location lie 31 apart (mod 200): location 0 gives
// 1, 32, 63, 94 and 125.
uint8_t marker(int plane, int i) { return static_cast<uint8_t>((i * 7 + plane * 31) % 200 + 1); }

// A map data file with a recognisable byte in every plane of every location.
struct MapData {
    TempFile file{size_t(G::kMapDataSize), "TEST.MD"};
    MapData() {
        for (int p = 0; p < G::kPlaneCount; ++p)
            for (int i = 0; i < G::kCells; ++i) file.set(size_t(G::plane_offset(p, i)), marker(p, i));
        file.flush();
    }
};

// One scripted session of a map editor. Keys have to be queued in term before terrain() or
// map_data() is called. The run also ends when the keys are used up, so a test can look at the
// screen in the middle of a question; left tells whether the editor was quit.
struct MapRun : test::EditorRun {
    // Declaring the constructor below suppresses the implicit default one, which the terrain
    // editor's sessions use.
    MapRun() = default;
    // For the map data editor: the file name is the first thing typed.
    explicit MapRun(const std::string& map_data_file) { term.type(map_data_file + "\r"); }
    void terrain(const std::filesystem::path& dir) {
        test::InFolder here(dir);  // the terrain editor opens "VK.MAP" in the working folder
        run(EDITMAP, "SCENARIO.OB");
    }
    // No change of folder is needed, since the data file is opened by the name typed at the start.
    void map_data() { run(MAP, "SCENARIO.OB"); }
};

// X and Y of the location shown.
::testing::AssertionResult at_location(const Screen& s, int x, int y) {
    // Both editors show X on row 4 from column 20 and Y from column 30, each six characters wide,
    // so one check serves the two.
    if (test::text_at(s, 4, 20, 6) != num(x) || test::text_at(s, 4, 30, 6) != num(y))
        return ::testing::AssertionFailure() << "shows X" << test::text_at(s, 4, 20, 6) << " Y"
                                             << test::text_at(s, 4, 30, 6) << ", expected " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

// ---- Terrain editor ----

// The terrain editor's screen of location 0 holding terrain `terrain`, and below it `notice`.
std::string terrain_screen(const std::string& terrain, const std::string& notice = "") {
    // The line break right after the opening parenthesis is not a screen row: the title is row 0
    // and the terrain value is on row 5. The blank lines at the end put the notice on row 23, so
    // none may be added or removed. The terrain has to come padded to six characters.
    return R"(
{c:Valdremarkton Map Terrain Editor}


                         {c:X}         {c:Y}
{c:Map Location:}       {w:     0}    {w:     0}
{c:Terrain:}            {w:)" + terrain + R"(}

{y:(a)  New Terrain}
{y:(x)  Next X}
{y:(z)  Previous X}
{y:(y)  Next Y}
{y:(t)  Previous Y}
{y:(l)  Look at the Whole Map}
{y:(s)  Select Map Location}
{y:(q)  Quit}








)" + notice;
}

TEST(MapTerrainEditor, ScreenOpensOnLocationZero) {
    TerrainMap map;
    // Location 0 would otherwise hold 0, which is also what the editor shows without a file; 42
    // proves that the byte was read.
    map.file.set(0, 42);
    map.file.flush();
    MapRun w;
    w.terrain(map.file.dir());
    EXPECT_TRUE(looks_like(w.screen(), terrain_screen("    42")));
}

// The stepping keys are the same in both editors; each case starts from a typed location.
struct StepCase { const char* start; char key; int x, y; };
// The start is typed as xxyy and not as an index, so "1" is X 0, Y 1. A step moves through the
// index y * 110 + x, by 1 for x and z and by 110 for y and t. Past the last location it goes to 0
// and not to the top of the same column: 799 is index 10897, and 10897 + 110 = 11007 leads to X 0,
// Y 0. A step below 0 ends at 0.
const std::vector<StepCase> kSteps = {
    {"0", 'x', 1, 0},        {"10900", 'x', 0, 1},   {"10903", 'x', 0, 4},  {"10999", 'x', 0, 0},
    {"0", 'z', 0, 0},        {"1", 'z', 109, 0},     {"3", 'z', 109, 2},    {"505", 'z', 4, 5},
    {"700", 'y', 7, 1},        {"799", 'y', 0, 0},     {"10999", 'y', 0, 0},  {"798", 'y', 7, 99},
    {"799", 't', 7, 98},     {"700", 't', 0, 0},     {"1", 't', 0, 0},
};

TEST(MapTerrainEditor, SteppingWrapsAsTheGridDoes) {
    TerrainMap map;
    // Stepping writes nothing, so the cases can share one map, but each has a session of its own.
    for (const StepCase& c : kSteps) {
        MapRun w;
        w.term.type(std::string("s") + c.start + "\r" + c.key);
        w.terrain(map.file.dir());
        EXPECT_TRUE(at_location(w.screen(), c.x, c.y)) << c.start << " " << c.key;
        // The terrain has to belong to the new location too, which shows that the byte is read
        // again after the move.
        EXPECT_TRUE(shows(w.screen(), 5, 20, num(G::index(c.x, c.y) % 53))) << c.start << " " << c.key;
    }
}

// "xxyy" entries: the last two digits are Y, the leading ones X; outside the grid clamped in.
struct TypedCase { const char* entry; int x, y; };
// The entry is split by 100 and the parts are held inside the grid: 11000 gives X 110, which
// becomes 109, and Y 0. The largest 32-bit number gives Y 47 and an X held at 109.
const std::vector<TypedCase> kTyped = {
    {"0000", 0, 0},     {"0512", 5, 12},   {"512", 5, 12},     {"1050", 10, 50},
    {"9999", 99, 99},   {"10999", 109, 99}, {"10599", 105, 99}, {"11000", 109, 0},
    {"99999", 109, 99}, {"-5", 0, 0},      {"-1050", 0, 0},    {"2147483647", 109, 47},
};

TEST(MapTerrainEditor, TypedLocations) {
    TerrainMap map;
    for (const TypedCase& c : kTyped) {
        MapRun w;
        w.term.type(std::string("s") + c.entry + "\r");
        w.terrain(map.file.dir());
        EXPECT_TRUE(at_location(w.screen(), c.x, c.y)) << c.entry;
        EXPECT_TRUE(shows(w.screen(), 5, 20, num(G::index(c.x, c.y) % 53))) << c.entry;
    }
    // The keys stop once the question is asked, so rows 22 and 23 still hold it.
    MapRun prompt;
    prompt.term.type("s");
    prompt.terrain(map.file.dir());
    EXPECT_TRUE(shows(prompt.screen(), 22, 0, "Enter map location in format xxyy (including zeros)", kWhite));
    EXPECT_TRUE(shows(prompt.screen(), 23, 0, "?"));
}

TEST(MapTerrainEditor, TerrainEntriesAreClamped) {
    // Terrain is held to 0 to 55. The location edited starts with 5510 mod 53 = 51, which is none
    // of the stored values, so an edit that was not written cannot pass.
    const struct { const char* entry; int stored; } cases[] = {
        {"60", 55}, {"55", 55}, {"17", 17}, {"0", 0}, {"-2", 0}, {"32767", 55},
    };
    for (const auto& c : cases) {
        // The edit changes the file, so each case needs a new one.
        TerrainMap map;
        MapRun w;
        w.term.type(std::string("s1050\ra") + c.entry + "\r");
        w.terrain(map.file.dir());
        const auto bytes = map.file.read();
        // image() holds the bytes as the test set them and read() those now on disk. Comparing
        // whole files shows that the edit reached its own byte and no other.
        auto expected = map.file.image();
        // X 10, Y 50 is index 50 * 110 + 10 = 5510.
        expected[5510] = static_cast<uint8_t>(c.stored);
        EXPECT_EQ(bytes, expected) << c.entry;
        EXPECT_TRUE(at_location(w.screen(), 10, 50)) << c.entry;
        EXPECT_TRUE(shows(w.screen(), 5, 20, num(c.stored), kWhite)) << c.entry;
    }
    TerrainMap map;
    MapRun prompt;
    prompt.term.type("a");
    prompt.terrain(map.file.dir());
    EXPECT_TRUE(shows(prompt.screen(), 22, 0, "Enter terrain Level", kWhite));
    EXPECT_TRUE(shows(prompt.screen(), 23, 0, "?"));
}

TEST(MapTerrainEditor, KeysAreLowerCasedAndEscAndCursorKeysDoNothing) {
    TerrainMap map;
    MapRun idle;
    // The m ends the hexadecimal escape. A letter from a to f placed right after \x1b would be
    // taken as part of it and change the key.
    idle.term.type("\x1bmkpbvw{");
    idle.term.press(kKeyUp).press(kKeyDown).press(kKeyLeft).press(kKeyRight);
    idle.terrain(map.file.dir());
    // The script ran out with the editor still open, so none of these keys quit it.
    EXPECT_FALSE(idle.left);
    EXPECT_TRUE(looks_like(idle.screen(), terrain_screen("     0")));

    // The keys are given as functions because PgDn is pressed by its code while the letters are
    // typed. The code 81 is also that of the letter Q, so it quits as a capital Q does.
    const struct { std::string name; std::function<void(ScriptTerminal&)> keys; } quits[] = {
        {"q", [](ScriptTerminal& k) { k.type("q"); }},
        {"Q", [](ScriptTerminal& k) { k.type("Q"); }},
        {"PgDn", [](ScriptTerminal& k) { k.press(81); }},
    };
    for (const auto& q : quits) {
        MapRun w;
        q.keys(w.term);
        w.terrain(map.file.dir());
        EXPECT_TRUE(w.left) << q.name;
        EXPECT_EQ(test::dump(w.screen()), test::dump(Screen{})) << q.name << ": the screen is cleared";
    }

    MapRun capitals;
    // Two steps in X and one in Y lead to X 2, Y 1, where A opens the terrain question and 9
    // answers it.
    capitals.term.type("XXYA9\r");
    capitals.terrain(map.file.dir());
    EXPECT_TRUE(at_location(capitals.screen(), 2, 1));
    EXPECT_EQ(map.file.read()[size_t(G::index(2, 1))], 9);

    MapRun extended;
    // The codes are taken as letters: 83 is S and 65 is A.
    extended.term.press(83).type("0203\r").press(65).type("4\r");  // Del selects, F7 sets the terrain
    extended.terrain(map.file.dir());
    EXPECT_TRUE(at_location(extended.screen(), 2, 3));
    EXPECT_EQ(map.file.read()[size_t(G::index(2, 3))], 4);
}

TEST(MapTerrainEditor, MissingMapFileShowsZerosAndSaysSo) {
    TempFile elsewhere;  // a folder without VK.MAP
    MapRun w;
    w.terrain(elsewhere.dir());
    EXPECT_TRUE(looks_like(w.screen(), terrain_screen("     0", "{m:VK.MAP was not found in the folder " +
                                                                    elsewhere.dir().string() + ".}")));
    MapRun edit;
    // The question is still asked and answered, but the screen must go on showing 0 and not a
    // value that was never stored.
    edit.term.type("a5\r");
    edit.terrain(elsewhere.dir());
    EXPECT_TRUE(shows(edit.screen(), 5, 20, "     0", kWhite));
    EXPECT_TRUE(shows(edit.screen(), 23, 0, "The file is not open: nothing was written.", kLightMagenta));
    // The attempt to write must not create the file.
    EXPECT_FALSE(std::filesystem::exists(elsewhere.dir() / "VK.MAP"));
    MapRun step;
    step.term.type("x");
    step.terrain(elsewhere.dir());
    // Eighty blanks cover the full row, so a remnant of the notice would fail the check.
    EXPECT_TRUE(shows(step.screen(), 23, 0, std::string(80, ' ')));  // said once, on the first screen
}

// ---- Map data editor ----

TEST(MapDataEditor, AsksForTheFileName) {
    // With nothing typed the session stops at the editor's first question.
    MapRun w;
    w.map_data();
    EXPECT_TRUE(shows(w.screen(), 0, 0, "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'", kYellow));
    EXPECT_TRUE(shows(w.screen(), 1, 0, "? "));
}

// A number right-aligned in `width` characters, as the screens show numbers.
std::string field(int value, int width = 6) {
    // Room for the widest field in use, the 12 characters of the offset, and the closing null;
    // snprintf cuts off a longer text instead of overrunning.
    char text[16];
    (void)std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

// The map data editor's screen for the file `name` at a location: its offset, X and Y, the five
// values (supply, control, unknown 1, HQ, unknown 2), the control's name, a notice on row 23.
std::string map_data_screen(const std::string& name, int offset, int x, int y,
                            const std::array<int, 5>& values, const std::string& control = "",
                            const std::string& notice = "") {
    std::string v[5];
    for (size_t i = 0; i < 5; ++i) v[i] = "{w:" + field(values[i]) + "}";
    // The name begins at column 30: the number takes columns 20 to 25 and four blanks follow. A
    // control without a name adds nothing to the row.
    if (!control.empty()) v[1] += "    {w:" + control + "}";
    // Rows count from the title as in terrain_screen, and the blank line before the end keeps the
    // notice on row 23.
    return R"(
{c:Valdremarkton Map Data Editor  - Only Works with Full Size Map}
{c:Map Data File:}      {c:)" + name + R"(}
{c:Offset:}       {w:)" + field(offset, 12) + R"(}
                         {c:X}         {c:Y}
{c:Location:}           {w:)" + field(x) + "}    {w:" + field(y) + R"(}
{c:(a)  Supply Level:}  )" + v[0] + R"(
{c:(b)  Control:}       )" + v[1] + R"(
{c:(c)  Unknown 1:}     )" + v[2] + R"(
{c:(d)  HQ:}            )" + v[3] + R"(
{c:(e)  Unknown 2:}     )" + v[4] + R"(

{y:(x)  Next X}
{y:(z)  Previous X}
{y:(y)  Next Y}
{y:(t)  Previous Y}
{y:(v)  X + 1 Convert to Allied}
{y:(f)  X - 1 Convert to Allied}
{y:(n)  X + 1 Convert to Axis}
{y:(h)  X - 1 Convert to Axis}
{y:(s)  Select Map Location}
{y:(q)  Quit}
{y:(l)  Look at the Whole Map}

)" + notice;
}

// Location 0 of MapData: its control byte 32 has no name.
constexpr std::array<int, 5> kLocation0 = {1, 32, 63, 94, 125};

TEST(MapDataEditor, ScreenOfALocation) {
    MapData md;
    const int i = G::index(5, 12);
    // The marker here would be 107; 103 brings up the name of a side instead. The other planes
    // keep their markers, such as 1325 * 7 % 200 + 1 = 76 for supply.
    md.file.set(size_t(G::plane_offset(G::kPlaneControl, i)), 103);
    md.file.flush();
    MapRun w(md.file.path());
    w.term.type("s0512\r");
    w.map_data();
    // Location 1325: the markers of its planes, Allied control and no HQ name beside the HQ.
    EXPECT_EQ(G::plane_offset(G::kPlaneHq, i), 34325);
    EXPECT_TRUE(looks_like(w.screen(),
                           map_data_screen(md.file.path(), 1325, 5, 12, {76, 103, 138, 169, 200}, "Allied")));

    // It opens on location 0.
    MapRun start(md.file.path());
    start.map_data();
    EXPECT_TRUE(looks_like(start.screen(), map_data_screen(md.file.path(), 0, 0, 0, kLocation0)));
}

TEST(MapDataEditor, ControlNames) {
    // A side is named for exact values and not for a range: 100 and 103 are Allied while 101 has
    // no name. The blanks fill the six columns of the name, so that a stray name would fail the
    // unnamed cases.
    const struct { int stored; const char* shown; } cases[] = {
        {1, "Axis  "}, {100, "Allied"}, {103, "Allied"}, {0, "      "}, {2, "      "}, {101, "      "},
    };
    for (const auto& c : cases) {
        MapData md;
        md.file.set(size_t(G::plane_offset(G::kPlaneControl, 0)), static_cast<uint8_t>(c.stored));
        md.file.flush();
        MapRun w(md.file.path());
        w.map_data();
        EXPECT_TRUE(shows(w.screen(), 6, 20, num(c.stored))) << c.stored;
        // Starting at column 26 also checks the four blanks between the number and the name.
        EXPECT_TRUE(shows(w.screen(), 6, 26, std::string("    ") + c.shown)) << c.stored;
    }
}

TEST(MapDataEditor, SteppingAndTypedLocationsMatchTheTerrainEditor) {
    MapData md;
    for (const StepCase& c : kSteps) {
        MapRun w(md.file.path());
        w.term.type(std::string("s") + c.start + "\r" + c.key);
        w.map_data();
        const int i = G::index(c.x, c.y);
        EXPECT_TRUE(at_location(w.screen(), c.x, c.y)) << c.start << " " << c.key;
        // The offset shown is the index within a plane and not a position in the file: X 7, Y 1
        // shows 117.
        EXPECT_TRUE(shows(w.screen(), 2, 14, Console::format_long(i))) << c.start << " " << c.key;
        // This loop checks the last plane and the next loop the first, so both ends of the file
        // are read.
        EXPECT_TRUE(shows(w.screen(), 9, 20, num(marker(G::kPlaneUnknown2, i)))) << c.start << " " << c.key;
    }
    for (const TypedCase& c : kTyped) {
        MapRun w(md.file.path());
        w.term.type(std::string("s") + c.entry + "\r");
        w.map_data();
        const int i = G::index(c.x, c.y);
        EXPECT_TRUE(at_location(w.screen(), c.x, c.y)) << c.entry;
        EXPECT_TRUE(shows(w.screen(), 5, 20, num(marker(G::kPlaneSupply, i)))) << c.entry;
    }
    // Moving about must leave the file as it was, which is also why all the sessions above can
    // share it.
    EXPECT_EQ(md.file.read(), md.file.image());
}

TEST(MapDataEditor, ConvertKeysStepThenHandTheLocationToASide) {
    // x and y are where the step ends, and side is the control byte stored there.
    struct Case { const char* start; std::string keys; int x, y, side; };
    // The step comes first, and the location reached is converted. From X 0, Y 6 the h key takes
    // index 660 to 659, which is 5 * 110 + 109.
    const std::vector<Case> cases = {
        {"10905", "n", 0, 6, 1},      // off the row end onto the next row, Axis
        {"10999", "v", 0, 0, 103},    // the last location wraps to 0, Allied
        {"0", "f", 0, 0, 103},        // location 0 stays, and is converted
        {"0", "h", 0, 0, 1},
        {"100", "f", 0, 0, 103},
        {"6", "h", 109, 5, 1},        // back off the row start onto the row above
        {"4020", "V", 41, 20, 103},   // capitals convert too
        {"4020", "N", 41, 20, 1},
    };
    for (const Case& c : cases) {
        // Each conversion writes to the file, so the cases cannot share one.
        MapData md;
        MapRun w(md.file.path());
        w.term.type(std::string("s") + c.start + "\r" + c.keys);
        w.map_data();
        const int i = G::index(c.x, c.y);
        EXPECT_TRUE(at_location(w.screen(), c.x, c.y)) << c.start << " " << c.keys;
        // One changed byte is expected. Comparing whole files shows that a location stepped away
        // from keeps its control.
        auto expected = md.file.image();
        expected[size_t(G::plane_offset(G::kPlaneControl, i))] = static_cast<uint8_t>(c.side);
        EXPECT_EQ(md.file.read(), expected) << c.start << " " << c.keys;
        EXPECT_TRUE(shows(w.screen(), 6, 20, num(c.side), kWhite)) << c.start << " " << c.keys;
        EXPECT_TRUE(shows(w.screen(), 6, 30, c.side == 1 ? "Axis" : "Allied", kWhite))
            << c.start << " " << c.keys;
    }
    // Up arrives as "H" and converts backwards to the Axis.
    MapData md;
    MapRun up(md.file.path());
    up.term.type("s0203\r").press(kKeyUp);
    up.map_data();
    EXPECT_TRUE(at_location(up.screen(), 1, 3));
    EXPECT_EQ(md.file.read()[size_t(G::plane_offset(G::kPlaneControl, G::index(1, 3)))], 1);
}

TEST(MapDataEditor, HoldingVConvertsTheWholeMapAndComesBackToZero) {
    MapData md;
    MapRun w(md.file.path());
    // The first press converts location 1, and the last, number 11000, wraps round to 0 and
    // converts that, so each location is reached once.
    w.term.type(std::string(size_t(G::kCells), 'v'));
    w.map_data();
    EXPECT_TRUE(shows(w.screen(), 2, 14, "           0"));
    auto expected = md.file.image();
    for (int i = 0; i < G::kCells; ++i) expected[size_t(G::plane_offset(G::kPlaneControl, i))] = 103;
    EXPECT_EQ(md.file.read(), expected);
}

TEST(MapDataEditor, ControlAnswers) {
    struct Case { const char* answer; int stored; };
    // Command keys work as capitals too, but this answer is taken exactly: a single small g or a.
    const std::vector<Case> cases = {
        {"g", 1}, {"a", 103},
        // Anything else names no side and leaves the byte as it was.
        {"G", 57}, {"A", 57}, {"x", 57}, {"", 57}, {"ga", 57}, {"g ", 57}, {"1", 57},
    };
    for (const Case& c : cases) {
        MapData md;
        const int i = G::index(3, 4);
        // 57 is neither of the two values this question can store, so a byte left alone can be
        // told from one that was written.
        md.file.set(size_t(G::plane_offset(G::kPlaneControl, i)), 57);
        md.file.flush();
        MapRun w(md.file.path());
        w.term.type(std::string("s0304\rb") + c.answer + "\r");
        w.map_data();
        auto expected = md.file.image();
        expected[size_t(G::plane_offset(G::kPlaneControl, i))] = static_cast<uint8_t>(c.stored);
        EXPECT_EQ(md.file.read(), expected) << c.answer;
        EXPECT_TRUE(at_location(w.screen(), 3, 4)) << c.answer;
        EXPECT_TRUE(shows(w.screen(), 6, 20, num(c.stored), kWhite)) << c.answer;
    }
    MapData md;
    MapRun prompt(md.file.path());
    prompt.term.type("b");
    prompt.map_data();
    EXPECT_TRUE(shows(prompt.screen(), 22, 0, "Enter Control 'g' for German, 'a' for Allied", kWhite));
    EXPECT_TRUE(shows(prompt.screen(), 23, 0, "?"));
}

TEST(MapDataEditor, NumberEntriesAreClampedIntoTheirPlane) {
    struct Case { std::string keys; int plane; int stored; };
    // The upper limit depends on the plane: 250 for supply, 249 for HQ and 255, the most a byte
    // holds, for the two unknown ones. The entry 256 tells clamping from cutting off: cast to a
    // byte it would become 0, but 255 is expected.
    const std::vector<Case> cases = {
        {"a300\r", G::kPlaneSupply, 250},   {"a250\r", G::kPlaneSupply, 250},
        {"a-1\r", G::kPlaneSupply, 0},      {"c255\r", G::kPlaneUnknown1, 255},
        {"c256\r", G::kPlaneUnknown1, 255}, {"c0\r", G::kPlaneUnknown1, 0},
        {"d250\r", G::kPlaneHq, 249},       {"d0\r", G::kPlaneHq, 0},
        {"d12\r", G::kPlaneHq, 12},         {"e300\r", G::kPlaneUnknown2, 255},
        {"e-4\r", G::kPlaneUnknown2, 0},    {"D7\r", G::kPlaneHq, 7},
    };
    for (const Case& c : cases) {
        MapData md;
        const int i = G::index(5, 12);
        MapRun w(md.file.path());
        w.term.type("s512\r" + c.keys);
        w.map_data();
        auto expected = md.file.image();
        expected[size_t(G::plane_offset(c.plane, i))] = static_cast<uint8_t>(c.stored);
        EXPECT_EQ(md.file.read(), expected) << c.keys;
        // Planes are numbered in the order of their rows, so supply (0) is on row 5 and HQ (3) on
        // row 8.
        EXPECT_TRUE(shows(w.screen(), 5 + c.plane, 20, num(c.stored), kWhite)) << c.keys;
    }
    // The control question is not listed, because it takes a letter and is checked in
    // ControlAnswers.
    const struct { std::string key; const char* prompt; } prompts[] = {
        {"a", "Enter Supply Level"}, {"c", "Enter Unknown 1"}, {"d", "Enter HQ"}, {"e", "Enter Unknown 2"},
    };
    MapData md;
    // These sessions stop at the question and write nothing, so one file serves them all.
    for (const auto& p : prompts) {
        MapRun w(md.file.path());
        w.term.type(p.key);
        w.map_data();
        EXPECT_TRUE(shows(w.screen(), 22, 0, p.prompt, kWhite)) << p.key;
        EXPECT_TRUE(shows(w.screen(), 23, 0, "?")) << p.key;
    }
    // F7 arrives as "A" and asks for the supply level.
    MapRun f7(md.file.path());
    f7.term.press(65);
    f7.map_data();
    EXPECT_TRUE(shows(f7.screen(), 22, 0, "Enter Supply Level"));
}

TEST(MapDataEditor, KeysThatDoNothingAndQuit) {
    MapData md;
    MapRun idle(md.file.path());
    // The letter h is left out here, and Up below, because both convert a location in this editor.
    // The g ends the hexadecimal escape, being the first letter that is no hexadecimal digit.
    idle.term.type("\x1bgijkmopruw{");
    idle.term.press(kKeyRight).press(kKeyLeft).press(kKeyDown);
    idle.map_data();
    EXPECT_FALSE(idle.left);
    EXPECT_TRUE(looks_like(idle.screen(), map_data_screen(md.file.path(), 0, 0, 0, kLocation0)));
    EXPECT_EQ(md.file.read(), md.file.image());

    const struct { std::string name; std::function<void(ScriptTerminal&)> keys; } quits[] = {
        {"q", [](ScriptTerminal& k) { k.type("q"); }},
        {"Q", [](ScriptTerminal& k) { k.type("Q"); }},
        {"PgDn", [](ScriptTerminal& k) { k.press(81); }},
    };
    for (const auto& q : quits) {
        MapRun w(md.file.path());
        q.keys(w.term);
        w.map_data();
        EXPECT_TRUE(w.left) << q.name;
        EXPECT_EQ(test::dump(w.screen()), test::dump(Screen{})) << q.name;
    }
}

TEST(MapDataEditor, ShortFileReadsZerosPastItsEnd) {
    // The file ends at byte 11000, where the control plane would begin, so four of the five planes
    // have no bytes.
    TempFile md(size_t(G::kPlaneSize), "SHORT.MD");  // the supply plane only
    // Supply is the first plane, so its offset is the index itself.
    md.set(size_t(G::index(5, 12)), 77);
    md.flush();
    MapRun w(md.path());
    w.term.type("s512\r");
    w.map_data();
    EXPECT_TRUE(shows(w.screen(), 5, 20, "    77"));
    // Rows 6 to 9 show the four planes that lie past the end.
    for (int row = 6; row <= 9; ++row) EXPECT_TRUE(shows(w.screen(), row, 20, "     0")) << row;

    // An edit there writes its byte at its offset, lengthening the file; the gap reads as zeros.
    MapRun edit(md.path());
    edit.term.type("s512\rd9\r");
    edit.map_data();
    const auto bytes = md.read();
    // HQ is plane 3, so the byte goes to 3 * 11000 + 1325 = 34325 and the file becomes 34326 bytes
    // long.
    const size_t at = size_t(G::plane_offset(G::kPlaneHq, G::index(5, 12)));
    // ASSERT, because the lines below index up to this position and must not run on a shorter
    // vector.
    ASSERT_EQ(bytes.size(), at + 1);
    EXPECT_EQ(bytes[at], 9);
    // The gap is bytes 11000 to 34324. The supply plane before it is left out, since it holds the
    // 77.
    EXPECT_TRUE(std::all_of(bytes.begin() + G::kPlaneSize, bytes.begin() + long(at),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(shows(edit.screen(), 8, 20, "     9"));
}

TEST(MapDataEditor, MissingFileShowsZerosAndSaysSo) {
    // Supplies only a folder to look in; NONE.MD does not exist there.
    TempFile t;
    const std::string missing = (t.dir() / "NONE.MD").string();
    MapRun w(missing);
    w.map_data();
    // The words after the colon are the system's own text for a missing file.
    const std::string notice = "{m:The file could not be opened: No such file or directory.}";
    EXPECT_TRUE(looks_like(w.screen(), map_data_screen(missing, 0, 0, 0, {0, 0, 0, 0, 0}, "", notice)));
    MapRun convert(missing);
    convert.term.type("v");
    convert.map_data();
    // The control must stay at 0 and not show the 103 that could not be stored.
    EXPECT_TRUE(shows(convert.screen(), 6, 20, "     0", kWhite));
    EXPECT_TRUE(shows(convert.screen(), 23, 0, "The file is not open: nothing was written.", kLightMagenta));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace vk
