// SPDX-License-Identifier: MIT
// The bytes of a file that no listed record of its tables holds: the gaps between the tables,
// the slots no editor shows and everything past the last table.
#pragma once

#include <cstdint>
#include <vector>

#include "data/image.h"

namespace vk::data {

struct Region {
    int32_t begin;
    int32_t last;  // inclusive; INT32_MAX for the region that runs to the end of the file
};

// In order of position.
const std::vector<Region>& untouched_regions(FileKind kind);
// The region holding the byte, or null when a listed record holds it.
const Region* untouched_region_at(FileKind kind, int32_t pos);

}  // namespace vk::data
