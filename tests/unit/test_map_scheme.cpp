// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "scenario/map_scheme.h"

namespace vk {
namespace {

using namespace mapscheme;

// Checks meant to hold whatever the plane loop over this list; a plane left out of it is skipped
// silently, because nothing here compares the list with the enum.
constexpr Plane kPlanes[] = {Plane::Terrain,  Plane::Supply, Plane::Control,
                             Plane::Unknown1, Plane::Hq,     Plane::Unknown2};
// Terrain and Control are left out: one gives a look to each level, the other to each side, and
// both have tests of their own.
constexpr Plane kRampPlanes[] = {Plane::Supply, Plane::Unknown1, Plane::Hq, Plane::Unknown2};

std::string show(const Look& l) {
    return "glyph " + std::to_string(l.glyph) + " fg " + std::to_string(l.fg) + " bg " + std::to_string(l.bg);
}

// Sum of the channel differences, from 0 to 765: (85, 255, 255) against (170, 0, 0) gives 85 + 255
// + 255 = 595.
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Different looks must be told apart in a picture too: no two of them may come out as the same
// pixel, nor nearly so.
void expect_pixels_apart(const std::vector<Look>& looks, const char* what) {
    // Starting j after i compares each pair once and no look with itself. Callers must pass
    // distinct looks, since a repeated one has distance 0 and fails.
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_GE(distance(pixel_of(looks[i]), pixel_of(looks[j])), 20)
                << what << ": " << show(looks[i]) << " and " << show(looks[j]);
}

// Looks come out in the order of the lowest value that shows them, each kept once.
std::vector<Look> distinct_looks(Plane plane) {
    std::vector<Look> looks;
    for (int v = 0; v <= 255; ++v) {
        const Look l = look_of(plane, v);
        if (std::find(looks.begin(), looks.end(), l) == looks.end()) looks.push_back(l);
    }
    return looks;
}

TEST(MapScheme, EveryLookIsDrawnInThePcColoursAndShowsInReverse) {
    for (Plane plane : kPlanes) {
        for (int v = 0; v <= 255; ++v) {
            const Look l = look_of(plane, v);
            // A colour below 16 fits the four bits that each half of a text attribute has.
            EXPECT_LT(l.fg, 16) << v;
            EXPECT_LT(l.bg, 16) << v;
            EXPECT_NE(l.fg, l.bg) << "reversed, the cell would not change: " << show(l);
            EXPECT_TRUE(coverage_quarters(l.glyph).has_value()) << show(l);
        }
    }
    for (Mark mark : {Mark::City, Mark::Unit}) EXPECT_NE(mark_look(mark).fg, mark_look(mark).bg);
}

TEST(MapScheme, TerrainLevelsAllLookDifferent) {
    std::vector<Look> levels;
    // Terrain has 56 levels, 0 to 55; value 56 is the first one past them.
    for (int v = 0; v <= 55; ++v) levels.push_back(look_of(Plane::Terrain, v));
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j) EXPECT_NE(levels[i], levels[j]) << i << " " << j;
    // A level no entry stores looks like none of them, and all alike.
    const Look past = look_of(Plane::Terrain, 56);
    for (int v = 57; v <= 255; ++v) EXPECT_EQ(look_of(Plane::Terrain, v), past) << v;
    // The look past the levels joins the list only now, so the pixel check is what proves that it
    // differs from the 56 levels: an equal look would come out at distance 0.
    levels.push_back(past);
    expect_pixels_apart(levels, "terrain");
}

TEST(MapScheme, ControlHasTheTwoSidesAndOneLookForEveryOtherValue) {
    const Look axis = look_of(Plane::Control, 1), allied = look_of(Plane::Control, 103);
    const Look other = look_of(Plane::Control, 0);
    EXPECT_EQ(look_of(Plane::Control, 100), allied);
    for (int v = 0; v <= 255; ++v) {
        // Only 1, 100 and 103 name a side, so neighbours such as 2, 99 and 101 must fall to the
        // look of 0.
        const Look expected = v == 1 ? axis : (v == 100 || v == 103) ? allied : other;
        EXPECT_EQ(look_of(Plane::Control, v), expected) << v;
    }
    expect_pixels_apart({axis, allied, other}, "control");
}

TEST(MapScheme, SupplyHqAndUnknownPlanesRampByValue) {
    for (Plane plane : kRampPlanes) {
        // Each look holds one run of values: once the ramp has passed a look it never returns.
        std::vector<Look> seen;
        for (int v = 0; v <= 255; ++v) {
            const Look l = look_of(plane, v);
            // The same look as the previous value continues the current run. A different one must
            // be new: the order A, A, B, A fails at the last A.
            if (!seen.empty() && seen.back() == l) continue;
            EXPECT_EQ(std::find(seen.begin(), seen.end(), l), seen.end()) << "value " << v << " goes back";
            seen.push_back(l);
        }
        EXPECT_GE(seen.size(), 12u);
        EXPECT_NE(look_of(plane, 0), look_of(plane, 1)) << "0 stands apart";
        expect_pixels_apart(seen, "ramp");
    }
}

TEST(MapScheme, APixelIsTheForegroundOverTheBackgroundByTheGlyphsCoverage) {
    const Rgb blue = pc_rgb(1), white = pc_rgb(15);
    EXPECT_EQ(pixel_of({kFullBlock, 15, 1}), white);
    EXPECT_EQ(pixel_of({kSpace, 15, 1}), blue);
    // Half of 255 is 127.5 and a quarter is 63.75, so these two results also pin rounding to the
    // nearest whole number, not down.
    EXPECT_EQ(pixel_of({kMediumShade, 15, 0}), (Rgb{128, 128, 128}));
    EXPECT_EQ(pixel_of({kLightShade, 15, 0}), (Rgb{64, 64, 64}));
    // Three quarters white over one quarter blue: red and green get 191.25, while blue gets 191.25
    // + 170 / 4 = 233.75, rounded to 234.
    EXPECT_EQ(pixel_of({kDarkShade, 15, 1}), (Rgb{191, 191, 234}));
    // The palette's light cyan is not yellow: red and blue are the PC's way round.
    EXPECT_EQ(pc_rgb(11), (Rgb{85, 255, 255}));
    EXPECT_EQ(pc_rgb(4), (Rgb{170, 0, 0}));
}

TEST(MapScheme, TheLegendHoldsEveryValueOnceWithItsLook) {
    for (Plane plane : kPlanes) {
        std::vector<int> times(256, 0);
        for (const LegendEntry& e : legend(plane)) {
            for (ValueRange r : e.values) {
                // Both ends of a range belong to it. The counter is an int so that a range ending
                // at 255 can finish.
                for (int v = r.lo; v <= r.hi; ++v) {
                    ++times[static_cast<size_t>(v)];
                    EXPECT_EQ(look_of(plane, v), e.look) << v << " " << e.label;
                }
            }
        }
        for (int v = 0; v <= 255; ++v) EXPECT_EQ(times[static_cast<size_t>(v)], 1) << v;
        // The counts above rule out gaps and overlaps; equal sizes also rule out two entries that
        // share one look.
        EXPECT_EQ(legend(plane).size(), distinct_looks(plane).size());
    }
    const auto labels = [](Plane plane) {
        std::vector<std::string> out;
        for (const LegendEntry& e : legend(plane)) out.push_back(e.label);
        return out;
    };
    const std::vector<std::string> control = {"other", "Axis 1", "Allied 100 103"};
    EXPECT_EQ(labels(Plane::Control), control);
    const auto terrain = labels(Plane::Terrain);
    // This has to stop the test on failure, because index 55 is read below. The 57 entries are 56
    // single levels and one range for the rest.
    ASSERT_EQ(terrain.size(), 57u);
    EXPECT_EQ(terrain.front(), "0");
    EXPECT_EQ(terrain[55], "55");
    EXPECT_EQ(terrain.back(), "56-255");
    const auto supply = labels(Plane::Supply);
    EXPECT_EQ(supply.front(), "0");
    EXPECT_EQ(supply[1], "1-17");
    EXPECT_EQ(supply.back(), "239-255");
}

TEST(MapScheme, MarksStandApartFromEveryPlaneLook) {
    const Look city = mark_look(Mark::City), unit = mark_look(Mark::Unit);
    EXPECT_NE(city, unit);
    EXPECT_NE(mark_rgb(Mark::City), mark_rgb(Mark::Unit));
    for (Plane plane : kPlanes)
        for (int v = 0; v <= 255; ++v) {
            // The glyph alone must differ, not just the colours, so a mark stays recognisable when
            // the cursor reverses its cell.
            EXPECT_NE(look_of(plane, v).glyph, city.glyph);
            EXPECT_NE(look_of(plane, v).glyph, unit.glyph);
        }
}

TEST(MapScheme, PlanesByTheirFieldNames) {
    EXPECT_EQ(plane_of_field("terrain"), Plane::Terrain);
    EXPECT_EQ(plane_of_field("control"), Plane::Control);
    EXPECT_EQ(plane_of_field("unknown2"), Plane::Unknown2);
    // Field names match by exact case, and an unknown name gives no plane instead of a default
    // one.
    EXPECT_EQ(plane_of_field("Control"), std::nullopt);
}

}  // namespace
}  // namespace vk
