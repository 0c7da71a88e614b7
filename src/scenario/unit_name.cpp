// SPDX-License-Identifier: MIT
#include "scenario/unit_name.h"

#include <algorithm>

namespace vk::unit_name {

namespace {
// The cast through unsigned char keeps a byte of 128 or more positive where char is signed; a
// negative value would spoil the slot sum in `shown`.
int byte_of(std::string_view cell, size_t i) {
    return i < cell.size() ? static_cast<unsigned char>(cell[i]) : 0;
}
}  // namespace

std::string cell_text(std::string_view cell, int cut) {
    const std::string_view start = cell.substr(0, static_cast<size_t>(std::max(cut, 0)));
    return std::string(start.substr(0, start.find('\0')));
}

std::string shown(std::string_view cell, const std::function<std::string(int)>& division_name) {
    // Bytes "x", 1, 5 ask for slot 100 * 1 + 5 = 105.
    if (is_division_reference(byte_of(cell, 0)))
        return division_name(referenced_division(byte_of(cell, 1), byte_of(cell, 2)));
    return cell_text(cell, kUnitCut);
}

}  // namespace vk::unit_name
