// SPDX-License-Identifier: MIT
// A three-way merge of two changed copies of one base. Each field cell (a name, a word as a whole;
// a cell several tables share is one cell) and each byte outside the cells takes the side that
// changed it; where both changed it to the same value, that value; where both changed it to
// different values it is a conflict, settled for the preferred side.
#pragma once

#include <string>
#include <vector>

#include "data/image.h"

namespace vk::data {

enum class Side { Ours, Theirs };

struct MergeOutcome {
    Image merged;
    // One line per conflict: "table number "name" field: base -> ours | theirs" (a table without
    // names has no name), "region OFFSET: base -> ours | theirs" in hex for a run of at most 32
    // conflicting bytes outside the cells, then "length: base -> ours | theirs".
    std::vector<std::string> conflicts;
};

// The three images are of one kind. The length: the side that changed it, or the preferred side's
// when both changed it differently, or when one side cut the file and the other changed bytes in
// the part it cut. A byte past one side's end but inside the merged length is the base's for
// that side: the side that did not reach it has no say on it. A byte past the base's end reads as
// 0 there, as the editors read it.
MergeOutcome merge_images(const Image& base, const Image& ours, const Image& theirs, Side prefer);

}  // namespace vk::data
