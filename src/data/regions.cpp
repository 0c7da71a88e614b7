// SPDX-License-Identifier: MIT
#include "data/regions.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/model.h"

namespace vk::data {

const std::vector<Region>& untouched_regions(FileKind kind) {
    static std::array<std::vector<Region>, 3> cache;
    std::vector<Region>& regions = cache[static_cast<size_t>(kind)];
    // A finished list has at least the region running to the end of the file, so an empty one
    // means this kind is not worked out yet.
    if (!regions.empty()) return regions;
    const int32_t end = tables_end(kind);
    // One flag per byte up to the tables' end; each listed field must lie below `end`, or the
    // marking would run past the flags.
    std::vector<bool> held(static_cast<size_t>(end), false);
    for (const Table& t : tables_of(kind))
        for (int n : listed_records(t))
            for (const Field& f : t.fields)
                for (int32_t i = 0; i < f.column.width; ++i)
                    held[static_cast<size_t>(f.column.at(slot_of(t, n)) + i)] = true;
    for (int32_t i = 0; i < end;) {
        if (held[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        int32_t j = i;
        while (j + 1 < end && !held[static_cast<size_t>(j + 1)]) ++j;
        regions.push_back({i, j});
        i = j + 1;
    }
    // With `end` 20 and bytes 0-9 and 14-19 held, the regions are 10-13 and 20 onward. Were 14-19
    // free as well, the gap 10-19 would be stretched into a single region from 10 onward.
    if (!regions.empty() && regions.back().last == end - 1)
        regions.back().last = INT32_MAX;
    else
        regions.push_back({end, INT32_MAX});
    return regions;
}

const Region* untouched_region_at(FileKind kind, int32_t pos) {
    const std::vector<Region>& r = untouched_regions(kind);
    // Finds the first region beginning after `pos`; only the one before it can hold the byte. With
    // a region 10-13, position 12 is in it, while 15 lies past its last byte and gives null.
    auto it =
        std::upper_bound(r.begin(), r.end(), pos, [](int32_t p, const Region& x) { return p < x.begin; });
    if (it == r.begin()) return nullptr;
    --it;
    return pos <= it->last ? &*it : nullptr;
}

}  // namespace vk::data
