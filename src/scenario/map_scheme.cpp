// SPDX-License-Identifier: MIT
#include "scenario/map_scheme.h"

#include <algorithm>
#include <array>

#include "scenario/vocab.h"

namespace vk::mapscheme {

namespace {

// The PC palette: the dark colours at two thirds, the bright ones with a third added, brown with
// its green halved.
constexpr Rgb kPalette[16] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
};

constexpr uint8_t kShades[] = {kLightShade, kMediumShade, kDarkShade, kFullBlock};

// Terrain levels 0..55: fourteen colours, each in the four shades (level 4c + s is colour c in
// shade s). Light grey stands on blue: over black its shades would come out as greys that white's
// shades already are.
struct Family {
    uint8_t fg, bg;
};
constexpr Family kTerrainFamilies[] = {
    {1, 0}, {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 1},
    {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0},
};
constexpr int kTerrainLevels = 4 * static_cast<int>(std::size(kTerrainFamilies));  // 56
// A level that no entry stores (56..255): white on red, to stand out.
constexpr Look kTerrainPastLevels{kMediumShade, 15, 4};

// Control: the two sides and every other value.
constexpr Look kAxis{kMediumShade, 12, 4};
constexpr Look kAllied{kMediumShade, 9, 1};
constexpr Look kNoSide{kLightShade, 8, 0};

// Supply, HQ and the two unknown planes: 0 dark, then 1..255 in 15 steps of 17 from dark blue
// through cyan, green, yellow and red to white.
constexpr Look kRampZero{kSpace, 7, 0};
constexpr Look kRamp[] = {
    {kLightShade, 1, 0}, {kMediumShade, 1, 0},   {kFullBlock, 1, 0},  {kMediumShade, 3, 1},
    {kFullBlock, 3, 0},  {kMediumShade, 2, 3},   {kFullBlock, 2, 0},  {kMediumShade, 10, 2},
    {kFullBlock, 10, 0}, {kMediumShade, 14, 10}, {kFullBlock, 14, 0}, {kMediumShade, 12, 14},
    {kFullBlock, 12, 0}, {kMediumShade, 15, 12}, {kFullBlock, 15, 0},
};
constexpr int kRampStep = 255 / static_cast<int>(std::size(kRamp));  // 17

constexpr Look kCityMark{254, 15, 0};  // a small square
constexpr Look kUnitMark{4, 14, 0};  // a diamond

Look terrain_look(int v) {
    if (v < 0 || v >= kTerrainLevels) return kTerrainPastLevels;
    const Family f = kTerrainFamilies[v / 4];
    return {kShades[v % 4], f.fg, f.bg};
}

Look control_look(int v) {
    const std::string side = vocab::map_control_name(v);
    if (side == vocab::map_control_name(vocab::kMapControlAxis)) return kAxis;
    if (side == vocab::map_control_name(vocab::kMapControlAllied)) return kAllied;
    return kNoSide;
}

Look ramp_look(int v) {
    if (v <= 0) return kRampZero;
    const int step = (std::min(v, 255) - 1) / kRampStep;
    return kRamp[step];
}

constexpr size_t kPlaneCount = 6;

Look work_out_look(Plane plane, int value) {
    switch (plane) {
    case Plane::Terrain: return terrain_look(value);
    case Plane::Control: return control_look(value);
    case Plane::Supply:
    case Plane::Unknown1:
    case Plane::Hq:
    case Plane::Unknown2: break;
    }
    return ramp_look(value);
}

void append_range(std::string& text, ValueRange r) {
    if (!text.empty()) text += ' ';
    text += std::to_string(r.lo);
    if (r.hi == r.lo) return;
    text += '-';
    text += std::to_string(r.hi);
}

std::vector<LegendEntry> make_legend(Plane plane) {
    std::vector<LegendEntry> entries;
    for (int v = 0; v <= 255; ++v) {
        const Look look = look_of(plane, v);
        LegendEntry* entry = nullptr;
        for (LegendEntry& e : entries)
            if (e.look == look) entry = &e;
        if (entry == nullptr) entry = &entries.emplace_back(LegendEntry{look, {}, {}});
        if (!entry->values.empty() && entry->values.back().hi == v - 1)
            entry->values.back().hi = v;
        else
            entry->values.push_back({v, v});
    }
    for (LegendEntry& e : entries) {
        std::string values;
        for (ValueRange r : e.values) append_range(values, r);
        if (plane != Plane::Control) {
            e.label = values;
            continue;
        }
        const std::string side = vocab::map_control_name(e.values.front().lo);
        e.label = side.empty() ? std::string("other") : side;
        if (!side.empty()) (e.label += ' ') += values;
    }
    return entries;
}

}  // namespace

std::optional<Plane> plane_of_field(std::string_view name) {
    struct Named {
        std::string_view name;
        Plane plane;
    };
    static constexpr Named kNames[] = {
        {"terrain", Plane::Terrain},   {"supply", Plane::Supply}, {"control", Plane::Control},
        {"unknown1", Plane::Unknown1}, {"hq", Plane::Hq},         {"unknown2", Plane::Unknown2},
    };
    for (const Named& n : kNames)
        if (n.name == name) return n.plane;
    return std::nullopt;
}

Rgb pc_rgb(int colour) { return kPalette[static_cast<size_t>(colour & 15)]; }

std::optional<int> coverage_quarters(uint8_t glyph) {
    switch (glyph) {
    case kSpace: return 0;
    case kLightShade: return 1;
    case kMediumShade: return 2;
    case kDarkShade: return 3;
    case kFullBlock: return 4;
    default: return std::nullopt;
    }
}

Rgb pixel_of(const Look& look) {
    const int q = coverage_quarters(look.glyph).value_or(2);
    const Rgb f = pc_rgb(look.fg);
    const Rgb b = pc_rgb(look.bg);
    auto mix = [q](int fg, int bg) { return static_cast<uint8_t>((fg * q + bg * (4 - q) + 2) / 4); };
    return {mix(f.r, b.r), mix(f.g, b.g), mix(f.b, b.b)};
}

const std::array<Look, 256>& looks_of(Plane plane) {
    // Worked out once: the view looks up every cell of its window at every draw.
    using Table = std::array<std::array<Look, 256>, kPlaneCount>;
    static const Table table = [] {
        Table t{};
        for (size_t p = 0; p < t.size(); ++p)
            for (int v = 0; v < 256; ++v)
                t[p][static_cast<size_t>(v)] = work_out_look(static_cast<Plane>(p), v);
        return t;
    }();
    return table[static_cast<size_t>(plane)];
}

Look look_of(Plane plane, int value) {
    return looks_of(plane)[static_cast<size_t>(std::clamp(value, 0, 255))];
}

const std::vector<LegendEntry>& legend(Plane plane) {
    static const std::array<std::vector<LegendEntry>, kPlaneCount> all = {
        make_legend(Plane::Terrain),  make_legend(Plane::Supply), make_legend(Plane::Control),
        make_legend(Plane::Unknown1), make_legend(Plane::Hq),     make_legend(Plane::Unknown2),
    };
    return all[static_cast<size_t>(plane)];
}

Rgb plain_ground() { return pc_rgb(8); }

Look mark_look(Mark mark) { return mark == Mark::City ? kCityMark : kUnitMark; }
Rgb mark_rgb(Mark mark) { return pc_rgb(mark_look(mark).fg); }
Rgb mark_outline_rgb() { return pc_rgb(0); }
std::string_view mark_name(Mark mark) { return mark == Mark::City ? "City" : "Unit"; }

}  // namespace vk::mapscheme
