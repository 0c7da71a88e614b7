// SPDX-License-Identifier: MIT
// The whole-map view of both map editors through the scripted terminal: its screen and looks, the
// keys that move, the brush's bytes, the planes, the marks and their names, and the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editors/editors.h"
#include "editors/map_view.h"
#include "helpers.h"
#include "map_files.h"
#include "scenario/layout.h"
#include "scenario/map_scheme.h"
#include "scenario/mapgrid.h"
#include "scenario/write_policy.h"

namespace vk {
namespace {

namespace G = mapgrid;
namespace L = layout;
using mapscheme::Look;
using mapscheme::Plane;

// The tests compare row 24 with this text exactly, so a change to the editor's key line has to be
// made here too.
constexpr const char* kTerrainKeys =
    "Space/Shift+arrows paint  = value  c/u cities/units  Enter go there  Esc back";
constexpr const char* kMapDataKeys =
    "Space/Shift+arrows paint  = value  Tab/1-5 plane  c/u marks  Enter go  Esc back";

// The folder of the three files, every mark shown; the terrain editor opens VK.MAP there.
struct MapFolder : test::MapFiles {
    // Which marks are shown is state that outlives a run of the editor. It is reset here and in
    // the destructor, so a test that hides cities or units can't affect the next one.
    MapFolder() {
        mapview::show_all_marks();
        flush();
    }
    ~MapFolder() { mapview::show_all_marks(); }
    MapFolder(const MapFolder&) = delete;
    MapFolder& operator=(const MapFolder&) = delete;
    // Changes the bytes in memory only: call flush() before a run, or the editor won't see them.
    // The cast keeps the low byte, so 200 is stored as that byte even where char is signed.
    void set_terrain(int x, int y, int v) { terrain[size_t(G::index(x, y))] = static_cast<char>(v); }
    // Works as set_terrain does, on the plane's own stretch of the map data bytes.
    void set_data(int plane, int x, int y, int v) {
        mapdata[size_t(G::plane_offset(plane, G::index(x, y)))] = static_cast<char>(v);
    }
};

// A run of the terrain editor, or, given the folder, of the map data editor on its DATA.MD (the
// file's name is then the first thing typed).
struct ViewRun : test::EditorRun {
    ViewRun() = default;
    // The file name has to be queued at construction, ahead of the keys a test adds, because the
    // editor asks for it first.
    explicit ViewRun(const MapFolder& data) { term.type(data.path("DATA.MD").string() + "\r"); }
    // The terrain editor looks for VK.MAP in the current folder, so the run happens inside the
    // test folder, which `here` holds until the run returns. An empty scenario means the folder's
    // own file.
    void terrain(const MapFolder& f, const std::string& scenario = "") {
        test::InFolder here(f.scenario.dir());
        run(EDITMAP, scenario.empty() ? f.scenario.path() : scenario);
    }
    void map_data(const MapFolder& f) { run(MAP, f.scenario.path()); }
    // Returns the run itself so that a script can be chained. The whole script is queued before
    // terrain() or map_data() starts the editor.
    ViewRun& type(std::string_view text) {
        term.type(text);
        return *this;
    }
    ViewRun& press(int scan) {
        term.press(scan);
        return *this;
    }
};

// Swaps the two halves of the attribute: white on blue, 0x1F, becomes 0xF1.
uint8_t reversed(uint8_t attr) { return static_cast<uint8_t>((attr & 15) << 4 | attr >> 4); }

// The cell at (row, col) shows the look, in reverse when it is the cursor's.
::testing::AssertionResult shows_look(const Screen& s, int row, int col, Look look, bool cursor = false) {
    const ScreenCell c = s.at(row, col);
    const uint8_t attr = cursor ? reversed(look.attr()) : look.attr();
    if (c.ch == look.glyph && c.attr == attr) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << row << ", " << col << ") holds glyph " << int(c.ch) << " attr " << int(c.attr)
           << ", expected glyph " << int(look.glyph) << " attr " << int(attr);
}

// The location line and where the terminal cursor stands.
::testing::AssertionResult at(const Screen& s, int x, int y, int row, int col) {
    const std::string line = test::row_text(s, 23);
    const std::string want = "X " + std::to_string(x) + " Y " + std::to_string(y) + "  ";
    // A search limited to position 0 tests for a prefix. The two spaces that end the wanted text
    // keep Y 1 from matching Y 10.
    if (line.rfind(want, 0) != 0) return ::testing::AssertionFailure() << "row 23: " << line;
    // These are screen places, counted from 0. Row 0 holds the title, so the map's first visible
    // row is screen row 1.
    if (s.row != row || s.col != col)
        return ::testing::AssertionFailure() << "the cursor stands at (" << s.row << ", " << s.col << ")";
    return ::testing::AssertionSuccess();
}

// The text in its colour at (row, col), and nothing after it on the row.
::testing::AssertionResult shows_alone(const Screen& s, int row, int col, const std::string& text, int fg) {
    // The first failure is returned as it is, so the message tells whether the text or the blank
    // rest of the row was wrong.
    if (auto r = shows(s, row, col, text, fg); !r) return r;
    const size_t end = static_cast<size_t>(col) + text.size();
    // Pads to the screen's right edge: a 10-letter text at column 40 must be followed by 30
    // spaces. This catches the tail of a longer text drawn there before.
    return shows(s, row, static_cast<int>(end), std::string(size_t(kCols) - end, ' '));
}

Look terrain_look(int v) { return mapscheme::look_of(Plane::Terrain, v); }

TEST(MapView, TheTerrainViewShowsEveryLevelInItsLook) {
    MapFolder f;
    for (int x = 0; x < 56; ++x) f.set_terrain(x, 0, x);
    f.set_terrain(56, 0, 200);  // a level no entry stores
    // Map row 21 is the 22nd and last one visible, on screen row 22. The values run down from 55
    // to 0, then start again at 55 for X 56 and reach 32 at X 79.
    for (int x = 0; x < 80; ++x) f.set_terrain(x, 21, 55 - x % 56);  // the window's last row
    f.set_terrain(80, 0, 9);  // just outside the window
    f.flush();
    ViewRun w;
    w.type("l");
    w.terrain(f);
    const Screen& s = w.screen();
    EXPECT_TRUE(shows(s, 0, 0, "Whole Map: Terrain", kLightCyan));
    // The title takes 18 of the 80 columns; the other 62 must be blank when no mark is under the
    // cursor.
    EXPECT_EQ(test::row_text(s, 0).substr(18), std::string(62, ' '));
    EXPECT_TRUE(shows_look(s, 1, 0, terrain_look(0), true));
    for (int x = 1; x < 56; ++x) EXPECT_TRUE(shows_look(s, 1, x, terrain_look(x))) << x;
    EXPECT_TRUE(shows_look(s, 1, 56, terrain_look(200)));
    EXPECT_NE(terrain_look(200), terrain_look(55));
    for (int x = 0; x < 80; ++x) EXPECT_TRUE(shows_look(s, 22, x, terrain_look(55 - x % 56))) << x;
    // A cell the test never set, in the middle of the window, shows level 0.
    EXPECT_TRUE(shows_look(s, 5, 40, terrain_look(0)));
    EXPECT_TRUE(shows_alone(s, 23, 0, "X 0 Y 0  Terrain 0", kWhite));
    EXPECT_TRUE(shows(s, 24, 0, kTerrainKeys, kYellow));
    EXPECT_LE(std::string(kTerrainKeys).size(), 79u);
    EXPECT_TRUE(at(s, 0, 0, 1, 0));
    // Looking at the map must leave the file byte for byte as it was.
    EXPECT_EQ(MapFolder::read(f.path("VK.MAP")), f.terrain);
}

TEST(MapView, TheCursorMovesToTheEdgesAndTheWindowFollowsIt) {
    MapFolder f;
    // One step right changes the level by 1 and one step down by 3, modulo 56, so a window that is
    // off by a row or a column shows different levels in its corners.
    for (int i = 0; i < G::kCells; ++i)
        f.terrain[size_t(i)] = static_cast<char>((G::x_of(i) + 3 * G::y_of(i)) % 56);
    f.flush();
    constexpr int Up = kKeyUp, D = kKeyDown, Lt = kKeyLeft, R = kKeyRight;
    constexpr int Home = kScanHome, End = kScanEnd, PgUp = kScanPageUp, PgDn = kScanPageDown;
    struct Case {
        const char* what;
        std::string start;  // typed at the terrain editor before "l"
        std::vector<int> keys;
        int x, y, row, col;
    };
    // The map is 110 by 100 and the window 80 by 22. Five PgDn would reach Y 110 and stop at 99,
    // with Y 78 at the top; PgUp then goes to 77, just above that, so the window moves up one and
    // the cursor lands on row 1. Opened on X 100, a centred window would pass the right edge, so
    // it starts at X 30 and the cursor is at column 70. Opened on Y 50 it starts at Y 39, which
    // gives row 12.
    const std::vector<Case> cases = {
        {"right", "", {R}, 1, 0, 1, 1},
        {"left and up stop at the edge", "", {Lt, Up}, 0, 0, 1, 0},
        {"down three", "", {D, D, D}, 0, 3, 4, 0},
        {"End", "", {End}, 109, 0, 1, 79},
        {"End, then right stops", "", {End, R}, 109, 0, 1, 79},
        {"End and Home", "", {End, Home}, 0, 0, 1, 0},
        {"PgDn", "", {PgDn}, 0, 22, 22, 0},
        {"PgDn to the last row", "", {PgDn, PgDn, PgDn, PgDn, PgDn}, 0, 99, 22, 0},
        {"down stops at the last row", "", {PgDn, PgDn, PgDn, PgDn, PgDn, D}, 0, 99, 22, 0},
        {"PgUp after the last row", "", {PgDn, PgDn, PgDn, PgDn, PgDn, PgUp}, 0, 77, 1, 0},
        {"PgUp to the first row", "", {D, D, PgUp}, 0, 0, 1, 0},
        {"right 80 scrolls one column", "", std::vector<int>(80, R), 80, 0, 1, 79},
        {"typed P is Down", "", {'P'}, 0, 1, 2, 0},
        {"opened on X 100 Y 50: centred, within the edges", "s10050\r", {}, 100, 50, 12, 70},
        {"opened on X 50 Y 50, left", "s5050\r", {Lt}, 49, 50, 12, 39},
        {"opened on X 5 Y 98", "s598\r", {}, 5, 98, 21, 5},
    };
    for (const Case& c : cases) {
        ViewRun w;
        // The start keys run in the terrain editor first, so the view opens on the location they
        // chose.
        w.type(c.start + "l");
        for (int k : c.keys) {
            if (k == 'P')
                w.type("P");
            else
                w.press(k);
        }
        w.terrain(f);
        const Screen& s = w.screen();
        // The window's origin is worked out below from the expected place, which only holds if the
        // cursor really is there. A wrong place therefore ends the test at once.
        ASSERT_TRUE(at(s, c.x, c.y, c.row, c.col)) << c.what;
        // The window is where the cursor's place on the screen says: its top left cell shows it.
        const int wx = c.x - c.col, wy = c.y - (c.row - 1);
        // The last argument is true when the cursor stands on this corner, since the cell is then
        // drawn in reverse, as after PgUp to the first row.
        EXPECT_TRUE(shows_look(s, 1, 0, terrain_look((wx + 3 * wy) % 56), c.row == 1 && c.col == 0))
            << c.what;
        EXPECT_TRUE(
            shows_look(s, 22, 79, terrain_look((wx + 79 + 3 * (wy + 21)) % 56), c.row == 22 && c.col == 79))
            << c.what;
        EXPECT_TRUE(shows_look(s, c.row, c.col, terrain_look((c.x + 3 * c.y) % 56), true)) << c.what;
    }
}

TEST(MapView, EnterGoesToTheCursorAndEscOrLGoBack) {
    MapFolder f;
    f.set_terrain(2, 1, 42);
    f.flush();
    // The terrain editor's own screen shows X and Y in fields six characters wide, and its menu
    // line proves that the view has closed.
    auto classic_at = [](const Screen& s, int x, int y) {
        return test::text_at(s, 4, 20, 6) == num(x) && test::text_at(s, 4, 30, 6) == num(y) &&
               shows(s, 12, 0, "(l)  Look at the Whole Map", kYellow);
    };
    ViewRun enter;
    // Two steps right and one down reach X 2 Y 1. The 42 stored there must appear on the terrain
    // editor's screen, so Enter carries over the location and its value.
    enter.type("l").press(kKeyRight).press(kKeyRight).press(kKeyDown).type("\r");
    enter.terrain(f);
    EXPECT_TRUE(classic_at(enter.screen(), 2, 1));
    EXPECT_TRUE(shows(enter.screen(), 5, 20, "    42"));
    for (const char* back : {"\x1b", "l", "L"}) {
        ViewRun w;
        // The view opens on X 10 Y 50 and its cursor moves to X 11 Y 51. Leaving this way drops
        // the move, so the editor is still at X 10 Y 50.
        w.type("s1050\rl").press(kKeyRight).press(kKeyDown).type(back);
        w.terrain(f);
        EXPECT_TRUE(classic_at(w.screen(), 10, 50)) << back;
    }
    // Alt+F5 arrives as "l" and opens the view too.
    ViewRun alt;
    alt.press(108);
    alt.terrain(f);
    EXPECT_TRUE(shows(alt.screen(), 0, 0, "Whole Map: Terrain"));
}

TEST(MapView, TheBrushPaintsTheValueLastStoredOneByteAtATime) {
    MapFolder f;
    ViewRun none;
    // Space finds no brush and sets the notice. Shift+Right then moves first and tries to paint
    // where it arrives, which brings the notice up again.
    none.type("l ").press(kScanShiftRight);
    none.terrain(f);
    EXPECT_TRUE(
        shows_alone(none.screen(), 23, 0, "No value to paint yet: enter one with = first.", kLightMagenta));
    EXPECT_EQ(none.screen().col, 1) << "Shift+Right still moves";
    EXPECT_EQ(MapFolder::read(f.path("VK.MAP")), f.terrain);
    ViewRun gone;
    // A plain move after the notice must bring the location line back.
    gone.type("l ").press(kKeyRight);
    gone.terrain(f);
    EXPECT_TRUE(shows(gone.screen(), 23, 0, "X 1 Y 0  Terrain 0", kWhite)) << "the notice is said once";

    // The terrain entry stores 7 at X 0 and makes it the brush: Space paints X 1, Shift+Right X 2,
    // Shift+Down X 2 Y 1.
    ViewRun brush;
    brush.type("a7\rl").press(kKeyRight).type(" ").press(kScanShiftRight).press(kScanShiftDown);
    // Enter returns to the terrain editor at X 2 Y 1, the last painted location, so the 7 shown
    // there was read back through the ordinary screen.
    brush.type("\r");
    brush.terrain(f);
    auto expected = f.terrain;
    for (int i : {G::index(0, 0), G::index(1, 0), G::index(2, 0), G::index(2, 1)}) expected[size_t(i)] = 7;
    // The whole file is compared, so a paint that touched a neighbouring byte would fail as well.
    EXPECT_EQ(MapFolder::read(f.path("VK.MAP")), expected);
    EXPECT_TRUE(shows(brush.screen(), 5, 20, "     7"));

    // "=" asks on the location line, clamps as the terrain entry does, paints and becomes the brush.
    MapFolder g;
    ViewRun ask;
    // The script ends with the question still open, which leaves the prompt on the screen to be
    // checked.
    ask.type("l=");
    ask.terrain(g);
    EXPECT_TRUE(shows(ask.screen(), 23, 0, "Paint value: ?", kWhite));
    ViewRun value;
    // 60 is clamped to 55 and stored at X 0 Y 0. Down and Space store the same value at Y 1.
    // Shift+Left can't leave column 0, so the cursor stays at X 0 Y 1 and no third byte changes.
    value.type("l=60\r").press(kKeyDown).type(" ").press(kScanShiftLeft);
    value.terrain(g);
    expected = g.terrain;
    expected[size_t(G::index(0, 0))] = expected[size_t(G::index(0, 1))] = 55;
    EXPECT_EQ(MapFolder::read(g.path("VK.MAP")), expected);
    EXPECT_TRUE(shows(value.screen(), 23, 0, "X 0 Y 1  Terrain 55", kWhite));
    // Esc gives the entry up: nothing is written and there is still no brush.
    MapFolder h;
    ViewRun cancel;
    // The Space after Esc is the real check: had the abandoned 9 become the brush, it would be
    // painted here.
    cancel.type("l=9\x1b ");
    cancel.terrain(h);
    EXPECT_EQ(MapFolder::read(h.path("VK.MAP")), h.terrain);
    EXPECT_TRUE(shows(cancel.screen(), 23, 0, "No value to paint yet"));
}

TEST(MapView, APaintGoesThroughTheWriteRulesAndSkipsALocationThatHoldsTheValue) {
    MapFolder f;
    f.set_terrain(1, 0, 5);
    f.flush();
    // The policy applies to the whole process, so it is put back once both runs are over, before
    // later tests write files.
    set_write_policy({.read_only = true});
    ViewRun refused;
    // X 0 holds 0, so storing 5 needs a write and the refusal is shown.
    refused.type("l=5\r");
    refused.terrain(f);
    EXPECT_TRUE(shows(refused.screen(), 23, 0, "The file is open for reading only: nothing was written.",
                      kLightMagenta));
    ViewRun holds;
    // X 1 already holds 5. With the file still read-only, a write attempt would bring up the
    // refusal, so the plain location line shows that none was made.
    holds.type("l").press(kKeyRight).type("=5\r");
    holds.terrain(f);
    set_write_policy({});
    EXPECT_TRUE(shows(holds.screen(), 23, 0, "X 1 Y 0  Terrain 5", kWhite)) << "no write was tried";
    EXPECT_EQ(MapFolder::read(f.path("VK.MAP")), f.terrain);
}

TEST(MapView, TheMapDataViewStepsThroughItsFivePlanes) {
    MapFolder f;
    // The values of both sides, then three that belong to neither; 2 and 101 sit right beside a
    // side's value.
    const int controls[] = {1, 100, 103, 0, 2, 101};
    for (int x = 0; x < 6; ++x) f.set_data(G::kPlaneControl, x, 0, controls[x]);
    // Steps of 13 run from 0 to 247, across nearly the whole ramp. X 0 is then set to 50 so that
    // its value shows on the location line.
    for (int x = 0; x < 20; ++x) f.set_data(G::kPlaneSupply, x, 0, x * 13);
    f.set_data(G::kPlaneSupply, 0, 0, 50);
    f.set_data(G::kPlaneUnknown1, 0, 0, 3);
    f.set_data(G::kPlaneHq, 0, 0, 5);
    f.set_data(G::kPlaneUnknown2, 0, 0, 255);
    f.flush();

    ViewRun first(f);
    first.type("l");
    first.map_data(f);
    const Screen& s = first.screen();
    EXPECT_TRUE(shows(s, 0, 0, "Whole Map: Control", kLightCyan));
    EXPECT_TRUE(shows_alone(s, 23, 0, "X 0 Y 0  Supply 50  Control 1 Axis  Unknown 1 3  HQ 5  Unknown 2 255",
                            kWhite));
    EXPECT_TRUE(shows(s, 24, 0, kMapDataKeys, kYellow));
    EXPECT_LE(std::string(kMapDataKeys).size(), 79u);
    for (int x = 0; x < 6; ++x)
        EXPECT_TRUE(shows_look(s, 1, x, mapscheme::look_of(Plane::Control, controls[x]), x == 0)) << x;

    struct Case {
        std::vector<Key> keys;
        const char* title;
    };
    // Tab is an ordinary character, while Shift+Tab comes as a scan code, which the second member
    // marks.
    const Key tab{kKeyTab}, back{kScanShiftTab, true};
    // Keys 1 to 5 stand for Supply, Control, Unknown 1, HQ and Unknown 2, and the view opens on
    // Control. Tab follows that order and wraps, so four of them end on Supply; Shift+Tab goes the
    // other way, from Supply to Unknown 2. The key 6 has no plane and changes nothing.
    const std::vector<Case> cases = {
        {{tab}, "Unknown 1"},
        {{tab, tab}, "HQ"},
        {{tab, tab, tab}, "Unknown 2"},
        {{tab, tab, tab, tab}, "Supply Level"},
        {{back}, "Supply Level"},
        {{back, back}, "Unknown 2"},
        {{Key{'1'}}, "Supply Level"},
        {{Key{'3'}}, "Unknown 1"},
        {{Key{'4'}}, "HQ"},
        {{Key{'5'}, tab}, "Supply Level"},
        {{Key{'6'}}, "Control"},
    };
    for (const Case& c : cases) {
        // The plane shown last is remembered only within one run, so a new run for each case
        // starts from Control again.
        ViewRun w(f);
        w.type("l");
        for (const Key& k : c.keys) w.term.key(k);
        w.map_data(f);
        EXPECT_TRUE(shows(w.screen(), 0, 0, std::string("Whole Map: ") + c.title)) << c.title;
    }
    // Supply: a ramp by value; the location line shows the side's name only for 1, 100 and 103.
    ViewRun supply(f);
    supply.type("l1").press(kKeyRight).press(kKeyRight).press(kKeyRight);
    supply.map_data(f);
    for (int x = 0; x < 20; ++x)
        EXPECT_TRUE(shows_look(supply.screen(), 1, x, mapscheme::look_of(Plane::Supply, x == 0 ? 50 : x * 13),
                               x == 3))
            << x;
    EXPECT_TRUE(
        shows(supply.screen(), 23, 0, "X 3 Y 0  Supply 39  Control 0  Unknown 1 0  HQ 0  Unknown 2 0 "));

    // The view opens on the plane it showed last, until the editor is left.
    ViewRun again(f);
    // Shift+Tab goes from Control to Supply, Esc closes the view, and the second l must open it on
    // Supply.
    again.type("l").press(kScanShiftTab).type("\x1bl");
    again.map_data(f);
    EXPECT_TRUE(shows(again.screen(), 0, 0, "Whole Map: Supply Level"));
    EXPECT_EQ(MapFolder::read(f.path("DATA.MD")), f.mapdata);
}

TEST(MapView, TheMapDataBrushesComeFromTheEntriesTheConvertKeysAndTheView) {
    struct Case {
        const char* what;
        std::string keys;
        // The plane that the written values belong to, which isn't always the one the view shows
        // at the end.
        int plane;
        std::vector<std::pair<int, int>> written;  // location, value
    };
    const int i1 = G::index(1, 0), i2 = G::index(2, 0);
    // A typed M moves right and Space paints. After v or h the first paint lands on X 1, and
    // location 0 keeps its value. An answer of G stores nothing and sets no brush, so the Space
    // after it does nothing. In the last case 9 becomes the Supply brush; key 2 switches to
    // Control, which has no brush yet, so only the 9 stored by the entry is written.
    const std::vector<Case> cases = {
        {"v converts and makes 103 the control brush", "vl M ", G::kPlaneControl, {{i1, 103}, {i2, 103}}},
        {"h makes 1 the brush", "xxhl M ", G::kPlaneControl, {{i1, 1}, {i2, 1}}},
        {"the control entry's g", "bg\rlM ", G::kPlaneControl, {{0, 1}, {i1, 1}}},
        {"= in the control plane takes a", "l=a\rM ", G::kPlaneControl, {{0, 103}, {i1, 103}}},
        {"= in the control plane takes g", "l=g\r", G::kPlaneControl, {{0, 1}}},
        {"any other answer stores nothing", "l=G\r ", G::kPlaneControl, {}},
        {"the supply entry's clamp", "a300\rl1M ", G::kPlaneSupply, {{0, 250}, {i1, 250}}},
        {"the HQ entry's clamp in the view", "l4=250\rM ", G::kPlaneHq, {{0, 249}, {i1, 249}}},
        {"each plane its own brush", "a9\rl2 ", G::kPlaneSupply, {{0, 9}}},
    };
    for (const Case& c : cases) {
        MapFolder f;
        ViewRun w(f);
        w.type(c.keys);
        w.map_data(f);
        auto expected = f.mapdata;
        // Starts from the original bytes and changes just the listed ones, so a paint into the
        // wrong plane shows up as a difference.
        for (auto [i, v] : c.written) expected[size_t(G::plane_offset(c.plane, i))] = static_cast<char>(v);
        EXPECT_EQ(MapFolder::read(f.path("DATA.MD")), expected) << c.what;
    }
}

TEST(MapView, CitiesAndUnitsAreMarkedAndNamedOnRowZero) {
    MapFolder f;
    f.city(12, 3, 0, "Minsk");
    f.city(2, 8, 1, "Kiev");
    // One counter stands for two things here: unit 5 and HQ 5, each with its own name. With Minsk
    // on the same location, the name line shows the unit and +2 for the other two.
    f.counter(5, 3, 0);
    f.scenario.set_text(size_t(L::corps_name.at(5)), "Pz Corps");
    f.scenario.set_text(size_t(L::hq_name.at(5)), "Army N");
    f.counter(201, 6, 0);
    f.flush();
    const Look city = mapscheme::mark_look(mapscheme::Mark::City);
    const Look unit = mapscheme::mark_look(mapscheme::Mark::Unit);
    const Look ground = terrain_look(0);
    struct Case {
        const char* what;
        std::string keys;  // after "l"
        // Named by map X and Y; on the screen each is one row lower, below the title.
        Look at_3_0, at_6_0, at_8_1;
        std::string name;
    };
    // Three M reach X 3, six reach X 6, and eight with a P reach X 8 Y 1. Where things share a
    // location, the unit's look and name win over the city's. With cities hidden, the count at X 3
    // drops to +1, the HQ.
    const std::vector<Case> cases = {
        {"a unit over a city", "MMM", unit, unit, city, "Unit 5 Pz Corps +2"},
        {"a counter past the units", "MMMMMM", unit, unit, city, "Counter 201"},
        {"a city", "MMMMMMMMP", unit, unit, city, "City 2 Kiev"},
        {"cities hidden", "cMMM", unit, unit, ground, "Unit 5 Pz Corps +1"},
        {"units hidden", "uMMM", city, ground, city, "City 12 Minsk"},
        {"both hidden", "cuMMM", ground, ground, ground, ""},
        {"hidden and shown again", "ccMMM", unit, unit, city, "Unit 5 Pz Corps +2"},
        {"nothing there", "M", unit, unit, city, ""},
    };
    for (const Case& c : cases) {
        // Hidden marks stay hidden from one run to the next, so without this a case would start
        // with the choice of the one before.
        mapview::show_all_marks();
        ViewRun w;
        w.type("l" + c.keys);
        w.terrain(f);
        const Screen& s = w.screen();
        // An empty name still checks something: the row must be blank from column 40 on.
        EXPECT_TRUE(shows_alone(s, 0, 40, c.name, kLightGreen)) << c.what;
        // The cursor's place is read from the screen, because a marked cell under it is drawn in
        // reverse.
        const int cx = s.col, cy = s.row;
        EXPECT_TRUE(shows_look(s, 1, 3, c.at_3_0, cx == 3 && cy == 1)) << c.what;
        EXPECT_TRUE(shows_look(s, 1, 6, c.at_6_0, cx == 6 && cy == 1)) << c.what;
        EXPECT_TRUE(shows_look(s, 2, 8, c.at_8_1, cx == 8 && cy == 2)) << c.what;
    }
    // The choice is kept for the run: the next view, in the other editor, has the cities hidden.
    mapview::show_all_marks();
    ViewRun hide;
    hide.type("lc\x1b");
    hide.terrain(f);
    ViewRun next(f);
    next.type("l");
    next.map_data(f);
    // The map data here holds zeros, so the hidden city leaves the Control look of 0. The unit
    // checked next is still drawn: hiding one kind doesn't hide the other.
    EXPECT_TRUE(shows_look(next.screen(), 2, 8, mapscheme::look_of(Plane::Control, 0)));
    EXPECT_TRUE(shows_look(next.screen(), 1, 3, unit));
}

TEST(MapView, AScenarioFileThatCannotBeReadIsSaidOnceAndShowsNoMarks) {
    MapFolder f;
    // This city is in the folder's own scenario file, which neither run below is given. If that
    // file were read in place of the missing one, X 1 would show a mark.
    f.city(3, 1, 0, "Riga");
    f.flush();
    const std::string missing = (f.scenario.dir() / "NONE.OB").string();
    ViewRun w;
    w.type("l");
    w.terrain(f, missing);
    EXPECT_TRUE(shows(w.screen(), 0, 40, "The scenario file could not be read.", kLightMagenta));
    ViewRun later;
    later.type("l").press(kKeyRight);
    later.terrain(f, missing);
    // The first key clears the message and it doesn't come back, so the right half of row 0 is
    // blank.
    EXPECT_TRUE(shows(later.screen(), 0, 40, std::string(40, ' ')));
    // The cursor is on the city's location, yet the cell shows plain ground in reverse.
    EXPECT_TRUE(shows_look(later.screen(), 1, 1, terrain_look(0), true));
}

}  // namespace
}  // namespace vk
