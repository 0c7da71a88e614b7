// SPDX-License-Identifier: MIT
// The difference of two files of one kind, field by field, and byte by byte outside the tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/image.h"
#include "data/model.h"
#include "data/regions.h"

namespace vk::data {

struct FieldDiff {
    const Table* table = nullptr;
    int number = 0;
    const Field* field = nullptr;
    int old_number = 0, new_number = 0;  // number fields
    std::string old_text, new_text;      // names, or the looked-up names beside numbers
    int tail_bytes = 0;                  // names: bytes after the zero byte that differ
    std::string title;  // record_title, by the name in A (in B where A's is empty)
    std::string record_name;  // that name, for a table with names
};

struct RegionDiff {
    Region region;
    int bytes = 0;
};

struct Diff {
    std::vector<FieldDiff> fields;
    std::vector<RegionDiff> regions;
    int32_t size_a = 0, size_b = 0;
    bool sizes_shown = false;
    bool empty() const { return fields.empty() && regions.empty() && !(sizes_shown && size_a != size_b); }
};

// The differences in the tables, in table, record and field order; with `outside`, also the bytes
// outside every listed record, summed per untouched region, and a difference in length.
Diff diff_images(const Image& a, const Image& b, const std::vector<const Table*>& tables, bool outside);

// "table number "name" field: old -> new", one per changed field; then the regions and the length.
std::vector<std::string> diff_lines(const Diff& d);
nlohmann::ordered_json diff_json(const Diff& d);

// A value as diff and refs show it: a number with the looked-up name in parentheses, a name in
// double quotes.
std::string shown_value(const Image& image, const Table& table, const Field& field, int slot);

}  // namespace vk::data
