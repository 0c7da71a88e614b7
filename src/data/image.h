// SPDX-License-Identifier: MIT
// A file of the game read once into memory: its bytes, the length it had and what kind of file it
// is. Every command reads its files this way and looks at the cells in memory; only import and
// set go back to the file, to write the cells that change.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/fields.h"

namespace vk::data {

enum class FileKind { Scenario, Terrain, MapData };

// "scenario", "terrain" or "mapdata".
std::string_view kind_name(FileKind kind);
// The kind in a message: "a scenario file", "a terrain map" or "a map data file".
std::string_view kind_words(FileKind kind);
std::optional<FileKind> parse_kind(std::string_view text);
// A name ending in ".MAP" (in any case: VK.MAP, vk2.map) is a terrain map, one ending in ".MD"
// (any case) map data, any other a scenario file.
FileKind kind_of_name(std::string_view path);
// The length of a whole file of the kind: scenario 55098 bytes, terrain 11000, map data 55000.
int32_t full_size(FileKind kind);
// The tables a file of the kind holds.
std::span<const fields::Table> tables_of(FileKind kind);
// The kind of file that holds the table.
FileKind kind_of_table(const fields::Table& table);

struct Image {
    std::string name;          // as named on the command line
    FileKind kind = FileKind::Scenario;
    std::vector<uint8_t> bytes;
    int64_t file_size = -1;    // the file's length (bytes holds less when it was read in part)
    bool kind_given = false;   // the kind was named (--kind), not told by the name
    mutable bool doubt_told = false;  // kind_doubt was said once already (note_kind_doubt)

    int32_t size() const { return static_cast<int32_t>(bytes.size()); }
    // A byte past the end reads as 0, as the editors read it.
    int byte(int32_t pos) const {
        return pos >= 0 && pos < size() ? bytes[static_cast<size_t>(pos)] : 0;
    }
    int16_t word(int32_t pos) const {
        return static_cast<int16_t>(static_cast<uint16_t>(byte(pos) | (byte(pos + 1) << 8)));
    }
};

// When the kind was told by the name and the file's length says otherwise (a "scenario" of exactly
// 11000 or 55000 bytes, a ".MAP" that is not 11000 bytes, a ".MD" of a scenario's or a map's
// length): what the length says and the --kind that fits, as
// "11000 bytes, the length of a terrain map: --kind terrain reads it as one". Empty otherwise.
std::string kind_doubt(const Image& image);

// Reads the whole regular file (at most `limit` bytes when limit >= 0) into `image`. On failure
// `error` is one line naming the file and the reason, and false is returned.
bool load_image(const std::string& path, FileKind kind, Image& image, std::string& error,
                int64_t limit = -1);

// One past the last byte any table of the kind uses.
int32_t tables_end(FileKind kind);

}  // namespace vk::data
