// SPDX-License-Identifier: MIT
// The map as a picture: one block of N x N pixels per location in the colours of the map scheme,
// the marks of the cities and unit counters over it, and a legend strip below that gives the colour
// of each value or range. vkdata render writes it as PNG, or as SVG with the marks as shapes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenario/map_marks.h"
#include "scenario/map_scheme.h"

namespace vk::data {

// Pixels row by row from the top left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<mapscheme::Rgb> pixels;

    mapscheme::Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    const mapscheme::Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

inline constexpr int kDefaultScale = 4;
inline constexpr int kMaxScale = 16;

// What a picture shows.
struct MapPicture {
    std::optional<mapscheme::Plane> plane;  // nothing: a plain ground, no map
    std::string values;  // the plane's byte per location; missing ones read 0
    bool with_marks = false;  // a scenario file is drawn: its things and their legend
    std::vector<mapmarks::Thing> things;
    int scale = kDefaultScale;  // pixels per location, each way
};

// The picture of the map and its legend. The marks are drawn into the pixels only when
// `marks_in_pixels` is set (the SVG draws them as shapes instead).
Picture draw_picture(const MapPicture& m, bool marks_in_pixels);

}  // namespace vk::data
