// SPDX-License-Identifier: MIT
// The fifteen editors as the soak test and the fuzz targets drive them: each entry point, the
// file it works on, and every cell it may write with the values it may leave there. A change to
// any other byte, or a value outside its range, is a stray write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "scenario/layout.h"

namespace vk::soak {

using EntryPoint = void (*)(Console&, const std::string&);

// Which file an editor edits.
enum class Target {
    Scenario,  // the file named by the shell
    Terrain,   // VK.MAP in the current directory
    MapData,   // the map data file named at the editor's first line entry
};

// Cells that an editor may write: slots first..last of a column, each cell a name (any bytes),
// a byte or a word whose value must lie in lo..hi.
struct Writable {
    enum class Kind { Name, Byte, Word };
    const char* what;
    Column column;
    int first;
    int last;
    Kind kind;
    int lo;
    int hi;
};

struct EditorInfo {
    const char* name;
    EntryPoint run;
    Target target;
    int32_t file_size;  // the full size of the file it edits
    std::vector<Writable> cells;
};

// All fifteen, in menu order.
const std::vector<EditorInfo>& editors();
const EditorInfo* find_editor(const std::string& name);

// One byte that changed where it may not, or to a value it may not hold.
struct Stray {
    int32_t offset;
    int before;  // -1: past the end of that image
    int after;
    std::string why;
};

// Compares the file before and after a run against the editor's writable cells. The length
// must not change; every changed byte must lie in a writable cell and every changed byte or word
// must hold a value in its range.
std::vector<Stray> check_writes(const EditorInfo& editor, const std::vector<uint8_t>& before,
                                const std::vector<uint8_t>& after);

// A readable form of a key list (for reproducers): printable characters as they are, others as
// \r, \x1b, \b, \xNN, and extended keys as <scan NN>.
std::string describe_keys(const std::vector<Key>& keys);

}  // namespace vk::soak
