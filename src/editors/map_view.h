// SPDX-License-Identifier: MIT
// The whole-map view of the two map editors: 22 rows by 80 columns of the map at once, one cell
// per location, each value in its look from the map scheme, with the cities and unit counters of
// the scenario file drawn over it. The cursor moves over the map, the brush paints the value last
// stored into the plane shown, and Enter or Esc goes back to the editor's own screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "scenario/fields.h"
#include "scenario/map_scheme.h"
#include "scenario/scenario_file.h"

namespace vk::mapview {

// A plane the view can show: the field whose cells it is (its column, its clamp and, as its
// label, the name row 0 gives the plane), the word the location line gives its value, and the
// looks of its values.
struct Plane {
    const fields::Field* fact;
    std::string_view value_word;  // "Terrain", "Supply", "Control", "Unknown 1", "HQ", "Unknown 2"
    mapscheme::Plane looks;
};

// What the view keeps while its editor runs: the planes, the one it showed last, and for each
// plane the brush, the value last stored into it since the editor was opened.
struct State {
    std::vector<Plane> planes;
    size_t shown = 0;
    std::vector<std::optional<int>> brush;
    // A value stored into the cells of a column (an entry, a convert key): that plane's brush.
    void remember(const Column& column, int value);
};

// The terrain editor's view: the terrain plane.
State terrain_state();
// The map data editor's view: the five planes; it opens on Control the first time.
State map_data_state();

// Runs the view over the open map file from location `i`; the scenario file named `scenario`
// gives the cities and units. Returns the location the editor shows next: the cursor's after
// Enter, `i` after Esc or "l".
int run(Console& con, ScenarioFile& map, State& state, const std::string& scenario, int i);

// Which marks the view draws is kept for the whole run: both when it first opens, then as "c" and
// "u" leave them. This shows both again, as at the start of a run.
void show_all_marks();

// The help line the two map editors' screens give the view.
inline constexpr std::string_view kHelpLine = "(l)  Look at the Whole Map";
inline constexpr int kOpenKey = 'l';

}  // namespace vk::mapview
