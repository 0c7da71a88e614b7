// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "scenario/mapgrid.h"

namespace {

using namespace vk::mapgrid;

// Pins the arithmetic that turns a map square (x, y) into one cell number and back, on a grid 110
// wide and 100 high. The tests share no state: the first three cover splitting, joining and
// stepping, and the last two build on that numbering for typed locations and for offsets into the
// map data. Expected values are largely literal numbers, so a changed layout constant fails here.
TEST(MapGrid, IndexAndCoordinatesAgreeOverTheWholeGrid) {
    for (int i = 0; i < kCells; ++i) {
        const int x = x_of(i);
        const int y = y_of(i);
        // The range needs its own check: under y * 110 + x a bad split of x 110, y 0 would still
        // come back as 110, the number of (0, 1).
        ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << i;
        ASSERT_EQ(index(x, y), i);
    }
    // The round trip would also hold for cells numbered column by column; these values fix the row
    // order, as in 12 * 110 + 5 = 1325.
    EXPECT_EQ(index(109, 0), 109);
    EXPECT_EQ(index(0, 1), 110);
    EXPECT_EQ(index(5, 12), 1325);
    EXPECT_EQ(index(109, 99), 10999);
}

TEST(MapGrid, Stepping) {
    struct Case {
        const char* step;
        int (*fn)(int);
        int from;
        int to;
    };
    // Steps in x run on into the neighbouring row, and 10999 wraps to 0 while 0 stays put. Steps
    // in y off either edge give cell 0 and lose the column, as from (42, 99) and (42, 0).
    const Case cases[] = {
        {"next x", next_x, 0, 1},
        {"next x", next_x, index(109, 0), index(0, 1)},
        {"next x", next_x, index(109, 3), index(0, 4)},
        {"next x", next_x, 10999, 0},
        {"prev x", prev_x, 0, 0},
        {"prev x", prev_x, index(0, 1), index(109, 0)},
        {"prev x", prev_x, 10999, 10998},
        {"next y", next_y, index(7, 0), index(7, 1)},
        {"next y", next_y, index(0, 98), index(0, 99)},
        {"next y", next_y, index(0, 99), 0},
        {"next y", next_y, index(42, 99), 0},
        {"next y", next_y, 10999, 0},
        {"prev y", prev_y, index(7, 1), index(7, 0)},
        {"prev y", prev_y, index(42, 0), 0},
        {"prev y", prev_y, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.from), c.to) << c.step << " from " << c.from;
}

TEST(MapGrid, SteppingNeverLeavesTheGrid) {
    for (int i = 0; i < kCells; ++i) {
        for (int (*fn)(int) : {next_x, prev_x, next_y, prev_y}) {
            const int j = fn(i);
            ASSERT_TRUE(j >= 0 && j < kCells) << "from " << i << " to " << j;
        }
    }
}

TEST(MapGrid, TypedLocations) {
    struct Case {
        int32_t typed;
        int x;
        int y;
    };
    // The hundreds give x and the last two digits y, so INT32_MAX, 2147483647, splits into
    // 21474836, clamped to 109, and 47, kept.
    const Case cases[] = {
        {0, 0, 0},
        {512, 5, 12},  // typed as 0512: the leading zero changes nothing
        {1050, 10, 50},
        {9999, 99, 99},
        {10599, 105, 99},
        {10999, 109, 99},
        {150, 1, 50},
        // Outside the grid: each part is clamped on its own.
        {11000, 109, 0},
        {11050, 109, 50},
        {99999, 109, 99},
        {-5, 0, 0},
        {-150, 0, 0},
        {-10050, 0, 0},
        {INT32_MAX, 109, 47},
        {INT32_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        const int i = from_xxyy(c.typed);
        EXPECT_EQ(i, index(c.x, c.y)) << c.typed;
    }
    EXPECT_EQ(from_xxyy(9999), 10989);
    EXPECT_EQ(from_xxyy(1050), 5510);
}

TEST(MapGrid, MapDataPlanes) {
    EXPECT_EQ(plane_offset(kPlaneSupply, 1325), 1325);
    EXPECT_EQ(plane_offset(kPlaneControl, 0), 11000);
    EXPECT_EQ(plane_offset(kPlaneUnknown1, 5), 22005);
    // Planes lie 11000 apart, so this is 3 * 11000 + 1325.
    EXPECT_EQ(plane_offset(kPlaneHq, index(5, 12)), 34325);
    EXPECT_EQ(plane_offset(kPlaneUnknown2, 10999), 54999);
    EXPECT_EQ(kMapDataSize, plane_offset(kPlaneUnknown2, 10999) + 1);
    EXPECT_EQ(terrain_offset(index(10, 50)), 5510);
    // cppcheck-suppress knownConditionTrueFalse ; holding the constant to its value is the test
    EXPECT_EQ(kTerrainFileName, "VK.MAP");
}

}  // namespace
