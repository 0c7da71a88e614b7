// SPDX-License-Identifier: MIT
#include "data/image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/text.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace vk::data {

// Names and measures the three kinds of file, maps kinds to tables and reads a file into an Image.
// load_image takes the kind from its caller and does not judge the content; kind_doubt compares
// the length it recorded with full_size. The switches leave Scenario to the return after them, so
// a new kind without a case of its own would be treated as a scenario.
std::string_view kind_name(FileKind kind) {
    switch (kind) {
    case FileKind::Terrain:
        return "terrain";
    case FileKind::MapData:
        return "mapdata";
    case FileKind::Scenario:
        break;
    }
    return "scenario";
}

std::string_view kind_words(FileKind kind) {
    switch (kind) {
    case FileKind::Terrain:
        return "a terrain map";
    case FileKind::MapData:
        return "a map data file";
    case FileKind::Scenario:
        break;
    }
    return "a scenario file";
}

std::optional<FileKind> parse_kind(std::string_view text) {
    for (FileKind k : {FileKind::Scenario, FileKind::Terrain, FileKind::MapData})
        if (text == kind_name(k)) return k;
    return std::nullopt;
}

FileKind kind_of_name(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (ends_in_any_case(base, ".MAP")) return FileKind::Terrain;
    if (ends_in_any_case(base, ".MD")) return FileKind::MapData;
    return FileKind::Scenario;
}

int32_t full_size(FileKind kind) {
    switch (kind) {
    case FileKind::Terrain:
        return mapgrid::kCells;
    case FileKind::MapData:
        return mapgrid::kMapDataSize;
    case FileKind::Scenario:
        break;
    }
    return layout::kScenarioFileSize;
}

// Uses the length recorded by load_image where there is one, because bytes may hold only the start
// of the file after a limited read and would then look too short.
std::string kind_doubt(const Image& image) {
    if (image.kind_given) return "";
    const int64_t size = image.file_size >= 0 ? image.file_size : image.size();
    const std::string length = std::to_string(size) + " bytes";
    // A length that is exactly another kind's.
    for (FileKind k : {FileKind::Terrain, FileKind::MapData, FileKind::Scenario}) {
        if (k == image.kind || size != full_size(k)) continue;
        return length + ", the length of " + std::string(kind_words(k)) + ", not of " +
               std::string(kind_words(image.kind)) + ": --kind " + std::string(kind_name(k)) +
               " reads it as one";
    }
    // Only terrain is held to its exact length: 12000 bytes read as terrain get this hint, while
    // 12000 bytes read as a scenario or map data give an empty string.
    if (image.kind == FileKind::Terrain && size != full_size(FileKind::Terrain))
        return length + ", but a terrain map has " + std::to_string(full_size(FileKind::Terrain)) +
               ": --kind scenario reads it as a scenario file";
    return "";
}

std::span<const fields::Table> tables_of(FileKind kind) {
    // The subspans pick by position, so map_tables must list the terrain table first and the map
    // data table second.
    const std::span<const fields::Table> maps = fields::map_tables();
    switch (kind) {
    case FileKind::Terrain:
        return maps.subspan(0, 1);
    case FileKind::MapData:
        return maps.subspan(1, 1);
    case FileKind::Scenario:
        break;
    }
    return fields::scenario_tables();
}

// Compares addresses, not contents: a copy of a map table would be taken for a scenario table.
FileKind kind_of_table(const fields::Table& table) {
    for (FileKind k : {FileKind::Terrain, FileKind::MapData})
        for (const fields::Table& t : tables_of(k))
            if (&t == &table) return k;
    return FileKind::Scenario;
}

int32_t tables_end(FileKind kind) {
    int32_t end = 0;
    for (const fields::Table& t : tables_of(kind))
        for (const fields::Field& f : t.fields) end = std::max(end, f.column.end());
    return end;
}

bool load_image(const std::string& path, FileKind kind, Image& image, std::string& error, int64_t limit) {
    image.name = path;
    image.kind = kind;
    image.file_size = -1;
    auto fail = [&](const char* reason) {
        image.bytes.clear();
        error = path + ": " + reason;
        return false;
    };
    // O_NONBLOCK keeps open from waiting for a writer on a named pipe, which the S_ISREG test then
    // refuses.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // close may change errno, so the reason is saved first.
        const int e = errno;
        ::close(fd);
        return fail(std::strerror(e));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "is a directory" : "is not a regular file");
    }
    // Keeps the whole length even when the limit cuts the read: 55098 bytes with a limit of 100
    // give a want of 100 and a file_size of 55098.
    image.file_size = st.st_size;
    int64_t want = st.st_size;
    if (limit >= 0) want = std::min(want, limit);
    // Image::size() returns an int32_t. The test follows the limit, so a huge file can still be
    // read in part.
    if (want > INT32_MAX) {
        ::close(fd);
        return fail("is too large for a file of the game");
    }
    // An image read before (check reads every file into one) keeps its bytes until they are read
    // over: only a longer file's new bytes are filled first.
    image.bytes.resize(static_cast<size_t>(want));
    size_t got = 0;
    while (got < image.bytes.size()) {
        const ssize_t n =
            ::pread(fd, image.bytes.data() + got, image.bytes.size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return fail(std::strerror(e));
        }
        if (n == 0) break;  // the file shrank while it was read
        got += static_cast<size_t>(n);
    }
    // Cuts off the unread tail when the file shrank, which would otherwise hold zeros or an
    // earlier file's bytes. This still counts as success, and file_size keeps the length fstat
    // gave.
    image.bytes.resize(got);
    ::close(fd);
    return true;
}

}  // namespace vk::data
