// SPDX-License-Identifier: MIT
// The map terrain editor: the terrain byte of one location of "VK.MAP" in the working folder.
// The scenario file only lends the whole-map view its cities and units. x/z/y/t step over the
// map, s takes a location typed as "xxyy", a sets the terrain level, l opens the whole-map view,
// q leaves; Esc and the cursor keys do nothing.
#include <string>
#include <utility>

#include "editors/editors.h"
#include "editors/map_screen.h"
#include "editors/map_view.h"
#include "scenario/mapgrid.h"

namespace vk {

namespace {

// The terrain byte's facts: its column in VK.MAP and the clamp of its entry.
const fields::Field& terrain() {
    static const fields::Field& f = *fact(table_facts("terrain"), "terrain");
    return f;
}

void draw_terrain_screen(Console& con, ScenarioFile& file, int i) {
    con.clear_screen();
    con.set_colour(kLightCyan);
    con.print_at(0, 0, "Valdremarkton Map Terrain Editor");
    mapscreen::draw_headings(con);
    con.print_at(4, 0, "Map Location:");
    con.print_at(5, 0, "Terrain:");
    con.set_colour(kYellow);
    con.print_at(7, 0, "(a)  New Terrain");
    con.print_at(8, 0, "(x)  Next X");
    con.print_at(9, 0, "(z)  Previous X");
    con.print_at(10, 0, "(y)  Next Y");
    con.print_at(11, 0, "(t)  Previous Y");
    con.print_at(12, 0, mapview::kHelpLine);
    con.print_at(13, 0, "(s)  Select Map Location");
    con.print_at(14, 0, "(q)  Quit");
    mapscreen::draw_location(con, i);
    mapscreen::draw_byte(con, file, 5, terrain().column.at(i));
}

}  // namespace

void EDITMAP(Console& con, const std::string& scenario) {
    con.clear_screen();
    ScenarioFile file;
    file.open(mapgrid::kTerrainFileName);
    std::string notice = open_notice(file, kTerrainMapKind);
    int i = 0;
    mapview::State view = mapview::terrain_state();
    const DrawScope draws(con);
    for (;;) {
        // The notice goes with this draw: a later one replaces it, notice and all.
        con.draw_later([&con, &file, &i, notice = std::exchange(notice, {})]() mutable {
            draw_terrain_screen(con, file, i);
            mapscreen::show_notice(con, notice);
        });
        for (;;) {
            const int key = mapscreen::next_key(con);
            if (const int to = mapscreen::step(key, i); to >= 0) {
                i = to;
                break;
            }
            if (key == 's') {
                if (const auto to = mapscreen::ask_location(con)) i = *to;
                break;
            }
            if (key == 'a') {
                if (const auto level = mapscreen::ask_value(con, "Enter terrain Level", terrain())) {
                    mapscreen::put_byte(file, terrain().column.at(i), *level, notice);
                    view.remember(terrain().column, *level);
                }
                break;
            }
            if (key == mapview::kOpenKey) {
                i = mapview::run(con, file, view, scenario, i);
                break;
            }
            if (key == 'q') {
                close_editor_file(con, file);
                con.clear_screen();
                return;
            }
        }
    }
}

}  // namespace vk
