// SPDX-License-Identifier: MIT
// The 110 x 100 map grid shared by the terrain map file and the map data file: a location is one
// cell index Y * 110 + X, stored row by row from row 0. Every byte position of the two map files
// is computed here.
#pragma once

#include <cstdint>
#include <string_view>

namespace vk::mapgrid {

inline constexpr int kWidth = 110;
inline constexpr int kHeight = 100;
inline constexpr int kCells = kWidth * kHeight;  // 11000
inline constexpr int kLastCell = kCells - 1;

// Cell index of column x, row y (x in 0..109, y in 0..99).
constexpr int index(int x, int y) { return y * kWidth + x; }
// Column and row of cell index i (i in 0..10999).
constexpr int x_of(int i) { return i - (i / kWidth) * kWidth; }
constexpr int y_of(int i) { return i / kWidth; }

// The four navigation steps. A step past the last cell, or before the first, lands on cell 0:
// X 109 steps on to X 0 of the next row, row 99 steps down to cell 0, row 0 steps up to cell 0.
int next_x(int i);
int prev_x(int i);
int next_y(int i);
int prev_y(int i);

// The cell of a location typed as "xxyy": the last two digits are Y, the leading ones X
// (10599 is X 105, Y 99). A number outside the grid is clamped into it, each part on its own:
// X to 0..109, Y to 0..99.
int from_xxyy(int32_t v);

// ---- Terrain map file: one terrain byte per cell, at the cell index ----
inline constexpr std::string_view kTerrainFileName = "VK.MAP";
inline constexpr int32_t kTerrainFileSize = kCells;
constexpr int32_t terrain_offset(int i) { return i; }

// ---- Map data file: five planes of one byte per cell, one plane after the other ----
inline constexpr int32_t kPlaneSize = kCells;
inline constexpr int kPlaneSupply = 0;
inline constexpr int kPlaneControl = 1;
inline constexpr int kPlaneUnknown1 = 2;
inline constexpr int kPlaneHq = 3;
inline constexpr int kPlaneUnknown2 = 4;
inline constexpr int kPlaneCount = 5;
inline constexpr int32_t kMapDataSize = kPlaneSize * kPlaneCount;  // 55000
constexpr int32_t plane_offset(int plane, int i) { return kPlaneSize * plane + i; }

}  // namespace vk::mapgrid
