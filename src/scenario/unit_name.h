// SPDX-License-Identifier: MIT
// The name a corps/division unit is shown by. A unit whose name cell begins with "x" holds no name
// of its own: it stands for the division whose slot the two bytes after the "x" give, as 100 times
// the first plus the second, and is shown by that division's name. The editors, vkdata and the
// map's marks all name units through here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scenario/layout.h"

namespace vk::unit_name {

// A unit's name is shown cut to its cell, 10 characters; a division's name to 9.
inline constexpr int kUnitCut = 10;
inline constexpr int kDivisionCut = 9;

// Whether a name cell that begins with this byte stands for a division.
constexpr bool is_division_reference(int first_byte) { return first_byte == layout::kDivisionReferenceMark; }
// The division slot a reference names, from the two bytes after the "x".
constexpr int referenced_division(int second_byte, int third_byte) { return 100 * second_byte + third_byte; }

// The bytes of a name cell up to its first zero byte, at most `cut` of them.
std::string cell_text(std::string_view cell, int cut);

// The name shown for a unit, from the bytes of its name cell (bytes the view lacks read as 0):
// its own name cut to 10, or for a division reference `division_name(slot)`, which reads that
// division's name (cut to 9, empty for a slot past the division table).
std::string shown(std::string_view cell, const std::function<std::string(int division_slot)>& division_name);

}  // namespace vk::unit_name
