// SPDX-License-Identifier: MIT
// Prints the byte positions of the scenario and map files as shell assignments, for the
// end-to-end scripts: `weapon_attack=11200 weapon_attack_width=1` for each column (slot n at
// base + n * width), `header_weather=55082` for each single value, and the map grid's sizes.
// tests/e2e/lib.sh evaluates the output, so the scripts name cells instead of numbers.
#include <cstdio>

#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace {

void column(const char* name, const vk::Column& c) {
    std::printf("%s=%d\n%s_width=%d\n", name, int(c.base), name, int(c.width));
}

void value(const char* name, long v) { std::printf("%s=%ld\n", name, v); }

}  // namespace

int main() {
    namespace L = vk::layout;
    namespace M = vk::mapgrid;
    for (const L::NamedColumn& c : L::kNamedColumns) column(c.name, c.column);
    for (const L::NamedCell& c : L::kNamedCells) value(c.name, c.cell.pos);
    value("scenario_file_size", L::kScenarioFileSize);
    value("map_width", M::kWidth);
    value("map_height", M::kHeight);
    value("map_plane_size", M::kPlaneSize);
    value("map_data_size", M::kMapDataSize);
    value("terrain_file_size", M::kTerrainFileSize);
    value("map_plane_supply", M::kPlaneSupply);
    value("map_plane_control", M::kPlaneControl);
    value("map_plane_unknown1", M::kPlaneUnknown1);
    value("map_plane_hq", M::kPlaneHq);
    value("map_plane_unknown2", M::kPlaneUnknown2);
    return 0;
}
