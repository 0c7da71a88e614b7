// SPDX-License-Identifier: MIT
// The view draws from the files at every draw: one read of the plane shown (11000 bytes), one of
// each other plane's byte under the cursor, and one of each scenario column the marks need. It
// writes only the brush's byte, as an entry would.
#include "editors/map_view.h"

#include <algorithm>
#include <utility>

#include "editors/cells.h"
#include "editors/map_screen.h"
#include "editors/record_editor.h"
#include "scenario/map_marks.h"
#include "scenario/mapgrid.h"
#include "scenario/vocab.h"

namespace vk::mapview {

namespace {

namespace G = mapgrid;
using mapscheme::Look;

constexpr int kTitleRow = 0;
constexpr int kNamesCol = 40;
constexpr int kFirstMapRow = 1;
constexpr int kWindowRows = 22;
constexpr int kWindowCols = kCols;
constexpr int kLineRow = 23;
constexpr int kKeysRow = 24;
constexpr int kPageRows = 22;
constexpr int kPromptEntryCol = 13;

constexpr std::string_view kTitle = "Whole Map: ";
constexpr std::string_view kPaintPrompt = "Paint value:";
constexpr std::string_view kNoBrush = "No value to paint yet: enter one with = first.";
constexpr std::string_view kNoScenario = "The scenario file could not be read.";
constexpr std::string_view kKeysOnePlane =
    "Space/Shift+arrows paint  = value  c/u cities/units  Enter go there  Esc back";
constexpr std::string_view kKeysPlanes =
    "Space/Shift+arrows paint  = value  Tab/1-5 plane  c/u marks  Enter go  Esc back";

// Which marks are drawn: both when the view first opens in a run, then as the user left them.
struct Overlays {
    bool cities = true;
    bool units = true;
};
Overlays& overlays() {
    static Overlays shown;
    return shown;
}

struct View {
    Console& con;
    ScenarioFile& map;
    State& state;
    ScenarioFile scenario;
    bool say_no_scenario = false;  // on the first draw only
    int opened_at = 0;
    int x = 0, y = 0;  // the cursor
    int wx = 0, wy = 0;  // the window's first column and row
    std::string notice;  // on the location line at the next draw, in place of the location

    const Plane& plane() const { return state.planes[state.shown]; }
    int cell() const { return G::index(x, y); }
};

void put_text(Screen& s, int row, int col, std::string_view text, uint8_t attr) {
    for (char c : text) {
        if (col >= kCols) break;
        s.at(row, col++) = ScreenCell{static_cast<uint8_t>(c), attr};
    }
}

uint8_t reversed(uint8_t attr) { return static_cast<uint8_t>((attr & 15) << 4 | attr >> 4); }

int byte_of(const std::string& block, int i) {
    return static_cast<size_t>(i) < block.size() ? static_cast<unsigned char>(block[static_cast<size_t>(i)])
                                                 : 0;
}

// The window keeps the cursor inside and never passes the map's edges.
void follow_cursor(View& v) {
    v.wx = std::clamp(v.wx, v.x - kWindowCols + 1, v.x);
    v.wy = std::clamp(v.wy, v.y - kWindowRows + 1, v.y);
    v.wx = std::clamp(v.wx, 0, G::kWidth - kWindowCols);
    v.wy = std::clamp(v.wy, 0, G::kHeight - kWindowRows);
}

std::vector<mapmarks::Thing> things(View& v) {
    if (!v.scenario.is_open() || (!overlays().cities && !overlays().units)) return {};
    return mapmarks::things_on_map(
        [&](int32_t pos, int32_t count) { return v.scenario.read_block(pos, count); }, overlays().cities,
        overlays().units, mapmarks::Place{v.x, v.y});
}

// "X 12 Y 40  Terrain 7", or every plane's value in the map data editor.
std::string location_line(View& v, const std::string& block) {
    std::string line = "X " + std::to_string(v.x) + " Y " + std::to_string(v.y);
    for (size_t k = 0; k < v.state.planes.size(); ++k) {
        const Plane& p = v.state.planes[k];
        const int value =
            k == v.state.shown ? byte_of(block, v.cell()) : read_byte_at(v.map, p.fact->column, v.cell());
        line += "  " + std::string(p.value_word) + " " + std::to_string(value);
        if (p.looks == mapscheme::Plane::Control) {
            const std::string side = vocab::map_control_name(value);
            if (!side.empty()) line += " " + side;
        }
    }
    return line;
}

// What stands under the cursor, the topmost first (units are drawn over cities): the first named
// and how many more there are.
std::string names_at_cursor(const View& v, const std::vector<mapmarks::Thing>& all) {
    std::vector<const mapmarks::Thing*> here;
    for (int pass = 0; pass < 2; ++pass)
        for (const mapmarks::Thing& t : all)
            if (t.x == v.x && t.y == v.y && (mapmarks::mark_of(t) == mapscheme::Mark::Unit) == (pass == 0))
                here.push_back(&t);
    if (here.empty()) return {};
    std::string text = mapmarks::label(*here.front());
    if (here.size() > 1) text += " +" + std::to_string(here.size() - 1);
    return text;
}

// The view drawn from the file. The notice and the word that the scenario could not be read are
// those of the key that asked for this draw: a draw replaced by a later one takes them with it.
void draw(View& v, const std::string& notice, bool say_no_scenario) {
    Console& con = v.con;
    Screen& s = con.screen();
    con.clear_screen();
    const Plane& p = v.plane();
    put_text(s, kTitleRow, 0, std::string(kTitle) + std::string(p.fact->label), kLightCyan);

    const std::string block = v.map.read_block(p.fact->column.at(0), G::kCells);
    const std::vector<mapmarks::Thing> all = things(v);
    // The marks of the window's cells; units drawn over cities.
    std::vector<const Look*> marks(static_cast<size_t>(kWindowRows * kWindowCols), nullptr);
    static const Look kCity = mapscheme::mark_look(mapscheme::Mark::City);
    static const Look kUnit = mapscheme::mark_look(mapscheme::Mark::Unit);
    for (const mapmarks::Thing& t : all) {
        const int r = t.y - v.wy, c = t.x - v.wx;
        if (r < 0 || r >= kWindowRows || c < 0 || c >= kWindowCols) continue;
        const Look*& m = marks[static_cast<size_t>(r * kWindowCols + c)];
        if (m == nullptr || mapmarks::mark_of(t) == mapscheme::Mark::Unit)
            m = mapmarks::mark_of(t) == mapscheme::Mark::City ? &kCity : &kUnit;
    }
    const std::array<Look, 256>& looks = mapscheme::looks_of(p.looks);
    for (int r = 0; r < kWindowRows; ++r) {
        for (int c = 0; c < kWindowCols; ++c) {
            const int mx = v.wx + c, my = v.wy + r;
            const Look* mark = marks[static_cast<size_t>(r * kWindowCols + c)];
            const Look look =
                mark != nullptr ? *mark : looks[static_cast<size_t>(byte_of(block, G::index(mx, my)))];
            const bool cursor = mx == v.x && my == v.y;
            s.at(kFirstMapRow + r, c) = ScreenCell{look.glyph, cursor ? reversed(look.attr()) : look.attr()};
        }
    }

    if (say_no_scenario) {
        put_text(s, kTitleRow, kNamesCol, kNoScenario, kLightMagenta);
    } else {
        put_text(s, kTitleRow, kNamesCol, names_at_cursor(v, all), kLightGreen);
    }
    if (!notice.empty()) {
        put_text(s, kLineRow, 0, notice, kLightMagenta);
    } else {
        put_text(s, kLineRow, 0, location_line(v, block), kWhite);
    }
    put_text(s, kKeysRow, 0, v.state.planes.size() > 1 ? kKeysPlanes : kKeysOnePlane, kYellow);
    con.set_cursor(kFirstMapRow + v.y - v.wy, v.x - v.wx);
}

// One byte, unless the location holds the value already.
void paint(View& v, int value) {
    const Plane& p = v.plane();
    if (read_byte_at(v.map, p.fact->column, v.cell()) == value) return;
    mapscreen::put_byte(v.map, p.fact->column.at(v.cell()), value, v.notice);
}

void paint_brush(View& v) {
    const std::optional<int> brush = v.state.brush[v.state.shown];
    if (!brush) {
        v.notice = kNoBrush;
        return;
    }
    paint(v, *brush);
}

// "=": the value asked for on the location line, read as the field's own entry reads it.
void ask_and_paint(View& v) {
    Console& con = v.con;
    Screen& s = con.screen();
    put_text(s, kLineRow, 0, std::string(kCols, ' '), kWhite);
    put_text(s, kLineRow, 0, kPaintPrompt, kWhite);
    con.set_colour(kWhite);
    con.set_cursor(kLineRow, kPromptEntryCol);
    const std::optional<int> value = mapscreen::enter_value(con, *v.plane().fact);
    if (!value) return;
    v.state.brush[v.state.shown] = *value;
    paint(v, *value);
}

bool move(View& v, int key) {
    switch (key) {
    case kKeyUp:
    case kScanShiftUp: v.y = std::max(v.y - 1, 0); break;
    case kKeyDown:
    case kScanShiftDown: v.y = std::min(v.y + 1, G::kHeight - 1); break;
    case kKeyLeft:
    case kScanShiftLeft: v.x = std::max(v.x - 1, 0); break;
    case kKeyRight:
    case kScanShiftRight: v.x = std::min(v.x + 1, G::kWidth - 1); break;
    case kScanPageUp: v.y = std::max(v.y - kPageRows, 0); break;
    case kScanPageDown: v.y = std::min(v.y + kPageRows, G::kHeight - 1); break;
    case kScanHome: v.x = 0; break;
    case kScanEnd: v.x = G::kWidth - 1; break;
    default: return false;
    }
    follow_cursor(v);
    return true;
}

bool is_shifted_arrow(int key) {
    return key == kScanShiftUp || key == kScanShiftDown || key == kScanShiftLeft || key == kScanShiftRight;
}

enum class Outcome { Stay, Redraw, Leave, LeaveHere };

// Acts on one key. The cursor keys are told apart before the key is lower-cased, as in the
// record editors, so the typed capitals H, K, M, P, G, O, I and Q move the cursor too.
Outcome act(View& v, int key) {
    const size_t planes = v.state.planes.size();
    if (move(v, key)) {
        if (is_shifted_arrow(key)) paint_brush(v);
        return Outcome::Redraw;
    }
    switch (key) {
    case kKeyEnter: return Outcome::LeaveHere;
    case kKeyEsc: return Outcome::Leave;
    case kKeyTab: v.state.shown = (v.state.shown + 1) % planes; return Outcome::Redraw;
    case kScanShiftTab: v.state.shown = (v.state.shown + planes - 1) % planes; return Outcome::Redraw;
    default: break;
    }
    switch (lower_key(key)) {
    case kOpenKey: return Outcome::Leave;
    case 'c': overlays().cities = !overlays().cities; return Outcome::Redraw;
    case 'u': overlays().units = !overlays().units; return Outcome::Redraw;
    case ' ': paint_brush(v); return Outcome::Redraw;
    case '=': ask_and_paint(v); return Outcome::Redraw;
    default: break;
    }
    if (key >= '1' && key < '1' + static_cast<int>(planes)) {
        v.state.shown = static_cast<size_t>(key - '1');
        return Outcome::Redraw;
    }
    return Outcome::Stay;
}

Plane plane_of(const fields::Table& table, std::string_view field, std::string_view word) {
    const fields::Field* f = fact(table, field);
    return {f, word, *mapscheme::plane_of_field(f->name)};
}

State state_of(std::vector<Plane> planes, size_t first) {
    State s{std::move(planes), first, {}};
    s.brush.assign(s.planes.size(), std::nullopt);
    return s;
}

}  // namespace

void show_all_marks() { overlays() = Overlays{}; }

void State::remember(const Column& column, int value) {
    for (size_t k = 0; k < planes.size(); ++k)
        if (planes[k].fact->column.base == column.base) brush[k] = value;
}

State terrain_state() {
    const fields::Table& t = table_facts("terrain");
    return state_of({plane_of(t, "terrain", "Terrain")}, 0);
}

State map_data_state() {
    const fields::Table& t = table_facts("mapdata");
    return state_of(
        {plane_of(t, "supply", "Supply"), plane_of(t, "control", "Control"),
         plane_of(t, "unknown1", "Unknown 1"), plane_of(t, "hq", "HQ"), plane_of(t, "unknown2", "Unknown 2")},
        1);
}

int run(Console& con, ScenarioFile& map, State& state, const std::string& scenario, int i) {
    View v{con, map, state, {}, false, i, G::x_of(i), G::y_of(i), 0, 0, {}};
    v.scenario.open(scenario);
    v.say_no_scenario = !v.scenario.is_open();
    // Opened on a location, the window stands with it in the middle, as far as the edges allow.
    v.wx = v.x - kWindowCols / 2;
    v.wy = v.y - kWindowRows / 2;
    follow_cursor(v);
    const DrawScope draws(con);
    for (;;) {
        con.draw_later(
            [&v, notice = std::exchange(v.notice, {}),
             no_scenario = std::exchange(v.say_no_scenario, false)] { draw(v, notice, no_scenario); });
        Outcome outcome = Outcome::Stay;
        while (outcome == Outcome::Stay) outcome = act(v, con.wait_key());
        if (outcome == Outcome::LeaveHere) return v.cell();
        if (outcome == Outcome::Leave) return v.opened_at;
    }
}

}  // namespace vk::mapview
