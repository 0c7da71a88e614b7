// SPDX-License-Identifier: MIT
// The integrity report of a file: references past a table or to records without a name, HQ
// chains that run in a circle, counters off the map, values no editor writes, and tables the
// file is too short to hold.
#pragma once

#include <string>
#include <vector>

#include "data/image.h"
#include "data/model.h"

namespace vk::data {

// The kinds of finding, most serious first.
enum class Severity { Cut, PastTable, EmptyName, Circle, OffMap, OutOfRange };

struct Finding {
    Severity severity;
    const Table* table;
    int number;          // -1 for a finding about the whole table
    const Field* field;  // null for a finding about the whole table
    std::string message;
};

// Most serious first; within a kind, in table, record and field order.
std::vector<Finding> check_image(const Image& image);
// "FILE: table number field: message".
std::string finding_line(const Image& image, const Finding& f);

}  // namespace vk::data
