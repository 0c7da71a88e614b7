// SPDX-License-Identifier: MIT
// A folder with a scenario file, the terrain map VK.MAP and a map data file DATA.MD, each all zeros
// but for what a test sets, for the tests of the whole-map view and of the pictures.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "helpers.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace vk::test {

struct MapFiles {
    TempFile scenario{size_t(layout::kScenarioFileSize), "SCEN.OB"};
    std::string terrain = std::string(size_t(mapgrid::kTerrainFileSize), '\0');
    std::string mapdata = std::string(size_t(mapgrid::kMapDataSize), '\0');

    std::filesystem::path path(const std::string& name) const { return scenario.dir() / name; }
    // Writes the three files as the test has set them.
    void flush() const {
        write(path("VK.MAP"), terrain);
        write(path("DATA.MD"), mapdata);
        scenario.flush();
    }
    void city(int n, int x, int y, const std::string& name) {
        scenario.set(size_t(layout::city_x.at(n)), static_cast<uint8_t>(x));
        scenario.set(size_t(layout::city_y.at(n)), static_cast<uint8_t>(y));
        scenario.set_text(size_t(layout::city_name.at(n)), name);
    }
    // A counter standing at (x, y), its symbol set so that its cells are not all zero.
    void counter(int n, int x, int y) {
        scenario.set(size_t(layout::counter_x.at(n)), static_cast<uint8_t>(x));
        scenario.set(size_t(layout::counter_y.at(n)), static_cast<uint8_t>(y));
        scenario.set(size_t(layout::counter_symbol.at(n)), 1);
    }

    static void write(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace vk::test
