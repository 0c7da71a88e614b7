// SPDX-License-Identifier: MIT
// The field cells of a file, each once. A cell that several tables show (the counter table's X, Y
// and symbol that corps/division units and HQs show as their position, byte 52201 that is counter
// 1's unknown 1 and the scenario ID) is one cell, held by its home: of the tables that list a
// record holding it, the one that lists the most records. Every byte of a file lies in one cell
// or in one untouched region (data/regions.h), never in both.
#pragma once

#include <cstdint>
#include <vector>

#include "data/image.h"
#include "data/model.h"

namespace vk::data {

struct FileCell {
    const Table* table;  // the home
    int number;  // the record as the editors number it
    const Field* field;
    int32_t at;  // first byte
    int32_t width;  // bytes
};

// In the order of `vkdata tables`, records as the editors number them, fields in screen order.
const std::vector<FileCell>& file_cells(FileKind kind);
// The index in file_cells of the cell that holds the byte, or -1 for a byte outside every cell.
int cell_holding(FileKind kind, int32_t pos);

}  // namespace vk::data
