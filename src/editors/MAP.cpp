// SPDX-License-Identifier: MIT
// The map data editor: the five bytes a map data file holds for one location (supply, control,
// unknown 1, HQ, unknown 2). The user names the file; the scenario file only lends the whole-map
// view its cities and units.
// x/z/y/t step, s takes a location typed as "xxyy", a..e enter a field, and the convert keys step
// along the row and hand the location reached to a side: v and f to the Allies (next and
// previous X), n and h to the Axis. Holding v walks the map converting as fast as the keys come:
// each key costs one byte write, and the screen is drawn for the last of the keys pending. l opens
// the whole-map view, q leaves.
#include <string>
#include <utility>
#include <vector>

#include "console/typed_text.h"
#include "editors/editors.h"
#include "editors/entry.h"
#include "editors/map_screen.h"
#include "editors/map_view.h"
#include "scenario/mapgrid.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace G = mapgrid;

namespace L = layout;

// The facts of each field (letter, label, column, clamp) and where the screen shows it.
struct MapDataField {
    const fields::Field* fact;
    int row;
    std::string_view prompt;
};

const std::vector<MapDataField>& map_data_fields() {
    static const fields::Table& t = table_facts("mapdata");
    static const std::vector<MapDataField> list = {
        {fact(t, "supply"), 5, "Enter Supply Level"},
        {fact(t, "control"), 6, vocab::kMapControlPrompt},
        {fact(t, "unknown1"), 7, "Enter Unknown 1"},
        {fact(t, "hq"), 8, "Enter HQ"},
        {fact(t, "unknown2"), 9, "Enter Unknown 2"},
    };
    return list;
}

constexpr const char* kHelp[] = {
    "(x)  Next X",
    "(z)  Previous X",
    "(y)  Next Y",
    "(t)  Previous Y",
    "(v)  X + 1 Convert to Allied",
    "(f)  X - 1 Convert to Allied",
    "(n)  X + 1 Convert to Axis",
    "(h)  X - 1 Convert to Axis",
    "(s)  Select Map Location",
    "(q)  Quit",
};
constexpr int kHelpRow = 11;
constexpr int kViewHelpRow = 21;

struct MapData {
    Console& con;
    ScenarioFile file;
    std::string name;    // as typed, shown on every screen
    std::string notice;  // shown after the next redraw
    int i = 0;           // the location shown
    const std::string& scenario;  // the menu's file: the cities and units of the whole-map view
    mapview::State view;          // the view's plane and brushes while the editor runs
};

void draw_map_data_screen(MapData& m, std::string notice) {
    Console& con = m.con;
    con.clear_screen();
    con.set_colour(kLightCyan);
    con.print_at(0, 0, "Valdremarkton Map Data Editor  - Only Works with Full Size Map");
    con.print_at(1, 0, "Map Data File:");
    con.print_at(1, 20, shown_name(m.name));
    con.print_at(2, 0, "Offset:");
    mapscreen::draw_headings(con);
    con.print_at(4, 0, "Location:");
    for (const MapDataField& f : map_data_fields()) con.print_at(f.row, 0, field_label(*f.fact));
    con.set_colour(kYellow);
    int row = kHelpRow;
    for (const char* line : kHelp) con.print_at(row++, 0, line);
    con.print_at(kViewHelpRow, 0, mapview::kHelpLine);

    con.set_colour(kWhite);
    con.print_at(2, 14, Console::format_long(m.i));
    mapscreen::draw_location(con, m.i);
    for (const MapDataField& f : map_data_fields()) {
        const int value = mapscreen::draw_byte(con, m.file, f.row, f.fact->column.at(m.i));
        if (f.fact->column.base != L::mapdata_control.base) continue;
        const std::string side = vocab::map_control_name(value);
        if (!side.empty()) con.print_at(f.row, 30, side);
    }
    mapscreen::show_notice(con, notice);
}

void put(MapData& m, const Column& column, int value) {
    mapscreen::put_byte(m.file, column.at(m.i), value, m.notice);
    m.view.remember(column, value);
}

// Steps with `to`, then hands the location reached to `side`.
void convert(MapData& m, int (*to)(int), int side) {
    m.i = to(m.i);
    put(m, L::mapdata_control, side);
}

// Acts on one key; false when nothing happened, so the screen stays as it is.
bool act(MapData& m, int key) {
    if (const int to = mapscreen::step(key, m.i); to >= 0) {
        m.i = to;
        return true;
    }
    switch (key) {
    case 'v': convert(m, G::next_x, vocab::kMapControlAllied); return true;
    case 'f': convert(m, G::prev_x, vocab::kMapControlAllied); return true;
    case 'n': convert(m, G::next_x, vocab::kMapControlAxis); return true;
    case 'h': convert(m, G::prev_x, vocab::kMapControlAxis); return true;
    case 's':
        if (const auto to = mapscreen::ask_location(m.con)) m.i = *to;
        return true;
    case mapview::kOpenKey: m.i = mapview::run(m.con, m.file, m.view, m.scenario, m.i); return true;
    default: break;
    }
    // A field's entry; the control's answer names a side only as "g" or "a", exactly as typed, and
    // any other answer leaves the byte as it was.
    for (const MapDataField& f : map_data_fields()) {
        if (f.fact->letter != key) continue;
        if (const auto value = mapscreen::ask_value(m.con, f.prompt, *f.fact)) put(m, f.fact->column, *value);
        return true;
    }
    return false;
}

}  // namespace

void MAP(Console& con, const std::string& scenario) {
    con.clear_screen();
    con.set_colour(kYellow);
    con.print_at(0, 0, "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'");
    const auto name = enter_file_name(con);
    if (!name) {
        // Esc at the file name goes back to the menu without opening anything.
        con.clear_screen();
        return;
    }
    MapData m{con, {}, *name, {}, 0, scenario, mapview::map_data_state()};
    m.file.open(m.name);
    m.notice = open_notice(m.file, kMapDataKind);
    const DrawScope draws(con);
    for (;;) {
        // The notice goes with this draw: a later one replaces it, notice and all.
        con.draw_later([&m, notice = std::exchange(m.notice, {})] { draw_map_data_screen(m, notice); });
        int key = 0;
        do key = mapscreen::next_key(con);
        while (key != 'q' && !act(m, key));
        if (key == 'q') break;
    }
    close_editor_file(con, m.file);
    con.clear_screen();
}

}  // namespace vk
