// SPDX-License-Identifier: MIT
// The look of every map value: for each plane of the map files and each byte value a PC glyph with
// a foreground and a background of the 16 PC colours, what that look comes to as one pixel of a
// picture, the legend of each plane, and the marks of the cities and the unit counters. The
// whole-map view of the editors and the pictures of vkdata both read these facts, so a value looks
// the same on the screen and in a picture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk::mapscheme {

// The planes a picture or the view can show: the terrain map's one and the map data file's five.
enum class Plane { Terrain, Supply, Control, Unknown1, Hq, Unknown2 };

// The plane a map table's field stands for, by the field's name ("terrain", "supply", "control",
// "unknown1", "hq", "unknown2"); nothing for any other name.
std::optional<Plane> plane_of_field(std::string_view field_name);

// A cell on the screen: a code page 437 byte drawn in a PC foreground on a PC background. The
// foreground and the background always differ, so the same cell in reverse is always seen.
struct Look {
    uint8_t glyph;
    uint8_t fg;
    uint8_t bg;
    bool operator==(const Look&) const = default;
    // The screen attribute: background * 16 + foreground.
    constexpr uint8_t attr() const { return static_cast<uint8_t>(bg << 4 | fg); }
};

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The 16 PC text colours (0 black, 1 blue, ... 14 yellow, 15 white) as they are shown.
Rgb pc_rgb(int colour);

// The shade and block glyphs the plane looks are drawn with, and the quarters of the cell each
// one covers with its foreground: the space 0, light shade 1, medium shade 2, dark shade 3, the
// full block 4.
inline constexpr uint8_t kSpace = ' ';
inline constexpr uint8_t kLightShade = 176;
inline constexpr uint8_t kMediumShade = 177;
inline constexpr uint8_t kDarkShade = 178;
inline constexpr uint8_t kFullBlock = 219;
// Quarters of the cell a glyph covers; nothing for a glyph that is not a shade or a block.
std::optional<int> coverage_quarters(uint8_t glyph);

// A look as one pixel: its foreground laid over its background by the glyph's coverage.
Rgb pixel_of(const Look& look);

// The look of a byte value in a plane (any value 0..255).
Look look_of(Plane plane, int value);
// The looks of all 256 values of a plane, by value.
const std::array<Look, 256>& looks_of(Plane plane);

// One line of a plane's legend: a look and every value that has it, as ranges in ascending order.
struct ValueRange {
    int lo;
    int hi;
};
struct LegendEntry {
    Look look;
    std::vector<ValueRange> values;
    std::string label;  // "0", "1-17", "56-255", "Axis 1", "Allied 100 103", "other"
};
// The legend of a plane: every look the plane has, in the order of the lowest value that has it;
// together the entries hold every value 0..255 once.
const std::vector<LegendEntry>& legend(Plane plane);

// Where there is no map to draw on: a picture of a scenario file without its terrain map.
Rgb plain_ground();

// The marks of what stands on the map: a city, and a unit counter (a corps or division unit, an HQ,
// any counter). On screen a mark is a cell of its own drawn over the plane; in a picture a shape of
// its colour with a black outline.
enum class Mark { City, Unit };
Look mark_look(Mark mark);
Rgb mark_rgb(Mark mark);
Rgb mark_outline_rgb();
// "City", "Unit": the legend's words for the marks.
std::string_view mark_name(Mark mark);

}  // namespace vk::mapscheme
