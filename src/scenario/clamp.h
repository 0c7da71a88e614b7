// SPDX-License-Identifier: MIT
// The clamp of a number entry: out-of-range entries are never refused, they are stored as the
// nearest value the field allows (or as the value a field's own rule names).
#pragma once

#include <climits>

namespace vk {

// Out-of-range entries are clamped, never refused: an entry above `above` becomes `above_to`,
// one below `below` becomes `below_to`.
struct Clamp {
    int above = INT_MAX;
    int above_to = INT_MAX;
    int below = INT_MIN;
    int below_to = INT_MIN;

    int apply(int value) const {
        if (value > above) return above_to;
        if (value < below) return below_to;
        return value;
    }
};

// The usual clamp: above hi becomes hi, below 1 becomes 0.
constexpr Clamp upto(int hi) { return Clamp{hi, hi, 1, 0}; }
// Above hi becomes hi, below lo becomes lo.
constexpr Clamp within(int lo, int hi) { return Clamp{hi, hi, lo, lo}; }
// An upper bound only: a negative entry is stored as its low 8 bits.
constexpr Clamp at_most(int hi) { return Clamp{hi, hi, INT_MIN, INT_MIN}; }
// No clamp at all.
constexpr Clamp unclamped() { return Clamp{}; }

}  // namespace vk
